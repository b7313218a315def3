// A walk through the program from any study file, as a user clicks it:
// once the file opens, "Modifier" on every action (the editor reads the
// action back, the direction, local-frame, gear and special-action dialogs
// are rebuilt from the stored texts and confirmed), then "Terminé"; the
// solve; the report laid out in every notation, on one page and on
// several; the drawing in its six views, zoomed, panned and rescaled; and
// the diagnosis. Only the logic runs: the windows draw what it computes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "core/cp1252.h"
#include "core/fichier_sdr.h"
#include "entry/action_particuliere.h"
#include "entry/catalogue.h"
#include "entry/editeur_am.h"
#include "entry/entree_modifier.h"
#include "geometry/dessin_resultats.h"
#include "app/dialogues_editeur.h"
#include "geometry/dialogue_denture.h"
#include "geometry/direction_axe.h"
#include "geometry/repere_local.h"
#include "solver/diagnostic.h"
#include "solver/rapport.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

namespace {

using namespace solidor;

// Every message of a dialog is answered by its first button.
Reponse_Msg Premier_Bouton(const Message& m) { return Reponse_Du_Bouton(m.boutons, 0); }

Reglages_Geometrie Reglages_De(const Editeur_AM& ed) { return Reglages_De(ed, Reglages_Geometrie{}.tolerance); }

void Ecrit(Editeur_AM& ed, const Resultat_Geometrie& r) { ed.Ecrit_Retour(Retour_De(r, ed.Ind_Menu)); }

// The dialog of a catalogue entry, opened from the editor and confirmed
// as it was filled from the action.
void Ouvre_Dialogue(Editeur_AM& ed, const Article_Catalogue& a) {
    const Action_Editee action = Action_De(ed);
    switch (a.dialogue) {
        case Dialogue_Catalogue::Direction: {
            Direction_Axe d(Reglages_De(ed), &Premier_Bouton);
            Cas_Direction cas;
            cas.text_cas = a.Text_Cas;
            cas.titre = a.legende_dialogue;
            cas.lettre_resultante = !a.cache_resultante;
            cas.ind_menu = a.Ind_Menu;
            d.Charge(action);
            d.Applique_Cas(cas);
            d.Calcule();
            if (const auto r = d.Termine()) Ecrit(ed, *r);
            break;
        }
        case Dialogue_Catalogue::Repere_Local: {
            Repere_Local d(Reglages_De(ed), &Premier_Bouton);
            d.point = action.point;
            d.Charge(action);
            d.Calcule_Normale();
            d.Calcule_Axe();
            if (const auto r = d.Termine()) Ecrit(ed, *r);
            break;
        }
        case Dialogue_Catalogue::Denture: {
            Dialogue_Denture d(Ouverture_Denture(ed, a.Typ_Dent, Dialogue_Denture::Ouverture{}.tolerance));
            const auto r = d.Termine();
            if (const auto* e = std::get_if<Ecriture_Denture>(&r)) ed.Ecrit_Retour(Retour_De(*e));
            break;
        }
        case Dialogue_Catalogue::Particuliere: {
            Action_Particuliere p(ed, 1e-6, a.plan);
            p.Termine();
            break;
        }
        case Dialogue_Catalogue::Aucun: ed.Applique_Entree(a); break;
    }
}

// "Modifier" on every action, then "Terminé".
void Modifie_Tout(Etude& etude) {
    Editeur_AM ed(etude, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    for (int k = 1; k <= ed.Nombre(); ++k) {
        ed.Va_A(k);
        ed.BtcModifClick = -1;
        const Entree_Modifier e = Entree_A_Modifier(ed.Ind_Type, ed.Ind_Menu, ed.Plan());
        if (!e.entree.empty() && !e.menu_entier)
            if (const Article_Catalogue* a = Article_Par_Nom(e.entree); a && !a->cache && a->genre == Genre_Article::Entree)
                Ouvre_Dialogue(ed, *a);
        ed.BtcModifClick = 0;
    }
    if (ed.Verifie_Termine().refus == Refus_Termine::Aucun) ed.Termine();
    ed.Libere();
}

// Widths as a proportional font would give them.
double Largeur(const std::string& texte, double points, bool gras) {
    return static_cast<double>(texte.size()) * points * (gras ? 11.0 : 10.0);
}

void Rapports(const Etude& etude, const Resultat_Resolution& r) {
    for (long tsrtype = 0; tsrtype <= 2; ++tsrtype)
        for (const bool une_page : {true, false})
            for (const double hauteur : {16000.0, 2500.0}) {
                Demande_Rapport d;
                d.visualisation = r.Resolu();
                d.une_page = une_page;
                d.commentaire = "Classe";
                d.texte_resultats = r.texte_resultats;
                d.equations_fenetre = r.equations;
                d.Nom_Ptcalcul = r.point.Nom_Ptcalcul;
                d.incleq = 0;
                d.tsrtype = Notation_Du_Reglage(tsrtype);
                d.Liaisons_Noms = Liaisons_Defaut;
                d.hauteur_imprimable = hauteur;
                (void)Met_En_Page(etude, d, &Largeur);
            }
}

void Dessins(const Etude& etude, const Resultat_Resolution& r) {
    Vue_Resultats vue(Donnees_De(etude, r.Res_Resultante, r.Res_Moment));
    for (int bouton = 0; bouton < 6; ++bouton) {
        vue.Choisit_Vue(bouton);
        (void)vue.Trace(Options_Dessin{});
        for (int i = 0; i < 3; ++i) vue.Zoom(true);
        for (const Sens_Deplacement s :
             {Sens_Deplacement::Haut, Sens_Deplacement::Gauche, Sens_Deplacement::Droite, Sens_Deplacement::Bas})
            vue.Deplace(s);
        vue.Echelle_Resultantes(true);
        vue.Echelle_Moments(false);
        vue.Zoom(false);
        (void)vue.Trace(Options_Dessin{});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    Etude etude;
    const Resultat_Ouverture o = Ouvre_Contenu(etude, Cp1252_Vers_Utf8(octets), "/etudes/essai.sdr", Defauts_Etude{});
    if (o.issue != Issue_Ouverture::Ouverte) return 0;
    if (o.valider && etude.Nbre_AM > 0) Modifie_Tout(etude);
    Demande_Resolution demande;
    demande.Aff_Equat = 1;
    demande.incleq = 0;
    const Resultat_Resolution r = Resoudre(etude, demande);
    Rapports(etude, r);
    if (r.Resolu()) Dessins(etude, r);
    const Diagnostic diagnostic = Diagnostique(etude, r);
    (void)Texte_Diagnostic(diagnostic, etude.Precis_Affichage);
    (void)Bilan_Diagnostic(diagnostic);
    return 0;
}
