/*
 * Drives the action editor frmAM with keys, mouse clicks and scripted dialog answers, and checks
 * what it shows, what it asks and what it stores in the study. The fixture's Options wire the
 * editor's callbacks to counters in appels_. Ouvre then builds the editor on etude_ and keeps it
 * in f_ until the next opening or reset. A test first fills etude_ with Prepare_Etude or
 * Etude_Plane, opens the editor, types with Tape, Tab and Touche, then reads the messages recorded
 * in scripte_ and the editor's working copy through Editeur(). Tests that loop over cases reset f_
 * at the end of each case, so every case starts with a new window.
 */
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include "core/fenetres/barre_etat.h"
#include "core/texte.h"
#include "core/fenetres/delimiteur.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "fenetre_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// What the main window was asked to do.
struct Appels {
    // Counts each kind of call the editor made to the main window. A case clears them with appels_
    // = {}.
    int a_l_ouverture = 0, apres_termine = 0, de_valide = 0;
    // Each number the editor asked the main window to show, in order.
    std::vector<int> nombres;
};

class FenetreAM : public Fenetre_Saisie {
protected:
    // The help path points nowhere, so the test can check the "help not found" message. The
    // catalogue is taken from dialogues_ as it is when this runs, so its entries must be set
    // before Ouvre.
    Options_frmAM Options(long tsrtype = 0) {
        Options_frmAM o;
        o.tsrtype = Notation_Du_Reglage(tsrtype);
        o.rectamtl = 1;
        o.fichier_aide = "/nulle/part/Solidor.chm";
        // The lambdas capture this. The editor lives in f_, a member of the fixture, so it never
        // outlives them.
        o.a_l_ouverture = [this] { ++appels_.a_l_ouverture; };
        o.apres_termine = [this] { ++appels_.apres_termine; };
        o.de_valide = [this] { ++appels_.de_valide; };
        o.affiche_nombre = [this](int n) { appels_.nombres.push_back(n); };
        o.dialogues = dialogues_;
        return o;
    }
    frmAM& Ouvre(Mode_Editeur mode, int numero = 0, long tsrtype = 0) {
        // Assigning f_ destroys any editor opened before, so each test has at most one fixture
        // editor. Its parent is principale_.
        f_ = std::make_unique<frmAM>(etude_, mode, numero, &principale_, Options(tsrtype));
        // Shows the window before any key is sent to it.
        Montre(*f_);
        return *f_;
    }
    // A complete plane study (X,Y) of three actions.
    void Etude_Plane() {
        // Plane study with three actions. A is an articulation with unknowns XA and YA. B carries
        // a known -1000 along Y at x = 500. C is a support with the unknown YC at x = 1000.
        // Together they give three unknowns.
        Prepare_Etude(etude_, 3, "Plan", 0);
        Action(etude_, 1, "Bati", "A;0;0;0;", "XA;YA;0;", "0;0;0;", "0|0;Articulation d'axe Z;");
        Action(etude_, 2, "Ressort", "B;500;0;0;", "0;-1000;0;", "0;0;0;");
        Action(etude_, 3, "Appui", "C;1000;0;0;", "0;YC;0;", "0;0;0;");
    }
    QString Texte(Boite_Saisie* b) { return b->text(); }

    Appels appels_;
    // The joint dialogs of the editors opened next.
    Dialogues_Catalogue dialogues_;
    std::unique_ptr<frmAM> f_;
};

}  // namespace

