// The calculator's window rules, apart from its controls: the keys of its
// entry, the evaluation of the entry (shown with "," as separator), where
// the caret goes afterwards.
#pragma once

#include <string>
#include <string_view>

namespace solidor {

enum class Effet_Calc {
    Refusee,   // the key is dropped
    Acceptee,  // `caractere` is inserted (a "." arrives as ",")
    Egal,      // evaluate and stay
    Entree,    // evaluate; write back and close when the result is a number
    Echap,     // close without writing anything
};

struct Touche_Calculette {
    Effet_Calc effet = Effet_Calc::Refusee;
    char32_t caractere = 0;
};

// What a key typed into the calculator's entry does. Letters never enter
// the expression: the function buttons bring them.
Touche_Calculette Filtre_Touche_Calc(char32_t touche);

// The entry evaluated: "," becomes "." for the evaluator and back in a
// numeric result; a failure text is returned as it is. The blank that the
// evaluator keeps in front of a positive function value is not shown.
std::string Evalue_Entree(std::string_view texte, bool degres);

// True when `texte` reads as a number with "," as decimal separator.
bool Est_Nombre(std::string_view texte);

// After an evaluation the caret goes to the end of a text shorter than 19
// characters, to its start otherwise.
bool Curseur_En_Fin(std::string_view texte);

}  // namespace solidor
