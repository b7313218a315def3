// The unknown census (the ordered list of distinct unknown names of the
// actions' torsors), the reading of one component as a term, and the
// completeness check that opens every solve.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/etude.h"
#include "solver/message_solveur.h"

namespace solidor {

// The census keeps at most this many distinct names.
inline constexpr int NB_INC_MAX = 48;

struct Recensement {
    // Distinct names in order of first appearance, padded with empty texts
    // up to 6 entries.
    std::vector<std::string> Inconnues;
    int Nb_Inconnues = 0;
    // True when a name beyond NB_INC_MAX was met (and left out): the study
    // cannot be solved (Message_Trop_De_Noms).
    bool depasse = false;

    // Column of `nom` among entries 0 to min(Nb_Inconnues, limite) - 1, or -1.
    int Index(const std::string& nom, int limite = NB_INC_MAX) const;
};

// Visits actions 1 to `nbre_am` of `tab`, components in the order
// X, L, Y, M, Z, N within an action.
Recensement NbreInconnus(const std::array<AM_Rec, NB_AM_MAX + 1>& tab, int nbre_am);

// The refusal of a study with more than NB_INC_MAX distinct unknown names.
Message Message_Trop_De_Noms();

// One component read as a term of an equation:
//   starts with a letter (code 58 or more): the unknown of that whole name,
//   coefficient 1; else contains ".": coefficient "." name; else a number.
struct Terme {
    bool inconnue = false;  // coefficient x unknown, else a known number
    std::string nom;        // the unknown's name
    double valeur = 0;      // the coefficient, or the known number
    bool lisible = true;    // false when the number part cannot be read
};
Terme Lit_Terme(std::string_view texte);

// The host's numeric test of a component or label ("12,5", "-3", "1E-05").
bool Est_Numerique(std::string_view texte);

// The completeness check: nothing when every action 1 to Nbre_AM has its
// six components, its point name and its three coordinates; otherwise the
// message of the first incomplete action (warning icon).
std::optional<Message> Val_Calcul(const Etude& etude);

inline const std::string MSG_ACTION_INCOMPLETE = "Au moins une action mécanique n'est pas entièrement définie !";
inline const std::string MSG_POINT_INCOMPLET = "Au moins une coordonnée d'un point n'est pas définie !";

}  // namespace solidor
