// Plugs the solve, the supplementary equations and the equations window
// into the main window.
#pragma once

namespace solidor {

struct Etat_Resolution;

void Branche_Solveur();
// The state of the solves of this run (the remembered calculation point,
// the last results, the equations window).
Etat_Resolution& Etat_Resolution_Programme();

}  // namespace solidor
