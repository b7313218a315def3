/*
 * Tests the calculator dialog that Ouvre_frmCalc opens over a QLineEdit target. The fixture
 * replaces the modal loop with a hook that shows the dialog, sets `vue` while a test's action
 * drives it, and hands back the dialog's result. Each test types into Text1 or clicks buttons,
 * then checks the calculator's text, visibility and Cible(). Afterwards it checks the target's
 * text, the replacement count and any scripted messages. A result either replaces the target's
 * text or, with Retour_Calculette::Ajoute, is appended to it.
 */
#include <QLineEdit>
#include <QPushButton>

#include "entry/fenetres/boite_saisie.h"
#include "entry/evaluateur.h"
#include "entry/fenetres/frm_calc.h"
#include "fenetre_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class FenetreCalc : public Fenetre_Saisie {
protected:
    // Opens the calculator on `cible_` with `depart`, acts on it, and
    // returns whether a result was written.
    bool Ouvre(const QString& depart, const std::function<void(frmCalc&)>& action,
               Retour_Calculette retour = Retour_Calculette::Remplace) {
        // The hook's return value stands for the modal result: accepted only when Enter wrote a
        // result, as the tests below show with Enter versus Escape.
        Installe_Montre_Modal([&](QDialog& d) {
            // The static_cast assumes the dialog given to the hook is the frmCalc created by
            // Ouvre_frmCalc.
            auto& calc = static_cast<frmCalc&>(d);
            d.show();
            vue = &calc;
            action(calc);
            vue = nullptr;
            return d.result();
        });
        // The help path points to no file, so the help button ends in the "introuvable" error
        // checked in AideIntrouvable. The callback counts replacements, and the Ajoute mode leaves
        // it untouched.
        return Ouvre_frmCalc(&cible_, depart, &principale_, QPoint(100, 100), retour, "/nulle/part/Solidor.chm",
                             [this] { ++remplacements_; });
    }
    QLineEdit cible_;
    int remplacements_ = 0;  // the opener told that the box's text was replaced
    frmCalc* vue = nullptr;
};

}  // namespace

// "12+" then "2" and Return: 12 + 2 = 14 goes into the target, the dialog closes and drops its
// target.
TEST_F(FenetreCalc, EntreeEcritLeResultatEtFerme) {
    bool ferme = false;
    const bool ecrit = Ouvre("12+", [&](frmCalc& c) {
        EXPECT_EQ(c.Text1->text(), "12+");
        // The caret starts at the end of the opening text, which is 3 characters long.
        EXPECT_EQ(c.Text1->cursorPosition(), 3);
        EXPECT_EQ(c.Cible(), &cible_);
        QTest::keyClicks(c.Text1, "2");
        QTest::keyClick(c.Text1, Qt::Key_Return);
        ferme = !c.isVisible();
        EXPECT_EQ(c.Cible(), nullptr);
    });
    EXPECT_TRUE(ecrit);
    EXPECT_TRUE(ferme);
    EXPECT_EQ(cible_.text(), "14");
    EXPECT_EQ(remplacements_, 1);
}

// "12*3,5" then "=" evaluates to 42 in place and keeps the dialog open; Escape then closes without
// writing, so the target keeps "12" and no replacement is counted.
TEST_F(FenetreCalc, EgalEvalueEtResteOuvert) {
    cible_.setText("12");
    const bool ecrit = Ouvre("12*", [&](frmCalc& c) {
        QTest::keyClicks(c.Text1, "3.5=");  // "." arrives as ","
        EXPECT_EQ(c.Text1->text(), "42");
        EXPECT_TRUE(c.isVisible());
        QTest::keyClick(c.Text1, Qt::Key_Escape);
        EXPECT_FALSE(c.isVisible());
        EXPECT_EQ(c.Cible(), nullptr);
    });
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(cible_.text(), "12");
    EXPECT_EQ(remplacements_, 0);
}

