// Every way the study or its results can change, after a solve whose
// equations, drawing and detail of the calculation are open: afterwards the
// results box, the equations window, the drawing, the detail and the menus
// "&Visualiser..." and "&Imprimer..." agree with the study, and so does the
// print dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "app/fenetres/frm_units.h"
#include "entry/fenetres/frm_am.h"
#include "geometry/fenetres/frm_graph.h"
#include "solver/fenetres/frm_choix_print.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "solver/fenetres/frm_eqsup.h"
#include "solver/fenetres/frm_equation.h"
#include "tests/app/fenetres/gestes_principale.h"
#include "tests/outils/banc_saisie.h"
#include "tests/outils/lance_solidor.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// The window of class `W` on screen, or null.
template <class W>
W* Ouverte() {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f && f->isVisible()) return f;
    return nullptr;
}

class Changements : public Banc_Saisie {
protected:
    // poutre_plane.sdr solved at the origin, its equations in their own
    // window, its drawing and the detail of its calculation open.
    static frmSolidor& Resolue(Banc& b) {
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
        frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple("poutre_plane.sdr"));
        b.Resout(1, true);
        f.mnuvisual()->trigger();
        EXPECT_TRUE(Ouverte<frmequation>());
        EXPECT_TRUE(Ouverte<frmgraph>());
        if (frmequation* e = Ouverte<frmequation>()) e->btcdetail()->click();
        EXPECT_TRUE(Ouverte<frmdetailcalcul>());
        EXPECT_FALSE(f.txtresultats()->isHidden());
        return f;
    }

    // Nothing shows results any more, and nothing offers to draw them.
    void Sans_Resultats(frmSolidor& f) {
        EXPECT_TRUE(f.txtresultats()->isHidden());
        EXPECT_FALSE(Ouverte<frmequation>());
        EXPECT_FALSE(Ouverte<frmgraph>());
        EXPECT_FALSE(Ouverte<frmdetailcalcul>());
        EXPECT_EQ(f.etude().Aff_Eq, 0);
        EXPECT_EQ(f.etude().Aff_Visual, 0);
        EXPECT_FALSE(f.mnuvisual()->isEnabled());
        // "&Imprimer..." follows the board: the study can be printed whenever it is shown.
        EXPECT_EQ(f.mnuprint()->isEnabled(), f.Tableau_Montre());
        f.mnuvisual()->trigger();
        EXPECT_FALSE(Ouverte<frmgraph>());
        if (f.mnuprint()->isEnabled()) Imprimer(false, false);
    }

    // "&Imprimer..." offers the results and the drawing, or not.
    void Imprimer(bool resultats, bool dessin) {
        bool vu = false;
        banc.Sur<frmchoixprint>([&](frmchoixprint& c) {
            vu = true;
            EXPECT_EQ(c.Check[2]->isEnabled(), resultats);
            EXPECT_EQ(c.Check[3]->isEnabled(), dessin);
            c.btcanulsup->click();
            return c.result();
        });
        banc.fenetre->mnuprint()->trigger();
        EXPECT_TRUE(vu);
    }
};

struct Changement {
    const char* nom;
    std::function<void(Banc&, frmSolidor&)> fait;
};

void PrintTo(const Changement& c, std::ostream* os) { *os << c.nom; }

const Changement CHANGEMENTS[] = {
    {"SuppressionParLeMenu",
     [](Banc& b, frmSolidor& f) {
         Supprime_Par_Le_Menu(b, f, 1);
         EXPECT_EQ(b.etude.Nbre_AM, 2);
     }},
    {"SuppressionParLeTableau",
     [](Banc& b, frmSolidor& f) {
         Supprime_Par_Le_Tableau(b, f, 1);
         EXPECT_EQ(b.etude.Nbre_AM, 2);
     }},
    {"TermineDansLEditeur",
     [](Banc& b, frmSolidor& f) {
         bool vu = false;
         b.Sur<frmAM>([&vu](frmAM& e) {
             vu = true;
             e.btcterminer->click();
             return e.result();
         });
         f.lblnom_Click(2);
         EXPECT_TRUE(vu);
     }},
    {"NouvelleEtude",
     [](Banc& b, frmSolidor& f) {
         ASSERT_EQ(b.etude.Compteur_Modif, 0);
         f.mnuFileItem(0)->trigger();
         EXPECT_EQ(b.etude.Nbre_AM, 0);
     }},
    {"EtudeOuverte",
     [](Banc& b, frmSolidor& f) {
         b.dialogues.fichiers = {b.Copie_Exemple("arbre_spatial.sdr")};
         f.mnuFileItem(1)->trigger();
         EXPECT_EQ(b.etude.Nbre_AM, 4);
     }},
    {"Unites",
     [](Banc& b, frmSolidor& f) {
         Passe_Les_Forces_En_DaN(b, f);
         EXPECT_EQ(b.etude.Unit_Force, "daN");
     }},
    {"EquationsSupplementaires",
     [](Banc& b, frmSolidor& f) {
         bool vu = false;
         b.Sur<frmeqsup>([&vu](frmeqsup& e) {
             vu = true;
             e.close();
             return e.result();
         });
         f.mnueqsup()->trigger();
         EXPECT_TRUE(vu);
     }},
};