TEST_F(FenetreAM, UneEtudePlaneSaisieDeBoutEnBout) {
    Prepare_Etude(etude_, 3, "Plan", 0);
    // A first entry on a fresh study counts one change at opening and calls a_l_ouverture once.
    // Terminé stays disabled until every action has been visited.
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Créer les actions mécaniques"));
    EXPECT_EQ(f.Frame1->title(), QString::fromUtf8("Exercées sur S"));
    EXPECT_EQ(appels_.a_l_ouverture, 1);
    EXPECT_EQ(etude_.Compteur_Modif, 1);
    EXPECT_FALSE(f.btcterminer->isEnabled());
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_FALSE(f.Text1[2]->isEnabled());
    EXPECT_FALSE(f.txttorseur[3]->isEnabled());
    // In the plane, Z is locked and L shows 0.
    EXPECT_EQ(f.txttorseur[4]->text(), "0");

    // An empty field leaves the box empty; an empty component then becomes the unknown named after
    // the point, as XA, YA and YC below show.
    struct Saisie {
        QString solide, point, x, y, n, cx, cy;  // "" = leave the box empty
    };
    // Point names typed in lower case ("a", "c") are stored in upper case.
    const Saisie saisies[] = {{"Bati", "a", "", "", "0", "0", "0"},
                              {"Ressort", "B", "0", "-1000", "0", "500", "0"},
                              {"Appui", "c", "0", "", "0", "1000", "0"}};
    for (int k = 0; k < 3; ++k) {
        const Saisie& s = saisies[k];
        // Checks the focus order at each step: name, point, X, Y, N, then the x and y coordinates,
        // then the Next button.
        ASSERT_TRUE(f.Text1[k + 1]->hasFocus()) << k;
        Tape(s.solide);
        Tab();
        ASSERT_TRUE(f.txtcoord[0]->hasFocus());
        Tape(s.point);
        Tab();  // X
        Tape(s.x);
        Tab();  // Y (Z, L, M are locked by the plane)
        Tape(s.y);
        Tab();  // N
        ASSERT_TRUE(f.txttorseur[6]->hasFocus());
        Tape(s.n);
        Tab();  // x
        Tape(s.cx);
        Tab();  // y
        Tape(s.cy);
        Tab();
        ASSERT_TRUE(f.btcsuiv->hasFocus());
        // Space on the focused Next button moves on; the third action stays current so Terminé can
        // be pressed.
        if (k < 2) Touche(Qt::Key_Space);
    }
    EXPECT_EQ(f.txttorseur[2]->text(), "YC");
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Coordonnées du point C :"));
    ASSERT_TRUE(f.btcterminer->isEnabled());
    QTest::mouseClick(f.btcterminer, Qt::LeftButton);

    // Expects no message at all; on failure, the recorded texts are printed joined by " | ".
    EXPECT_TRUE(scripte_.messages.empty()) << scripte_.Textes().join(" | ").toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(appels_.apres_termine, 1);
    EXPECT_EQ(appels_.de_valide, 0);
    EXPECT_EQ(etude_.Tab_AM[1].sol.Texte(), "Bati;");
    EXPECT_EQ(etude_.Tab_AM[1].pt, "A;0;0;0;");
    EXPECT_EQ(etude_.Tab_AM[1].resultante, "XA;YA;0;");
    EXPECT_EQ(etude_.Tab_AM[1].moment, "0;0;0;");
    // A typed action carries no joint description.
    EXPECT_EQ(etude_.Tab_AM[1].info, "0|0;;");
    EXPECT_EQ(etude_.Tab_AM[2].pt, "B;500;0;0;");
    EXPECT_EQ(etude_.Tab_AM[2].resultante, "0;-1000;0;");
    EXPECT_EQ(etude_.Tab_AM[3].sol.Texte(), "Appui;");
    EXPECT_EQ(etude_.Tab_AM[3].pt, "C;1000;0;0;");
    EXPECT_EQ(etude_.Tab_AM[3].resultante, "0;YC;0;");
    // The three unknowns are XA, YA and YC. Terminé does not raise the change counter past the 1
    // from opening.
    EXPECT_EQ(etude_.Nb_Inconnues, 3);
    EXPECT_EQ(etude_.Compteur_Modif, 1);
}

TEST_F(FenetreAM, UnNombreEstValideEnQuittantLaBoite) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    f.txttorseur[1]->setFocus(Qt::TabFocusReason);
    // The "." key is entered as a decimal comma.
    Tape("1.50");  // "." arrives as ","
    EXPECT_EQ(f.txttorseur[1]->text(), "1,50");
    // Leaving the box shows the normalised number ("1,50" becomes "1,5"), while the editor keeps
    // the text as typed.
    Tab();
    EXPECT_EQ(f.txttorseur[1]->text(), "1,5");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "1,50");
    // Focus is now on Y; "-0" becomes "0" on screen and in the editor.
    Tape("-0");
    Tab();
    EXPECT_EQ(f.txttorseur[2]->text(), "0");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[2], "0");
    // Letters never enter a component.
    Tape("ZA");
    EXPECT_EQ(f.txttorseur[3]->text(), "");
}

TEST_F(FenetreAM, UneVirguleDeTropEstRefuseeEnQuittantLaBoite) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    f.txttorseur[1]->setFocus(Qt::TabFocusReason);
    // Two commas make a syntax error when the box is left. The warning has no title and is owned
    // by the main window. The box gets the focus back with its text selected, so the next typing
    // replaces it.
    Tape("1,5,2");
    Tab();
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, "Erreur de syntaxe");
    EXPECT_EQ(scripte_.messages[0].titre, "");
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ATTENTION);
    EXPECT_EQ(scripte_.messages[0].proprietaire, &principale_);
    EXPECT_TRUE(f.txttorseur[1]->hasFocus());
    EXPECT_EQ(f.txttorseur[1]->selectedText(), "1,5,2");
    // Y was never entered: it did not become an unknown.
    EXPECT_EQ(f.txttorseur[2]->text(), "");
    // The arrows wait until the box is put right.
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    // Clicking Next repeats the error as a second message and stays on action 1.
    EXPECT_EQ(f.Editeur().AM_Courante, 1);
    EXPECT_EQ(scripte_.messages.size(), 2u);
    // Typing replaces the selected text; a valid value then passes with no new message.
    Tape("1,5");
    Tab();
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "1,5");
    EXPECT_EQ(scripte_.messages.size(), 2u);
}

