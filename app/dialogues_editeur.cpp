/*
 * Translates between the action editor's state and the geometry and gear dialogs. Each dialog has
 * one function that builds what it opens with, and another that turns its result into a
 * Retour_Dialogue for the editor.
 */
#include "app/dialogues_editeur.h"

namespace solidor {

Reglages_Geometrie Reglages_De(const Editeur_AM& ed, double tolerance) {
    Reglages_Geometrie g;
    g.tolerance = tolerance;
    g.liaisons = ed.options.liaisons_noms;
    g.type_pb = ed.etude.Type_Pb;
    g.type_plan = Numero_Plan(ed.etude.Type_Plan);
    return g;
}

Action_Editee Action_De(const Editeur_AM& ed) {
    Action_Editee a;
    a.point = ed.txtcoord[0];
    a.ind_type = ed.Ind_Type;
    a.ind_menu = ed.Ind_Menu;
    // Only -1 counts as a modification here, whereas the gear dialog below takes any non-zero
    // value.
    a.modification = ed.BtcModifClick == -1;
    a.torseur = ed.Torseur_Saisi;
    return a;
}

Retour_Dialogue Retour_De(const Resultat_Geometrie& r, int ind_menu_courant) {
    Retour_Dialogue retour;
    // Components are indexed 1 to 6; those the dialog did not write keep Retour_Dialogue's
    // defaults.
    for (int i = 1; i <= 6; ++i)
        if (r.ecrit[i]) retour.composantes[i] = r.exactes[i];
    retour.description = r.description;
    retour.Ind_Type = r.ind_type;
    // A dialog that chose no menu entry leaves the editor's current one.
    retour.Ind_Menu = r.ind_menu.value_or(ind_menu_courant);
    return retour;
}

Dialogue_Denture::Ouverture Ouverture_Denture(const Editeur_AM& ed, const std::string& typ_dent, double tolerance) {
    Dialogue_Denture::Ouverture o;
    o.Typ_Dent = typ_dent;
    // Outside a plane study the plane number passed is 3.
    o.Type_Plan = ed.Plan() ? Numero_Plan(ed.etude.Type_Plan) : 3;
    o.nom_point = ed.txtcoord[0];
    o.Point_Saisi = ed.Point_Saisi;
    // An existing action is edited only when it is already of type 4 and BtcModifClick is
    // non-zero.
    o.modification = ed.Ind_Type == 4 && ed.BtcModifClick != 0;
    o.Text_Cde = ed.Text_Cde;
    for (int i = 1; i <= 3; ++i) o.resultante[i] = ed.Torseur_Saisi[i];
    o.tolerance = tolerance;
    return o;
}

Retour_Dialogue Retour_De(const Ecriture_Denture& e) {
    Retour_Dialogue retour;
    // Unlike the geometry case, every component and coordinate is replaced, and the type is forced
    // to 4.
    for (int i = 1; i <= 6; ++i) retour.composantes[i] = e.torseur[i].exacte;
    for (int i = 1; i <= 3; ++i) retour.coordonnees[i] = e.point[i].exacte;
    retour.description = e.description;
    retour.Ind_Type = 4;
    retour.Ind_Menu = e.Ind_Menu;
    retour.Text_Cde = e.Text_Cde;
    return retour;
}

}  // namespace solidor
