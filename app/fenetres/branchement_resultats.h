// Plugs the drawing of the results (frmgraph) and the print dialog
// (frmchoixprint) into the main window.
#pragma once

namespace solidor {

void Branche_Resultats();

}  // namespace solidor
