// Plugs the action entry's windows into the main window: the action editor
// (every way of opening it) and the deletion dialog.
#pragma once

namespace solidor {

struct Branchements_Principale;

void Branche_Saisie(Branchements_Principale& b);

}  // namespace solidor
