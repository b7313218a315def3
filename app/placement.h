// The main window's placement kept in the setting "fen_ppale":
// state ; top ; left ; height (twips; state 0 normal, 1 minimised, 2 maximised).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ecrans.h"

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

}  // namespace solidor
