// The joint dialogs opened from the action editor's catalogue, up to a
// spatial study typed through them, solved and saved, and the same file
// solved by the command line.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/fenetres/branchement_geometrie.h"
#include "core/aide.h"
#include "core/fichier_sdr.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "entry/fenetres/frm_particuliere.h"
#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_autre_axe.h"
#include "geometry/fenetres/frm_autre_rep.h"
#include "tests/app/fenetres/saisie_editeur.h"
#include "tests/outils/banc_saisie.h"
#include "tests/outils/gestes.h"
#include "tests/outils/lance_solidor.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// A unit vector given by its coordinates in a frame, and computed.
void Coordonnees(Controles_Cadre& c, const QString& x, const QString& y, const QString& z) {
    // Choosing the second option before typing is what makes the three VEC fields take the
    // coordinates; clicking calculer then has the frame compute the vector, and validating the
    // dialog with Command2 is left to the caller.
    Clic(c.option[1]);
    Tape(c.champ[VEC_X], x);
    Tape(c.champ[VEC_Y], y);
    Tape(c.champ[VEC_Z], z);
    Clic(c.calculer);
}

// Test bench that wires the geometry dialogs into the action editor and sends every modal dialog
// to hooks that the tests set.
class Geometrie : public Banc_Saisie {
protected:
    void SetUp() override {
        Banc_Saisie::SetUp();
        // The geometry dialogs are added to this catalogue first, and the filled catalogue is then
        // handed to the entry wiring.
        Dialogues_Catalogue d;
        Branche_Geometrie(d, banc.reglages);
        Branche_Saisie(banc.branchements, d);
        // Each modal dialog is brought to the front. The action editor is recorded and given to
        // sur_editeur; any other dialog goes to sur_dialogue; without a hook it is rejected, so
        // that no test waits on an unanswered window.
        banc.sur_modal = [this](QDialog& d) {
            Devant(d);
            if (auto* e = qobject_cast<frmAM*>(&d)) {
                editeur = e;
                if (sur_editeur) sur_editeur(*e);
                // The result is read only after the hook returns, so it reflects however the hook
                // closed the editor.
                return e->result();
            }
            if (sur_dialogue) return sur_dialogue(d);
            d.reject();
            return static_cast<int>(QDialog::Rejected);
        };
    }
    // The solid and the point of the shown action.
    void Nomme(frmAM& e, const QString& solide, const QString& point, std::array<QString, 3> xyz) {
        // Back in front after the dialog of the previous action.
        Devant(e);
        // Fills the solid, the point and its three coordinates, the same for every action.
        Nomme_Action(e, solide, point, xyz);
    }

    // Stays null until an action editor is shown; the tests assert on it to prove the editor
    // opened.
    frmAM* editeur = nullptr;
    std::function<void(frmAM&)> sur_editeur;
    // Reassigned inside sur_editeur before each menu choice, because each action opens a different
    // dialog.
    std::function<int(QDialog&)> sur_dialogue;
};

}  // namespace

