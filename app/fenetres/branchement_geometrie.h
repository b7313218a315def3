#pragma once

#include "entry/fenetres/frm_am.h"

namespace solidor {

// Plugs the joint dialogs (local frame, direction, special action) into
// the catalogue of the action editor, and the calculator into the geometry
// dialogs' fields.
void Branche_Geometrie(Dialogues_Catalogue& d);

}  // namespace solidor
