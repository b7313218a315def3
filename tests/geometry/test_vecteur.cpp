/*
 * Checks the vector helpers: the angles of a vector as text, the unit vector of two angles, the
 * direction between two points, the cross product, the zeroing of tiny components and the
 * normalising of a vector. It also checks the comma-decimal texts used for numbers and for the
 * stored force and moment coefficients.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/texte.h"
#include "geometry/vecteur.h"

using namespace solidor;

// θ is the direction in the XY plane in 0..360, chosen by quadrant: (−0,6 ; 0,8) gives 180 − 53,13
// = 126,87. ψ is the elevation in −90..90. A vertical vector gets θ "0".
TEST(Vecteur, AnglesDUnVecteurSelonLeQuadrant) {
    struct Cas {
        Vecteur v;
        const char* theta;
        const char* psi;
    };
    const Cas cas[] = {
        {{1, 0, 0}, "0", "0"},
        {{0.6, 0.8, 0}, "53,130102354156", "0"},
        {{-0.6, 0.8, 0}, "126,869897645844", "0"},
        {{-0.6, -0.8, 0}, "233,130102354156", "0"},
        {{0.6, -0.8, 0}, "306,869897645844", "0"},
        {{0, -1, 0}, "270", "0"},
        {{0, 0.6, 0.8}, "90", "53,130102354156"},
        {{0, 0, 1}, "0", "90"},
        {{0, 0, -1}, "0", "-90"},
        {{0, 0.8, -0.6}, "90", "-36,8698976458441"},
    };
    for (const Cas& c : cas) {
        const Angles_Texte a = Angles_Vecteur(c.v);
        EXPECT_EQ(a.theta, c.theta) << c.v.x << " " << c.v.y << " " << c.v.z;
        EXPECT_EQ(a.psi, c.psi) << c.v.x << " " << c.v.y << " " << c.v.z;
    }
}

// (65, 35) gives (cos35·cos65, cos35·sin65, sin35) ≈ (0,3462 ; 0,7424 ; 0,5736). With ψ = ±90, θ
// has no effect. The last two checks need x to be an exact zero at 90 and 270.
TEST(Vecteur, VecteurUnitaireDeSesAngles) {
    struct Cas {
        double theta, psi;
        Vecteur attendu;
    };
    const Cas cas[] = {
        {0, 90, {0, 0, 1}},
        {123, -90, {0, 0, -1}},
        {90, 0, {0, 1, 0}},          // cos 90° is an exact 0
        {180, 0, {-1, 0, 0}},
        {0, 0, {1, 0, 0}},
        {65, 35, {0.346188, 0.742404, 0.573576}},
        {30, 0, {std::sqrt(3.0) / 2, 0.5, 0}},
    };
    for (const Cas& c : cas) {
        const Vecteur v = Vecteur_Angles(c.theta, c.psi);
        EXPECT_NEAR(v.x, c.attendu.x, 1e-6) << c.theta << " " << c.psi;
        EXPECT_NEAR(v.y, c.attendu.y, 1e-6) << c.theta << " " << c.psi;
        EXPECT_NEAR(v.z, c.attendu.z, 1e-6) << c.theta << " " << c.psi;
        EXPECT_NEAR(Norme(v), 1, 1e-12);
    }
    EXPECT_EQ(Vecteur_Angles(90, 0).x, 0.0);
    EXPECT_EQ(Vecteur_Angles(270, 0).x, 0.0);
}

// From (1,1,1) to (4,5,1) the difference is (3,4,0) with length 5, so the direction is (0,6 ;
// 0,8). Nettoye zeroes components under the tolerance. Unitaire returns the zero vector unchanged.
TEST(Vecteur, DeuxPointsEtProduits) {
    const Vecteur n = Vecteur_Deux_Points({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(n, (Vecteur{1, 0, 0}));
    const Vecteur d = Vecteur_Deux_Points({1, 1, 1}, {4, 5, 1});
    EXPECT_DOUBLE_EQ(d.x, 0.6);
    EXPECT_DOUBLE_EQ(d.y, 0.8);
    const Vecteur m = Produit_Vectoriel({0.6, 0, 0.8}, {0, 1, 0});
    EXPECT_DOUBLE_EQ(m.x, -0.8);
    EXPECT_DOUBLE_EQ(m.y, 0);
    EXPECT_DOUBLE_EQ(m.z, 0.6);
    EXPECT_EQ(Nettoye({1e-7, -2e-7, 0.5}, 1e-6), (Vecteur{0, 0, 0.5}));
    EXPECT_EQ(Unitaire({0, 0, 0}), (Vecteur{0, 0, 0}));
}

// The text has no exponent, a decimal comma and 15 significant digits. So 0,1 + 0,2 prints as
// "0,3", and −0,0 prints as "0".
TEST(Vecteur, TextePleinSansExposant) {
    struct Cas {
        double x;
        const char* texte;
    };
    const Cas cas[] = {
        {0, "0"},         {-0.0, "0"},          {0.6, "0,6"},
        {-0.8, "-0,8"},   {1, "1"},             {0.34618861305875415, "0,346188613058754"},
        {1e-5, "0,00001"}, {-2.5e-7, "-0,00000025"}, {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Texte_Plein(c.x), c.texte) << c.x;
}

// Composante_Coefficient gives an exact text and a shown text rounded to four decimals, and it
// keeps ".FA" even for 0. Composante_Ou_Zero writes 0 as a bare "0". Coefficient_Stocke reads the
// number before the '.', trims spaces, and gives "0" when there is none.
TEST(Vecteur, ComposantesEnFormeDeCoefficient) {
    EXPECT_EQ(Composante_Coefficient(0.6, "FA"), (Composante_Texte{"0,6.FA", "0,6.FA"}));
    EXPECT_EQ(Composante_Coefficient(0.34618861305875415, "FA"),
              (Composante_Texte{"0,346188613058754.FA", "0,3462.FA"}));
    EXPECT_EQ(Composante_Coefficient(0, "FA"), (Composante_Texte{"0.FA", "0.FA"}));
    EXPECT_EQ(Composante_Ou_Zero(0, "CA"), (Composante_Texte{"0", "0"}));
    EXPECT_EQ(Composante_Ou_Zero(-0.8, "CB"), (Composante_Texte{"-0,8.CB", "-0,8.CB"}));

    struct Lu {
        const char* stocke;
        const char* coefficient;
    };
    const Lu lus[] = {{"0,6.FA", "0,6"}, {"0", "0"}, {"-0,8.CA", "-0,8"}, {" 0,5 .FA", "0,5"}, {"XA", "0"}, {"", "0"}};
    for (const Lu& l : lus) EXPECT_EQ(Coefficient_Stocke(l.stocke), l.coefficient) << l.stocke;
}

TEST(Vecteur, ValeurDUnChamp) {
    EXPECT_EQ(Valeur_Champ_Texte("0,5"), 0.5);
    EXPECT_EQ(Valeur_Champ_Texte("-3"), -3.0);
    // A text with no digit, including "-" and ",", gives no value.
    EXPECT_FALSE(Valeur_Champ_Texte(""));
    EXPECT_FALSE(Valeur_Champ_Texte("-"));
    EXPECT_FALSE(Valeur_Champ_Texte(","));
}
