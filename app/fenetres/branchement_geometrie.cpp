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

QString Fichier_Aide() { return QString::fromStdString(Reglages_Courants().Fichier_Aide); }

Reglages_Geometrie Reglages_De(const Editeur_AM& ed) { return Reglages_De(ed, Reglages_Courants().Tolerance_Verif); }

// What a geometry dialog's "Terminé" gave, written into the editor.
void Ecrit(frmAM& editeur, const Resultat_Geometrie& r) { editeur.Ecrit_Retour(Retour_De(r, editeur.Editeur().Ind_Menu)); }

void Ouvre_Direction(frmAM& editeur, const Article_Catalogue& entree) {
    const Editeur_AM& ed = editeur.Editeur();
    Cas_Direction cas;
    cas.text_cas = entree.Text_Cas;
    cas.titre = entree.legende_dialogue;
    cas.lettre_resultante = !entree.cache_resultante;
    cas.ind_menu = entree.Ind_Menu;
    if (const auto r =
            Ouvre_frmautreaxe(&editeur, Reglages_De(ed), Action_De(ed), cas, Fichier_Aide(), Calculette_Des_Dialogues()))
        Ecrit(editeur, *r);
}

void Ouvre_Repere_Local(frmAM& editeur, const Article_Catalogue&) {
    const Editeur_AM& ed = editeur.Editeur();
    if (const auto r =
            Ouvre_frmautrerep(&editeur, Reglages_De(ed), Action_De(ed), Fichier_Aide(), Calculette_Des_Dialogues()))
        Ecrit(editeur, *r);
}

void Ouvre_Particuliere(frmAM& editeur, const Article_Catalogue& entree) {
    Ouvre_frmparticuliere(editeur.Editeur(), &editeur, Reglages_Courants().Tolerance_Verif, entree.plan, Fichier_Aide());
    editeur.Rafraichit();
}

}  // namespace

Ouvre_Calculette_Geometrie Calculette_Des_Dialogues() {
    return [](QLineEdit* cible, const QString& depart, QWidget* dialogue, const QPoint& coin) {
        return Ouvre_frmCalc(cible, depart, dialogue, coin, Retour_Calculette::Remplace, Fichier_Aide());
    };
}

void Branche_Geometrie(Dialogues_Catalogue& d) {
    d[Indice(Dialogue_Catalogue::Direction)] = Ouvre_Direction;
    d[Indice(Dialogue_Catalogue::Repere_Local)] = Ouvre_Repere_Local;
    d[Indice(Dialogue_Catalogue::Particuliere)] = Ouvre_Particuliere;
}

}  // namespace solidor
