// A study with a gear action, for each kind of teeth: set up in the main
// window, entered in the action editor with the gear dialog, solved,
// saved, and solved again from the file by the command line with the same
// results, gear moduli included.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/fenetres/branchement_denture.h"
#include "core/fichier_sdr.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "geometry/fenetres/frm_denture.h"
#include "tests/app/fenetres/saisie_editeur.h"
#include "tests/outils/banc_saisie.h"
#include "tests/outils/gestes.h"
#include "tests/outils/lance_solidor.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// The answers given in the gear dialog.
struct Reponses {
    int choix = 0;
    QString norme = "1000";
    int axe = 2, moteur = 0, sens = -1, helice = -1;
    QString beta, conhel;
};

// One action entered in the editor: its solid, point and coordinates,
// then a catalogue entry; `N` typed over the moment N afterwards.
struct Action {
    QString solide, point, x, y, z;
    const char* entree;
    QString N;
};

struct Cas_Etude {
    const char* entree;   // the gear entry of the catalogue
    bool plan;            // plane (X,Y), else spatial
    Reponses r;
    std::vector<Action> autres;
    QStringList lignes;   // lines the results must hold
};

// A shaft of axis Z on two bearings (A, C), the gear at B and the motor
// couple at D; with the force unknown the couple is known.
std::vector<Action> Arbre(bool couple_connu) {
    return {{"Bati", "A", "0", "0", "0", "mnurotule", ""},
            {"Bati", "C", "0", "0", "200", "mnuannz", ""},
            {"Moteur", "D", "0", "0", "300", "mnucouz", couple_connu ? "50000" : ""}};
}

// A rack sliding along X at A, pushed back at D.
std::vector<Action> Glissiere() {
    return {{"Bati", "A", "0", "0", "0", "mnuglixsp", ""}, {"Verin", "D", "200", "0", "0", "mnuponxsp", ""}};
}

class Etude_Denture : public Banc_Saisie {
protected:
    void SetUp() override {
        Banc_Saisie::SetUp();
        Dialogues_Catalogue d;
        Branche_Denture(d, banc.reglages);
        Branche_Saisie(banc.branchements, d);
    }

    // Hands the gear dialog to `denture`, the editor, in front, to
    // `editeur`, and the calculator to `sur_calculette`; any other window is
    // rejected.
    void Sur(std::function<int(frmdenture&)> denture, std::function<int(frmAM&)> editeur) {
        banc.sur_modal = [this, denture = std::move(denture), editeur = std::move(editeur)](QDialog& d) {
            if (auto* g = qobject_cast<frmdenture*>(&d)) return denture(*g);
            if (auto* c = qobject_cast<frmCalc*>(&d); c && sur_calculette) return sur_calculette(*c);
            if (auto* e = qobject_cast<frmAM*>(&d)) {
                Devant(*e);
                return editeur(*e);
            }
            d.reject();
            return static_cast<int>(QDialog::Rejected);
        };
    }

    static void Repond(frmdenture& d, const Reponses& r) {
        Devant(d);
        Clic(d.optchoix[r.choix]);
        if (r.choix == 0) Tape(d.txtnorme, r.norme);
        Clic(d.optaxe[r.axe]);
        Clic(d.optmot[r.moteur]);
        if (r.sens >= 0) Clic(d.optsens[r.sens]);
        if (r.helice >= 0) Clic(d.Option1[r.helice]);
        if (!r.beta.isEmpty()) Tape(d.txtbeta, r.beta);
        if (!r.conhel.isEmpty()) Tape(d.txtconhel, r.conhel);
        Clic(d.btcterm);
    }

    static void Saisit(frmAM& e, const Action& a) {
        const int k = e.Editeur().AM_Courante;
        Nomme_Action(e, a.solide, a.point, {a.x, a.y, a.z});
        QAction* entree = e.Article(a.entree);
        ASSERT_NE(entree, nullptr) << a.entree;
        ASSERT_TRUE(entree->isEnabled()) << a.entree;
        entree->trigger();
        if (!a.N.isEmpty()) {
            Tape(e.txttorseur[6], a.N);
            e.Text1[k]->setFocus(Qt::MouseFocusReason);
        }
    }

