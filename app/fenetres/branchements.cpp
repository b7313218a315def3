#include "app/fenetres/branchements.h"

#include "app/fenetres/branchement_denture.h"
#include "app/fenetres/branchement_geometrie.h"
#include "app/fenetres/branchement_saisie.h"
#include "app/fenetres/branchement_solveur.h"
#include "app/fenetres/frm_preference.h"

namespace solidor {

Branchements_Principale Branchements_Programme() {
    Branchements_Principale b;
    Branche_Saisie(b);
    Branche_Solveur(b);
    b.preferences = [](frmSolidor& f) { Ouvre_frmPreference(f); };
    Branche_Geometrie();
    Branche_Denture();
    return b;
}

}  // namespace solidor
