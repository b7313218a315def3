// Studies built in memory for the solver's tests.
#pragma once

#include <string>
#include <vector>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "core/texte.h"

namespace solidor::test {

// One action as the text fields of its record: each field except `sol` is copied unchanged, so it
// must already end in ";" (three components for the resultant and moment).
struct Action {
    std::string sol;         // solid's name
    std::string pt;          // "A;0;0;0;"
    std::string resultante;  // "XA;YA;0;"
    std::string moment = "0;0;0;";
    std::string info = "0|0;;";
};

// type "Plan" (plan 0, 1, 2) or "Spatial".
inline Etude Cree_Etude(const std::string& type, int plan, const std::vector<Action>& actions,
                        const std::vector<std::string>& eqsup = {}, int toutes = 0,
                        const std::string& precision = "2", const std::string& systeme = "S",
                        const std::string& unites = "N;mm") {
    Etude e;
    // Each parameter field gets a closing ";" added. The default units "N;mm" become "N;mm;", and
    // fields 1 and 2 of that text give the force and length units below.
    e.Param.unite.Affecte(unites + ";");
    e.Param.precision.Affecte(precision + ";");
    e.Param.sys_isol.Affecte(systeme + ";");
    e.Param.nb_AM.Affecte(std::to_string(actions.size()) + ";");
    e.Type_Pb = *Type_Pb_Du_Texte(type);
    // Only a "Plan" study keeps `plan`; any other type is stored with plane value 3.
    e.Type_Plan = static_cast<Plan_Probleme>(type == "Plan" ? plan : 3);
    e.Param.type.Affecte(Champ_Type(e.Type_Pb, e.Type_Plan));
    e.Nbre_AM = static_cast<std::int16_t>(actions.size());
    e.Unit_Force = Extrait_Champ(unites + ";", ';', 1);
    e.Unit_Longueur = Extrait_Champ(unites + ";", ';', 2);
    e.Precis_Affichage = precision;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Records are filled from index 1: the first action goes to Tab_AM[1].
        AM_Rec& am = e.Tab_AM[i + 1];
        am.sol.Affecte(actions[i].sol + ";");
        am.pt = actions[i].pt;
        am.resultante = actions[i].resultante;
        am.moment = actions[i].moment;
        am.info = actions[i].info;
    }
    e.Tab_EqSup = eqsup;
    e.Nb_EqSup = static_cast<std::int16_t>(eqsup.size());
    e.Toutes_EqSup = static_cast<std::int16_t>(toutes);
    return e;
}

// Lines of a CR LF text (the last line end closes the last line).
inline std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::size_t debut = 0;
    // "a\r\nb\r\n" gives {"a","b"}: after the last CR LF `debut` reaches the size, so no empty
    // line is added. "a\r\nb" also gives {"a","b"}, and an empty text gives no lines. A lone "\n"
    // stays inside its line.
    while (debut < texte.size()) {
        const std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos) {
            l.push_back(texte.substr(debut));
            break;
        }
        l.push_back(texte.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return l;
}

}  // namespace solidor::test
