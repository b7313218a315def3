// The set-up zone: "OK" with 1, 13 and 3 actions, an incomplete zone, the
// problem options, the number box's keys, renaming, adding at 12 actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTextEdit>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "tests/outils/banc.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// A started window whose zone holds a name, a count and a plane problem.
frmSolidor& Zone_Remplie(Banc& b, const QString& nombre) {
    // The fields are filled with setText, straight into the boxes, and the plane is picked through
    // the real Option4(0) click so the popup runs.
    frmSolidor& f = b.Charge_Seulement();
    f.txtisolement()->setText("Poutre");
    f.txtnbeam()->setText(nombre);
    // b.popups queues the answer of the next popup menu. 1 is its first entry, as the list checked
    // in OKAvecTroisActions shows, and 0 means the menu was dismissed.
    b.popups = {1};  // "Plan (X,Y)"
    f.Option4(0)->click();
    return f;
}

}  // namespace

// With a single action the study cannot balance, so OK warns and stops there: no editor opens, the
// number box stays enabled, and the menu stays disabled.
TEST(MiseEnPlace, OKAvecUneActionRefuse) {
    Banc b(true);
    frmSolidor& f = Zone_Remplie(b, "1");
    f.btcnbeam()->click();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    const Demande_Message& m = b.dialogues.messages[0];
    EXPECT_EQ(m.texte, "Le système isolé ne pourra pas être en équilibre...");
    EXPECT_EQ(m.boutons, Boutons_Msg::OK);
    EXPECT_EQ(m.icone, Icone_Msg::Attention);
    EXPECT_TRUE(b.editeur.isEmpty());
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    // The rejected count is left selected, so typing replaces it at once.
    EXPECT_EQ(f.txtnbeam()->selectedText(), "1");
    EXPECT_FALSE(f.mnuAm()->isEnabled());
}

// Over the limit, OK does not refuse. It shows an error, cuts the count from 13 to 12 in the box,
// the study and its saved text, and still opens the editor on 12 columns.
TEST(MiseEnPlace, OKAvecTreizeActionsEnDonneDouze) {
    Banc b(true);
    frmSolidor& f = Zone_Remplie(b, "13");
    f.btcnbeam()->click();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte,
              "Vous ne pouvez créer que 12 actions mécaniques au maximum.\n"
              "Essayez de regrouper vos actions mécaniques.");
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Erreur);
    EXPECT_EQ(f.txtnbeam()->text(), "12");
    EXPECT_EQ(b.etude.Nbre_AM, 12);
    EXPECT_EQ(b.etude.Limite_AM, 1);
    // Param values keep their text form with a trailing ";", so 12 reads "12;".
    EXPECT_EQ(b.etude.Param.nb_AM.Texte(), "12;");
    EXPECT_EQ(f.Nb_Colonnes(), 12);
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Premiere_Saisie});
}

TEST(MiseEnPlace, OKAvecTroisActions) {
    Banc b(true);
    frmSolidor& f = Zone_Remplie(b, "3");
    // b.menus records each popup's entries in order; entry 1 of this one is "Plan (X,Y)".
    EXPECT_EQ(b.menus.at(0), (QStringList{"Plan (X,Y)", "Plan (Y,Z)", "Plan (Z,X)"}));
    f.btcnbeam()->click();
    EXPECT_TRUE(b.dialogues.messages.empty());
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Premiere_Saisie});
    EXPECT_EQ(b.etude.Param.sys_isol.Texte(), "Poutre;");
    EXPECT_EQ(b.etude.Param.nb_AM.Texte(), "3;");
    // The plane chosen as popup entry 1 is stored as "Plan;0;", counted from 0.
    EXPECT_EQ(b.etude.Param.type.Texte(), "Plan;0;");
    EXPECT_EQ(f.Nb_Colonnes(), 3);
    EXPECT_FALSE(f.txtisolement()->isEnabled());
    EXPECT_FALSE(f.txtnbeam()->isEnabled());
    // Once OK passes, the zone locks: only the chosen problem option stays enabled, and the rename
    // button replaces OK and help.
    EXPECT_TRUE(f.Option4(0)->isEnabled());
    EXPECT_FALSE(f.Option4(1)->isEnabled());
    EXPECT_TRUE(f.mnuAm()->isEnabled());
    EXPECT_TRUE(f.btcnbeam()->isHidden());
    EXPECT_TRUE(f.CmdHelp()->isHidden());
    EXPECT_FALSE(f.btcnomsys()->isHidden());
    // The action editor abandoned: the set-up opens again.
    f.de_valide();
    EXPECT_EQ(f.Nb_Colonnes(), 1);
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    EXPECT_EQ(f.txtnbeam()->text(), "");
    EXPECT_FALSE(f.mnuAm()->isEnabled());
    EXPECT_EQ(b.etude.Nbre_AM, 0);
}