    // Enters, solves, saves and solves again from the file; returns the
    // results text.
    QString Etude(const Cas_Etude& c) {
        const Fiche_Denture* fiche = nullptr;
        frmSolidor& f = banc.Nouvelle_Etude("Arbre", static_cast<int>(c.autres.size()) + 1, c.plan);
        bool dialogue_vu = false;
        Sur(
            [&](frmdenture& g) {
                dialogue_vu = true;
                fiche = Fiche_De(g.Logique().Typ_Dent);
                Repond(g, c.r);
                return g.result();
            },
            [&](frmAM& e) {
                // The gear first, at B, its point typed in the editor.
                Saisit(e, {"Roue", "B", "0", "50", "100", c.entree, ""});
                // The editor comes back to the front when the dialog closes.
                Devant(e);
                if (fiche) {
                    EXPECT_EQ(e.lblinfo->text(), QString::fromStdString(fiche->description));
                    EXPECT_EQ(e.Editeur().Ind_Type, 4);
                    EXPECT_EQ(e.Editeur().Ind_Menu, fiche->Ind_Menu);
                    EXPECT_EQ(e.Editeur().Image, 300 + fiche->Ind_Menu);
                    EXPECT_TRUE(e.btcmodif->isVisible());
                }
                for (const Action& a : c.autres) {
                    Clic(e.btcsuiv);
                    Saisit(e, a);
                }
                Clic(e.btcterminer);
                return e.result();
            });
        f.btcnbeam()->click();
        EXPECT_TRUE(dialogue_vu);
        EXPECT_EQ(banc.dialogues.Textes(), QStringList());
        if (!fiche) return {};
        const std::string info = banc.etude.Tab_AM[1].info;
        EXPECT_EQ(info.rfind("4|" + std::to_string(fiche->Ind_Menu) + ";" + fiche->description + ";", 0), 0u) << info;

        // Solved at the origin...
        const QString resultats = banc.Resout();
        EXPECT_EQ(banc.dialogues.Textes(), QStringList());
        // ... saved ...
        const std::string fichier = banc.Enregistre_Sous(QString(c.entree) + ".sdr").toStdString();
        EXPECT_EQ(Lit_Cle_Fichier(fichier, "AM1", "info"), info);
        // ... and solved again from the file.
        EXPECT_EQ(resultats.toStdString(), Resultats_Ligne_Commande(fichier, 0));
        return resultats;
    }

    std::function<int(frmCalc&)> sur_calculette;
};

}  // namespace

