#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/constantes.h"
#include "geometry/dessin_resultats.h"
#include "tests/outils/etudes_test.h"

namespace solidor {
namespace {

// A beam in the plane (X,Y): A at the origin, B at x = 100, 50 N up at A
// and at B, a couple N = 20 at A.
Donnees_Dessin Poutre(double N = 20) {
    Donnees_Dessin d;
    d.Pts_3D = {{0, 0, 0}, {100, 0, 0}};
    d.noms = {"A", "B"};
    d.Res_Resultante = {{0, 50, 0}, {0, 50, 0}};
    d.Res_Moment = {{0, 0, N}, {0, 0, 0}};
    d.Type_Pb = Type_Probleme::Plan;
    d.Type_Plan = Plan_Probleme::XY;
    return d;
}

// A spatial study: A at (-10, 20, 30), B at (40, 0, 0).
Donnees_Dessin Arbre() {
    Donnees_Dessin d;
    d.Pts_3D = {{-10, 20, 30}, {40, 0, 0}};
    d.noms = {"A", "B"};
    d.Res_Resultante = {{3, 4, 12}, {-3, -4, -12}};
    d.Res_Moment = {{0, 7, 0}, {0, -7, 0}};
    d.Type_Pb = Type_Probleme::Spatial;
    d.Type_Plan = Plan_Probleme::Spatial;
    return d;
}

int Compte(const Dessin& d, Couleur c) {
    return static_cast<int>(std::count_if(d.segments.begin(), d.segments.end(),
                                          [&](const Segment& s) { return s.couleur == c; }));
}

bool A_Segment(const Dessin& d, Point_2D a, Point_2D b, Couleur c, double tol = 1e-9) {
    for (const Segment& s : d.segments)
        if (s.couleur == c && std::abs(s.x1 - a.x) < tol && std::abs(s.y1 - a.y) < tol &&
            std::abs(s.x2 - b.x) < tol && std::abs(s.y2 - b.y) < tol)
            return true;
    return false;
}

TEST(Dessin, DonneesLuesDeLEtude) {
    const Etude e = test::Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;12,5;-3;0;", "0;YB;0;"}});
    const Donnees_Dessin d = Donnees_De(e, {{1, 2, 0}, {0, 3, 0}}, {{0, 0, 4}, {0, 0, 0}});
    ASSERT_EQ(d.Pts_3D.size(), 2u);
    EXPECT_EQ(d.Pts_3D[1], (Point_3D{12.5, -3, 0}));
    EXPECT_EQ(d.noms[1], "B");
    EXPECT_EQ(d.Res_Moment[0][2], 4);
}

TEST(Dessin, PlanDetecte) {
    struct Cas {
        const char* nom;
        Donnees_Dessin d;
        int bouton;
        const char* message;
    };
    Donnees_Dessin yz = Poutre();
    yz.Type_Plan = Plan_Probleme::YZ;
    Donnees_Dessin zx = Poutre();
    zx.Type_Plan = Plan_Probleme::ZX;
    // Spatial, every point at z = 0 but differing in x and y, only X, Y, N.
    Donnees_Dessin xy;
    xy.Type_Pb = Type_Probleme::Spatial;
    xy.Pts_3D = {{0, 0, 0}, {100, 40, 0}};
    xy.noms = {"A", "B"};
    xy.Res_Resultante = {{10, 5, 0}, {-10, -5, 0}};
    xy.Res_Moment = {{0, 0, 3}, {0, 0, 0}};
    // The same points sharing their x: x is noted first, no plane.
    Donnees_Dessin meme_x = xy;
    meme_x.Pts_3D = {{0, 0, 0}, {0, 40, 0}};
    // A Z component: not plane.
    Donnees_Dessin z = xy;
    z.Res_Resultante[0][2] = 1;
    // Spatial in (Y,Z): every x = 5, only Y, Z and L.
    Donnees_Dessin syz;
    syz.Type_Pb = Type_Probleme::Spatial;
    syz.Pts_3D = {{5, 0, 0}, {5, 10, 30}};
    syz.noms = {"A", "B"};
    syz.Res_Resultante = {{0, 5, 1}, {0, -5, -1}};
    syz.Res_Moment = {{2, 0, 0}, {0, 0, 0}};
    const Cas cas[] = {
        {"plan (X,Y)", Poutre(), 3, "Le problème est plan dans (X,Y)"},
        {"plan (Y,Z)", yz, 4, "Le problème est plan dans (Y,Z)"},
        {"plan (Z,X)", zx, 5, "Le problème est plan dans (Z,X)"},
        {"spatial plan en (X,Y)", xy, 3, "Le problème est plan dans (X,Y)"},
        {"spatial, x commun", meme_x, -1, ""},
        {"spatial avec Z", z, -1, ""},
        {"spatial plan en (Y,Z)", syz, 4, "Le problème est plan dans (Y,Z)"},
        {"spatial", Arbre(), -1, ""},
    };
    for (const Cas& c : cas) {
        const Plan_Detecte p = EstCePlan(c.d);
        EXPECT_EQ(p.bouton, c.bouton) << c.nom;
        EXPECT_EQ(p.message, c.message) << c.nom;
    }
}

TEST(Dessin, FenetreCarreeAvecMargeEtEchelles) {
    const Vue_Resultats v(Poutre());
    // Oblique view: B at (100 cos(-35°), 100 sin(-35°)).
    const double bx = 100 * std::cos(-35 * PI / 180), by = 100 * std::sin(-35 * PI / 180);
    EXPECT_NEAR(v.Pts_Ecran[1].x, bx, 1e-9);
    EXPECT_NEAR(v.Pts_Ecran[1].y, by, 1e-9);
    // xmax - xmin wins; |ymin| > |ymax| = 0: bottom = ymin, top = 0 * ...; margin 30 %.
    const double e = 0.3 * bx;
    EXPECT_NEAR(v.Lim_Gauche, -e, 1e-9);
    EXPECT_NEAR(v.Lim_Droite, bx + e, 1e-9);
    EXPECT_NEAR(v.Lim_Droite - v.Lim_Gauche, v.Lim_Haut - v.Lim_Bas, 1e-9);
    EXPECT_EQ(v.Fen_Gauche, v.Lim_Gauche);
    const double w = v.Lim_Droite - v.Lim_Gauche;
    EXPECT_NEAR(v.Taille_Fleche, w / 35, 1e-12);
    // The Y components' images are (50 cos 15°, 50 sin 15°): the x extent
    // wins, and the largest component is drawn over half the window.
    const double ex = 50 * std::cos(15 * PI / 180);
    EXPECT_NEAR(v.Ech_Res, ex / w * 2, 1e-12);
    EXPECT_NEAR(v.Ech_Mom, 20 / w * 5, 1e-12);  // N's image is (0, 20)
}

TEST(Dessin, ComposantesEtVecteursAvecLeursFleches) {
    Vue_Resultats v(Arbre());
    Options_Dessin o;
    o.rappels = false;
    o.compo_mom = false;
    const Dessin d = v.Trace(o);
    // Three components for each action, each a line and two strokes.
    EXPECT_EQ(Compte(d, VERT), 6 * 3);
    const Point_2D P = v.Pts_Ecran[0];
    const Point_2D cz = v.Projette({0, 0, 12});
    const Point_2D F{P.x + cz.x / v.Ech_Res, P.y + cz.y / v.Ech_Res};
    EXPECT_TRUE(A_Segment(d, P, F, VERT));
    // The arrow head at F: strokes of length sqrt(k² + (k/3)²) going back to P.
    int traits = 0;
    for (const Segment& s : d.segments)
        if (s.couleur == VERT && std::abs(s.x1 - F.x) < 1e-9 && std::abs(s.y1 - F.y) < 1e-9) {
            EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), v.Taille_Fleche * std::sqrt(1 + 1.0 / 9), 1e-9);
            EXPECT_LT(s.y2, F.y);  // Z points up on the screen: the head opens downwards
            ++traits;
        }
    EXPECT_EQ(traits, 2);