TEST(MiseEnPlace, ZoneIncompleteDitCeQuiManque) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    f.txtisolement()->setText("Poutre");
    f.txtnbeam()->setText("3");
    // Option4 was never clicked, so no problem type is chosen and the zone counts as incomplete.
    f.btcnbeam()->click();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte, "Renseignez tous les éléments de la zone.");
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Attention);
    EXPECT_TRUE(b.editeur.isEmpty());
}

TEST(MiseEnPlace, OptionsDuProbleme) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    // Popup entry 3 picks "Plan (Z,X)", and the option takes that label as its text.
    b.popups = {3};
    f.Option4(0)->click();
    EXPECT_EQ(f.Option4(0)->text(), "Plan (Z,X)");
    EXPECT_EQ(b.etude.Type_Plan, Plan_Probleme::ZX);
    // Choosing the spatial problem unchecks the plane option and gives it back its "Plan..."
    // label.
    f.Option4(1)->click();
    EXPECT_TRUE(f.Option4(1)->isChecked());
    EXPECT_FALSE(f.Option4(0)->isChecked());
    EXPECT_EQ(f.Option4(0)->text(), "Plan...");
    EXPECT_EQ(b.etude.Type_Pb, Type_Probleme::Spatial);
    EXPECT_EQ(b.etude.Type_Plan, Plan_Probleme::Spatial);
    b.popups = {0};  // the plane menu dismissed: "Plan..." stays unselected
    f.Option4(0)->click();
    EXPECT_FALSE(f.Option4(0)->isChecked());
    EXPECT_EQ(b.etude.Type_Pb, Type_Probleme::Spatial);
}

TEST(MiseEnPlace, ToucheDeLaBoiteDuNombre) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    // The window is shown and the box focused so the key events take the real input path.
    f.show();
    f.txtnbeam()->setFocus();
    // From "1a0-2" the letter, the zero and the minus are dropped, leaving "12".
    QTest::keyClicks(f.txtnbeam(), "1a0-2");
    EXPECT_EQ(f.txtnbeam()->text(), "12");
    QTest::keyClick(f.txtnbeam(), Qt::Key_Backspace);
    EXPECT_EQ(f.txtnbeam()->text(), "1");
    QTest::keyClicks(f.txtnbeam(), "99");  // two digits at most
    EXPECT_EQ(f.txtnbeam()->text(), "19");
}

TEST(MiseEnPlace, RenommerLeSysteme) {
    Banc b(true);
    frmSolidor& f = Zone_Remplie(b, "3");
    f.btcnbeam()->click();
    // One queued answer for the next input dialog, surrounding spaces included.
    b.dialogues.saisies = {{0, "  Poutre principale  ", -1}};
    f.btcnomsys()->click();
    ASSERT_EQ(b.dialogues.demandes_saisie.size(), 1u);
    const Demande_Saisie& d = b.dialogues.demandes_saisie[0];
    EXPECT_EQ(d.invite, "Entrer le nouveau nom :\n   (12 caractères maxi)");
    EXPECT_EQ(d.defaut, "Poutre");
    EXPECT_EQ(d.titre, "Changer le nom du système isolé");
    EXPECT_EQ(d.image, 105);
    // "Poutre pri" is the first 12 characters of the raw answer with its two leading spaces
    // dropped.
    EXPECT_EQ(f.txtisolement()->text(), "Poutre pri");
    EXPECT_EQ(b.etude.Param.sys_isol.Texte(), "Poutre pri;");
    // A blank answer leaves the name as it was.
    b.dialogues.saisies = {{0, "   ", -1}};
    f.btcnomsys()->click();
    EXPECT_EQ(f.txtisolement()->text(), "Poutre pri");
}

TEST(MiseEnPlace, LeNomRefuseCeQueLeFichierNePeutTenir) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    f.txtisolement()->setFocus();
    // Typed key by key, accents and all.
    for (const QChar c : QString::fromUtf8("Pièce Ω;1"))
        QTest::sendKeyEvent(QTest::Click, f.txtisolement(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Ω and ";" are both dropped, but only Ω gets a message, so ";" disappears silently, while è
    // is kept.
    EXPECT_EQ(f.txtisolement()->text(), QString::fromUtf8("Pièce 1"));
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte,
              QString::fromUtf8("Le caractère « Ω » ne peut pas être enregistré dans le fichier de l'étude."));
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Attention);
    // Renamed through the dialog: refused the same way, the name stays.
    f.txtnbeam()->setText("3");
    b.popups = {1};
    f.Option4(0)->click();
    f.btcnbeam()->click();
    // An answer with an unstorable character is refused whole: no part of "Ressort" is taken.
    b.dialogues.saisies = {{0, QString::fromUtf8("Ressort 😀"), -1}};
    f.btcnomsys()->click();
    ASSERT_EQ(b.dialogues.messages.size(), 2u);
    EXPECT_EQ(b.dialogues.messages[1].texte,
              QString::fromUtf8("Le caractère « 😀 » ne peut pas être enregistré dans le fichier de l'étude."));
    EXPECT_EQ(f.txtisolement()->text(), QString::fromUtf8("Pièce 1"));
    EXPECT_EQ(b.etude.Param.sys_isol.Texte(), "Pièce 1;");
}