TEST_F(FenetreAM, NomDuPoint) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    f.txtcoord[0]->setFocus(Qt::TabFocusReason);
    // A letter reserved for components is refused at its first key, with a warning, and nothing is
    // entered.
    Tape("x");
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte,
              QString::fromUtf8("X, Y, Z, L, M et N sont réservées pour les composantes des actions mécaniques."));
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ATTENTION);
    EXPECT_EQ(f.txtcoord[0]->text(), "");
    // Typing "b1b" leaves "B1": letters are raised to upper case and the final b is not taken.
    Tape("b1b");
    EXPECT_EQ(f.txtcoord[0]->text(), "B1");
    Tab();
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Coordonnées du point B1 :"));
    Tab();
    // Leaving the point name fills the empty X component with the unknown "XB1".
    EXPECT_EQ(f.txttorseur[1]->text(), "XB1");
    // Renaming the point renames the unknowns as the name is typed.
    f.txtcoord[0]->setFocus(Qt::BacktabFocusReason);
    // Entering the name box empties it for typing, and the label drops the name.
    EXPECT_EQ(f.txtcoord[0]->text(), "");
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Coordonnées du point :"));
    Tape("d");
    EXPECT_EQ(f.txttorseur[1]->text(), "XD");
    // An apostrophe is accepted and carried into the unknown, giving "XD'".
    Tape("'");
    EXPECT_EQ(f.txttorseur[1]->text(), "XD'");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "XD'");
}

TEST_F(FenetreAM, LeNomDuSolideRefuseCeQueLeFichierNePeutTenir) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    f.Text1[1]->setFocus(Qt::TabFocusReason);
    // Each character is sent as text with no key code. The arrow is dropped with one warning
    // naming it. The ";" used to separate stored fields is dropped with no message of its own.
    for (const QChar c : QString::fromUtf8("Bâti→;1"))
        QTest::sendKeyEvent(QTest::Click, f.Text1[1], Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(f.Text1[1]->text(), QString::fromUtf8("Bâti1"));
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte,
              QString::fromUtf8("Le caractère « → » ne peut pas être enregistré dans le fichier de l'étude."));
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ATTENTION);
    EXPECT_EQ(f.Editeur().Text1[1], "Bâti1");
}

TEST_F(FenetreAM, EchapDansLeNomDuPointRendLAncienNom) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 2);
    // In modification, entering the point name empties it; Escape puts back "B" and does not close
    // the editor.
    f.txtcoord[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtcoord[0]->text(), "");
    Touche(Qt::Key_Escape);
    EXPECT_EQ(f.txtcoord[0]->text(), "B");
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FenetreAM, EchapAnnuleLaDerniereEntree) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    // The joint description shows while no box is being edited. Entering a component hides it and
    // shows the undo button and its label.
    EXPECT_EQ(f.lblinfo->text(), "Articulation d'axe Z");
    EXPECT_FALSE(f.BtcMemo->isVisible());
    f.txttorseur[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txttorseur[1]->text(), "");
    EXPECT_EQ(f.lblinfo->text(), "");
    EXPECT_TRUE(f.BtcMemo->isVisible());
    EXPECT_TRUE(f.lblBtcMemo->isVisible());
    Tape("25");
    // Escape undoes the last entry: the box and the editor's copy get "XA" back, the description
    // returns, the undo button hides and focus goes to the solid's name.
    Touche(Qt::Key_Escape);
    EXPECT_EQ(f.txttorseur[1]->text(), "XA");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "XA");
    EXPECT_EQ(f.lblinfo->text(), "Articulation d'axe Z");
    EXPECT_FALSE(f.BtcMemo->isVisible());
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_TRUE(f.isVisible());

    // The button does the same.
    f.txttorseur[2]->setFocus(Qt::MouseFocusReason);
    Tape("3");
    // Clicking the undo button has the same effect, with no message.
    QTest::mouseClick(f.BtcMemo, Qt::LeftButton);
    EXPECT_EQ(f.txttorseur[2]->text(), "YA");
    EXPECT_TRUE(scripte_.messages.empty());
}

TEST_F(FenetreAM, UneComposanteVideQuandUnAutreFenetrePasseDevantVideLeTorseur) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    f.txttorseur[2]->setFocus(Qt::TabFocusReason);  // YA: emptied for typing
    ASSERT_TRUE(f.txttorseur[2]->hasFocus());
    ASSERT_EQ(f.txttorseur[2]->text(), "");
    // A dialog opened from the editor's menu comes to the front.
    QDialog dialogue(&f);
    dialogue.setWindowTitle(QString::fromUtf8("Définir une normale"));
    dialogue.setModal(true);
    QLineEdit champ(&dialogue);
    champ.setFocus();
    Montre(dialogue);
    // Y was emptied for typing when the dialog took the front. Every box that can be typed in (X,
    // Y, N) is now empty, while the locked Z, L and M keep 0. The editor's own X is empty too.
    for (int i : {1, 2, 6}) EXPECT_EQ(f.txttorseur[i]->text(), "") << i;
    for (int i : {3, 4, 5}) EXPECT_EQ(f.txttorseur[i]->text(), "0") << i;
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "");
    dialogue.close();
    // Back in the editor, Y is not entered again, so it does not turn into an unknown.
    Montre(f);
    // Coming back to the editor does not enter the box again.
    EXPECT_EQ(f.txttorseur[2]->text(), "");
}