    // Whole vectors and moments.
    o.compo_res = false;
    o.module_res = true;
    o.module_mom = true;
    const Dessin m = v.Trace(o);
    const Point_2D r = v.Module_Res_Ecran[1], mo = v.Module_Mom_Ecran[1];
    const Point_2D B = v.Pts_Ecran[1];
    EXPECT_TRUE(A_Segment(m, B, {B.x + r.x / v.Ech_Res, B.y + r.y / v.Ech_Res}, VERT));
    EXPECT_TRUE(A_Segment(m, B, {B.x + mo.x / v.Ech_Mom, B.y + mo.y / v.Ech_Mom}, ROUGE_FONCE));
    EXPECT_EQ(Compte(m, VERT), 2 * 3);
    EXPECT_EQ(Compte(m, ROUGE_FONCE), 2 * 3);
}

TEST(Dessin, AxesDeLongueurEntiereDansLaVue) {
    const Vue_Resultats v(Poutre());
    const Dessin d = v.Trace({});
    int axes = 0;
    for (const Segment& s : d.segments) {
        if (!(s.couleur == NOIR)) continue;
        ++axes;
        EXPECT_EQ(s.x1, 0);
        EXPECT_EQ(s.y1, 0);
        const double k = std::hypot(s.x2, s.y2);
        EXPECT_NEAR(k, std::round(k), 1e-9);
        // The first whole length whose end leaves 90 % of the window.
        const double lh = s.x2 < 0 ? v.Lim_Gauche : v.Lim_Droite, lv = s.y2 > 0 ? v.Lim_Haut : v.Lim_Bas;
        const bool dedans = std::abs(s.x2) < 0.9 * std::abs(lh) && std::abs(s.y2) < 0.9 * std::abs(lv);
        EXPECT_FALSE(dedans);
        const double ux = s.x2 / k, uy = s.y2 / k;
        EXPECT_TRUE(std::abs((k - 1) * ux) < 0.9 * std::abs(lh) && std::abs((k - 1) * uy) < 0.9 * std::abs(lv));
    }
    EXPECT_EQ(axes, 3);
    std::vector<std::string> noms;
    for (const auto& t : d.textes) noms.push_back(t.texte);
    EXPECT_EQ(noms, (std::vector<std::string>{"X", "Y", "Z", "A", "B"}));
    // The plane view names two axes; zooming does not change their length.
    Vue_Resultats p(Poutre());
    p.Choisit_Vue(3);
    const Dessin avant = p.Trace({});
    p.Zoom(true);
    const Dessin apres = p.Trace({});
    EXPECT_EQ(Compte(avant, NOIR), 2);
    EXPECT_EQ(avant.segments[0].x2, apres.segments[0].x2);
    EXPECT_EQ(avant.textes[0].texte, "X");
    EXPECT_EQ(avant.textes[1].texte, "Y");
}

