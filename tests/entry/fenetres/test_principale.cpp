// The action entry's windows opened from the main window, up to a solved
// and saved study.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/fichier_sdr.h"
#include "tests/outils/banc_saisie.h"
#include "tests/outils/gestes.h"
#include "tests/outils/lance_solidor.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_supprimer.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// One action of a plane (X,Y) study typed in the editor: "" leaves a box
// empty (a component then becomes an unknown).
struct Saisie {
    // Fields in tab order: solid, point, the X and Y resultant components, the moment N, and the
    // point's two coordinates.
    QString solide, point, x, y, n, cx, cy;
};

// The final Tab should leave the focus on btcsuiv, which the caller checks.
void Saisit_Action(const Saisie& s) {
    Tape(s.solide);
    Tab();
    Tape(s.point);
    for (const QString* t : {&s.x, &s.y, &s.n, &s.cx, &s.cy}) {
        Tab();
        Tape(*t);
    }
    Tab();
}

class Principale : public Banc_Saisie {};

}  // namespace

// A new three-action study "Poutre". The editor hook enters Bati at "a" with X and Y empty
// (unknowns XA, YA), a known 1000 load at x = 500, and Appui at "c" with Y empty (unknown YC). It
// uses btcsuiv for the first two and btcterminer after the third.
TEST_F(Principale, UneEtudeSaisieDeZeroResolueEtEnregistree) {
    frmSolidor& f = banc.Nouvelle_Etude("Poutre", 3, true);
    bool editeur_vu = false;
    banc.Sur<frmAM>([&](frmAM& e) {
        editeur_vu = true;
        EXPECT_EQ(e.windowTitle(), QString::fromUtf8("Créer les actions mécaniques"));
        EXPECT_EQ(e.Frame1->title(), QString::fromUtf8("Exercées sur Poutre"));
        const Saisie saisies[] = {{"Bati", "a", "", "", "0", "0", "0"},
                                  {"Charge", "B", "0", "-1000", "0", "500", "0"},
                                  {"Appui", "c", "0", "", "0", "1000", "0"}};
        for (int k = 0; k < 3; ++k) {
            Saisit_Action(saisies[k]);
            EXPECT_TRUE(e.btcsuiv->hasFocus()) << k;
            // The third action is not followed by btcsuiv; btcterminer below stores it.
            if (k < 2) QTest::keyClick(e.btcsuiv, Qt::Key_Space);
        }
        QTest::mouseClick(e.btcterminer, Qt::LeftButton);
        return e.result();
    });
    f.btcnbeam()->click();
    ASSERT_TRUE(editeur_vu);
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    EXPECT_EQ(banc.etude.Tab_AM[1].resultante, "XA;YA;0;");
    EXPECT_EQ(banc.etude.Tab_AM[3].resultante, "0;YC;0;");
    // Three unknowns: XA, YA and YC.
    EXPECT_EQ(banc.etude.Nb_Inconnues, 3);
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
    // The board shows what was typed.
    EXPECT_EQ(f.colonne(1).lblnom->text(), "Action de Bati");
    EXPECT_EQ(f.colonne(2).lblY->text(), "-1000");
    // The point typed as "c" is shown in upper case, as "en C".
    EXPECT_EQ(f.colonne(3).lblpt->text(), "en C");
    EXPECT_FALSE(f.btcresoudre()->isHidden());
    EXPECT_TRUE(f.mnueqsup()->isEnabled());
    EXPECT_TRUE(f.mnuprint()->isEnabled());

    // Saved...
    const QString chemin = banc.Enregistre_Sous("poutre.sdr");
    EXPECT_EQ(banc.etude.Fichier_Courant, chemin.toStdString());
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
    const std::string c = chemin.toStdString();
    EXPECT_EQ(Lit_Cle_Fichier(c, "parametre", "nb_AM"), "3;");
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM1", "sol"), "Bati;");
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM1", "pt"), "A;0;0;0;");
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM2", "resultante"), "0;-1000;0;");
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM3", "resultante"), "0;YC;0;");
    // The typed support is recognised as a point contact.
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM3", "info"), "0|0;Sphère-plan de normale Y;");

    // ... and solved at the origin, as the command line solves the file
    // (with the diagnosis that the window shows under the results).
    const QString resultats = banc.Resout();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    ASSERT_FALSE(resultats.isEmpty());
    EXPECT_EQ(resultats.toStdString(), Resultats_Ligne_Commande(c, 0));
    EXPECT_TRUE(resultats.endsWith("\nDiagnostic : système isostatique (h = 0, m = 0).\n")) << resultats.toStdString();
    EXPECT_TRUE(resultats.contains("YA")) << resultats.toStdString();
    // The 1000 load at x = 500 sits midway between the supports at 0 and 1000, so YA and YC each
    // come to 500.
    EXPECT_TRUE(resultats.contains("500")) << resultats.toStdString();
}

