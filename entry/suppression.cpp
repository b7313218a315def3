/*
 * Deletes one action by shifting the later records down a place, emptying the freed last slot and
 * counting the unknowns again. Also builds the caption each action shows in the deletion window.
 */
#include "entry/suppression.h"

#include <algorithm>
#include <string>

#include "core/texte.h"
#include "solver/inconnues.h"

namespace solidor {

bool Supprime_AM(Etude& e, int k) {
    const int n = e.Nbre_AM;
    // A count above NB_AM_MAX is refused, so Tab_AM[n] stays in range.
    if (k < 1 || k > n || n > NB_AM_MAX) return false;
    e.Param.nb_AM.Affecte(std::to_string(n - 1) + ";");
    for (int i = k; i < n; ++i) e.Tab_AM[i] = e.Tab_AM[i + 1];
    e.Nbre_AM = static_cast<std::int16_t>(n - 1);
    AM_Rec& derniere = e.Tab_AM[n];
    derniere.sol.Affecte("");
    derniere.pt.clear();
    derniere.resultante.clear();
    derniere.moment.clear();
    derniere.info.clear();
    e.Nb_Inconnues = static_cast<std::int16_t>(NbreInconnus(e.Tab_AM, e.Nbre_AM).Nb_Inconnues);
    e.Limite_AM = 0;
    return true;
}

std::string Legende_Suppression(const AM_Rec& am) {
    std::string t = "Action de " + Extrait_Champ(am.sol.Brut(), ';', 1) + " en " + Extrait_Champ(am.pt, ';', 1);
    // NUL characters from missing fields are dropped from the caption.
    t.erase(std::remove(t.begin(), t.end(), '\0'), t.end());
    return t;
}

}  // namespace solidor