class ChangementsEtude : public Changements, public ::testing::WithParamInterface<Changement> {};

TEST_P(ChangementsEtude, PlusRienNeMontreLesResultatsPerimes) {
    frmSolidor& f = Resolue(banc);
    GetParam().fait(banc, f);
    Sans_Resultats(f);
}

INSTANTIATE_TEST_SUITE_P(Cas, ChangementsEtude, ::testing::ValuesIn(CHANGEMENTS),
                         [](const auto& i) { return std::string(i.param.nom); });

// A new calculation point: the new results, their equations and their detail
// at that point, and a drawing to open again; the old drawing is closed.
TEST_F(Changements, UnAutrePointDeCalculRemplaceLesResultats) {
    frmSolidor& f = Resolue(banc);
    banc.Resout(3, true);
    EXPECT_FALSE(Ouverte<frmgraph>());
    const frmdetailcalcul* d = Ouverte<frmdetailcalcul>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Détail du calcul au point B");
    EXPECT_EQ(f.etude().Aff_Visual, 0);
    EXPECT_FALSE(f.txtresultats()->isHidden());
    EXPECT_EQ(f.txtresultats()->toPlainText().toStdString(),
              Resultats_Ligne_Commande((banc.Documents() + "poutre_plane.sdr").toStdString(), 2));
    const frmequation* e = Ouverte<frmequation>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Label2()->text(), "Théorème du moment résultant en B :");
    EXPECT_TRUE(f.mnuvisual()->isEnabled());
    EXPECT_TRUE(f.mnuprint()->isEnabled());
    Imprimer(true, false);
    f.mnuvisual()->trigger();
    EXPECT_TRUE(Ouverte<frmgraph>());
    Imprimer(true, true);
}

// The two ways of deleting an action lead to the same study and the same windows.
TEST_F(Changements, LesDeuxSuppressionsDonnentLaMemeFenetre) {
    struct Etat {
        decltype(Etude::Tab_AM) actions;
        int nb, compteur, colonnes;
        QString nombre;
        bool resultats, visualiser, imprimer, eqsup;
    };
    std::vector<Etat> etats;
    // Both delete the first action.
    for (const Changement& c : {CHANGEMENTS[0], CHANGEMENTS[1]}) {
        Banc b(true);
        Branche_Solveur(b.branchements);
        Branche_Saisie(b.branchements);
        frmSolidor& f = Resolue(b);
        c.fait(b, f);
        etats.push_back({b.etude.Tab_AM, b.etude.Nbre_AM, b.etude.Compteur_Modif, f.Nb_Colonnes(),
                         f.txtnbeam()->text(), !f.txtresultats()->isHidden(), f.mnuvisual()->isEnabled(),
                         f.mnuprint()->isEnabled(), f.mnueqsup()->isEnabled()});
    }
    const Etat& menu = etats[0];
    const Etat& tableau = etats[1];
    EXPECT_EQ(menu.actions, tableau.actions);
    EXPECT_EQ(menu.nb, tableau.nb);
    EXPECT_EQ(menu.compteur, tableau.compteur);
    EXPECT_EQ(menu.colonnes, tableau.colonnes);
    EXPECT_EQ(menu.nombre, tableau.nombre);
    EXPECT_EQ(menu.resultats, tableau.resultats);
    EXPECT_EQ(menu.visualiser, tableau.visualiser);
    EXPECT_EQ(menu.imprimer, tableau.imprimer);
    EXPECT_EQ(menu.eqsup, tableau.eqsup);
}

}  // namespace