// Clicking the name of action 3 opens the editor on that action. A change is typed into its second
// component, then the window is closed and the confirmation is answered with its first button, so
// nothing is stored and the action keeps "0;-500;0;".
TEST_F(Principale, ModifierDepuisLeNomDUneActionPuisAbandonner) {
    const QString chemin = banc.Copie_Exemple("poutre_plane.sdr");
    frmSolidor& f = banc.Charge_Seulement(chemin);
    Devant(f);
    int action = 0;
    banc.Sur<frmAM>([&](frmAM& e) {
        action = e.Editeur().AM_Courante;
        EXPECT_EQ(e.windowTitle(), "Modifier les actions mécaniques");
        Tape(e.txttorseur[2], "7");
        banc.dialogues.boutons = {0};  // "Oui": leave without storing
        e.close();
        return e.result();
    });
    f.lblnom_Click(3);
    EXPECT_EQ(action, 3);
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].texte,
              QString::fromUtf8("Seul le bouton ( Terminé ) enregistre vos modifications.\n\nSortir quand même ?"));
    EXPECT_EQ(banc.dialogues.messages[0].proprietaire, &f);
    EXPECT_EQ(banc.etude.Tab_AM[3].resultante, "0;-500;0;");
    // A named study opened and left unchanged is not marked.
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
    EXPECT_FALSE(f.btcresoudre()->isHidden());
}

// mnuAjam opens the editor on a new action 4 with an empty solid box. Abandoning it removes the
// action, so the count, the nb_AM text, the count box and the board's columns all stay at 3.
TEST_F(Principale, UneActionAjouteePuisAbandonneeDisparait) {
    const QString chemin = banc.Copie_Exemple("poutre_plane.sdr");
    frmSolidor& f = banc.Charge_Seulement(chemin);
    Devant(f);
    banc.Sur<frmAM>([&](frmAM& e) {
        EXPECT_EQ(e.Editeur().AM_Courante, 4);
        EXPECT_EQ(e.Text1[4]->text(), "");
        EXPECT_EQ(e.Text1[3]->text(), "Charge");
        banc.dialogues.boutons = {0};
        e.close();
        return e.result();
    });
    f.mnuAjam()->trigger();
    EXPECT_EQ(banc.etude.Nbre_AM, 3);
    EXPECT_EQ(banc.etude.Param.nb_AM.Texte(), "3;");
    EXPECT_EQ(f.txtnbeam()->text(), "3");
    EXPECT_EQ(f.Nb_Colonnes(), 3);
}

// Deleting action 2 of a four-action study moves the old third action into slot 2. Its column
// shows "en " plus the point's name, the text before the first ';' (for example "C;..." gives "en
// C").
TEST_F(Principale, SupprimerLaDeuxiemeDeQuatreActions) {
    const QString chemin = banc.Ecrit_Etude("quatre.sdr", test::Etude_De(4, "Poutre"));
    frmSolidor& f = banc.Charge_Seulement(chemin);
    Devant(f);
    ASSERT_EQ(f.Nb_Colonnes(), 4);
    const std::string troisieme = banc.etude.Tab_AM[3].pt;
    banc.Sur<frmsupprimer>([](frmsupprimer& s) {
        s.Option1[2]->click();
        s.btcoksup->click();
        return s.result();
    });
    f.mnuSupam()->trigger();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    EXPECT_EQ(banc.etude.Nbre_AM, 3);
    EXPECT_EQ(banc.etude.Tab_AM[2].pt, troisieme);
    EXPECT_EQ(f.txtnbeam()->text(), "3");
    EXPECT_EQ(f.Nb_Colonnes(), 3);
    EXPECT_EQ(f.colonne(2).lblpt->text(), QString::fromStdString("en " + troisieme.substr(0, troisieme.find(';'))));
    EXPECT_TRUE(f.mnueqsup()->isEnabled());
    // A deletion marks the study as changed.
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
}

