// The units dialog in its two modes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/fenetres/frm_units.h"
#include "tests/outils/banc.h"
#include "core/fenetres/barre_etat.h"

using namespace solidor;
using namespace solidor::test;

// Checks the units dialog in two modes. In study mode, OK writes the units and the precision into
// the study and the status bar. In defaults mode, they go to the settings and to the Sur_Defauts
// callback. A dialog opened as a modal is driven from the bench's sur_modal or Sur callback while
// it is open; the other tests build frmUnits directly and call its handlers. In this first test,
// entry 8 of the list shows the scroll bar, 9 digits are stored as "19", and the counter reads 1
// both inside the dialog and after OK.
TEST(Unites, ModeEtudeChiffresSignificatifs) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    b.sur_modal = [&](QDialog& d) {
        auto& u = dynamic_cast<frmUnits&>(d);
        EXPECT_EQ(u.windowTitle(), "Unités");
        EXPECT_EQ(b.etude.Compteur_Modif, 1);  // opened from the menu
        EXPECT_TRUE(u.Option1[0]->isChecked());
        EXPECT_TRUE(u.Option2[0]->isChecked());
        EXPECT_EQ(u.Combo1->currentText(), "Centième");
        EXPECT_EQ(u.Combo1->count(), 9);
        u.Option1[2]->click();
        u.Option2[2]->click();
        u.Combo1->setCurrentIndex(8);
        u.Combo1_Click();
        EXPECT_FALSE(u.VScroll1->isHidden());
        u.VScroll1->setValue(9);
        EXPECT_EQ(u.Label2->text(), "9");
        u.btcOkUnits->click();
        return u.result();
    };
    f.mnuUnits()->trigger();
    EXPECT_EQ(b.modales, QStringList{"frmUnits"});
    EXPECT_EQ(f.barre()->Texte(0), "Unités : kN et m");
    EXPECT_EQ(f.barre()->Texte(1), "Résultats : 9 chiffres significatifs");
    EXPECT_EQ(b.etude.Param.unite.Texte(), "kN;m;");
    EXPECT_EQ(b.etude.Param.precision.Texte(), "19;");
    EXPECT_EQ(b.etude.Precis_Affichage, "19");
    EXPECT_EQ(b.etude.Unit_Force, "kN");
    EXPECT_EQ(b.etude.Compteur_Modif, 1);
}

// Chosen by its Alt+letter, the entry of the menu bar is not left
// highlighted behind the window it opens.
TEST(Unites, AltULaisseLaBarreDeMenusAuRepos) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    ASSERT_TRUE(Devant(f));
    bool vu = false;
    // Starts non-null so that the nullptr expected below can only come from the callback having
    // run and found no active action.
    QAction* en_surbrillance = f.mnuUnits();
    b.Sur<frmUnits>([&](frmUnits& u) {
        vu = true;
        // Read while the dialog is still open, which is when a highlighted entry would show behind
        // it.
        en_surbrillance = f.menuBar()->activeAction();
        u.reject();
        return u.result();
    });
    QTest::keyClick(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(vu);
    EXPECT_EQ(en_surbrillance, nullptr);
}

TEST(Unites, LigneDeSeparationLaisseLeDialogueOuvert) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    frmUnits u(frmUnits::Mode::Etude, f, &f);
    // Option1[1] is daN, as the status bar text below shows.
    u.Option1[1]->click();
    // Entry 7 of the list gives no precision and hides the scroll bar, so the OK below returns
    // with result 0 and the dialog stays open.
    u.Combo1->setCurrentIndex(7);
    u.Combo1_Click();
    EXPECT_TRUE(u.VScroll1->isHidden());
    u.btcOkUnits_Click();
    EXPECT_EQ(u.result(), 0);
    EXPECT_FALSE(u.isHidden() && u.result() == QDialog::Accepted);
    // The units are written, the precision is not.
    EXPECT_EQ(f.barre()->Texte(0), "Unités : daN et mm");
    EXPECT_EQ(b.etude.Param.unite.Texte(), "daN;mm;");
    EXPECT_EQ(b.etude.Param.precision.Texte(), "2;");
    EXPECT_EQ(f.barre()->Texte(1), "Résultats : Centième");
}

TEST(Unites, FermetureParLaCaseRendLeCompteur) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    {
        // Building the dialog in study mode raises the counter to 1. The block makes the checks
        // below run after both reject() and the destructor, so the counter must be back to 0 and
        // the unit ticked on Option1[2] must never be written.
        frmUnits u(frmUnits::Mode::Etude, f, &f);
        EXPECT_EQ(b.etude.Compteur_Modif, 1);
        u.Option1[2]->click();
        u.reject();
    }
    EXPECT_EQ(b.etude.Compteur_Modif, 0);
    EXPECT_EQ(b.etude.Param.unite.Texte(), "N;mm;");
}