TEST_F(FenetreAM, TermineRefuseTantQueLesDonneesSontFausses) {
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
        QString message;
        int action;                                   // shown afterwards
        std::function<QWidget*(frmAM&)> focus;        // nullptr: no focus given
    };
    // Each case spoils one part of the plane study (NUL_SAISIE marks a field with no entry) and
    // opens on action 1. Terminé must refuse with the given warning, show the faulty action, focus
    // the faulty box when one is given, and store nothing.
    const Cas cas[] = {
        {"nom manquant", [&] { etude_.Tab_AM[2].sol.Affecte(NUL_SAISIE + ";"); },
         QString::fromUtf8("Les données sont incomplètes !"), 2, [](frmAM& f) { return f.Text1[2]; }},
        {"composante manquante", [&] { etude_.Tab_AM[3].resultante = "0;" + NUL_SAISIE + ";0;"; },
         QString::fromUtf8("Les données sont incomplètes !"), 3, [](frmAM& f) { return f.txttorseur[2]; }},
        {"coordonnée manquante", [&] { etude_.Tab_AM[2].pt = "B;" + NUL_SAISIE + ";0;0;"; },
         QString::fromUtf8("Les données sont incomplètes !"), 2, [](frmAM& f) { return f.txtcoord[1]; }},
        {"nom de point", [&] { etude_.Tab_AM[3].pt = "2A;1000;0;0;"; }, "Erreur de syntaxe", 3,
         [](frmAM& f) { return f.txtcoord[0]; }},
        {"deux actions en A", [&] { etude_.Tab_AM[3].pt = "A;1000;0;0;"; },
         QString::fromUtf8("Au moins 2 actions sont exprimées au point A.\n\nRegroupez les en 1 seule exprimée en "
                           "A\nou exprimez les en 2 pts différents \nou indicez les points A1, A2, etc..."),
         1, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etude_Plane();
        c.prepare();
        // Copy taken before opening, so the test can check that a refused Terminé stores nothing.
        const Etude avant = etude_;
        scripte_.messages.clear();
        frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
        QTest::mouseClick(f.btcterminer, Qt::LeftButton);
        ASSERT_EQ(scripte_.messages.size(), 1u);
        EXPECT_EQ(scripte_.messages[0].texte, c.message);
        EXPECT_EQ(scripte_.messages[0].titre, "");
        EXPECT_EQ(scripte_.messages[0].boutons, MSG_OK);
        EXPECT_EQ(scripte_.messages[0].icone, ICONE_ATTENTION);
        EXPECT_EQ(scripte_.messages[0].proprietaire, &principale_);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Editeur().AM_Courante, c.action);
        EXPECT_TRUE(f.Text1[c.action]->isEnabled());
        if (c.focus) {
            EXPECT_TRUE(c.focus(f)->hasFocus());
        }
        EXPECT_EQ(appels_.apres_termine, 0);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(etude_.Tab_AM[k].pt, avant.Tab_AM[k].pt);
            EXPECT_EQ(etude_.Tab_AM[k].resultante, avant.Tab_AM[k].resultante);
        }
        // Destroys this case's editor before the next case rebuilds the study.
        f_.reset();
    }
}

// With one action, one click on Next visits them all: Terminé becomes enabled and the current
// action stays 1.
TEST_F(FenetreAM, UneSeuleActionTermineApresSuivant) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    EXPECT_FALSE(f.btcterminer->isEnabled());
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_TRUE(f.btcterminer->isEnabled());
    EXPECT_EQ(f.Editeur().AM_Courante, 1);
}

TEST_F(FenetreAM, PasserAUneAutreActionAvecUneAnnulationEnCours) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    f.txttorseur[1]->setFocus(Qt::TabFocusReason);
    Tape("5");  // XA replaced: the undo can bring it back
    // The scripted answer to the next question: button 1, "Non".
    scripte_.boutons = {1};  // "Non"
    // Moving on while an undo is pending asks first. "Non" keeps action 1 and its undo button.
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte,
              QString::fromUtf8("En passant à l'action suivante, la possibilité d'annuler\nle dernier évènement pour "
                                "l'action en cours est perdue.\n\nContinuer ?"));
    EXPECT_EQ(scripte_.messages[0].titre, "Solidor");
    EXPECT_EQ(scripte_.messages[0].boutons, MSG_OUI_NON);
    EXPECT_EQ(scripte_.messages[0].defaut, 1);
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_INFORMATION);
    EXPECT_EQ(f.Editeur().AM_Courante, 1);
    EXPECT_TRUE(f.BtcMemo->isVisible());
    // Asked once per opening: the next move drops the undo silently.
    QTest::mouseClick(f.btcprec, Qt::LeftButton);
    EXPECT_EQ(scripte_.messages.size(), 1u);
    // Previous from action 1 goes round to action 3. The undo is dropped, but the typed 5 stays in
    // action 1's working copy ("5;YA;0;").
    EXPECT_EQ(f.Editeur().AM_Courante, 3);
    EXPECT_FALSE(f.BtcMemo->isVisible());
    EXPECT_EQ(f.txtcoord[0]->text(), "C");
    EXPECT_TRUE(f.Text1[3]->hasFocus());
    EXPECT_EQ(f.Editeur().Tab_AM_Edit[1].resultante, "5;YA;0;");
}