// A shaft along X held by a ball joint and a ring contact of axis X, kept
// from turning by a couple of axis X and loaded by a known force: every
// joint taken from the catalogue's menus, solved, saved, and the window's
// results equal the command line's on the saved file.
TEST_F(Principale, UneEtudeDuCatalogueSaisieResolueEtEnregistree) {
    // A new four-action spatial study "Arbre".
    frmSolidor& f = banc.Nouvelle_Etude("Arbre", 4, false);
    struct Action_Catalogue {
        QString solide, point, entree;
        QStringList composantes;  // typed when there is no entry
        QStringList coordonnees;
    };
    // An empty menu entry means the six components are typed instead; coordinates are always
    // typed.
    const Action_Catalogue actions[] = {
        {"Bati", "A", "mnurotule", {}, {"0", "0", "0"}},
        {"Bague", "B", "mnuannx", {}, {"200", "0", "0"}},
        {"Moteur", "C", "mnucoux", {}, {"100", "0", "0"}},
        {"Charge", "D", "", {"0", "-1000", "0", "0", "0", "0"}, {"100", "0", "50"}},
    };
    bool editeur_vu = false;
    banc.Sur<frmAM>([&](frmAM& e) {
        editeur_vu = true;
        EXPECT_TRUE(e.Article("mnuamlspatial")->isVisible());
        for (int k = 0; k < 4; ++k) {
            const Action_Catalogue& a = actions[k];
            // After each btcsuiv the focus returns to the next action's solid box.
            EXPECT_TRUE(e.Text1[k + 1]->hasFocus()) << k;
            Tape(a.solide);
            Tab();
            Tape(a.point);
            if (!a.entree.isEmpty()) {
                QAction* entree = e.Article(a.entree.toStdString());
                EXPECT_TRUE(entree && entree->isVisible() && entree->isEnabled()) << k;
                if (entree) entree->trigger();
                // After the menu entry the test itself puts the focus on the first coordinate box
                // before typing.
                e.txtcoord[1]->setFocus(Qt::TabFocusReason);
            } else {
                for (const QString& c : a.composantes) {
                    Tab();
                    Tape(c);
                }
                // This last Tab goes from the sixth component to the first coordinate, checked
                // just below.
                Tab();
            }
            EXPECT_TRUE(e.txtcoord[1]->hasFocus()) << k;
            for (int i = 0; i < 3; ++i) {
                Tape(a.coordonnees[i]);
                Tab();
            }
            EXPECT_TRUE(e.btcsuiv->hasFocus()) << k;
            QTest::keyClick(e.btcsuiv, Qt::Key_Space);
        }
        QTest::mouseClick(e.btcterminer, Qt::LeftButton);
        return e.result();
    });
    f.btcnbeam()->click();
    ASSERT_TRUE(editeur_vu);
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    const Etude& e = banc.etude;
    EXPECT_EQ(e.Tab_AM[1].resultante, "XA;YA;ZA;");
    EXPECT_EQ(e.Tab_AM[1].info, "0|0;Rotule;");
    EXPECT_EQ(e.Tab_AM[2].resultante, "0;YB;ZB;");
    EXPECT_EQ(e.Tab_AM[2].info, "0|0;Sphère-cylindre d'axe X;");
    EXPECT_EQ(e.Tab_AM[3].moment, "LC;0;0;");
    EXPECT_EQ(e.Tab_AM[3].info, "0|0;Couple d'axe X;");
    EXPECT_EQ(e.Tab_AM[4].resultante, "0;-1000;0;");
    EXPECT_EQ(e.Tab_AM[4].info, "0|0;Action connue;");
    EXPECT_EQ(e.Tab_AM[4].pt, "D;100;0;50;");
    // Six unknowns: XA, YA, ZA from the ball joint, YB and ZB from the ring, and LC from the
    // couple.
    EXPECT_EQ(e.Nb_Inconnues, 6);

    const std::string c = banc.Enregistre_Sous("arbre.sdr").toStdString();
    EXPECT_EQ(Lit_Cle_Fichier(c, "AM2", "info"), "0|0;Sphère-cylindre d'axe X;");

    const QString resultats = banc.Resout();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    ASSERT_FALSE(resultats.isEmpty());
    EXPECT_EQ(resultats.toStdString(), Resultats_Ligne_Commande(c, 0));
    EXPECT_TRUE(resultats.endsWith("\nDiagnostic : système isostatique (h = 0, m = 0).\n")) << resultats.toStdString();
    // The couple balances the force's moment about X: 50 x 1000.
    EXPECT_TRUE(resultats.contains("LC")) << resultats.toStdString();
    // The load's moment about X at D is y·Fz − z·Fy = 0 − 50 × (−1000) = 50000, so LC comes out as
    // −50000.
    EXPECT_TRUE(resultats.contains("-50000")) << resultats.toStdString();
}