TEST(Unites, DixiemeLuDevientUn) {
    Banc b(true);
    QByteArray t = Etude_De(2);
    // The precision is written as a word, with its accent as a single byte, instead of a number.
    // The dialog must still select it, and OK rewrites it as 1.
    t.replace("precision=2;", "precision=Dixi\xe8me;");
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("dixieme.sdr", t));
    frmUnits u(frmUnits::Mode::Etude, f, &f);
    EXPECT_EQ(u.Combo1->currentText(), "Dixième");
    u.btcOkUnits_Click();
    EXPECT_EQ(b.etude.Param.precision.Texte(), "1;");
}

TEST(Unites, UniteAbimee) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    // A force unit the dialog does not know. Reading it at construction shows one error, and no
    // length option is ticked either, although mm is valid.
    b.etude.Param.unite.Affecte("lbf;mm;");
    frmUnits u(frmUnits::Mode::Etude, f, &f);
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte, "Le fichier n'est pas conforme.");
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Erreur);
    EXPECT_FALSE(u.Option2[0]->isChecked());
}

TEST(Unites, ModeDefautsSansTableau) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    QWidget preferences;
    // The parent is not the main window. The title differs and the study's counter stays at 0 in
    // this mode.
    frmUnits u(frmUnits::Mode::Defauts, f, &preferences);
    QString lbl0, lbl1;
    // Receives the units text and then the results text, the two texts the status bar would show.
    u.Sur_Defauts = [&](const QString& a, const QString& p) {
        lbl0 = a;
        lbl1 = p;
    };
    EXPECT_EQ(u.windowTitle(), "Unités par défaut");
    EXPECT_EQ(b.etude.Compteur_Modif, 0);
    u.Option1[1]->click();
    u.Combo1->setCurrentIndex(8);
    u.Combo1_Click();
    u.VScroll1->setValue(5);
    u.btcOkUnits_Click();
    EXPECT_EQ(lbl0, "Unités : daN et mm");
    EXPECT_EQ(lbl1, "Résultats : 5 chiffres significatifs");
    // The settings keep the units without the trailing ';' of the study's text, and 5 digits are
    // stored as 15.
    EXPECT_EQ(b.reglages.Unites_Defaut, "daN;mm");
    EXPECT_EQ(b.reglages.Precision_Defaut, 15);
    // The study not yet set up takes them too.
    EXPECT_EQ(b.etude.Param.unite.Texte(), "daN;mm;");
    EXPECT_EQ(f.barre()->Texte(1), "Résultats : 5 chiffres significatifs");
}

TEST(Unites, ModeDefautsAvecTableauGardeLEtude) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple("poutre_plane.sdr"));
    ASSERT_TRUE(f.Tableau_Montre());
    QWidget preferences;
    // With the example's table shown, new defaults reach only the settings; the study keeps N and
    // mm.
    frmUnits u(frmUnits::Mode::Defauts, f, &preferences);
    u.Option2[1]->click();
    u.Combo1->setCurrentIndex(0);
    // Entry 0 of the list is stored as 1000, and Option2[1] gives cm.
    u.btcOkUnits_Click();
    EXPECT_EQ(b.reglages.Unites_Defaut, "N;cm");
    EXPECT_EQ(b.reglages.Precision_Defaut, 1000);
    EXPECT_EQ(b.etude.Param.unite.Texte(), "N;mm;");
    EXPECT_EQ(f.barre()->Texte(0), "Unités : N et mm");
}

TEST(Unites, LaFlecheDuHautAugmenteLeNombreDeChiffres) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    frmUnits u(frmUnits::Mode::Etude, f, &f);
    u.Combo1->setCurrentIndex(8);
    u.Combo1_Click();
    // Shown so that the scroll bar has its laid-out size before the click points are taken from
    // it.
    u.show();
    // With entry 8 chosen and nothing moved, the number of digits starts at 3.
    ASSERT_EQ(u.Label2->text(), "3");
    QScrollBar* barre = u.VScroll1;
    // Two pixels below the top and three above the bottom land on the arrow buttons. The upper
    // arrow raises the number shown, the lower one lowers it.
    const QPoint haut(barre->width() / 2, 2), bas(barre->width() / 2, barre->height() - 3);
    struct Cas { QPoint ou; Qt::Key touche; const char* attendu; };
    const Cas cas[] = {
        {haut, Qt::Key_unknown, "4"},  // the upper arrow
        {haut, Qt::Key_unknown, "5"},
        {bas, Qt::Key_unknown, "4"},   // the lower arrow
        {{}, Qt::Key_Up, "5"},         // the keys go the same way
        {{}, Qt::Key_Down, "4"},
    };
    for (const Cas& c : cas) {
        // Key_unknown marks a mouse case; every other case sends its key to the scroll bar.
        if (c.touche == Qt::Key_unknown)
            QTest::mouseClick(barre, Qt::LeftButton, {}, c.ou);
        else
            QTest::keyClick(barre, c.touche);
        EXPECT_EQ(u.Label2->text(), c.attendu);
    }
    // Bounded by 2 and 9.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(barre, Qt::LeftButton, {}, haut);
    EXPECT_EQ(u.Label2->text(), "9");
    for (int i = 0; i < 10; ++i) QTest::mouseClick(barre, Qt::LeftButton, {}, bas);
    EXPECT_EQ(u.Label2->text(), "2");
}