TEST_F(FenetreAM, FermerSelonLeModeEtLaReponse) {
    struct Cas {
        Mode_Editeur mode;
        int reponse;
        bool ferme;
        int de_valide;
        int compteur;
        int nombre;
        QString question;
    };
    const QString entrees = QString::fromUtf8("Seul le bouton ( Terminé ) enregistre vos entrées.");
    // Closes the window for each mode and answer (0 "Oui", 1 "Non"). "Non" always keeps the editor
    // open. "Oui" in a first entry calls de_valide and sets the counter to 0. In a modification it
    // closes and the counter stays at 1. In an addition it calls de_valide and drops the added
    // action, taking Nbre_AM from 4 to 3, and asks the main window to show 3.
    const Cas cas[] = {
        {Mode_Editeur::Premiere_Saisie, 1, false, 0, 1, 3, entrees + QString::fromUtf8("\nLe bouton ( Terminé ) n'est actif que lorsque toutes les "
                                                              "actions ont été passées en revue.\n\nEtes-vous sur de "
                                                              "vouloir sortir quand même ?")},
        {Mode_Editeur::Premiere_Saisie, 0, true, 1, 0, 3, {}},
        {Mode_Editeur::Modification, 1, false, 0, 1, 3,
         QString::fromUtf8("Seul le bouton ( Terminé ) enregistre vos modifications.\n\nSortir quand même ?")},
        {Mode_Editeur::Modification, 0, true, 0, 1, 3, {}},  // untitled study: the counter stays
        {Mode_Editeur::Ajout, 1, false, 0, 1, 4, entrees + QString::fromUtf8("\n\nSortir quand même ?")},
        {Mode_Editeur::Ajout, 0, true, 1, 1, 3, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.reponse));
        Etude_Plane();
        // Addition cases start with a fourth action, set both in the count and in the stored
        // parameter.
        if (c.mode == Mode_Editeur::Ajout) {
            etude_.Nbre_AM = 4;
            etude_.Param.nb_AM.Affecte("4;");
        }
        // Clears the calls and messages, so each case sees only its own.
        appels_ = {};
        scripte_.messages.clear();
        scripte_.boutons = {c.reponse};
        frmAM& f = Ouvre(c.mode, 1);
        f.close();
        ASSERT_EQ(scripte_.messages.size(), 1u);
        if (!c.question.isEmpty()) {
            EXPECT_EQ(scripte_.messages[0].texte, c.question);
        }
        EXPECT_EQ(scripte_.messages[0].titre, "");
        EXPECT_EQ(scripte_.messages[0].boutons, MSG_OUI_NON);
        EXPECT_EQ(scripte_.messages[0].defaut, 1);
        EXPECT_EQ(scripte_.messages[0].icone, ICONE_INFORMATION);
        EXPECT_EQ(f.isVisible(), !c.ferme);
        EXPECT_EQ(appels_.de_valide, c.de_valide);
        EXPECT_EQ(etude_.Compteur_Modif, c.compteur);
        EXPECT_EQ(etude_.Nbre_AM, c.nombre);
        EXPECT_EQ(appels_.apres_termine, 0);
        if (c.mode == Mode_Editeur::Ajout && c.ferme) {
            EXPECT_EQ(etude_.Param.nb_AM.Texte(), "3;");
            EXPECT_EQ(appels_.nombres, std::vector<int>{3});
        }
        // No way of closing stores anything: action 1 keeps its resultant.
        EXPECT_EQ(etude_.Tab_AM[1].resultante, "XA;YA;0;");
        f_.reset();
    }
}

TEST_F(FenetreAM, EchapNeFermePasLEditeur) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 2);
    // Escape with no box being edited neither closes the editor nor asks anything.
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(scripte_.messages.empty());
}

TEST_F(FenetreAM, CalculetteOuverteParUnOperateurApresUnNombre) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    QString depart;
    // The hook runs in place of the calculator's modal loop. It records the text the calculator
    // opened with, types "2*3" and Return, and returns the dialog's result.
    Installe_Montre_Modal([&](QDialog& d) {
        auto& calc = static_cast<frmCalc&>(d);
        d.show();
        depart = calc.Text1->text();
        QTest::keyClicks(calc.Text1, "2*3");
        QTest::keyClick(calc.Text1, Qt::Key_Return);
        return d.result();
    });
    f.txttorseur[1]->setFocus(Qt::TabFocusReason);
    Tape("12");
    // "+" after a number opens the calculator on "12+". The result 12+2*3 = 18 goes into the box
    // and the editor's copy, and focus moves on to the solid's name.
    Tape("+");
    EXPECT_EQ(depart, "12+");
    EXPECT_EQ(f.txttorseur[1]->text(), "18");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[1], "18");
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_FALSE(f.Editeur().Retour_Calc);
    EXPECT_FALSE(f.BtcMemo->isVisible());
    EXPECT_TRUE(scripte_.messages.empty());

    // "-" in an empty box is a sign; after a number it opens the calculator.
    Installe_Montre_Modal([&](QDialog& d) {
        auto& calc = static_cast<frmCalc&>(d);
        depart = calc.Text1->text();
        calc.Echap();
        return d.result();
    });
    f.txtcoord[1]->setFocus(Qt::TabFocusReason);
    Tape("-");
    EXPECT_EQ(f.txtcoord[1]->text(), "-");
    Tape("4-");
    EXPECT_EQ(depart, "-4-");
    EXPECT_EQ(f.txtcoord[1]->text(), "-4");
    EXPECT_EQ(f.Editeur().Point_Saisi[1], "-4");
    // "+" with no number before it is refused.
    f.txtcoord[2]->setFocus(Qt::TabFocusReason);
    // Cleared, so the test can tell that the calculator did not open.
    depart.clear();
    Tape("+");
    EXPECT_EQ(depart, "");
    EXPECT_EQ(f.txtcoord[2]->text(), "");
}

