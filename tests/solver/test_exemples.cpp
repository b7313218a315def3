// The example studies of exemples/, solved, against values worked out by
// hand (the equations of each study are written below with its test).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/fichier_sdr.h"
#include "tests/outils/etudes_test.h"
#include "tests/solver/etudes_fichiers.h"
#include "tests/solver/resout.h"
#include "solver/resolution.h"

using namespace solidor;
using namespace solidor::test;

namespace {

Resultat_Resolution Resout(const std::string& nom, int point = 0, int equations = 0) {
    return test::Resout(Ouvre_Etude_Source("exemples/" + nom), point, equations);
}

}  // namespace

// Beam AB on the X axis: pivot at A (0;0;0), support at B (1000;0;0), load
// -500 N on Y at C (500;0;0). At O: X: XA = 0; Y: YA + YB - 500 = 0;
// Z moment: 1000.YB - 500 x 500 = 0, so YB = 250 and YA = 250.
TEST(Exemples, PoutrePlane) {
    const Resultat_Resolution r = Resout("poutre_plane.sdr");
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(r.Inconnues[0], "XA");
    EXPECT_EQ(r.Inconnues[1], "YA");
    EXPECT_EQ(r.Inconnues[2], "YB");
    EXPECT_EQ(Lignes(r.texte_resultats), (std::vector<std::string>{
                                             "Composantes inconnues des actions mécaniques :",
                                             "XA = 0",
                                             "YA = 250",
                                             "YB = 250",
                                             "",
                                             "ACTION DE BÂTI / POUTRE EN A : ",
                                             "Composantes de la résultante ( 0 ; 250 ; 0 )",
                                             "Module de la résultante 250 N",
                                             "Module du moment nul ",
                                             "",
                                             "ACTION DE SOL / POUTRE EN B : ",
                                             "Composantes de la résultante ( 0 ; 250 ; 0 )",
                                             "Module de la résultante 250 N",
                                             "Module du moment nul ",
                                             "",
                                             "ACTION DE CHARGE / POUTRE EN C : ",
                                             "Composantes de la résultante ( 0 ; -500 ; 0 )",
                                             "Module de la résultante 500 N",
                                             "Module du moment nul ",
                                             "",
                                         }));
    EXPECT_EQ(r.lignes_utiles, 3);
    EXPECT_EQ(r.Res_Resultante[1], (std::array<double, 3>{0, 250, 0}));
}

TEST(Exemples, PoutrePlaneEnChaquePoint) {
    for (int k = 0; k <= 3; ++k) {
        const Resultat_Resolution r = Resout("poutre_plane.sdr", k, 1);
        ASSERT_TRUE(r.Resolu()) << k;
        EXPECT_NEAR(r.Solution[0], 0, 1e-9);
        EXPECT_NEAR(r.Solution[1], 250, 1e-9);
        EXPECT_NEAR(r.Solution[2], 250, 1e-9);
    }
}

// Bracket in the plane (Y,Z), loads in daN: A (0;0;0) with YA, ZA; B
// (0;0;300) with YB; C (0;400;300) with -600 on Z. At O: Y: YA + YB = 0;
// Z: ZA - 600 = 0; X moment (dy.Z - dz.Y): -300.YB + 400 x (-600) = 0, so
// YB = -800, YA = 800, ZA = 600, and |R_A| = 1000.
TEST(Exemples, EquerrePlanYZ) {
    const Resultat_Resolution r = Resout("equerre_plan_yz.sdr");
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 9),
              (std::vector<std::string>{
                  "Composantes inconnues des actions mécaniques :",
                  "YA = 800",
                  "ZA = 600",
                  "YB = -800",
                  "",
                  "ACTION DE BÂTI / ÉQUERRE EN A : ",
                  "Composantes de la résultante ( 0 ; 800 ; 600 )",
                  "Module de la résultante 1000 daN",
                  "Module du moment nul ",
              }));
}

