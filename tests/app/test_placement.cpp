#include <gtest/gtest.h>

#include "app/placement.h"

using namespace solidor;
using A = Placement_Lu::Action;

TEST(Placement, LectureDeFenPpale) {
    struct Cas { const char* valeur; A action; int haut, gauche, hauteur; };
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
    const Placement_Lu p = Lit_Placement(Texte_Placement(Etat_Fenetre::Normal, 1500, 2250, 9000));
    EXPECT_EQ(p.action, A::Placer);
    EXPECT_EQ(p.hauteur, 9000);
}
