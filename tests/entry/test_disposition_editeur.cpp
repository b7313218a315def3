// The action editor's layout: in every notation and for 0 to 12 actions,
// each control inside the window and its frame, none over another, and the
// window as wide as the status bar's texts need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/disposition_editeur.h"

using namespace solidor;

namespace {

// Fixed pixel sizes so the layout is reproducible; only the number of actions and the notation
// vary between calls.
Mesures_Editeur Mesures(int n, Notation_Torseur notation) {
    Mesures_Editeur m;
    m.nombre_actions = n;
    m.notation = notation;
    m.hauteur_boite = 22;
    m.hauteur_texte = 16;
    m.hauteur_menus = 24;
    m.hauteur_barre = 24;
    m.largeur_volet1 = 220;
    m.largeur_volet2 = 150;
    m.largeur_action_de = 56;
    m.largeur_dix_chiffres = 70;
    m.largeur_virgule_r = 22;
    m.largeur_point_application = 130;
    m.largeur_x = 20;
    return m;
}

// Positions are relative to the container's origin. A control must also have a positive size, so a
// zero-sized control counts as outside.
bool Dedans(const Emplacement& p, int largeur, int hauteur) {
    return p.x >= 0 && p.y >= 0 && p.largeur > 0 && p.hauteur > 0 && p.x + p.largeur <= largeur &&
           p.y + p.hauteur <= hauteur;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap. For example
// a.x=0 with width 10 and b.x=10: 10 < 10 is false.
bool Se_Chevauchent(const Emplacement& a, const Emplacement& b) {
    return a.x < b.x + b.largeur && b.x < a.x + a.largeur && a.y < b.y + b.hauteur && b.y < a.y + a.hauteur;
}

}  // namespace

// All three notations are checked with 0 to 12 actions, giving 39 layouts.
TEST(DispositionEditeur, ChaqueControleDansSonCadreSansChevauchement) {
    for (Notation_Torseur notation :
         {Notation_Torseur::Point_A_Gauche, Notation_Torseur::Point_Avec_R, Notation_Torseur::Vecteurs})
        for (int n = 0; n <= 12; ++n) {
            const std::string cas = "notation " + std::to_string(static_cast<int>(notation)) + ", n " + std::to_string(n);
            const Disposition_Editeur d = Dispose_Editeur(Mesures(n, notation));
            // The window's children.
            const std::vector<Emplacement> fenetre = {d.menus, d.cadre_solides, d.precedent, d.suivant, d.cadre_torseur,
                                                d.image_liaison, d.description, d.terminer, d.modifier, d.barre};
            for (const Emplacement& p : fenetre) EXPECT_TRUE(Dedans(p, d.largeur, d.hauteur)) << cas;
            for (std::size_t i = 0; i < fenetre.size(); ++i)
                for (std::size_t j = i + 1; j < fenetre.size(); ++j)
                    EXPECT_FALSE(Se_Chevauchent(fenetre[i], fenetre[j])) << cas << " : " << i << " et " << j;
            // The left column's rows.
            for (int k = 1; k <= n; ++k) {
                // Rows are numbered 1 to n and placed relative to the solids' frame rather than
                // the window.
                EXPECT_TRUE(Dedans(d.libelle_action[k], d.cadre_solides.largeur, d.cadre_solides.hauteur)) << cas;
                EXPECT_TRUE(Dedans(d.nom_solide[k], d.cadre_solides.largeur, d.cadre_solides.hauteur)) << cas;
                EXPECT_FALSE(Se_Chevauchent(d.libelle_action[k], d.nom_solide[k])) << cas;
                if (k > 1) {
                    // Only neighbouring names are compared, which holds when rows are stacked in
                    // order.
                    EXPECT_FALSE(Se_Chevauchent(d.nom_solide[k - 1], d.nom_solide[k])) << cas;
                }
            }
            // The torsor's frame: components, delimiters, point and coordinates.
            std::vector<Emplacement> torseur = {d.image1, d.image2, d.libelle_point, d.legende_point, d.memo};
            if (notation == Notation_Torseur::Vecteurs) torseur.push_back(d.image3);
            for (int i = 1; i <= 6; ++i) torseur.push_back(d.composante[i]);
            for (int i = 0; i <= 3; ++i) torseur.push_back(d.coordonnee[i]);
            for (int i = 1; i <= 3; ++i) torseur.push_back(d.libelle_coordonnee[i]);
            // Torsor controls are placed relative to the torsor frame and must fit inside its
            // size.
            for (const Emplacement& p : torseur) EXPECT_TRUE(Dedans(p, d.cadre_torseur.largeur, d.cadre_torseur.hauteur)) << cas;
            // With vectors, the point's name (2) is written on the moment's picture (1).
            const bool nom_sur_image = notation == Notation_Torseur::Vecteurs;
            for (std::size_t i = 0; i < torseur.size(); ++i)
                for (std::size_t j = i + 1; j < torseur.size(); ++j) {
                    // In the vector, image2 sits at index 1 and libelle_point at index 2; that is
                    // the one pair allowed to overlap, and only in vector notation.
                    if (nom_sur_image && i == 1 && j == 2) continue;
                    EXPECT_FALSE(Se_Chevauchent(torseur[i], torseur[j])) << cas << " : " << i << " et " << j;
                }
        }
}

TEST(DispositionEditeur, LaFenetreSuitLesTextesDeLaBarre) {
    Mesures_Editeur m = Mesures(3, Notation_Torseur::Point_A_Gauche);
    // With these measures the default window is 540 pixels wide.
    const int courte = Dispose_Editeur(m).largeur;
    EXPECT_EQ(courte, 540);
    m.largeur_volet1 = 500;
    m.largeur_volet2 = 300;
    const Disposition_Editeur d = Dispose_Editeur(m);
    // Widening the bar's panels to 500 and 300 makes the first panel 516 and the window 516 + 300
    // + 40 = 856 wide.
    EXPECT_EQ(d.volet1, 516);
    EXPECT_EQ(d.largeur, 516 + 300 + 40);
    EXPECT_EQ(d.terminer.Droite(), d.cadre_torseur.Droite()) << "Terminé stays under the torsor's right edge";
}