TEST_F(Geometrie, UneEtudeSpatialeSaisieParLesDialoguesResolueEtEnregistree) {
    frmSolidor& f = banc.Nouvelle_Etude("Bati", 5, false);
    // Runs the whole entry while the editor is modal; it is triggered by the btcnbeam click near
    // the end of the test.
    sur_editeur = [&](frmAM& e) {
        // 1: a point contact of known normal.
        Nomme(e, "S1", "A", {"0", "0", "0"});
        // Set before Choisit so that the dialog opened by the menu entry finds its handler.
        sur_dialogue = [](QDialog& d) {
            auto* a = qobject_cast<frmautreaxe*>(&d);
            EXPECT_TRUE(a);
            // Returning 0 ends a dialog of the wrong type; the failure is already recorded by
            // EXPECT_TRUE.
            if (!a) return 0;
            EXPECT_EQ(a->windowTitle(), QString::fromUtf8("Définir une normale par son vecteur unitaire"));
            EXPECT_FALSE(a->Label4->isVisible());
            // Comma decimals as typed by a user; (0,6 ; 0 ; 0,8) is already unit, since 0.36 +
            // 0.64 = 1.
            Coordonnees(a->cadre, "0,6", "0", "0,8");
            Clic(a->Command2);
            return a->result();
        };
        // Inside this void lambda, a failing ASSERT returns from the lambda, not from the test.
        ASSERT_TRUE(e.Article("mnuponautresp")->isEnabled());
        e.Choisit("mnuponautresp");
        EXPECT_EQ(e.lblinfo->text(), QString::fromUtf8("Sphère-plan de normale ( 0,6 ; 0 ; 0,8 )"));
        // The first torque component is the x part of the resultant: 0,6 times the unknown FA.
        EXPECT_EQ(e.txttorseur[1]->text(), "0,6.FA");
        EXPECT_FALSE(e.btcmodif->isHidden());
        Clic(e.btcsuiv);

        // 2: a line contact in a local frame.
        Nomme(e, "S2", "B", {"100", "0", "0"});
        sur_dialogue = [](QDialog& d) {
            auto* r = qobject_cast<frmautrerep*>(&d);
            EXPECT_TRUE(r);
            if (!r) return 0;
            // The normal is given first and the axis second. The moment follows normal × axis:
            // (0;0,6;0,8) × (1;0;0) = (0;0,8;−0,6), as checked on Tab_AM[2].moment.
            Coordonnees(r->normale, "0", "0,6", "0,8");
            Coordonnees(r->axe, "1", "0", "0");
            Clic(r->Command2);
            return r->result();
        };
        e.Choisit("mnurecautrenorm");
        EXPECT_EQ(e.lblinfo->text(), QString::fromUtf8("Rectiligne de normale ( 0 ; 0,6 ; 0,8 ), d'axe ( 1 ; 0 ; 0 )"));
        EXPECT_EQ(e.Editeur().Ind_Type, 2);
        Clic(e.btcsuiv);

        // 3: a contact with friction, its resultant inclined.
        Nomme(e, "S3", "C", {"0", "100", "0"});
        sur_dialogue = [](QDialog& d) {
            auto* a = qobject_cast<frmautreaxe*>(&d);
            EXPECT_TRUE(a);
            if (!a) return 0;
            EXPECT_EQ(a->windowTitle(), QString::fromUtf8("Définir l'inclinaison de la résultante"));
            // The third option enters angles. With THETA at 90 the x component vanishes, and PSI
            // at 60 gives 0,5 = cos 60° and 0,866… = sin 60°, as checked on Tab_AM[3].
            Clic(a->cadre.option[2]);
            Tape(a->cadre.champ[THETA], "90");
            Tape(a->cadre.champ[PSI], "60");
            Clic(a->cadre.calculer);
            Clic(a->Command2);
            return a->result();
        };
        e.Choisit("mnuponfrot");
        EXPECT_EQ(e.lblinfo->text(), QString::fromUtf8("Sphère-plan avec frottement"));
        Clic(e.btcsuiv);

        // 4: a special action: X and Y independent, Z = 0,3 × X.
        Nomme(e, "S4", "D", {"0", "0", "100"});
        sur_dialogue = [](QDialog& d) {
            auto* p = qobject_cast<frmparticuliere*>(&d);
            EXPECT_TRUE(p);
            if (!p) return 0;
            // The dialog goes through X, Y and Z in turn. Option 0 leaves X and Y independent, and
            // option 2 ties Z to X by the coefficient typed in Text1[2], giving "XD;YD;0,3.XD;".
            Clic(p->Option1[0]);
            Clic(p->btcsuiv);
            Clic(p->Option1[0]);
            Clic(p->btcsuiv);
            Clic(p->Option1[2]);
            QTest::keyClicks(p->Text1[2], "0,3");
            Clic(p->btcterm);
            return p->result();
        };
        e.Choisit("mnuparticuliere");
        EXPECT_EQ(e.lblinfo->text(), QString::fromUtf8("Action particulière"));
        EXPECT_EQ(e.txttorseur[3]->text(), "0,3.XD");
        Clic(e.btcsuiv);

        // 5: the known load, typed.
        Nomme(e, "Charge", "E", {"50", "50", "0"});
        // No dialog of the earlier actions may remain on top of the editor.
        ASSERT_EQ(QApplication::activeWindow(), &e);
        const char* charge[] = {"0", "0", "-1000", "0", "0", "0"};
        // txttorseur is indexed from 1: the resultant in 1–3 and the moment in 4–6, so −1000 is
        // the z force.
        for (int i = 1; i <= 6; ++i) Tape(e.txttorseur[i], charge[i - 1]);
        // Focus leaves the last box as a mouse click would, before btcterminer is checked as
        // enabled.
        e.Text1[5]->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e.btcterminer->isEnabled());
        Clic(e.btcterminer);
    };
    // Opens the editor; sur_modal runs sur_editeur to its end before click() returns.
    f.btcnbeam()->click();
    ASSERT_TRUE(editeur);
    // No message box was raised during the whole entry.
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    const Etude& et = banc.etude;
    EXPECT_EQ(et.Tab_AM[1].resultante, "0,6.FA;0;0,8.FA;");
    EXPECT_EQ(et.Tab_AM[1].info, "1|4;Sphère-plan de normale ( 0,6 ; 0 ; 0,8 );");
    EXPECT_EQ(et.Tab_AM[2].resultante, "0;0,6.FB;0,8.FB;");
    EXPECT_EQ(et.Tab_AM[2].moment, "0;0,8.CB;-0,6.CB;");
    EXPECT_EQ(et.Tab_AM[3].resultante, "0;0,5.FC;0,866025403784.FC;");
    EXPECT_EQ(et.Tab_AM[3].info, "1|11;Sphère-plan avec frottement;");
    EXPECT_EQ(et.Tab_AM[4].resultante, "XD;YD;0,3.XD;");
    EXPECT_EQ(et.Tab_AM[4].moment, "0;0;0;");
    EXPECT_EQ(et.Tab_AM[4].info.substr(0, 2), "3|");
    // FA, then FB and CB, then FC, then XD and YD: 1 + 2 + 1 + 2 = 6 unknowns.
    EXPECT_EQ(et.Nb_Inconnues, 6);

    // Saved, then solved at the origin as the command line solves the file.
    const std::string c = banc.Enregistre_Sous("quatre_dialogues.sdr").toStdString();
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM2", "info"),
              "2|0;Rectiligne de normale ( 0 ; 0,6 ; 0,8 ), d'axe ( 1 ; 0 ; 0 );");
    // Resout runs the solve; the check that follows confirms it raised no message.
    const QString resultats = banc.Resout();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    ASSERT_FALSE(resultats.isEmpty());
    // The window shows the diagnosis under the results, as --diagnostic writes it.
    EXPECT_EQ(resultats.toStdString(), Resultats_Ligne_Commande(c, 0));
    EXPECT_TRUE(resultats.contains("XD")) << resultats.toStdString();
    EXPECT_TRUE(resultats.contains("-500")) << resultats.toStdString();
}

