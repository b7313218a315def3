// Deleting one mechanical action from the study.
#pragma once

#include <string>

#include "core/etude.h"

namespace solidor {

// Deletes action k (1 <= k <= Nbre_AM): the later actions move down one
// place, the last place is emptied, nb_AM and Nbre_AM drop by one, the
// unknowns are counted again and Limite_AM goes back to 0. The
// supplementary equations are left as they are. Returns false (and changes
// nothing) for a k outside the actions.
bool Supprime_AM(Etude& etude, int k);

// The deletion window's choice for one action: "Action de " + the solid's
// name + " en " + the point's name (a missing value, NUL, shows nothing).
std::string Legende_Suppression(const AM_Rec& am);

}  // namespace solidor
