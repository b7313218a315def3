// Plugs the drawing of the results (frmgraph) and the print dialog
// (frmchoixprint) into the main window.
#pragma once

namespace solidor {

class frmgraph;

void Branche_Resultats();
// Closes the drawing window when it is open.
void Ferme_Dessin_Resultats();
// The drawing window when it is open.
frmgraph* Dessin_Resultats();

}  // namespace solidor
