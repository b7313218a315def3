// The one place where the windows of every folder are plugged into the main
// window and into each other.
#pragma once

#include "app/fenetres/frm_solidor.h"

namespace solidor {

// Everything the program's main window opens: the action entry, the solve,
// the drawing and the print dialog of the results, the preferences; the
// action editor with the geometry and gear dialogs of its catalogue. `r`:
// the program's settings, which outlive the main window.
Branchements_Principale Branchements_Programme(const Reglages_Programme& r);

}  // namespace solidor