TEST(MiseEnPlace, AjouterADouzeActions) {
    Banc b(true);
    const QString chemin = b.Ecrit_Etude("douze.sdr", Etude_De(12));
    frmSolidor& f = b.Charge_Seulement(chemin);
    ASSERT_EQ(b.etude.Nbre_AM, 12);
    // Adding at 12 actions gives the same error as OK with 13, but nothing changes and no editor
    // opens.
    f.mnuAjam()->trigger();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte,
              "Vous ne pouvez créer que 12 actions mécaniques au maximum.\n"
              "Essayez de regrouper vos actions mécaniques.");
    EXPECT_EQ(b.etude.Nbre_AM, 12);
    EXPECT_EQ(f.txtnbeam()->text(), "12");
    EXPECT_EQ(b.etude.Limite_AM, 1);
    EXPECT_TRUE(b.editeur.isEmpty());
}

TEST(MiseEnPlace, AjouterUneQuatriemeAction) {
    Banc b(true);
    const QString chemin = b.Ecrit_Etude("trois.sdr", Etude_De(3));
    frmSolidor& f = b.Charge_Seulement(chemin);
    // Adding raises the count to 4 everywhere (study, box, saved text and columns) before the
    // editor opens in Ajout mode.
    f.mnuAjam()->trigger();
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Ajout});
    EXPECT_EQ(b.etude.Nbre_AM, 4);
    EXPECT_EQ(f.txtnbeam()->text(), "4");
    EXPECT_EQ(b.etude.Param.nb_AM.Texte(), "4;");
    EXPECT_EQ(f.Nb_Colonnes(), 4);
    // Abandoned: only the new column goes; the caller lowers the count.
    f.de_valide();
    EXPECT_EQ(f.Nb_Colonnes(), 3);
    // The box stays disabled because the study's set-up is already done.
    EXPECT_FALSE(f.txtnbeam()->isEnabled());
}

TEST(MiseEnPlace, MenuSupprimerAvecDeuxActions) {
    Banc b(true);
    const QString chemin = b.Ecrit_Etude("deux.sdr", Etude_De(2));
    frmSolidor& f = b.Charge_Seulement(chemin);
    // Deleting is refused at two actions, while modifying still opens the editor, on action 1.
    f.mnuSupam()->trigger();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte, "Refaite plutôt une autre étude !");
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Attention);
    f.mnuModam()->trigger();
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Modification});
    EXPECT_EQ(b.etude.Numero_AM, 1);
}

TEST(MiseEnPlace, NouveauRemetOKEtAideDansLaFenetre) {
    // Whatever came before: a board of 12 actions, one of 3, an Open refused.
    struct Cas { const char* nom; QByteArray contenu; };
    const Cas cas[] = {
        {"douze actions", Etude_De(12)},
        {"trois actions", Etude_De(3)},
        {"ouverture refusée", "[parametre]\r\nunite=N;mm;\r\nprecision=4;\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(true);
        frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("etude.sdr", c.contenu));
        // The window is shown and active so the buttons' geometry and the focus are real.
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Answers and messages left from loading are cleared so "Nouveau" consumes none of them.
        b.dialogues.boutons.clear();
        b.dialogues.messages.clear();
        f.mnuFileItem(0)->trigger();
        // Lets queued events run so the layout settles before the geometry is read.
        QApplication::processEvents();
        EXPECT_FALSE(f.Tableau_Montre());
        const QRect zone = f.centralWidget()->rect();
        for (QPushButton* bouton : {f.btcnbeam(), f.CmdHelp()}) {
            EXPECT_FALSE(bouton->isHidden()) << bouton->text().toStdString();
            EXPECT_TRUE(zone.contains(bouton->geometry())) << bouton->text().toStdString();
            EXPECT_GT(bouton->x(), f.Frame2()->geometry().right()) << bouton->text().toStdString();
        }
        EXPECT_EQ(f.Frame2()->x(), f.P(120));
        // A new study puts the cursor in the name box.
        EXPECT_EQ(QApplication::focusWidget(), f.txtisolement());
    }
}

TEST(MiseEnPlace, EntreeSurOKLePresse) {
    Banc b(true);
    frmSolidor& f = Zone_Remplie(b, "3");
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // TabFocusReason gives the button focus the way the keyboard would, so Return goes to it.
    f.btcnbeam()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.btcnbeam()->hasFocus());
    QTest::keyClick(f.btcnbeam(), Qt::Key_Return);
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Premiere_Saisie});  // the editor opened, as a click does
    EXPECT_TRUE(b.dialogues.messages.empty());
}
