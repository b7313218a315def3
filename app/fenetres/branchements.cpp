/*
 * Builds the main window's slot table once. The geometry and gear dialogs of the catalogue are
 * filled first, because the action editor is plugged in with them.
 */
#include "app/fenetres/branchements.h"

#include "app/fenetres/branchement_denture.h"
#include "app/fenetres/branchement_geometrie.h"
#include "app/fenetres/branchement_saisie.h"
#include "app/fenetres/branchement_solveur.h"
#include "app/fenetres/frm_preference.h"

namespace solidor {

Branchements_Principale Branchements_Programme(const Reglages_Programme& r) {
    Dialogues_Catalogue dialogues;
    Branche_Geometrie(dialogues, r);
    Branche_Denture(dialogues, r);
    Branchements_Principale b;
    Branche_Saisie(b, dialogues);
    Branche_Solveur(b);
    b.preferences = [](frmSolidor& f) { Ouvre_frmPreference(f); };
    return b;
}

}  // namespace solidor
