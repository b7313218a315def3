/*
 * Tests the window placement helpers. Px and Tw convert between twips and pixels at 15 twips a
 * pixel and saturate at the int bounds. Lit_Placement reads the saved 'state;top;left;height' text
 * into an action, and Texte_Placement writes that text. Ramene_Sur_Ecrans moves a left, top,
 * width, height rectangle back onto the screens.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/placement.h"
#include "core/twips.h"

using namespace solidor;
using A = Placement_Lu::Action;

TEST(Placement, LesConversionsNeDebordentPas) {
    EXPECT_EQ(Px(15), 1);
    // Px rounds to the nearest pixel: -22 twips is -1.47 pixels and gives -1, while -23 is -1.53
    // and gives -2; the INT_MIN case expects an offset of 7 worked in 64 bits.
    EXPECT_EQ(Px(-22), -1);
    EXPECT_EQ(Px(-23), -2);
    EXPECT_EQ(Px(INT_MAX), INT_MAX / 15);
    EXPECT_EQ(Px(INT_MIN), (INT_MIN - 7LL) / 15);
    EXPECT_EQ(Tw(100), 1500);
    // INT_MAX/10 times 15 is past INT_MAX, so Tw saturates instead of wrapping.
    EXPECT_EQ(Tw(INT_MAX / 10), INT_MAX);
    EXPECT_EQ(Tw(INT_MIN / 10), INT_MIN);
    // Fields too long for an int saturate as they are read.
    const Placement_Lu p = Lit_Placement("0;99999999999999999999;1;-99999999999999999999");
    EXPECT_EQ(p.haut, INT_MAX);
    EXPECT_EQ(p.hauteur, INT_MIN);
}

TEST(Placement, LectureDeFenPpale) {
    struct Cas { const char* valeur; A action; int haut, gauche, hauteur; };
    // Only state 0 with positive top and left is placed as stored. States 1 and 2, a non-positive
    // coordinate or empty text centre the window with the default height 8520, and state 3 does
    // nothing.
    const Cas cas[] = {
        {"0;300;450;8000", A::Placer, 300, 450, 8000},
        {"0;-20;100;8000", A::Centrer, 0, 0, 8520},   // top not positive
        {"0;100;0;8000", A::Centrer, 0, 0, 8520},
        {"1;300;450;8000", A::Centrer, 0, 0, 8520},
        {"2;300;450;8000", A::Centrer, 0, 0, 8520},
        {"", A::Centrer, 0, 0, 8520},                 // first run
        {"3;300;450;8000", A::Rien, 0, 0, 0},
    };
    for (const auto& c : cas) {
        const Placement_Lu p = Lit_Placement(c.valeur);
        EXPECT_EQ(p.action, c.action) << c.valeur;
        EXPECT_EQ(p.haut, c.haut) << c.valeur;
        EXPECT_EQ(p.gauche, c.gauche) << c.valeur;
        EXPECT_EQ(p.hauteur, c.hauteur) << c.valeur;
    }
}

TEST(Placement, Ecriture) {
    EXPECT_EQ(Texte_Placement(Etat_Fenetre::Maximise, 120, 240, 8520), "2;120;240;8520");
    // A normal window written and then read back is placed, and its height is kept.
    const Placement_Lu p = Lit_Placement(Texte_Placement(Etat_Fenetre::Normal, 1500, 2250, 9000));
    EXPECT_EQ(p.action, A::Placer);
    EXPECT_EQ(p.hauteur, 9000);
}

TEST(Placement, RameneSurLesEcrans) {
    using R = Rectangle_Ecran;
    const std::vector<R> un = {{0, 0, 1440, 900}};
    const std::vector<R> deux = {{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};
    struct Cas { const char* nom; R fenetre; std::vector<R> ecrans; R attendu; };
    // Traced: a 600-high window at top 500 on a 900-high screen ends at 900-600=300. A window
    // spanning 1300 to 1800 overlaps the second screen by 360 and the first by 140, so it moves to
    // x 1440. A window too big is cut to the screen, and with no screen it is left unchanged.
    const Cas cas[] = {
        {"sur l'écran", {100, 80, 500, 600}, un, {100, 80, 500, 600}},
        {"bas hors de l'écran", {100, 500, 500, 600}, un, {100, 300, 500, 600}},
        {"droite hors de l'écran", {1200, 80, 500, 600}, un, {940, 80, 500, 600}},
        {"loin de tout écran", {150000, 150000, 500, 600}, un, {940, 300, 500, 600}},
        {"haut et gauche négatifs", {-300, -50, 500, 600}, un, {0, 0, 500, 600}},
        {"plus haute que l'écran", {100, 100, 500, 1200}, un, {100, 0, 500, 900}},
        {"plus large et plus haute", {-40, -40, 5000, 5000}, un, {0, 0, 1440, 900}},
        {"aux bornes d'un int", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, un, {0, 0, 1440, 900}},
        {"aux bornes négatives", {INT_MIN, INT_MIN, 500, 600}, deux, {0, 0, 500, 600}},
        {"taille négative", {100, 100, -5, -5}, un, {100, 100, 0, 0}},
        {"sur le second écran", {2000, 100, 500, 600}, deux, {2000, 100, 500, 600}},
        {"à cheval, surtout sur le second", {1300, 100, 500, 600}, deux, {1440, 100, 500, 600}},
        {"sous le second écran", {2000, 900, 500, 600}, deux, {2000, 480, 500, 600}},
        {"aucun écran connu", {150000, 0, 500, 600}, {}, {150000, 0, 500, 600}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Ramene_Sur_Ecrans(c.fenetre, c.ecrans), c.attendu) << c.nom;
}
