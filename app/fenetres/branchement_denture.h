// Plugs the gear dialog into the action editor's gear entries (and into
// "Modifier" for a gear action).
#pragma once

#include "entry/fenetres/frm_am.h"

namespace solidor {

void Branche_Denture(Dialogues_Catalogue& d);

}  // namespace solidor
