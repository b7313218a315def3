// A study solved as the main window solves it, for the solve tests.
#pragma once

#include "solver/resolution.h"

namespace solidor::test {

// At calculation point `point` (0 = the origin O, k = the point of action
// k), the equations shown with the results when `equations` is 1.
inline Resultat_Resolution Resout(const Etude& e, int point = 0, int equations = 0) {
    Demande_Resolution d;
    d.Ind_Ptcalcul = point;
    d.Aff_Equat = equations;
    return Resoudre(e, d);
}

}  // namespace solidor::test
