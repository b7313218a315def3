/*
 * Tests the supplementary-equations window frmeqsup, with a scripted interlocutor that records
 * each message and input request and answers them from queued button and text answers. Each test
 * builds a plane XY study, sometimes holding stored equations, and opens the window on five
 * unknowns. It then drives the window by keys, label drops and buttons. Each test checks the list
 * shown, the messages raised and what reaches the Etude. Opening already drops unusable stored
 * entries, while deletions and other edits reach the study only through Terminé.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "tests/outils/interlocuteur_scripte.h"
#include "solver/fenetres/frm_eqsup.h"

using namespace solidor;
using solidor::test::Interlocuteur_Scripte;

namespace {

// A plane study with 5 unknowns (two equations needed), and the
// supplementary equations it holds.
Etude Etude_Cinq_Inconnues(std::vector<std::string> eqsup = {}) {
    // A plane problem gives 3 PFS equations, so with the 5 unknowns passed to the window it
    // reports 5 − 3 = 2 supplementary equations needed.
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    e.Type_Plan = Plan_Probleme::XY;
    // Nb_EqSup is kept equal to the size of Tab_EqSup, as the window reads both.
    e.Nb_EqSup = static_cast<std::int16_t>(eqsup.size());
    e.Tab_EqSup = std::move(eqsup);
    return e;
}

// Holds five names plus an empty trailing entry. The window is given a count of 5, so only five
// labels are built (lblinc has size 5).
const std::vector<std::string> NOMS = {"XA", "YA", "XB", "YB", "NB", ""};

// keyClicks sends one key at a time, so the box's key filtering runs, unlike setText. For example
// "0.3X" ends up as "0,3".
void Tape(QLineEdit* boite, const QString& touches) { QTest::keyClicks(boite, touches); }

}  // namespace

TEST(FrmEqSup, OuvertureBilanEtCompteur) {
    Interlocuteur_Scripte s;
    // The entry "ab;;" is too short and is dropped at opening, so Nb_EqSup goes from 2 to 1 and
    // Compteur_Modif becomes 1 before any edit.
    Etude e = Etude_Cinq_Inconnues({"+1.XA-0,3.YA=0;frottement en A;", "ab;;"});
    frmeqsup f(e, NOMS, 5);
    EXPECT_EQ(f.windowTitle(), "Equations supplémentaires");
    EXPECT_EQ(f.Bilan(0)->text(), "Inconnues d'actions mécaniques : 5");
    EXPECT_EQ(f.Bilan(1)->text(), "Equations du P.F.S. : 3");
    EXPECT_EQ(f.Bilan(2)->text(), "2 équations supplémentaires sont nécessaires");
    ASSERT_EQ(f.lblinc().size(), 5u);
    EXPECT_EQ(f.lblinc()[4]->text(), "NB");
    ASSERT_EQ(f.List1()->count(), 1);
    // The stored "+1.XA-0,3.YA=0" is shown without its leading plus, with a space before each sign
    // and " = 0" written out.
    EXPECT_EQ(f.List1()->item(0)->text(), "1.XA -0,3.YA = 0");
    EXPECT_EQ(e.Nb_EqSup, 1);  // the too-short entry was dropped
    EXPECT_EQ(e.Compteur_Modif, 1);
    EXPECT_EQ(e.Aff_Eqsup, 1);
    // Nothing is selected yet, so delete and edit are both disabled.
    EXPECT_FALSE(f.cmdsup()->isEnabled());
    EXPECT_FALSE(f.cmdedit()->isEnabled());
}

TEST(FrmEqSup, SaisieGlisserDeposerEtAjout) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues();
    frmeqsup f(e, NOMS, 5);
    f.show();
    s.boutons = {0, 0};  // "OK" to the two refusals below
    auto* boite = f.Texteqsup();
    Tape(boite, "0.3X");  // "." becomes ",", letters are refused
    EXPECT_EQ(boite->text(), "0,3");
    // What a drag of the label "YA" carries, dropped on the box.
    std::unique_ptr<QMimeData> donnees(Etiquette_Inconnue::Donnees("YA"));
    EXPECT_TRUE(boite->Recoit(donnees.get()));
    QMimeData autre;
    autre.setText("XB");
    EXPECT_FALSE(boite->Recoit(&autre));
    EXPECT_EQ(boite->text(), "0,3.YA");
    Tape(boite, "-");
    // A drop right after a sign inserts the coefficient 1, so "-" followed by XA gives "-1.XA".
    f.Depose("XA");
    EXPECT_EQ(boite->text(), "0,3.YA-1.XA");
    // Dropping XB right after the unknown XA breaks the number.unknown alternation, which raises
    // the only warning of this test.
    f.Depose("XB");
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].texte, "Respectez l'alternance ' nbe . inconnue '.");
    EXPECT_EQ(s.messages[0].icone, Icone_Msg::Attention);
    // A queued answer to the comment request: button 0 with the text "frottement en A".
    s.saisies.push_back({0, "frottement en A", -1});
    f.cmdAjout()->click();
    ASSERT_EQ(s.demandes_saisie.size(), 1u);
    EXPECT_EQ(s.demandes_saisie[0].invite,
              "Saisissez un commentaire pour l'équation si vous le souhaitez :\r\n   (25 caractères maxi)");
    EXPECT_EQ(s.demandes_saisie[0].titre, "Commentaire");
    EXPECT_EQ(s.demandes_saisie[0].image, 108);
    ASSERT_EQ(f.List1()->count(), 1);
    // The added equation lists its terms in the order of the unknowns: "0,3.YA-1.XA" becomes
    // "-1.XA +0,3.YA = 0". The box is then emptied.
    EXPECT_EQ(f.List1()->item(0)->text(), "-1.XA +0,3.YA = 0");
    EXPECT_TRUE(boite->text().isEmpty());
    // The same equation again: selected, with its message.
    Tape(boite, "0,3");
    f.Depose("YA");
    Tape(boite, "-1");
    f.Depose("XA");
    f.cmdAjout()->click();
    EXPECT_EQ(s.messages.back().texte, "Cette équation est déja présente !");
    EXPECT_EQ(f.List1()->currentRow(), 0);
    EXPECT_EQ(f.LblCom()->text(), "frottement en A");
    EXPECT_EQ(s.imprevus, 0);
}

TEST(FrmEqSup, DoublonEtSyntaxe) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues();
    frmeqsup f(e, NOMS, 5);
    // "2.XA+3.XA" names XA twice and is refused with the regroup message. The lone term "2.XA" is
    // refused as a syntax error, so the list stays empty.
    f.Texteqsup()->setText("2.XA+3.XA");
    f.cmdAjout()->click();
    f.Texteqsup()->setText("2.XA");
    f.cmdAjout()->click();
    EXPECT_EQ(s.Textes(), QStringList({"Duplication d'inconnue : XA\r\nRegroupez les termes !",
                                       "Erreur de syntaxe dans l'équation saisie !"}));
    EXPECT_EQ(f.List1()->count(), 0);
}

TEST(FrmEqSup, TermineAvecTropDEquationsPuisEcrit) {
    Interlocuteur_Scripte s;
    // Three stored equations for two needed, so the "all equations" box is shown and starts
    // unticked.
    Etude e = Etude_Cinq_Inconnues({"+1.XA-1.YA=0;;", "+1.XB-1.YB=0;;", "+1.NB+2=0;trois;"});
    frmeqsup f(e, NOMS, 5);
    f.show();
    EXPECT_TRUE(f.chkAll()->isVisible());
    EXPECT_FALSE(f.chkAll()->isChecked());
    // The first Terminé gets "Non" and the window stays open. The queued "Oui" is used by the
    // Terminé click at the end.
    s.boutons = {1, 0};  // "Non" then "Oui"
    f.BtcTermine()->click();
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].texte, "Seules les 2 premières équations seront utilisées.\r\n\r\nContinuer ?");
    EXPECT_EQ(s.messages[0].boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(s.messages[0].icone, Icone_Msg::Information);
    EXPECT_TRUE(f.isVisible());
    // Move the third up and delete the first, then finish.
    f.List1()->setCurrentRow(2);
    // cmdupdown(0) moves the selection up one row, and cmdupdown(1) moves it down. After two moves
    // up the order is NB, XA, XB. Up is then disabled at row 0.
    f.cmdupdown(0)->click();
    EXPECT_EQ(f.List1()->currentRow(), 1);
    EXPECT_TRUE(f.cmdupdown(0)->isEnabled());  // second of three: both ways open
    EXPECT_TRUE(f.cmdupdown(1)->isEnabled());
    f.cmdupdown(0)->click();
    EXPECT_EQ(f.List1()->currentRow(), 0);
    EXPECT_FALSE(f.cmdupdown(0)->isEnabled());
    // Moving NB back down gives XA, NB, XB. That is why Tab_EqSup[1] is the NB equation after
    // Terminé.
    f.cmdupdown(1)->click();
    f.BtcTermine()->click();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(e.Nb_EqSup, 3);
    EXPECT_EQ(e.Tab_EqSup[1], "+1.NB+2=0;trois;");
    // Finishing with the box unticked stores Toutes_EqSup 0, and Aff_Eqsup, set to 1 while the
    // window is open, goes back to 0.
    EXPECT_EQ(e.Toutes_EqSup, 0);
    EXPECT_EQ(e.Aff_Eqsup, 0);
}

TEST(FrmEqSup, SupprimerDemandeConfirmation) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues({"+1.XA-1.YA=0;;", "+1.XB-1.YB=0;;"});
    frmeqsup f(e, NOMS, 5);
    f.List1()->setCurrentRow(0);
    EXPECT_TRUE(f.cmdsup()->isEnabled());
    // The first delete is answered "Non" and both rows stay. The second is answered "Oui" and
    // removes the selected row.
    s.boutons = {1, 0};
    f.cmdsup()->click();
    EXPECT_EQ(f.List1()->count(), 2);
    f.cmdsup()->click();
    EXPECT_EQ(s.messages[0].texte, "Voulez-vous supprimer l'équation sélectionnée ?");
    // The default button is the second one ("Non").
    EXPECT_EQ(s.messages[0].defaut, 1);
    EXPECT_EQ(s.messages[0].icone, Icone_Msg::Question);
    ASSERT_EQ(f.List1()->count(), 1);
    EXPECT_EQ(f.List1()->item(0)->text(), "1.XB -1.YB = 0");
    // After the deletion no row is selected, so delete is disabled again.
    EXPECT_FALSE(f.cmdsup()->isEnabled());
    EXPECT_EQ(e.Nb_EqSup, 2);  // nothing written before "Terminé"
}

TEST(FrmEqSup, EditerRendUneEquationQueAjouterReprend) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues({"+1.XA-0,3.YA=0;;"});
    frmeqsup f(e, NOMS, 5);
    f.List1()->setCurrentRow(0);
    // Edit puts the selected equation back in the box in typed form, without the leading plus or
    // "=0", and disables delete.
    f.cmdedit()->click();
    EXPECT_EQ(f.Texteqsup()->text(), "1.XA-0,3.YA");
    EXPECT_FALSE(f.cmdsup()->isEnabled());
    f.Texteqsup()->setText("1.XA-0,5.YA");
    s.saisies.push_back({1, "", -1});  // comment cancelled
    // Cancelling the comment still adds the equation, and the edited one is added beside the
    // original (2 rows), not in its place.
    f.cmdAjout()->click();
    EXPECT_EQ(f.List1()->count(), 2);
    EXPECT_EQ(s.imprevus, 0);
}

TEST(FrmEqSup, FermetureParLaCaseDeFermeture) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues({"+1.XA-1.YA=0;;"});
    frmeqsup f(e, NOMS, 5);
    f.show();
    f.List1()->setCurrentRow(0);
    s.boutons = {1, 0};
    // The close box asks before leaving. "Non" keeps the window. The second close, answered "Oui",
    // leaves without writing anything, so Compteur_Modif stays 0 and Aff_Eqsup returns to 0.
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(s.messages[0].texte,
              "Seul le bouton ( Terminé ) enregistre vos modifications.\r\n\r\nSortir quand même ?");
    EXPECT_EQ(s.messages[0].defaut, 1);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(e.Compteur_Modif, 0);
    EXPECT_EQ(e.Nb_EqSup, 1);
    EXPECT_EQ(e.Aff_Eqsup, 0);
}

TEST(FrmEqSup, UneInconnueEntreeAuClavier) {
    Interlocuteur_Scripte s;
    Etude e = Etude_Cinq_Inconnues();
    frmeqsup f(e, NOMS, 5);
    f.show();
    f.activateWindow();
    // Key clicks reach the focused widget only once the window is active, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* boite = f.Texteqsup();
    boite->setFocus(Qt::OtherFocusReason);
    Tape(boite, "0,5");
    // Shift+Tab from the equation reaches the last unknown's label.
    QTest::keyClick(boite, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), f.lblinc().back());
    struct Cas { int etiquette; Qt::Key touche; const char* avant; const char* apres; };
    const Cas cas[] = {
        {4, Qt::Key_Return, "", "0,5.NB"},
        {0, Qt::Key_Space, "-1", "0,5.NB-1.XA"},
        {2, Qt::Key_Enter, "+2", "0,5.NB-1.XA+2.XB"},
    };
    // Each case types a coefficient, focuses a label by Tab and presses Return, Space or Enter.
    // The label's unknown is appended as a drop would append it, and the box takes the focus back.
    for (const Cas& c : cas) {
        Tape(boite, c.avant);
        Etiquette_Inconnue* l = f.lblinc()[c.etiquette];
        EXPECT_TRUE(l->focusPolicy() & Qt::TabFocus);
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, c.touche);
        EXPECT_EQ(boite->text(), c.apres);
        // The equation has the focus again, to go on typing.
        EXPECT_EQ(QApplication::focusWidget(), boite);
    }
    // No warning may appear: each key entry keeps the number.unknown alternation.
    EXPECT_TRUE(s.messages.empty());
}
