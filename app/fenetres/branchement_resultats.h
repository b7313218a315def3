// Plugs the drawing of the results (frmgraph), the detail of the
// calculation (frmdetailcalcul) and the print dialog (frmchoixprint) into
// the main window.
#pragma once

namespace solidor {

struct Branchements_Principale;

void Branche_Resultats(Branchements_Principale& b);

}  // namespace solidor