// Shaft along X: ball joint at A (0;0;0) with XA, YA, ZA; linear annular
// joint at B (200;0;0) with YB, ZB; gear force (0; 400; -1000) N at
// C (100;0;50); motor couple LD at D (150;0;0). At O:
//   X: XA = 0;  Y: YA + YB + 400 = 0;  Z: ZA + ZB - 1000 = 0;
//   L: LD - 50 x 400 = 0, LD = 20000;
//   M: -200.ZB - 100 x (-1000) = 0, ZB = 500, so ZA = 500;
//   N: 200.YB + 100 x 400 = 0, YB = -200, so YA = -200.
TEST(Exemples, ArbreSpatial) {
    const Resultat_Resolution r = Resout("arbre_spatial.sdr");
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8),
              (std::vector<std::string>{
                  "Composantes inconnues des actions mécaniques :",
                  "XA = 0",
                  "YA = -200",
                  "ZA = 500",
                  "YB = -200",
                  "ZB = 500",
                  "LD = 20000",
                  "",
              }));
    const auto c = std::find(l.begin(), l.end(), "ACTION DE ENGRENAGE / ARBRE EN C : ");
    ASSERT_NE(c, l.end());
    EXPECT_EQ(*(c + 1), "Composantes de la résultante ( 0 ; 400 ; -1000 )");
    EXPECT_EQ(*(c + 2), "Module de la résultante 1077,03 N");
    const auto d = std::find(l.begin(), l.end(), "ACTION DE MOTEUR / ARBRE EN D : ");
    ASSERT_NE(d, l.end());
    EXPECT_EQ(*(d + 1), "Module de la résultante nul");
    EXPECT_EQ(*(d + 2), "Composantes du moment ( 20000 ; 0 ; 0 )");
    EXPECT_EQ(*(d + 3), "Module du moment 20000 N.mm");
    EXPECT_EQ(r.Res_Moment[3], (std::array<double, 3>{20000, 0, 0}));
}

// Ladder AB (3 m by 4 m) of weight 920 N at its middle G (1500;2000;0):
// foot A (3000;0;0) on the floor with XA, YA; top B (0;4000;0) on the wall
// with XB (normal) and YB (friction), the friction at B at its limit:
// YB = 0,2.XB, stored "+0,2.XB-1.YB=0". At O:
//   X: XA + XB = 0;  Y: YA + YB - 920 = 0;
//   Z moment: 3000.YA - 4000.XB - 1500 x 920 = 0.
// With YA = 920 - 0,2.XB: 2 760 000 - 600.XB - 4000.XB = 1 380 000, so
// XB = 300, YB = 60, YA = 860, XA = -300.
TEST(Exemples, EchelleAvecFrottement) {
    const Resultat_Resolution r = Resout("echelle_frottement.sdr", 0, 1);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(Lignes(r.texte_resultats), (std::vector<std::string>{
                                             "Equations du PFS sur Échelle isolé(e)",
                                             "Théorème de la résultante :",
                                             "     / X :   XA +XB = 0",
                                             "     / Y :   YA +YB -920 = 0",
                                             "     / Z :   0 = 0",
                                             "Théorème du moment résultant en O :",
                                             "     / X :   0 = 0",
                                             "     / Y :   0 = 0",
                                             "     / Z :   3000.YA -4000.XB -1380000 = 0",
                                             "",
                                             "Equation supplémentaire :",
                                             "             0,2.XB -1.YB = 0   (Glissement en B)",
                                             "",
                                             "Composantes inconnues des actions mécaniques :",
                                             "XA = -300",
                                             "YA = 860",
                                             "XB = 300",
                                             "YB = 60",
                                             "",
                                             "ACTION DE SOL / ÉCHELLE EN A : ",
                                             "Composantes de la résultante ( -300 ; 860 ; 0 )",
                                             "Module de la résultante 910,82 N",
                                             "Module du moment nul ",
                                             "",
                                             "ACTION DE MUR / ÉCHELLE EN B : ",
                                             "Composantes de la résultante ( 300 ; 60 ; 0 )",
                                             "Module de la résultante 305,94 N",
                                             "Module du moment nul ",
                                             "",
                                             "ACTION DE PESANTEUR / ÉCHELLE EN G : ",
                                             "Composantes de la résultante ( 0 ; -920 ; 0 )",
                                             "Module de la résultante 920 N",
                                             "Module du moment nul ",
                                             "",
                                         }));
    EXPECT_EQ(r.lignes_utiles, 4);
}
