/*
 * Lists the distinct unknown names found in the actions' components, and looks up their column in
 * that list. It also reads a single component as a number or as a coefficient times an unknown,
 * and checks that every action is fully entered before a solve. The census order fixed here is the
 * column order used by the matrix builder.
 */
#include "solver/inconnues.h"

#include <algorithm>

#include "core/texte.h"
#include "core/trace.h"

namespace solidor {

int Recensement::Index(const std::string& nom, int limite) const {
    // The search stops at the smallest of the three bounds. With 2 names padded to 6 entries, only
    // entries 0 and 1 are searched, so the empty padding never matches.
    const int fin = std::min({Nb_Inconnues, limite, static_cast<int>(Inconnues.size())});
    for (int j = 0; j < fin; ++j)
        if (Inconnues[j] == nom) return j;
    return -1;
}

Recensement NbreInconnus(const std::array<AM_Rec, NB_AM_MAX + 1>& tab, int nbre_am) {
    Trace_Debug("mod_Calcul, NbreInconnus, entrée");
    Recensement r;
    std::vector<std::string> noms;
    // A negative count visits no action, and a count above NB_AM_MAX stops at it.
    const int dernier = std::clamp(nbre_am, 0, NB_AM_MAX);
    for (int j = 1; j <= dernier; ++j) {
        for (int k = 1; k <= 3; ++k) {
            // For each k, the resultant field comes before the moment field, which gives the order
            // X, L, Y, M, Z, N.
            for (const std::string* champ : {&tab[j].resultante, &tab[j].moment}) {
                const std::string_view texte = Champ_Vue(*champ, ';', k);
                std::string_view candidat;
                // "2,5.XA" yields the name "XA". A text starting with code 58 or more is a whole
                // name. A text starting with a digit, sign or other lower code, and holding no
                // ".", is a number and adds no name.
                if (texte.find('.') != std::string_view::npos) {
                    candidat = Champ_Vue(texte, '.', 2);
                } else if (!texte.empty() && static_cast<unsigned char>(texte[0]) >= 58) {
                    candidat = texte;
                } else {
                    continue;
                }
                // An empty name matches the unused entries of the table.
                if (candidat.empty() || std::find(noms.begin(), noms.end(), candidat) != noms.end()) continue;
                // Past the limit, the flag is set and the name dropped. Scanning goes on, so later
                // repeats of names already kept are still skipped.
                if (static_cast<int>(noms.size()) >= NB_INC_MAX) {
                    r.depasse = true;
                    continue;
                }
                noms.emplace_back(candidat);
            }
        }
    }
    r.Nb_Inconnues = static_cast<int>(noms.size());
    r.Inconnues = std::move(noms);
    // The list always has at least 6 entries. Nb_Inconnues keeps the true count.
    if (r.Inconnues.size() < 6) r.Inconnues.resize(6);
    if (Trace_Programme().Ecrit_Encore()) Trace_Debug("NbeInc = " + std::to_string(r.Nb_Inconnues));
    Trace_Debug("mod_Calcul, NbreInconnus, sortie");
    return r;
}

Message Message_Trop_De_Noms() {
    return {"Impossible à résoudre : plus de " + std::to_string(NB_INC_MAX) + " inconnues différentes." + CRLF +
                CRLF + "Revoir la modélisation des actions mécaniques inconnues.",
            Boutons_Msg::OK, 0, Icone_Msg::Attention};
}

Terme Lit_Terme(std::string_view texte) {
    Terme t;
    // A leading letter wins over ".": "XA.2" is read as one unknown named "XA.2" with coefficient
    // 1.
    if (!texte.empty() && static_cast<unsigned char>(texte[0]) >= 58) {
        t.inconnue = true;
        t.nom = texte;
        t.valeur = 1;
        return t;
    }
    if (texte.find('.') != std::string_view::npos) {
        t.inconnue = true;
        t.nom = Champ_Vue(texte, '.', 2);
        // "-3.XA" gives coefficient -3 and name XA. An unreadable coefficient leaves the term
        // marked unreadable, with value 0.
        const auto c = Lire_Nombre(Champ_Vue(texte, '.', 1));
        t.lisible = c.has_value();
        t.valeur = c.value_or(0);
        return t;
    }
    const auto v = Lire_Nombre(texte);
    t.lisible = v.has_value();
    t.valeur = v.value_or(0);
    return t;
}

bool Est_Numerique(std::string_view texte) { return Lire_Nombre(texte).has_value(); }

namespace {

// A value that the board shows as an empty label: never entered (an empty
// field) or holding the not-entered NUL character.
bool Non_Defini(std::string_view valeur) { return valeur.empty() || valeur[0] == '\0'; }

}  // namespace

std::optional<Message> Val_Calcul(const Etude& etude) {
    Trace_Debug("FrmSolidor, Val_calcul");
    // Components are checked before the point. An action missing both gets the action message, and
    // the first incomplete action stops the check.
    const int dernier = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    for (int i = 1; i <= dernier; ++i) {
        const AM_Rec& am = etude.Tab_AM[i];
        const Torseur_Vue t = Vue_Torseur(am);
        for (int k = 1; k <= 6; ++k)
            if (Non_Defini(t[k])) return Message{MSG_ACTION_INCOMPLETE, Boutons_Msg::OK, 0, Icone_Msg::Attention};
        // The four fields of the point: its name and its three coordinates.
        for (int k = 1; k <= 4; ++k)
            if (Non_Defini(Champ_Vue(am.pt, ';', k)))
                return Message{MSG_POINT_INCOMPLET, Boutons_Msg::OK, 0, Icone_Msg::Attention};
    }
    return std::nullopt;
}

}  // namespace solidor
