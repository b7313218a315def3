/*
 * Converts one action between the editor's boxes and its stored record. Empty values are stored as
 * a NUL marker: Texte_Boite shows a stored value, Valeur_Champ writes one, and Champ_Manquant
 * tests whether it is missing. Encode_Info builds `info` from the two indices, the description and
 * the gear parameters, and Lit_Indices, Description_Lue and Text_Cde_Lu take it apart again.
 * Suffixe_Inconnue rewrites an unknown's name in both the shown and the exact value so they keep
 * the same point suffix.
 */
#include "entry/encodage_am.h"

#include "core/etude.h"
#include "core/texte.h"

namespace solidor {

std::string Texte_Boite(std::string_view valeur) {
    // When there is no NUL, find returns npos and substr(0, npos) keeps the whole value.
    return std::string(valeur.substr(0, valeur.find('\0')));
}

std::string Valeur_Champ(std::string_view valeur) {
    // A blank entry is stored as NUL_SAISIE, so the field is never empty between its separators.
    return Sans_Espaces(valeur).empty() ? NUL_SAISIE : std::string(valeur);
}

bool Champ_Manquant(std::string_view champ) {
    const std::string t = Sans_Espaces(champ);
    // A field counts as missing when it is empty after trimming or when its first character is the
    // NUL marker.
    return t.empty() || t[0] == '\0';
}

std::string Encode_Info(int ind_type, int ind_menu, const std::string& description, const std::string& text_cde,
                        const std::string& ancienne) {
    // An Ind_Type outside 0 to 4 leaves the record's `info` unchanged.
    if (ind_type < 0 || ind_type > 4) return ancienne;
    // Example: (1, 3, "D", …) gives "1|3;D;", and (4, 2, "R", "m=2") gives "4|2;R;m=2". For
    // Ind_Type 0 to 3, `text_cde` is dropped.
    std::string r = std::to_string(ind_type) + "|" + std::to_string(ind_menu) + ";" + description + ";";
    if (ind_type == 4) r += text_cde;
    return r;
}

Indices_Info Lit_Indices(const std::string& info) {
    const std::string f = Extrait_Champ(info, ';', 1);
    // Field 1 of `info` split at ";" holds Ind_Type and Ind_Menu, which are then split at "|".
    return {static_cast<int>(Valeur_Entiere(Extrait_Champ(f, '|', 1))),
            static_cast<int>(Valeur_Entiere(Extrait_Champ(f, '|', 2)))};
}

std::string Description_Lue(const std::string& info, int ind_type, const std::string& ancienne) {
    const std::size_t premier = info.find(';');
    // `d` is everything after the first ";", meaning the description and what follows it. It is
    // empty when `info` has no ";".
    const std::string d = premier == std::string::npos ? std::string() : info.substr(premier + 1);
    switch (ind_type) {
        case 0:
        case 3:
        case 4: return Extrait_Champ(info, ';', 2);
        case 1: {
            const std::size_t p = d.find(')');
            // Example: "1|2;(a;b);" gives d = "(a;b);", so the ")" sits at 4 and the result is
            // "(a;b)". Without ")", field 2 is taken as for the other types.
            return p == std::string::npos ? Extrait_Champ(info, ';', 2) : d.substr(0, p + 1);
        }
        case 2: {
            const std::size_t p1 = d.find(')');
            // The second ")" is only looked for after the first, and a missing first one stays
            // npos.
            const std::size_t p2 = p1 == std::string::npos ? p1 : d.find(')', p1 + 1);
            if (p2 != std::string::npos) return d.substr(0, p2 + 1);
            // Short of its two parentheses, it is read as a direction's.
            return p1 == std::string::npos ? Extrait_Champ(info, ';', 2) : d.substr(0, p1 + 1);
        }
        // An unknown Ind_Type keeps the caller's previous description.
        default: return ancienne;
    }
}

std::string Text_Cde_Lu(const std::string& info) {
    // After the ";" that ends the description (the second of the text,
    // also when the description is empty).
    const std::size_t premier = info.find(';');
    // Example: "4|8;R;m=2" has its first ";" at 3 and its second at 5, which gives "m=2". With
    // fewer than two ";" the parameters are "".
    const std::size_t second = premier == std::string::npos ? premier : info.find(';', premier + 1);
    return second == std::string::npos ? std::string() : info.substr(second + 1);
}

void Suffixe_Inconnue(std::string& boite, std::string& exacte, const std::string& point) {
    // Letters are tried in the order of LETTRES_INCONNUES, and only the first one present in the
    // box is acted on.
    for (char lettre : LETTRES_INCONNUES) {
        const std::size_t p = boite.find(lettre);
        if (p == std::string::npos) continue;
        // Example: with boite "XA" and point "B", "A" differs from "B", so boite becomes "XB".
        // When the suffix already equals `point`, nothing changes.
        if (boite.substr(p + 1) != point) {
            boite = boite.substr(0, p + 1) + point;
            const std::size_t q = exacte.find(lettre);
            // When the exact value lacks that letter, it takes the box's new text whole.
            exacte = q == std::string::npos ? boite : exacte.substr(0, q + 1) + point;
        }
        // Return after the first letter found, whether or not anything was rewritten.
        return;
    }
}

}  // namespace solidor
