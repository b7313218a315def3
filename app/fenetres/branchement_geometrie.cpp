/*
 * Fills three catalogue slots (direction, local frame and special action) with functions that open
 * the matching geometry dialog from the editor's current state. Calculette_Des_Dialogues supplies
 * the calculator that those dialogs open from their fields. Every function holds the settings by
 * reference, so they must outlive the catalogue.
 */
#include "app/fenetres/branchement_geometrie.h"

#include "app/dialogues_editeur.h"

#include "core/reglages_programme.h"
#include "entry/catalogue.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "entry/fenetres/frm_particuliere.h"
#include "geometry/fenetres/frm_autre_axe.h"
#include "geometry/fenetres/frm_autre_rep.h"

namespace solidor {

namespace {

QString Fichier_Aide(const Reglages_Programme& r) { return QString::fromStdString(r.Fichier_Aide); }

// What a geometry dialog's "Terminé" gave, written into the editor.
void Ecrit(frmAM& editeur, const Resultat_Geometrie& r) { editeur.Ecrit_Retour(Retour_De(r, editeur.Editeur().Ind_Menu)); }

// The catalogue entry gives the dialog's case text, title and menu index; the resultant's letter
// is shown unless the entry hides it.
void Ouvre_Direction(const Reglages_Programme& r, frmAM& editeur, const Article_Catalogue& entree) {
    const Editeur_AM& ed = editeur.Editeur();
    Cas_Direction cas;
    cas.text_cas = entree.Text_Cas;
    cas.titre = entree.legende_dialogue;
    cas.lettre_resultante = !entree.cache_resultante;
    cas.ind_menu = entree.Ind_Menu;
    // Nothing is written back when the dialog returns no result.
    if (const auto retour =
            Ouvre_frmautreaxe(&editeur, Reglages_De(ed, r.Tolerance_Verif), Action_De(ed), cas, Fichier_Aide(r),
                              Calculette_Des_Dialogues(r)))
        Ecrit(editeur, *retour);
}

void Ouvre_Repere_Local(const Reglages_Programme& r, frmAM& editeur) {
    const Editeur_AM& ed = editeur.Editeur();
    if (const auto retour = Ouvre_frmautrerep(&editeur, Reglages_De(ed, r.Tolerance_Verif), Action_De(ed),
                                              Fichier_Aide(r), Calculette_Des_Dialogues(r)))
        Ecrit(editeur, *retour);
}

// No result is read back here; the editor is refreshed after the dialog whatever happened in it.
void Ouvre_Particuliere(const Reglages_Programme& r, frmAM& editeur, const Article_Catalogue& entree) {
    Ouvre_frmparticuliere(editeur.Editeur(), &editeur, r.Tolerance_Verif, entree.plan, Fichier_Aide(r));
    editeur.Rafraichit();
}

}  // namespace

Ouvre_Calculette_Geometrie Calculette_Des_Dialogues(const Reglages_Programme& r) {
    return [&r](QLineEdit* cible, const QString& depart, QWidget* dialogue, const QPoint& coin) {
        // The calculator replaces the field's text, and its help file is read when the calculator
        // opens, not when this function is made.
        return Ouvre_frmCalc(cible, depart, dialogue, coin, Retour_Calculette::Remplace, Fichier_Aide(r));
    };
}

void Branche_Geometrie(Dialogues_Catalogue& d, const Reglages_Programme& r) {
    // The local-frame slot ignores the catalogue entry it is given.
    d[Indice(Dialogue_Catalogue::Direction)] = [&r](frmAM& e, const Article_Catalogue& a) { Ouvre_Direction(r, e, a); };
    d[Indice(Dialogue_Catalogue::Repere_Local)] = [&r](frmAM& e, const Article_Catalogue&) { Ouvre_Repere_Local(r, e); };
    d[Indice(Dialogue_Catalogue::Particuliere)] = [&r](frmAM& e, const Article_Catalogue& a) {
        Ouvre_Particuliere(r, e, a);
    };
}

}  // namespace solidor
