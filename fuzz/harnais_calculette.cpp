// The calculator from any text: the keys of its entry, "=" (evaluate and
// stay), Enter (evaluate, then a number is written back), in degrees or in
// radians, and the evaluator's own pieces (Valeur, Transf, Val_Texte).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cp1252.h"
#include "entry/calculette.h"
#include "entry/evaluateur.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace solidor;
    if (taille == 0) return 0;
    const bool degres = (donnees[0] & 1) != 0;
    const std::string brut(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    // As typed: each key through the entry's filter.
    std::string entree;
    for (char c : Cp1252_Vers_Utf8(brut)) {
        const Touche_Calculette t = Filtre_Touche_Calc(static_cast<unsigned char>(c));
        if (t.effet == Effet_Calc::Acceptee && t.caractere < 0x80) entree += static_cast<char>(t.caractere);
        if (t.effet == Effet_Calc::Egal || t.effet == Effet_Calc::Entree) {
            entree = Evalue_Entree(entree, degres);
            (void)Curseur_En_Fin(entree);
            if (t.effet == Effet_Calc::Entree && Est_Nombre(entree)) entree.clear();
        }
    }
    (void)Evalue_Entree(entree, degres);
    // The evaluator's pieces on the raw text (letters and all).
    (void)Valeur(brut, degres);
    (void)Transf(brut);
    (void)Texte_Valeur(Val_Texte(brut));
    return 0;
}
