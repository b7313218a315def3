// The diagnosis of a study in French words: the lines shown after a refused
// solve (a heading, then one line per finding) and the one line shown after
// a successful solve.
#pragma once

#include <string>
#include <vector>

#include "solver/diagnostic.h"

namespace solidor {

inline constexpr const char* TITRE_DIAGNOSTIC = "Diagnostic du système d'équations :";
// After the heading when the computation failed.
inline const std::string MSG_DIAGNOSTIC_IMPOSSIBLE = "Le diagnostic n'a pas pu être établi (calcul interrompu).";

// The heading, then the counts, hyperstatism, determined and undetermined
// unknowns, determined combinations, mobility and each motion. Values are
// written at the display precision `precision` (Precis_Affichage). Nothing
// when no system could be written; the heading and one line when the
// computation failed.
std::vector<std::string> Lignes_Diagnostic(const Diagnostic& d, const std::string& precision);

// The same lines, each ended by CR LF.
std::string Texte_Diagnostic(const Diagnostic& d, const std::string& precision);

// One line for the end of the results: "Diagnostic : système isostatique
// (h = 0, m = 0)." and its other cases; "" when no system could be
// written; a line saying so when the computation failed.
std::string Bilan_Diagnostic(const Diagnostic& d);

// "l'équation n°1 (résultante sur X)", "l'équation n°6 (moment en A sur
// Z)", "l'équation supplémentaire n°7".
std::string Designation_Equation(int numero, const std::string& Nom_Ptcalcul);

}  // namespace solidor