TEST_F(FenetreAM, BarreDEtatEtAide) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    // rectamtl = 1 from Options shows recognition as active; 0 below shows it as inactive.
    EXPECT_EQ(f.Barre->Texte(0), QString::fromUtf8("La reconnaissance des actions saisies manuellement est active"));
    EXPECT_EQ(f.Barre->Texte(1), QString::fromUtf8("\t...Appuyer sur F1 pour l'aide..."));
    // The help file is missing, so the error is owned by the editor itself.
    f.mnuHelp->trigger();
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, QString::fromUtf8("Le fichier d'aide /nulle/part/Solidor.chm est introuvable."));
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ERREUR);
    EXPECT_EQ(scripte_.messages[0].proprietaire, &f);

    // An empty help file that does exist lets the request through. It is recorded as the file
    // path, then "|", then the topic.
    QTemporaryDir dossier;
    const QString aide = dossier.filePath("Solidor.chm");
    QFile fichier(aide);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    Options_frmAM o = Options();
    o.rectamtl = 0;
    o.fichier_aide = aide;
    frmAM g(etude_, Mode_Editeur::Modification, 1, &principale_, o);
    EXPECT_EQ(g.Barre->Texte(0), QString::fromUtf8("La reconnaissance des actions saisies manuellement est inactive"));
    g.mnuHelp_Click();
    ASSERT_EQ(scripte_.aides.size(), 1);
    EXPECT_EQ(scripte_.aides[0], aide + "|::/Html\\Choix_AM_connue-inconnue.htm>Popup");
}

TEST_F(FenetreAM, ModifierApparaitPourUneActionDefinieParUnDialogue) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    Action(etude_, 1, "S1", "A;0;0;0;", "0,6.FA;0,8.FA;0;", "0;0;0;", "1|4;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );");
    Action(etude_, 2, "S2", "B;1;0;0;", "1;2;3;", "0;0;0;", "0|0;Action connue;");
    std::string demandee;
    // The direction dialogue becomes a lambda that records the article asked for and checks that
    // BtcModifClick is -1 during the call.
    dialogues_[Indice(Dialogue_Catalogue::Direction)] = [&](frmAM& a, const Article_Catalogue& e) {
        demandee = e.nom;
        EXPECT_EQ(a.Editeur().BtcModifClick, -1);
    };
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8("Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )"));
    // Action 1's info shows the Modifier button; action 2, with "0|0;Action connue;", hides it.
    EXPECT_TRUE(f.btcmodif->isVisible());
    f.btcmodif->click();
    EXPECT_EQ(demandee, "mnuponautresp");
    // BtcModifClick is back to 0 once the dialogue returns.
    EXPECT_EQ(f.Editeur().BtcModifClick, 0);
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_FALSE(f.btcmodif->isVisible());
    EXPECT_EQ(f.lblinfo->text(), "Action connue");
}

