/*
 * Fills the catalogue's gear slot with a function that opens the gear dialog from the editor's
 * state. When the dialog gives a result, the function writes it back into the editor.
 */
#include "app/fenetres/branchement_denture.h"

#include "app/dialogues_editeur.h"
#include "app/fenetres/branchement_geometrie.h"

#include "core/reglages_programme.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "geometry/fenetres/frm_denture.h"

namespace solidor {

namespace {

void Ouvre_Denture(const Reglages_Programme& r, frmAM& editeur, const Article_Catalogue& entree) {
    const Editeur_AM& ed = editeur.Editeur();
    const Dialogue_Denture::Ouverture o = Ouverture_Denture(ed, entree.Typ_Dent, r.Tolerance_Verif);
    Options_frmdenture options;
    options.fichier_aide = Fichier_Aide_Saisie(editeur.Options().fichier_aide);
    options.principale = editeur.parentWidget();
    options.calculette = Calculette_Des_Dialogues(r);
    const auto retour = Ouvre_frmdenture(o, &editeur, options);
    // With no result, the editor is left unchanged.
    if (!retour) return;
    editeur.Ecrit_Retour(Retour_De(*retour));
}

}  // namespace

void Branche_Denture(Dialogues_Catalogue& d, const Reglages_Programme& r) {
    // The function holds `r` by reference, so the settings must outlive `d`; its tolerance and
    // help file are read each time the dialog opens.
    d[Indice(Dialogue_Catalogue::Denture)] = [&r](frmAM& e, const Article_Catalogue& a) { Ouvre_Denture(r, e, a); };
}

}  // namespace solidor