// 1/0 shows the division message; Enter leaves it displayed instead of closing, and Echap closes
// without a result.
TEST_F(FenetreCalc, UnEchecResteAfficheEtEntreeNeFermePas) {
    const bool ecrit = Ouvre("1/", [&](frmCalc& c) {
        QTest::keyClicks(c.Text1, "0");
        QTest::keyClick(c.Text1, Qt::Key_Enter);
        EXPECT_EQ(c.Text1->text(), QString::fromStdString(MSG_CALC_DIVISION));
        EXPECT_TRUE(c.isVisible());
        // The failure text is longer than 18 characters: the caret goes to its start.
        EXPECT_EQ(c.Text1->cursorPosition(), 0);
        c.Echap();
    });
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(cible_.text(), "");
}

// Typed letters and spaces are dropped, so "sin 30" keeps only "30". Functions enter only through
// buttons: in degrees sin(30) = 0,5 is shown as ",5" without a leading zero, and atn(1) gives 45.
TEST_F(FenetreCalc, LesLettresNEntrentQueParLesBoutons) {
    Ouvre("", [&](frmCalc& c) {
        QTest::keyClicks(c.Text1, "sin 30");
        EXPECT_EQ(c.Text1->text(), "30");
        c.Text1->clear();
        c.CmdSin->click();
        EXPECT_EQ(c.Text1->text(), "sin(");
        QTest::keyClicks(c.Text1, "30)");
        c.CmdEgal->click();
        EXPECT_EQ(c.Text1->text(), ",5");
        c.Text1->clear();
        c.CmdAtn->click();
        QTest::keyClicks(c.Text1, "1)");
        c.CmdEgal->click();
        EXPECT_EQ(c.Text1->text(), "45");
        c.Echap();
    });
}

// Option1 toggles the angle mode, its caption (° or rad) and Shape1's background colour. In
// radians cos(0) gives 1, and the Pi button inserts the text "Pi".
TEST_F(FenetreCalc, DegresEtRadians) {
    Ouvre("", [&](frmCalc& c) {
        EXPECT_TRUE(c.Mode_Degres());
        EXPECT_EQ(c.Option1->text(), QString::fromUtf8("°"));
        const QColor bleu = c.Shape1->palette().color(QPalette::Window);
        c.Option1->click();
        EXPECT_FALSE(c.Mode_Degres());
        EXPECT_EQ(c.Option1->text(), "rad");
        EXPECT_NE(c.Shape1->palette().color(QPalette::Window), bleu);
        c.CmdCos->click();
        QTest::keyClicks(c.Text1, "0)");
        c.CmdEgal->click();
        EXPECT_EQ(c.Text1->text(), "1");
        c.Text1->clear();
        c.CmdTan->click();
        c.CmdPI->click();
        EXPECT_EQ(c.Text1->text(), "tan(Pi");
        c.Option1->click();
        EXPECT_TRUE(c.Mode_Degres());
        EXPECT_EQ(c.Option1->text(), QString::fromUtf8("°"));
        c.Echap();
    });
}

// 10^20 reaches the target as "1" followed by twenty zeros, not in exponent form.
TEST_F(FenetreCalc, UnGrandResultatSEcritEnClair) {
    Ouvre("10^", [&](frmCalc& c) {
        QTest::keyClicks(c.Text1, "20");
        QTest::keyClick(c.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(cible_.text(), "1" + QString(20, '0'));
}

// In Ajoute mode 1/4 is appended as ",25", again without a leading zero, to the existing
// "2,5.XA+", and the replacement callback is not called.
TEST_F(FenetreCalc, AjouteAuTexteDeLaBoiteDesEquations) {
    cible_.setText("2,5.XA+");
    Ouvre("", [&](frmCalc& c) {
        QTest::keyClicks(c.Text1, "1/4");
        QTest::keyClick(c.Text1, Qt::Key_Return);
    }, Retour_Calculette::Ajoute);
    EXPECT_EQ(cible_.text(), "2,5.XA+,25");
    EXPECT_EQ(remplacements_, 0);
}

// Command1 is the help button; the missing file gives exactly one error message that names the
// path.
TEST_F(FenetreCalc, AideIntrouvable) {
    Ouvre("", [&](frmCalc& c) {
        c.Command1->click();
        c.Echap();
    });
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, QString::fromUtf8("Le fichier d'aide /nulle/part/Solidor.chm est introuvable."));
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ERREUR);
}
