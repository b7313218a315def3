// Plugs the drawing of the results (frmgraph) and the print dialog
// (frmchoixprint) into the main window.
#pragma once

namespace solidor {

class frmgraph;
class frmSolidor;

void Branche_Resultats();
// Closes the drawing window when it is open.
void Ferme_Dessin_Resultats();
// The drawing window when it is open.
frmgraph* Dessin_Resultats();

// The window "Détail du calcul" follows the results as the drawing does:
// closed when the study changes, shown again at the new calculation point
// after a solve (closed when that solve was refused before its equations).
class frmdetailcalcul;
frmdetailcalcul* Detail_Calcul_Ouvert();
void Ouvre_Detail_Calcul(frmSolidor& f);
void Ferme_Detail_Calcul();
void Detail_Apres_Resolution(frmSolidor& f);

}  // namespace solidor
