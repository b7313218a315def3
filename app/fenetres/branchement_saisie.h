// Plugs the action entry's windows into the main window: the action editor
// (every way of opening it) and the deletion dialog.
#pragma once

#include "entry/fenetres/frm_am.h"

namespace solidor {

struct Branchements_Principale;

// The editor opens with the catalogue's joint dialogs `dialogues`.
void Branche_Saisie(Branchements_Principale& b, const Dialogues_Catalogue& dialogues = {});

}  // namespace solidor
