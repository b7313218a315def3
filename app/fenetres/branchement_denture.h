// Plugs the gear dialog into the action editor's gear entries (and into
// "Modifier" for a gear action).
#pragma once

namespace solidor {

void Branche_Denture();

}  // namespace solidor
