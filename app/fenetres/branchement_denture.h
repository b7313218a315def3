// Plugs the gear dialog into the action editor's gear entries (and into
// "Modifier" for a gear action).
#pragma once

#include "core/reglages_programme.h"
#include "entry/fenetres/frm_am.h"

namespace solidor {

// `r`: the program's settings (tolerance, help file), which outlive the catalogue.
void Branche_Denture(Dialogues_Catalogue& d, const Reglages_Programme& r);

}  // namespace solidor
