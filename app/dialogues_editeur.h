// What the action editor gives to the catalogue's geometry and gear dialogs
// when it opens them, and what their "Terminé" writes back into it: shared
// by the windows and by the tests that walk through the dialogs without them.
#pragma once

#include "entry/editeur_am.h"
#include "geometry/cadre_vecteur.h"
#include "geometry/dialogue_denture.h"

namespace solidor {

// The study's settings as the direction and local-frame dialogs read them.
Reglages_Geometrie Reglages_De(const Editeur_AM& ed, double tolerance);
// The edited action as those dialogs read it back.
Action_Editee Action_De(const Editeur_AM& ed);
// What a geometry dialog's "Terminé" gave, for the editor.
Retour_Dialogue Retour_De(const Resultat_Geometrie& r, int ind_menu_courant);

// The gear dialog opened for the catalogue entry `typ_dent`.
Dialogue_Denture::Ouverture Ouverture_Denture(const Editeur_AM& ed, const std::string& typ_dent, double tolerance);
// What the gear dialog's "Terminé" gave, for the editor.
Retour_Dialogue Retour_De(const Ecriture_Denture& e);

}  // namespace solidor
