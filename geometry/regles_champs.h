// The entry fields of the direction and local-frame dialogs: the keys they
// accept, when the calculator opens, and the check made when the focus
// leaves one of them.
#pragma once

#include <string>

namespace solidor {

enum class Effet_Champ {
    Ignoree,     // the key is dropped
    Acceptee,    // `caractere` goes into the field ("." arrives as ",")
    Texte_Avant, // Escape: the field gets back what it held before it was entered
    Calculette,  // the calculator opens on the field's text followed by `caractere`
};

struct Touche_Champ {
    Effet_Champ effet = Effet_Champ::Ignoree;
    char32_t caractere = 0;
    bool operator==(const Touche_Champ&) const = default;
};

// What the character `c` typed into a field holding `texte` does.
Touche_Champ Filtre_Touche_Champ(const std::string& texte, char32_t c);

// False when the text holds "," twice or a "-" after its first character
// ("Erreur de syntaxe" on leaving the field).
bool Syntaxe_Champ(const std::string& texte);

inline const std::string MSG_SYNTAXE_CHAMP = "Erreur de syntaxe";

}  // namespace solidor