TEST_F(Geometrie, ModifierRouvreLeDialogueEtLaCaseDeFermetureNeChangeRien) {
    frmSolidor& f = banc.Nouvelle_Etude("Bati", 2, false);
    sur_editeur = [&](frmAM& e) {
        Nomme(e, "S1", "A", {"0", "0", "0"});
        sur_dialogue = [](QDialog& d) {
            auto* r = qobject_cast<frmautrerep*>(&d);
            if (!r) return 0;
            // The moment follows normal × axis: (0,6;0;0,8) × (0;1;0) = (−0,8;0;0,6), so component
            // 4 is −0,8.CA and component 6 is 0,6.CA.
            Coordonnees(r->normale, "0,6", "0", "0,8");
            Coordonnees(r->axe, "0", "1", "0");
            Clic(r->Command2);
            return r->result();
        };
        e.Choisit("mnurecautrenorm");
        // Copied before the dialog is reopened, so that any change made by the reopening can be
        // compared.
        const Torseur avant = e.Editeur().Torseur_Saisi;
        EXPECT_EQ(avant[4], "-0,8.CA");
        // "Modifier" shows the frame again; closing it by its close box
        // leaves the components as they were.
        bool rouvert = false;
        // The reopened frame must show the values typed earlier; it is closed by its close box,
        // not by Command2.
        sur_dialogue = [&](QDialog& d) {
            auto* r = qobject_cast<frmautrerep*>(&d);
            if (!r) return 0;
            rouvert = true;
            EXPECT_EQ(r->normale.champ[VEC_Z]->text(), "0,8");
            EXPECT_EQ(r->axe.champ[VEC_Y]->text(), "1");
            EXPECT_TRUE(r->Command2->isEnabled());
            r->close();
            return r->result();
        };
        Clic(e.btcmodif);
        EXPECT_TRUE(rouvert);
        EXPECT_EQ(e.Editeur().Torseur_Saisi, avant);
        EXPECT_EQ(e.txttorseur[6]->text(), "0,6.CA");
        // The same for the special action and the direction dialog.
        for (const char* entree : {"mnuparticuliere", "mnuponautresp"}) {
            // One hook serves both entries, whatever dialog each opens, and closes it by its close
            // box.
            sur_dialogue = [](QDialog& d) {
                d.close();
                return d.result();
            };
            e.Choisit(entree);
            EXPECT_EQ(e.Editeur().Torseur_Saisi, avant) << entree;
            // Ind_Type keeps the value from the line contact chosen earlier.
            EXPECT_EQ(e.Editeur().Ind_Type, 2) << entree;
        }
        // Both are set just before close() so that closing the editor ends sur_editeur and lets
        // the btcnbeam click return.
        e.Editeur().Mode_Fermeture = 0;
        banc.dialogues.boutons = {0};
        e.close();
    };
    f.btcnbeam()->click();
    ASSERT_TRUE(editeur);
}