TEST(Dessin, MomentsEnArcsDansUnePlanVue) {
    struct Cas {
        double N;
        double debut;
        double tip_dx;  // the tip at P ± 2 Taille_Fleche
    };
    for (const Cas c : {Cas{20, 7 * PI / 4, -2}, Cas{-20, 0, 2}}) {
        Vue_Resultats v(Poutre(c.N));
        v.Choisit_Vue(3);
        ASSERT_EQ(v.Mode_Vue(), 1);
        Options_Dessin o;
        o.compo_res = false;
        o.rappels = false;
        const Dessin d = v.Trace(o);
        ASSERT_EQ(d.arcs.size(), 1u) << c.N;
        const Arc_Cercle& a = d.arcs[0];
        EXPECT_NEAR(a.debut, c.debut, 1e-12);
        EXPECT_NEAR(a.etendue, 5 * PI / 4, 1e-12);
        EXPECT_NEAR(a.rayon, 2 * v.Taille_Fleche, 1e-12);
        // The head: two strokes from the tip going up (it points down).
        ASSERT_EQ(Compte(d, ROUGE_FONCE), 2);
        for (const Segment& s : d.segments)
            if (s.couleur == ROUGE_FONCE) {
                EXPECT_NEAR(s.x1, c.tip_dx * v.Taille_Fleche, 1e-9);
                EXPECT_NEAR(s.y1, 0, 1e-9);
                EXPECT_GT(s.y2, s.y1);
            }
        // "Composantes" and "Modules" both checked draw the arc twice.
        o.module_mom = true;
        EXPECT_EQ(v.Trace(o).arcs.size(), 2u);
    }
}

TEST(Dessin, RappelsEtXNegatif) {
    Vue_Resultats v(Arbre());
    Options_Dessin o;
    o.compo_res = o.compo_mom = false;
    const Dessin d = v.Trace(o);
    // A (-10, 20, 30): three lines through (x, y, 0), and x < 0 gives the
    // foot of x to the origin. B (40, 0, 0): one coordinate, no line.
    EXPECT_EQ(Compte(d, GRIS_CLAIR), 4);
    const Point_2D pxy = v.Projette({-10, 20, 0}), px = v.Projette({-10, 0, 0});
    EXPECT_TRUE(A_Segment(d, v.Pts_Ecran[0], pxy, GRIS_CLAIR));
    EXPECT_TRUE(A_Segment(d, pxy, px, GRIS_CLAIR));
    EXPECT_TRUE(A_Segment(d, px, {0, 0}, GRIS_CLAIR));
    for (const Segment& s : d.segments)
        if (s.couleur == GRIS_CLAIR) EXPECT_EQ(s.style, Style_Trait::Tiret_Point_Point);
}

TEST(Dessin, ToutDecocheLaisseLesAxes) {
    Vue_Resultats v(Arbre());
    Options_Dessin o{true, false, false, false, false, false};
    Dessin d = v.Trace(o);
    EXPECT_EQ(d.segments.size(), 3u);
    EXPECT_EQ(d.textes.size(), 5u);  // X, Y, Z, A, B
    o.points_visibles = false;
    d = v.Trace(o);
    EXPECT_EQ(d.textes.size(), 3u);
    EXPECT_TRUE(d.arcs.empty());
}

