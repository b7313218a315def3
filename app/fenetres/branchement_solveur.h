// Plugs the solve, the supplementary equations and the equations window
// into the main window.
#pragma once

namespace solidor {

void Branche_Solveur();

}  // namespace solidor