TEST_F(Etude_Denture, ChaqueDentureSaisieResolueEnregistreeEtReresolue) {
    const QString radial = QString::fromUtf8("Module de l'effort radial ");
    const QString axial = QString::fromUtf8("Module de l'effort axial ");
    const QString tangentiel = QString::fromUtf8("Module de l'effort tangentiel ");
    auto R = [](const char* a) { return QString::fromUtf8(a); };
    const Cas_Etude cas[] = {
        // Straight pinion driven about Z +: radial 1000 tan 20°, no axial line.
        {"mnupigdrtext", false, {0, "1000", 2, 1}, Arbre(false),
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnupighelext", false, {0, "1000", 2, 0, 0, -1, "30"}, Arbre(false),
         {R("Module de l'effort radial 420,28 N"), R("Module de l'effort axial 577,35 N"),
          R("Module de l'effort tangentiel 1000 N")}},
        {"mnuconiq", false, {0, "1000", 2, 0, 0, -1, "30"}, Arbre(false),
         {R("Module de l'effort radial 315,21 N"), R("Module de l'effort axial 181,99 N")}},
        {"mnuroudrtint", false, {1, "", 2, 1}, Arbre(true),
         // Unknown force, couple 50000 N.mm at radius 50: T = 1000.
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnurouhelint", false, {0, "1000", 5, 1, 1, -1, "30"}, Arbre(false),
         {R("Module de l'effort axial 577,35 N")}},
        {"mnuvis", false, {1, "", 2, 0, 1, -1, "10"}, Arbre(true),
         {R("Module de l'effort axial 176,33 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnuroue", false, {0, "1000", 2, 1, 0, -1, "15"}, Arbre(false),
         {R("Module de l'effort axial 267,95 N"), R("Module de l'effort radial 376,81 N")}},
        {"mnuconiqhel", false, {0, "1000", 2, 0, 0, -1, "30", "20"}, Arbre(false),
         {R("Module de l'effort radial 517,42 N"), R("Module de l'effort axial 121,54 N")}},
        {"mnucremdrt", false, {0, "1000", 0, 0, 0}, Glissiere(),
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnucremhel", false, {0, "1000", 0, 0, 0, 1, "20"}, Glissiere(), {R("Module de l'effort axial 363,97 N")}},
        // The plane entries.
        {"mnupigdrtextpl", true, {0, "1000", 5, 1}, {{"Bati", "A", "0", "0", "", "mnuartinconnue", ""},
                                                       {"Moteur", "D", "0", "0", "", "mnucouplepl", ""}},
         {R("Module de l'effort radial 363,97 N")}},
        {"mnucremdrtpl", true, {0, "500", 3, 1, 2}, {{"Bati", "A", "0", "0", "", "mnuglix", ""},
                                                     {"Verin", "D", "200", "0", "", "mnuponx", ""}},
         {R("Module de l'effort radial 181,99 N"), R("Module de l'effort tangentiel 500 N")}},
    };
    for (const Cas_Etude& c : cas) {
        SCOPED_TRACE(c.entree);
        banc.dialogues.messages.clear();
        const QString resultats = Etude(c);
        ASSERT_FALSE(resultats.isEmpty());
        EXPECT_TRUE(resultats.contains(radial)) << resultats.toStdString();
        EXPECT_TRUE(resultats.contains(tangentiel)) << resultats.toStdString();
        for (const QString& l : c.lignes) EXPECT_TRUE(resultats.contains(l)) << l.toStdString() << "\n" << resultats.toStdString();
        // Straight teeth have no axial line.
        const bool droite = std::string(c.entree).find("drt") != std::string::npos;
        EXPECT_EQ(resultats.contains(axial), !droite) << resultats.toStdString();
    }
}

TEST_F(Etude_Denture, UnOperateurDansLEffortOuvreLaCalculetteSurLeDialogue) {
    QString depart;
    bool sur_le_dialogue = false;
    sur_calculette = [&](frmCalc& c) {
        depart = c.Text1->text();
        sur_le_dialogue = qobject_cast<frmdenture*>(c.parentWidget()) != nullptr;
        QTest::keyClicks(c.Text1, "600");
        QTest::keyClick(c.Text1, Qt::Key_Return);
        return c.result();
    };
    const QString resultats = Etude({"mnupigdrtext", false, {0, "400+", 2, 1}, Arbre(false), {}});
    EXPECT_EQ(depart, "400+");
    EXPECT_TRUE(sur_le_dialogue);
    EXPECT_TRUE(resultats.contains(QString::fromUtf8("Module de l'effort tangentiel 1000 N"))) << resultats.toStdString();
}

TEST_F(Etude_Denture, ModifierRouvreLaCremaillereAvecSesReponses) {
    frmSolidor& f = banc.Nouvelle_Etude("Arbre", 2, false);
    int ouvertures = 0;
    std::string avant, apres;
    Sur(
        [&](frmdenture& g) {
            ++ouvertures;
            if (ouvertures == 1) {
                Repond(g, {0, "1000", 0, 0, 0, 1, "20"});
                return g.result();
            }
            // Every answer is back, the teeth captions following the travel.
            Devant(g);
            for (QAbstractButton* b : {g.optchoix[0], g.optaxe[0], g.optmot[0], g.optsens[0], g.Option1[1]})
                EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString() << " " << b->text().toStdString();
            EXPECT_EQ(g.txtnorme->text(), "1000");
            EXPECT_EQ(g.optsens[0]->text(), "Sens Y+");
            EXPECT_EQ(g.txtbeta->text(), "20");
            Clic(g.Option1[0]);
            Clic(g.btcterm);
            return g.result();
        },
        [&](frmAM& e) {
            Saisit(e, {"Pignon", "B", "0", "0", "0", "mnucremhel", ""});
            Devant(e);
            avant = e.Editeur().Text_Cde;
            EXPECT_EQ(e.txttorseur[3]->text(), "363,9702");
            Clic(e.btcmodif);
            Devant(e);
            apres = e.Editeur().Text_Cde;
            // The pinion's hand turned the axial part round.
            EXPECT_EQ(e.txttorseur[3]->text(), "-363,9702");
            EXPECT_EQ(e.Editeur().Image, 309);
            Clic(e.btcsuiv);
            Saisit(e, {"Bati", "A", "0", "0", "0", "mnuencastrementsp", ""});
            Clic(e.btcterminer);
            return e.result();
        });
    f.btcnbeam()->click();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(avant, "0;0;0;1000;20;20;0;2;1;0;0;");
    EXPECT_EQ(apres, "0;0;0;1000;20;20;0;2;0;0;0;");
    EXPECT_EQ(banc.etude.Tab_AM[1].info, "4|9;Crémaillère à denture hélicoïdale;" + apres);
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
}
