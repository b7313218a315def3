// Plugs the solve, the supplementary equations and the equations window
// into the main window.
#pragma once

namespace solidor {

struct Branchements_Principale;

// The solve and the supplementary equations, with the drawing and the print
// dialog of the results.
void Branche_Solveur(Branchements_Principale& b);

}  // namespace solidor
