/*
 * Key filter and syntax check for the numeric entry fields of the geometry dialogs.
 */
#include "geometry/regles_champs.h"

#include <algorithm>

#include "core/texte.h"

namespace solidor {

Touche_Champ Filtre_Touche_Champ(const std::string& texte, char32_t c) {
    if (c == 27) return {Effet_Champ::Texte_Avant, 0};
    if (c == 0 || c == 8 || c == U',' || (c >= U'0' && c <= U'9')) return {Effet_Champ::Acceptee, c};
    if (c == U'.') return {Effet_Champ::Acceptee, U','};
    if (c == U'*' || c == U'+' || c == U'/' || c == U'-') {
        // Operators open the calculator only when the field already reads as a number; otherwise
        // only "-" passes, as a sign.
        if (!Sans_Espaces(texte).empty() && Lire_Nombre(texte)) return {Effet_Champ::Calculette, c};
        if (c == U'-') return {Effet_Champ::Acceptee, c};
    }
    return {};
}

bool Syntaxe_Champ(const std::string& t) {
    // "-" is allowed only first: "-0,5" passes, "0,-5" fails.
    return std::count(t.begin(), t.end(), ',') < 2 && t.find('-', 1) == std::string::npos;
}

}  // namespace solidor
