/*
 * Builds the names that the undo history gives each change of the study, and the entries of the
 * Édition menu made from them. Libelle_Changement picks a fixed French phrase for each kind of
 * change. For a deletion, it reads the deleted action's solid and point from the file text taken
 * before the change. Pas_Entre records a step only when the file text differs, so a change that
 * leaves the text as it was adds nothing to undo.
 */
#include "app/historique_etude.h"

#include <algorithm>

#include "core/fichier_sdr.h"
#include "core/texte.h"

namespace solidor {

namespace {

// "l'action de S2 en B", as the board's question names it.
std::string Action_Nommee(std::string_view avant, int action) {
    // Actions are counted from 1 in the file's sections "AM1", "AM2" and so on. The default of 0
    // names no action, so the generic wording is used.
    if (action < 1) return {};
    const std::string section = "AM" + std::to_string(action);
    const std::string sol = Extrait_Champ(Lit_Cle(avant, section, "sol"), ';', 1);
    const std::string pt = Extrait_Champ(Lit_Cle(avant, section, "pt"), ';', 1);
    // The action counts as unreadable only when the solid is blank and the point is empty; either
    // one alone still gives a name.
    if (Sans_Espaces(sol).empty() && pt.empty()) return {};
    return "l'action de " + sol + " en " + pt;
}

std::string Menu(std::string_view verbe, std::string_view libelle) {
    std::string t(verbe);
    if (libelle.empty()) return t;
    t += ' ';
    for (const char c : libelle) {
        // For the name "S&2" the entry becomes "&Annuler S&&2", and only the verb's own "&" stays
        // single.
        if (c == '&') t += '&';
        t += c;
    }
    return t;
}

}  // namespace

std::string Libelle_Changement(Changement_Etude quoi, std::string_view avant, int action) {
    switch (quoi) {
        case Changement_Etude::Mise_En_Place: return "la mise en place de l'étude";
        case Changement_Etude::Ajout_Action: return "l'ajout d'une action mécanique";
        case Changement_Etude::Modification_Actions: return "la modification des actions mécaniques";
        case Changement_Etude::Suppression_Action: {
            const std::string nommee = Action_Nommee(avant, action);
            return "la suppression " + (nommee.empty() ? std::string("d'une action mécanique") : "de " + nommee);
        }
        case Changement_Etude::Equations_Supplementaires: return "la modification des équations supplémentaires";
        case Changement_Etude::Unites: return "le changement d'unités";
        case Changement_Etude::Nom_Systeme: return "le changement de nom du système isolé";
    }
    return {};
}

std::optional<Pas_Etude> Pas_Entre(Etat_Etude avant, Etat_Etude apres, Changement_Etude quoi, int action) {
    // Only the texts are compared, so a change of the unknowns' count or of nombre_saisi alone
    // records no step.
    if (avant.texte == apres.texte) return std::nullopt;
    std::string libelle = Libelle_Changement(quoi, avant.texte, action);
    return Pas_Etude{std::move(avant), std::move(apres), std::move(libelle)};
}

std::string Texte_Annuler(std::string_view libelle) { return Menu("&Annuler", libelle); }

std::string Texte_Retablir(std::string_view libelle) { return Menu("&Rétablir", libelle); }

std::int16_t Compteur_Selon_Historique(std::int16_t compteur, bool enregistree) {
    // A saved state gives 0 whatever the counter held. Otherwise 0 is raised to 1, so a state that
    // differs from the saved one always counts as modified, while larger counts are kept as they
    // are.
    return enregistree ? std::int16_t{0} : std::max<std::int16_t>(compteur, 1);
}

}  // namespace solidor
