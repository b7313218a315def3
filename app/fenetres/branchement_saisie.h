// Plugs the action entry's windows into the main window: the action editor
// (every way of opening it) and the deletion dialog.
#pragma once

namespace solidor {

void Branche_Saisie();

}  // namespace solidor
