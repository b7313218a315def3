// Two actions: the inclination of their common support (Inclinaison) and
// the solver of a plane study with two actions and more unknowns than the
// three plane equations (Pb_2AM_Inc_Plan), by the theorem of two forces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/inconnues.h"
#include "solver/message_solveur.h"
#include "solver/resultats.h"

namespace solidor {

// The value of Inclinaison for a direction that is not on the support.
inline constexpr double HORS_SUPPORT = 100;

// Inclination in degrees, in (-90, 90], of the line through the points of
// actions 1 and 2 (as the board shows their coordinates): from the plane's
// first axis towards its second in a plane study (Type_Plan 0, 1, 2), from
// the plane (X,Y) in space. With cas = 1, HORS_SUPPORT when the direction
// -(rx, ry, rz) has another inclination. Sets `Meme_Support` whenever it
// returns an inclination computed from the points; returns 0 at once, the
// flag unchanged, when two actions share one point. A vertical direction in
// space has the limit 90.
double Inclinaison(const Etude& etude, double rx, double ry, double rz, int cas, bool& Meme_Support);

struct Resultat_Deux_Actions {
    std::optional<Message> refus;  // the results box then stays hidden
    std::string texte;                     // the results box
    std::vector<double> Solution;
    Table_Composantes Res_Resultante, Res_Moment;
    bool Meme_Support = false;
    bool Visualiser = false;               // the note on the common support was written
    bool etape_sautee = false;
};

// `texte` is Texte_Equations; `Meme_Support` the flag as it stood before.
// A support along the axis of a component that the slope would give
// (a division by tan 0, or a product by tan 90) leaves that component
// undetermined when the known perpendicular components are zero, and is
// refused as not in equilibrium otherwise.
Resultat_Deux_Actions Pb_2AM_Inc_Plan(const Etude& etude, const Recensement& rec, const std::string& texte,
                                      bool Meme_Support);

inline const std::string MSG_PAS_EN_EQUILIBRE =
    "Impossible à résoudre : le solide n'est pas en équilibre.\r\n\r\n"
    "Revoir la modélisation des actions mécaniques inconnues.";
inline const std::string MSG_CAS_INDETERMINE = "Impossible à résoudre : cas indéterminé.";
inline const std::string MSG_CAS_NON_TRAITE = "Ne sait pas résoudre : cas non traité.";

}  // namespace solidor
