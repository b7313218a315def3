#pragma once

#include "core/reglages_programme.h"
#include "entry/fenetres/frm_am.h"
#include "geometry/fenetres/calculette_geometrie.h"

namespace solidor {

// Plugs the joint dialogs (local frame, direction, special action) into
// the catalogue of the action editor, and the calculator into the geometry
// dialogs' fields, with the program's settings `r` (help file, tolerance),
// which outlive the catalogue.
void Branche_Geometrie(Dialogues_Catalogue& d, const Reglages_Programme& r);

// The calculator as the fields of the geometry and gear dialogs open it.
Ouvre_Calculette_Geometrie Calculette_Des_Dialogues(const Reglages_Programme& r);

}  // namespace solidor
