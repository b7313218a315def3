// The main window's placement kept in the setting "fen_ppale":
// state ; top ; left ; height (twips; state 0 normal, 1 minimised, 2 maximised).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solidor {

enum class Etat_Fenetre { Normal = 0, Minimise = 1, Maximise = 2 };

struct Placement_Lu {
    enum class Action { Placer, Centrer, Rien } action = Action::Rien;
    int haut = 0;      // twips, for Placer
    int gauche = 0;
    int hauteur = 0;   // twips: the stored height (Placer) or 8520 (Centrer)
};

inline constexpr int HAUTEUR_FENETRE_CENTREE = 8520;

Placement_Lu Lit_Placement(std::string_view fen_ppale);
std::string Texte_Placement(Etat_Fenetre etat, int haut, int gauche, int hauteur);

// A rectangle of the desktop, in pixels.
struct Rectangle_Ecran {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const Rectangle_Ecran&) const = default;
};

// Brings a window (its frame) back onto the screens: a window wholly on one
// screen stays where it is; otherwise it moves onto the screen it overlaps
// most (the first one when it overlaps none), as little as it can, its top
// left corner staying on that screen when the window is larger than it.
// No screen: the window is left as it is.
Rectangle_Ecran Ramene_Sur_Ecrans(const Rectangle_Ecran& fenetre, const std::vector<Rectangle_Ecran>& ecrans);

}  // namespace solidor
