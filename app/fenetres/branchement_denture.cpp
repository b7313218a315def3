#include "app/fenetres/branchement_denture.h"

#include "core/reglages_programme.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "geometry/fenetres/frm_denture.h"

namespace solidor {

namespace {

void Ouvre_Denture(frmAM& editeur, const Article_Catalogue& entree) {
    Editeur_AM& ed = editeur.Editeur();
    Dialogue_Denture::Ouverture o;
    o.Typ_Dent = entree.Typ_Dent;
    o.Type_Plan = ed.Plan() ? ed.etude.Type_Plan : 3;
    o.nom_point = ed.txtcoord[0];
    o.Point_Saisi = ed.Point_Saisi;
    o.modification = ed.Ind_Type == 4 && ed.BtcModifClick != 0;
    o.Text_Cde = ed.Text_Cde;
    for (int i = 1; i <= 3; ++i) o.resultante[i] = ed.Torseur_Saisi[i];
    o.tolerance = Reglages_Courants().Tolerance_Verif;
    Options_frmdenture options;
    options.fichier_aide = Fichier_Aide_Saisie(editeur.Options().fichier_aide);
    options.principale = editeur.parentWidget();
    const auto r = Ouvre_frmdenture(o, &editeur, options);
    if (!r) return;
    Retour_Dialogue retour;
    for (int i = 1; i <= 6; ++i) retour.composantes[i] = r->torseur[i].exacte;
    for (int i = 1; i <= 3; ++i) retour.coordonnees[i] = r->point[i].exacte;
    retour.description = r->description;
    retour.Ind_Type = 4;
    retour.Ind_Menu = r->Ind_Menu;
    retour.Text_Cde = r->Text_Cde;
    editeur.Ecrit_Retour(retour);
}

}  // namespace

void Branche_Denture(Dialogues_Catalogue& d) { d[Indice(Dialogue_Catalogue::Denture)] = Ouvre_Denture; }

}  // namespace solidor