TEST_F(FenetreAM, DouzeActionsAgrandissentLaFenetre) {
    Prepare_Etude(etude_, 8, "Spatial", 3);
    frmAM& f8 = Ouvre(Mode_Editeur::Premiere_Saisie);
    const int h8 = f8.height();
    f_.reset();
    Prepare_Etude(etude_, 12, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    // Twelve actions make the window taller than eight by more than three name-box heights. The
    // frame stays above the status bar, and the twelfth name box lies inside the frame.
    EXPECT_GT(f.height(), h8 + 3 * f.Text1[1]->height());
    EXPECT_LE(f.Frame1->geometry().bottom(), f.Barre->geometry().top());
    EXPECT_LT(f.Text1[12]->geometry().bottom(), f.Frame1->height());
}

// Every control lies inside its parent, and the boxes of the torsor do
// not overlap; with SOLIDOR_CAPTURES set, each layout is saved as a picture.
TEST_F(FenetreAM, LesTroisNotationsSontEnOrdre) {
    Etude_Plane();
    for (long tsrtype : {0L, 1L, 2L}) {
        SCOPED_TRACE(tsrtype);
        frmAM& f = Ouvre(Mode_Editeur::Modification, 2, tsrtype);
        // Skips hidden widgets, separate windows and the children of the status bar and menu bar,
        // which are placed by Qt.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || !w->parentWidget() || w->parentWidget()->inherits("QStatusBar") ||
                w->parentWidget()->inherits("QMenuBar"))
                continue;
            const QRect dedans = w->parentWidget()->rect();
            EXPECT_TRUE(dedans.contains(w->geometry())) << w->objectName().toStdString();
        }
        // The point name, the label, the three pictures and the six components must not overlap
        // one another.
        std::vector<QWidget*> boites{f.txtcoord[0], f.Label2, f.Image1, f.Image2, f.Image3};
        for (int i = 1; i <= 6; ++i) boites.push_back(f.txttorseur[i]);
        for (std::size_t a = 0; a < boites.size(); ++a)
            for (std::size_t b = a + 1; b < boites.size(); ++b) {
                if (!boites[a]->isVisible() || !boites[b]->isVisible()) continue;
                const QWidget* m = f.Image2;
                if ((boites[a] == f.Label2 && boites[b] == m) || (boites[a] == m && boites[b] == f.Label2))
                    continue;  // the point's name sits inside the M picture
                EXPECT_FALSE(boites[a]->geometry().intersects(boites[b]->geometry()))
                    << boites[a]->objectName().toStdString() << " / " << boites[b]->objectName().toStdString();
            }
        // Only notation 2 shows the third picture and writes the point name in Label2 with
        // left-aligned M. Notations 0 and 1 keep right alignment, with Label2 "R" or ", R".
        EXPECT_EQ(f.Image3->isVisible(), tsrtype == 2);
        if (tsrtype == 2) {
            EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Point d'application :"));
            EXPECT_EQ(f.Label2->text(), "B");
            EXPECT_GT(f.txtcoord[0]->x(), f.Label1->x());
            EXPECT_LE(f.Label2->geometry().right(), f.Image2->geometry().right());
            EXPECT_EQ(f.txttorseur[5]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        } else {
            EXPECT_EQ(f.Label2->text(), tsrtype == 1 ? ", R" : "R");
            EXPECT_EQ(f.txttorseur[5]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            if (tsrtype == 0) {
                EXPECT_LT(f.txtcoord[0]->x(), f.Image1->x());
            } else {
                EXPECT_GT(f.txtcoord[0]->x(), f.Image2->x());
            }
        }
        // SOLIDOR_CAPTURES names a folder; when it is set, one picture is saved per notation.
        const QByteArray dossier = qgetenv("SOLIDOR_CAPTURES");
        if (!dossier.isEmpty()) {
            f.txttorseur[1]->setFocus(Qt::TabFocusReason);  // shows the undo button
            // A short wait lets the undo button be painted before the grab.
            QTest::qWait(50);
            f.grab().save(QString("%1/frmAM_tsrtype%2.png").arg(QString::fromLocal8Bit(dossier)).arg(tsrtype));
        }
        f_.reset();
    }
}

TEST_F(FenetreAM, TraverserUneBoiteAuClavierNePerdRien) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    // Action 1: XA, YA at A (0 ; 0 ; 0), "Articulation d'axe Z". Tab from the
    // solid's name through every box of the action, typing nothing.
    f.Text1[1]->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 7; ++i) Tab();  // point, X, Y, N, x, y (Z, L, M and z locked by the plane)
    EXPECT_EQ(f.txtcoord[0]->text(), "A");
    EXPECT_EQ(f.txttorseur[1]->text(), "XA");
    EXPECT_EQ(f.txttorseur[2]->text(), "YA");
    EXPECT_EQ(f.txttorseur[6]->text(), "0");
    EXPECT_EQ(f.txtcoord[1]->text(), "0");
    EXPECT_EQ(f.txtcoord[2]->text(), "0");
    EXPECT_EQ(f.lblinfo->text(), "Articulation d'axe Z");
    EXPECT_FALSE(f.BtcMemo->isVisible());
    // Crossing every box without typing changes nothing: Terminé passes with no message, and
    // action 1 is stored exactly as loaded.
    QTest::mouseClick(f.btcterminer, Qt::LeftButton);
    EXPECT_EQ(scripte_.Textes(), QStringList());
    EXPECT_EQ(etude_.Tab_AM[1].resultante, "XA;YA;0;");
    EXPECT_EQ(etude_.Tab_AM[1].moment, "0;0;0;");
    EXPECT_EQ(etude_.Tab_AM[1].pt, "A;0;0;0;");

    // Action 2: "-1000" emptied by hand becomes the unknown YB.
    Etude_Plane();
    frmAM& g = Ouvre(Mode_Editeur::Modification, 2);
    g.txttorseur[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(g.txttorseur[2]->text(), "");
    Tape("5");
    // Typing then erasing leaves the box empty, so on Tab it becomes the unknown YB.
    Touche(Qt::Key_Backspace);
    Tab();
    EXPECT_EQ(g.txttorseur[2]->text(), "YB");
    EXPECT_EQ(g.Editeur().Torseur_Saisi[2], "YB");
}