TEST_F(Geometrie, UnOperateurDansUnChampOuvreLaCalculetteSurLeDialogue) {
    frmSolidor& f = banc.Nouvelle_Etude("Bati", 2, false);
    sur_editeur = [&](frmAM& e) {
        Nomme(e, "S1", "A", {"0", "0", "0"});
        frmautrerep* repere = nullptr;
        QString depart;
        QWidget* dessous = nullptr;
        sur_dialogue = [&](QDialog& d) {
            // The calculator opens on top of the frame dialog while this same hook is in force, so
            // it is tested first.
            if (auto* c = qobject_cast<frmCalc*>(&d)) {
                depart = c->Text1->text();
                dessous = c->parentWidget();
                // Typing 2 and Return completes "3*", and the calculator writes 3 × 2 = 6 back
                // into the field.
                QTest::keyClicks(c->Text1, "2");
                QTest::keyClick(c->Text1, Qt::Key_Return);
                return c->result();
            }
            repere = qobject_cast<frmautrerep*>(&d);
            if (!repere) return 0;
            Clic(repere->normale.option[1]);
            // The trailing operator opens the calculator, starting from the field's text "3*".
            Tape(repere->normale.champ[VEC_X], "3*");
            EXPECT_EQ(repere->normale.champ[VEC_X]->text(), "6");
            repere->close();
            return repere->result();
        };
        e.Choisit("mnurecautrenorm");
        EXPECT_EQ(depart, "3*");
        // The calculator is parented to the frame dialog, not to the editor.
        EXPECT_TRUE(repere && dessous == repere);
        // The editor's boxes were not concerned.
        EXPECT_FALSE(e.Editeur().Retour_Calc);
        e.Editeur().Mode_Fermeture = 0;
        banc.dialogues.boutons = {0};
        e.close();
    };
    f.btcnbeam()->click();
    ASSERT_TRUE(editeur);
}

TEST(AideGeometrie, ChaqueSujetDesDialoguesALaSienne) {
    // The two fixed help subjects are joined by the subject each direction case gives.
    std::vector<std::string> sujets = {SUJET_AIDE_REPERE_LOCAL, SUJET_AIDE_PARTICULIERE};
    for (const char* entree : {"mnuponfrotpl", "mnuponautre", "mnuponfrot", "mnucouautre"})
        for (int plan : {0, 1}) {
            Reglages_Geometrie g;
            // The plane case is used only for entries containing "pl" on the first pass; for
            // example "mnuponfrotpl" with plan 0 is Plan with type_plan 0, and every other pair is
            // Spatial with type_plan 3.
            g.type_pb = plan == 0 && std::string(entree).find("pl") != std::string::npos ? Type_Probleme::Plan : Type_Probleme::Spatial;
            g.type_plan = g.type_pb == Type_Probleme::Plan ? 0 : 3;
            // Any message the direction raises is answered OK without a window.
            Direction_Axe d(g, [](const Message&) { return Reponse_Msg::OK; });
            d.Applique_Cas(*Cas_De_L_Entree(entree));
            sujets.push_back(d.Sujet_Aide());
        }
    for (const std::string& s : sujets) {
        const Page_Aide p = Page_Du_Sujet(s);
        QFile f(QString(SOLIDOR_SOURCE) + "/resources/aide/" + QString::fromStdString(p.page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s;
        // An anchor is checked only when the subject names one, by looking for its id attribute in
        // the page.
        if (!p.ancre.empty()) EXPECT_TRUE(f.readAll().contains(("id=\"" + p.ancre + "\"").c_str())) << s;
    }
}
