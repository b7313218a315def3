// The unknown census (the ordered list of distinct unknown names of the
// actions' torsors) and the reading of one component as a term.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/etude.h"

namespace solidor {

// The census keeps at most this many distinct names.
inline constexpr int NB_INC_MAX = 48;

struct Recensement {
    // Distinct names in order of first appearance, padded with empty texts
    // up to 6 entries.
    std::vector<std::string> Inconnues;
    int Nb_Inconnues = 0;
    // True when a name beyond NB_INC_MAX was met (and left out).
    bool depasse = false;
};

// Visits actions 1 to `nbre_am` of `tab`, components in the order
// X, L, Y, M, Z, N within an action.
Recensement NbreInconnus(const std::array<AM_Rec, NB_AM_MAX + 1>& tab, int nbre_am);

// One component read as a term of an equation.
struct Terme {
    bool inconnue = false;  // coefficient x unknown, else a known number
    std::string nom;        // the unknown's name
    double valeur = 0;      // the coefficient, or the known number
    bool lisible = true;    // false when the number part cannot be read
};
Terme Lit_Terme(const std::string& texte);

}  // namespace solidor
