#pragma once

#include "entry/fenetres/frm_am.h"
#include "geometry/fenetres/calculette_geometrie.h"

namespace solidor {

// Plugs the joint dialogs (local frame, direction, special action) into
// the catalogue of the action editor, and the calculator into the geometry
// dialogs' fields.
void Branche_Geometrie(Dialogues_Catalogue& d);

// The calculator as the fields of the geometry and gear dialogs open it.
Ouvre_Calculette_Geometrie Calculette_Des_Dialogues();

}  // namespace solidor
