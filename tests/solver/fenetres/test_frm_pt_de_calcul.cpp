/*
 * Tests the dialog that picks the point of calculation and the equations window. Trois_Actions
 * gives three action points. The dialog lists O and then one option per action, and writes the
 * chosen index and name into the Choix_Point_Calcul it was given. The equations window keeps the
 * shared Aff_Eq flag at 1 while it is open. It stores its "always visible" state in the settings
 * store and reads it back when it is reopened. A stored position off the screen is brought back
 * onto the primary screen.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "core/reglages.h"
#include "solver/fenetres/frm_equation.h"
#include "solver/fenetres/frm_pt_de_calcul.h"

using namespace solidor;

namespace {

// Actions are indexed from 1 in Tab_AM, and each pt is "name;x;y;z;". Three actions plus O give
// the four options.
Etude Trois_Actions() {
    Etude e;
    e.Nbre_AM = 3;
    e.Tab_AM[1].pt = "B;0;0;0;";
    e.Tab_AM[2].pt = "A;10;0;0;";
    e.Tab_AM[3].pt = "C1;5;0;0;";
    return e;
}

}  // namespace

TEST(FrmPtDeCalcul, OptionsEtChoix) {
    Etude e = Trois_Actions();
    Choix_Point_Calcul choix;
    choix.Aff_Equat = 0;
    frmptdecalcul f(e, choix);
    EXPECT_EQ(f.windowTitle(), "Solidor");
    ASSERT_EQ(f.Nb_Options(), 4);
    // O shows its coordinates, while each action point shows only its name.
    EXPECT_EQ(f.Option1(1)->text(), "Point O (0;0;0)");
    EXPECT_EQ(f.Option1(3)->text(), "Point A");
    EXPECT_EQ(f.Option1(4)->text(), "Point C1");
    EXPECT_TRUE(f.Check1()->isChecked());  // ticked at each opening
    EXPECT_EQ(f.Check1()->text(), "Afficher les équations");
    EXPECT_TRUE(f.btcoksup()->isDefault());
    f.Option1(3)->click();
    // Ind_Ptcalcul is the option number minus one. Option 3 is the second action, A, so the index
    // is 2 (option 1, O, gives 0).
    EXPECT_EQ(choix.Ind_Ptcalcul, 2);
    EXPECT_EQ(choix.Nom_Ptcalcul, "A");
    f.Option1(4)->click();
    EXPECT_EQ(choix.Nom_Ptcalcul, "C1");
    // The box starts ticked even though Aff_Equat was 0. Clicking unticks it, so OK leaves
    // Aff_Equat at 0.
    f.Check1()->click();
    f.btcoksup()->click();
    EXPECT_EQ(choix.Aff_Equat, 0);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(FrmPtDeCalcul, ChoixPrecedentGardeEtEchapIgnore) {
    Etude e = Trois_Actions();
    // A previous choice of index 1 selects option 2 (point B) at opening.
    Choix_Point_Calcul choix{1, "B", 1};
    frmptdecalcul f(e, choix);
    EXPECT_TRUE(f.Option1(2)->isChecked());
    f.show();
    // Escape does not dismiss the dialog, so a point is always chosen with OK.
    QTest::keyClick(&f, Qt::Key_Escape);  // no close box: the question stays
    EXPECT_TRUE(f.isVisible());
    f.btcoksup()->click();
    EXPECT_EQ(choix.Ind_Ptcalcul, 1);
    EXPECT_EQ(choix.Nom_Ptcalcul, "B");
}

TEST(FrmEquation, TextesEtToujoursVisible) {
    Etude e;
    Equations_PFS eq;
    eq.lignes = {"XA = 0", "YA +YB -50 = 0", "0 = 0", "0 = 0", "0 = 0", "10.YB -250 = 0"};
    eq.titre_sup = "Equation supplémentaire :";
    eq.lignes_sup = {"XA -0,3.YA = 0   (frottement)"};
    Magasin_Memoire m;
    std::int16_t aff_eq = 0;
    {
        // The window sets aff_eq to 1 as soon as it is built and puts it back to 0 once it is
        // closed.
        auto* f = new frmequation(eq, "S", "A", m, aff_eq);
        EXPECT_EQ(aff_eq, 1);
        EXPECT_EQ(f->windowTitle(), "Equations pour S isolé(e)");
        EXPECT_EQ(f->Label2()->text(), "Théorème du moment résultant en A :");
        EXPECT_EQ(f->Proj(1)->text(), "YA +YB -50 = 0");
        EXPECT_EQ(f->Label4()->text(), "Equation supplémentaire :");
        EXPECT_EQ(f->Label5()[0]->text(), "XA -0,3.YA = 0   (frottement)");
        EXPECT_EQ(f->Check1()->toolTip(), "Fenêtre toujours visible");
        f->show();
        f->Check1()->click();
        EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
        // Ticking writes fen_equat starting with "1;". The rest of the value holds the position,
        // as in "1;x;y" below.
        EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_equat").substr(0, 2), "1;");
        f->close();
    }
    EXPECT_EQ(aff_eq, 0);
    // Reopened on top.
    auto* g = new frmequation(eq, "S", "A", m, aff_eq);
    EXPECT_TRUE(g->Check1()->isChecked());
    EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    delete g;
    EXPECT_EQ(aff_eq, 0);
}

// A remembered place far off the screens (a damaged setting): the window
// opens on the screen all the same.
TEST(FrmEquation, UnePlaceRetenueHorsDeLEcranEstRameneeDessus) {
    Etude e;
    Equations_PFS eq;
    eq.lignes = {"XA = 0", "YA = 0", "0 = 0", "0 = 0", "0 = 0", "0 = 0"};
    // Out-of-range positions, including one too large for any integer, must all leave the window
    // inside the primary screen's available area.
    for (const char* place : {"1;100000;100000", "1;-100000;-100000", "1;99999999999999999999;0", "1;0;-99999999"}) {
        Magasin_Memoire m;
        m.Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_equat", place);
        std::int16_t aff_eq = 0;
        frmequation f(eq, "S", "A", m, aff_eq);
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(ecran.contains(f.geometry())) << place;
    }
}
