/*
 * Applies the set-up zone's rules to the study and to the two box texts. Clic_OK and Ajoute_Action
 * change the action count and then call Valide, which caps the count and confirms the zone once it
 * is complete. De_Valide undoes a confirmation. Each returns a result struct that the window turns
 * into messages and control states.
 */
#include "app/mise_en_place.h"

#include <algorithm>

#include "core/fichier_sdr.h"
#include "core/texte.h"

namespace solidor {

bool Touche_Nombre_Acceptee(char32_t c) { return c == U'\b' || (c >= U'1' && c <= U'9'); }

Issue_Valide Valide(Etude& e, Zone_Mise_En_Place& z) {
    Issue_Valide r;
    // A count above NB_AM_MAX is brought down to it in the box, in the stored field and in the
    // study, and Limite_AM records that the cap was hit.
    if (e.Nbre_AM > NB_AM_MAX) {
        r.limite = true;
        z.nb = std::to_string(NB_AM_MAX);
        e.Param.nb_AM.Affecte(z.nb + ";");
        e.Nbre_AM = NB_AM_MAX;
        e.Limite_AM = 1;
    }
    if (!Zone_Complete(e, z)) return r;
    r.valide = true;
    // When adding, only the new column Nbre_AM is created; otherwise the columns from 2 upward are
    // created.
    r.premiere_colonne = e.Action_AM == Mode_Editeur::Ajout ? e.Nbre_AM : 2;
    return r;
}

Issue_OK Clic_OK(Etude& e, Zone_Mise_En_Place& z) {
    Issue_OK r;
    const long n = Valeur_Entiere(z.nb);
    // Clamped to 0..99 so the long fits the 16-bit field; Valide then caps it further.
    e.Nbre_AM = static_cast<std::int16_t>(std::clamp<long>(n, 0, 99));
    if (e.Nbre_AM == 1) {
        r.une_action = true;
        return r;
    }
    r.valide = Valide(e, z);
    if (Zone_Complete(e, z)) {
        e.Param.sys_isol.Affecte(z.nom + ";");
        e.Param.nb_AM.Affecte(z.nb + ";");
        e.Param.type.Affecte(Champ_Type(e.Type_Pb, e.Type_Plan));
        e.Action_AM = Mode_Editeur::Premiere_Saisie;
        r.ouvre_editeur = true;
    } else {
        r.incomplet = true;
    }
    return r;
}

Issue_Ajout Ajoute_Action(Etude& e, Zone_Mise_En_Place& z) {
    Issue_Ajout r;
    e.Action_AM = Mode_Editeur::Ajout;
    z.nb = std::to_string(e.Nbre_AM + 1);
    e.Param.nb_AM.Affecte(z.nb + ";");
    ++e.Nbre_AM;
    r.valide = Valide(e, z);
    // No editor once the cap is reached: adding past it makes Valide set the count back and
    // Limite_AM to 1.
    r.ouvre_editeur = !(e.Nbre_AM > NB_AM_MAX || e.Limite_AM == 1);
    return r;
}

int De_Valide(Etude& e, Zone_Mise_En_Place& z) {
    // In add mode only the added column goes and the count is kept; otherwise the count is cleared
    // and the columns from 2 go.
    if (e.Action_AM == Mode_Editeur::Ajout) return e.Nbre_AM;
    z.nb.clear();
    e.Param.nb_AM.Affecte(";");
    e.Nbre_AM = 0;
    return 2;
}

std::string Nouveau_Nom_Systeme(const std::string& reponse) {
    // ";" is removed before cutting to the length, so it never uses up one of the 12 characters;
    // trimming comes last.
    return Sans_Espaces(Debut_Car(Sans_Point_Virgule(reponse), LONGUEUR_NOM_SYSTEME));
}

bool Touche_Nom_Systeme_Acceptee(char32_t c) { return c != U';'; }

std::string Sans_Point_Virgule(const std::string& texte) {
    std::string r;
    for (char c : texte)
        if (c != ';') r += c;
    return r;
}

}  // namespace solidor
