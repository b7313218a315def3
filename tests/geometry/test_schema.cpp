/*
 * Checks the schema helpers, which project 3-D points to the screen, turn the view, and draw
 * arrows, the perspective sketch of a vector with its angles, and an added axis. The tests count
 * labels, colours, arcs and points in the resulting Dessin_Schema rather than compare whole
 * drawings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/schema.h"

using namespace solidor;

// With a zero view, the projection keeps x and y and drops z. With the default view (-45, -60), X
// and Y go √½ across, and their heights of ∓√½·0,5 come from the −60 tilt; Z rises by sin 60°.
TEST(Schema, ProjectionSelonLesAnglesDeVue) {
    const Point_Ecran plat = Projette({0.3, -0.7, 0.9}, {0, 0, 0});
    EXPECT_DOUBLE_EQ(plat.x, 0.3);
    EXPECT_DOUBLE_EQ(plat.y, -0.7);
    // The default view: X goes down to the left, Y down to the right, Z up.
    const Vue_Schema vue{-45, -60, 0};
    const Point_Ecran x = Projette({1, 0, 0}, vue), y = Projette({0, 1, 0}, vue), z = Projette({0, 0, 1}, vue);
    EXPECT_NEAR(x.x, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(x.y, -std::sqrt(0.5) * 0.5, 1e-9);
    EXPECT_NEAR(y.x, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(y.y, std::sqrt(0.5) * 0.5, 1e-9);
    EXPECT_NEAR(z.x, 0, 1e-12);
    EXPECT_NEAR(z.y, std::sin(3.14159265358979 / 3), 1e-9);
}

// Gauche adds 10, Droit subtracts 10, and Milieu returns the given default. A result past ±360
// loses 360: 355 + 10 gives 5, but 345 + 10 stays 355.
TEST(Schema, TournerLaVue) {
    struct Cas {
        double alpha;
        Bouton_Schema bouton;
        double attendu;
    };
    const Cas cas[] = {{-45, Bouton_Schema::Gauche, -35}, {-45, Bouton_Schema::Droit, -55},
                       {125, Bouton_Schema::Milieu, -45},  {355, Bouton_Schema::Gauche, 5},
                       {-355, Bouton_Schema::Droit, -5},   {345, Bouton_Schema::Gauche, 355}};
    for (const Cas& c : cas) EXPECT_EQ(Tourne_Vue(c.alpha, c.bouton, -45), c.attendu) << c.alpha;
    double a = -45;
    for (int i = 0; i < 41; ++i) a = Tourne_Vue(a, Bouton_Schema::Gauche, -45);
    EXPECT_EQ(a, 5);
}

// The head of the arrow from (0,0) to (1,0) is two strokes, drawn back 1/8 from the tip and 1/24
// to either side. A zero-length arrow adds nothing. In these cases, width 2 draws in blue and
// width 4 draws in green.
TEST(Schema, PointesDeFleche) {
    Dessin_Schema d;
    Trace_Fleche(d, {0, 0}, {1, 0}, 2);
    ASSERT_EQ(d.traits.size(), 2u);
    EXPECT_EQ(d.traits[0].couleur, Couleur_Schema::Bleu);
    EXPECT_EQ(d.traits[0].largeur, 2);
    EXPECT_DOUBLE_EQ(d.traits[0].b.x, 1 - 1.0 / 8);
    EXPECT_DOUBLE_EQ(d.traits[0].b.y, -1.0 / 24);
    EXPECT_DOUBLE_EQ(d.traits[1].b.y, 1.0 / 24);
    Trace_Fleche(d, {0.5, 0.5}, {0.5, 0.5}, 3);  // no direction: nothing drawn
    EXPECT_EQ(d.traits.size(), 2u);
    Trace_Fleche(d, {0, 1}, {0, 0}, 4);
    EXPECT_EQ(d.traits.back().couleur, Couleur_Schema::Vert);
}

namespace {

// Counts the text labels equal to texte.
int Compte(const Dessin_Schema& d, const std::string& texte) {
    int n = 0;
    for (const auto& t : d.textes) n += t.texte == texte;
    return n;
}

}  // namespace

// The two angles are 65° and 35° in radians, and n is their unit vector. The arcs are sampled
// every 0,02 rad: 1,1345 / 0,02 gives 57 red points for θ (0 to 1,12), and 0,6109 / 0,02 gives 31
// green points for ψ.
TEST(Schema, SchemaEnPerspective) {
    const Vecteur n{0.3462, 0.7424, 0.5736};
    const Dessin_Schema d = Trace_Schema(n, 1.1344640137963131, 0.6108652381980147, 3, {-45, -60, 0});
    EXPECT_EQ(Compte(d, "X"), 1);
    EXPECT_EQ(Compte(d, "Y"), 1);
    EXPECT_EQ(Compte(d, "Z"), 1);
    EXPECT_EQ(Compte(d, "θ"), 1);
    EXPECT_EQ(Compte(d, "ψ"), 1);
    // The blue vector from the origin to its projection.
    const Point_Ecran q = Projette(n, {-45, -60, 0});
    bool vecteur = false;
    for (const auto& t : d.traits)
        if (t.couleur == Couleur_Schema::Bleu && t.largeur == 2 && !t.tirets && t.a.x == 0 && t.b.x == q.x) vecteur = true;
    EXPECT_TRUE(vecteur);
    // The θ arc goes from X to θ in steps of 0,02: 57 red points.
    int rouges = 0, verts = 0;
    for (const auto& p : d.points) (p.couleur == Couleur_Schema::Rouge ? rouges : verts) += 1;
    EXPECT_EQ(rouges, 57);
    EXPECT_EQ(verts, 31);
    // Every stroke stays within 1,3 of the origin on the axes that are checked.
    for (const auto& t : d.traits) {
        EXPECT_LE(std::fabs(t.a.x), 1.3);
        EXPECT_LE(std::fabs(t.b.y), 1.3);
    }
}

// The view (0,0,0) looks down Z, and the vector lies in the XY plane at t = 60° in radians. θ is
// drawn as one arc of radius 0,7 ending at t, not as points.
TEST(Schema, SchemaPlatDuPlanXY) {
    const double t = 1.0471975511965967;
    const Dessin_Schema d = Trace_Schema({std::cos(t), std::sin(t), 0}, t, 0, 0, {0, 0, 0}, Variante_Schema::Direction);
    EXPECT_EQ(Compte(d, "X"), 1);
    EXPECT_EQ(Compte(d, "Y"), 1);
    EXPECT_EQ(Compte(d, "Z"), 0);  // seen end-on
    EXPECT_EQ(Compte(d, "ψ"), 0);
    ASSERT_EQ(d.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(d.arcs[0].rayon, 0.7);
    EXPECT_DOUBLE_EQ(d.arcs[0].fin, t);
    EXPECT_TRUE(d.points.empty());
}

// A null θ and ψ lose their labels in the Direction variant only.
TEST(Schema, SansAngleNulNiSonNomDansLeDialogueDesDirections) {
    const Dessin_Schema d = Trace_Schema({0, 0.6, 0.8}, 0, 0, 1, {-45, -60, 0}, Variante_Schema::Direction);
    EXPECT_EQ(Compte(d, "θ"), 0);
    EXPECT_EQ(Compte(d, "ψ"), 0);
    const Dessin_Schema r = Trace_Schema({0, 0.6, 0.8}, 0, 0, 1, {-45, -60, 0}, Variante_Schema::Repere_Local);
    EXPECT_EQ(Compte(r, "θ"), 1);
    EXPECT_EQ(Compte(r, "ψ"), 1);
}

// An added axis brings three blue strokes and two grey ones, and no points.
TEST(Schema, AxeAjoute) {
    Dessin_Schema d;
    Ajoute_Axe(d, {0, 1, 0}, {-45, -60, 0});
    int bleus = 0, gris = 0;
    for (const auto& t : d.traits) {
        bleus += t.couleur == Couleur_Schema::Bleu;
        gris += t.couleur == Couleur_Schema::Gris;
    }
    EXPECT_EQ(bleus, 3);  // the arrow and its head
    EXPECT_EQ(gris, 2);
    EXPECT_TRUE(d.points.empty());
}