TEST_F(FenetreAM, UneBoiteVideeAuClavierResteVide) {
    // Entered, the box shows nothing; Backspace or Delete there says it is
    // to stay empty: a component becomes its unknown, a coordinate stays empty.
    struct Cas {
        Qt::Key touche;
        bool composante;
        const char* attendu;
    };
    const Cas cas[] = {{Qt::Key_Backspace, true, "YB"}, {Qt::Key_Delete, true, "YB"},
                       {Qt::Key_Backspace, false, ""}, {Qt::Key_Delete, false, ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.touche) + (c.composante ? " composante" : " coordonnée"));
        Etude_Plane();
        frmAM& g = Ouvre(Mode_Editeur::Modification, 2);
        // Either the Y component of action 2 (a known -1000) or the x coordinate of B.
        Boite_Saisie* boite = c.composante ? g.txttorseur[2] : g.txtcoord[1];
        boite->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(boite->text(), "");
        Touche(c.touche);
        Tab();
        EXPECT_EQ(boite->text(), c.attendu);
        if (c.composante) EXPECT_EQ(g.Editeur().Torseur_Saisi[2], "YB");
    }
}

TEST_F(FenetreAM, TraverserLeNomDuPointGardeLesInconnuesAvecLeurPoint) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    f.Text1[1]->setFocus(Qt::TabFocusReason);
    // As on the desktop, Tab is released in the box it went to.
    for (int i = 0; i < 2; ++i) {
        Tab();
        // Each Tab release reaches the box that has just taken the focus. After two, the point is
        // still "A" and Y keeps "YA".
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(f.txttorseur[1]->hasFocus());
    EXPECT_EQ(f.txtcoord[0]->text(), "A");
    EXPECT_EQ(f.txttorseur[2]->text(), "YA");
    EXPECT_EQ(f.Editeur().Torseur_Saisi[2], "YA");
    EXPECT_EQ(f.Editeur().Point_Saisi[0], "A");
}

TEST_F(FenetreAM, EntreePresseLeBoutonActif) {
    Etude_Plane();
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    struct Cas { QToolButton* bouton; int action; };
    // Return on the focused arrow presses it: 1 to 2, 2 to 3, then Previous back to 2.
    const Cas cas[] = {{f.btcsuiv, 2}, {f.btcsuiv, 3}, {f.btcprec, 2}};
    for (const Cas& c : cas) {
        c.bouton->setFocus(Qt::TabFocusReason);
        Touche(Qt::Key_Return);
        EXPECT_EQ(f.Editeur().AM_Courante, c.action);
    }
    // "Terminé" (action 3 was reached): Return stores and closes.
    Etude_Plane();
    frmAM& g = Ouvre(Mode_Editeur::Modification, 1);
    g.btcterminer->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(g.btcterminer->hasFocus());
    // Keypad Enter on Terminé accepts the dialog and calls apres_termine once.
    Touche(Qt::Key_Enter);
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(appels_.apres_termine, 1);
}

TEST_F(FenetreAM, ActionDeLisibleDansToutesLesPolices) {
    Etude_Plane();
    const QFont avant = QApplication::font();
    // At 9, 11 and 13 points, each action label is wide enough for its text and ends before its
    // name box.
    for (int points : {9, 11, 13}) {
        QFont police = avant;
        police.setPointSize(points);
        QApplication::setFont(police);
        frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_GE(f.LblAM[j]->width(), f.LblAM[j]->sizeHint().width()) << points;
            EXPECT_LE(f.LblAM[j]->geometry().right(), f.Text1[j]->x()) << points;
        }
        f_.reset();
    }
    // Restores the application font so later tests run with the default.
    QApplication::setFont(avant);
}

TEST_F(FenetreAM, LAideOuverteDepuisLEditeurEstUtilisable) {
    Etude_Plane();
    Options_frmAM o = Options();
    // The real help page from the source tree, so the help window has content to follow.
    o.fichier_aide = QString(SOLIDOR_SOURCE) + "/resources/aide/index.htm";
    f_ = std::make_unique<frmAM>(etude_, Mode_Editeur::Modification, 1, &principale_, o);
    frmAM& f = *f_;
    Montre(f);
    ASSERT_TRUE(f.isModal());
    // The program's own help window, not the scripted one.
    Installe_Interlocuteur(nullptr);
    f.mnuHelp->trigger();
    Installe_Interlocuteur(&scripte_);
    QTextBrowser* page = nullptr;
    // The help window is found among the top-level widgets by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Fenetre_Aide" && w->isVisible()) page = w->findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    // A window of the modal editor: the editor does not block it.
    EXPECT_EQ(page->window()->parentWidget(), &f);
    EXPECT_TRUE(page->source().toString().endsWith("Html/Choix_AM_connue-inconnue.htm"));
    EXPECT_FALSE(page->toPlainText().isEmpty());
    // Its last link goes back to the contents: Tab reaches it, Return follows it.
    page->window()->activateWindow();
    page->setFocus();
    // Shift+Tab from the page reaches its last link, and Return follows it to the contents page.
    QTest::keyClick(page, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_TRUE(page->source().toString().endsWith("aide/index.htm")) << page->source().toString().toStdString();
    // The editor gone, the help stays, on its own.
    QPointer<QTextBrowser> reste = page;
    // Once the editor is hidden and destroyed, the help window survives with no parent, and the
    // test closes it.
    f.hide();
    f_.reset();
    ASSERT_FALSE(reste.isNull());
    EXPECT_TRUE(reste->window()->isVisible());
    EXPECT_EQ(reste->window()->parentWidget(), nullptr);
    reste->window()->close();
}