TEST(Dessin, EchellesZoomEtDeplacement) {
    Vue_Resultats v(Poutre());
    const double ech = v.Ech_Res;
    for (int i = 0; i < 10; ++i) v.Echelle_Resultantes(true);
    EXPECT_NEAR(ech / v.Ech_Res, 1 / std::pow(0.9, 10), 1e-9);  // about 2,87 times longer
    v.Echelle_Moments(false);
    const double w = v.Fen_Droite - v.Fen_Gauche, s = w / 20;
    const double g = v.Fen_Gauche, h = v.Fen_Haut, b = v.Fen_Bas;
    EXPECT_TRUE(v.Zoom(true));
    EXPECT_NEAR(v.Fen_Gauche, g + s, 1e-12);
    EXPECT_NEAR(v.Fen_Haut, h - s, 1e-12);
    EXPECT_NEAR(v.Fen_Bas, b + s, 1e-12);
    EXPECT_TRUE(v.Zoom(false));
    const double s2 = (v.Fen_Droite - v.Fen_Gauche) / 20;
    const double g2 = v.Fen_Gauche, h2 = v.Fen_Haut;
    EXPECT_TRUE(v.Deplace(Sens_Deplacement::Gauche));
    EXPECT_NEAR(v.Fen_Gauche, g2 + s2, 1e-12);
    EXPECT_TRUE(v.Deplace(Sens_Deplacement::Haut));
    EXPECT_NEAR(v.Fen_Haut, h2 - s2, 1e-12);
    const Dessin d = v.Trace({});
    EXPECT_EQ(d.gauche, v.Fen_Gauche);
    EXPECT_EQ(d.haut, v.Fen_Haut);
    // A view button puts the window and the scales back.
    v.Choisit_Vue(0);
    EXPECT_EQ(v.Fen_Gauche, v.Lim_Gauche);
    EXPECT_EQ(v.Ech_Res, ech);
}

TEST(Dessin, CapaciteMaximumPuisRetour) {
    Vue_Resultats v(Poutre());
    int zooms = 0;
    while (v.Zoom(true)) ++zooms;
    EXPECT_GT(zooms, 50);
    // The window keeps its new value: zooming out brings the drawing back.
    EXPECT_TRUE(v.Zoom(false));
    Vue_Resultats l(Poutre());
    while (l.Zoom(false)) {}
    EXPECT_TRUE(l.Zoom(true));
}

TEST(Dessin, PointsLoinDeLOrigineDansUneFenetreDroite) {
    Donnees_Dessin d = Poutre();
    d.Pts_3D = {{100, 50, 0}, {110, 51, 0}};
    Vue_Resultats v(d);
    v.Choisit_Vue(3);
    EXPECT_LT(v.Lim_Gauche, v.Lim_Droite);
    EXPECT_LT(v.Lim_Bas, v.Lim_Haut);
    for (const Point_2D& p : v.Pts_Ecran) {
        EXPECT_TRUE(p.x > v.Lim_Gauche && p.x < v.Lim_Droite) << p.x;
        EXPECT_TRUE(p.y > v.Lim_Bas && p.y < v.Lim_Haut) << p.y;
    }
}

TEST(Dessin, FenetreDegenereeSansEchec) {
    for (const Point_3D p : {Point_3D{0, 0, 0}, Point_3D{50, 0, 0}}) {
        Donnees_Dessin d;
        d.Type_Pb = Type_Probleme::Spatial;
        d.Pts_3D = {p};
        d.noms = {"A"};
        d.Res_Resultante = {{0, 0, 0}};
        d.Res_Moment = {{0, 0, 0}};
        const Vue_Resultats v(d);
        EXPECT_GT(v.Lim_Droite - v.Lim_Gauche, 0);
        EXPECT_GT(v.Lim_Haut - v.Lim_Bas, 0);
        EXPECT_GT(v.Lim_Droite, v.Pts_Ecran[0].x);
        EXPECT_LT(v.Lim_Gauche, v.Pts_Ecran[0].x);
        EXPECT_GT(v.Lim_Haut, v.Pts_Ecran[0].y);
        EXPECT_LT(v.Lim_Bas, v.Pts_Ecran[0].y);
        EXPECT_TRUE(v.Fenetre_Dessinable());
        const Dessin des = v.Trace({true, true, true, true, true, true});
        for (const Segment& s : des.segments) EXPECT_TRUE(std::isfinite(s.x2) && std::isfinite(s.y2));
    }
}

}  // namespace
}  // namespace solidor
