// The calculator's evaluator: an arithmetic expression rewritten in place,
// piece by piece, each evaluated piece replaced by the text of its value.
// Numbers inside are written with "." as decimal separator.
//
// Its order of operations is its own: functions first, then parenthesised
// groups, then every "*", then every "/", then every "+", and "^" last
// ("8/2*2" gives 2, "2+3^2" gives 25). A subtraction is the addition of a
// negative operand.
#pragma once

#include <string>
#include <string_view>

namespace solidor {

// Failure texts: a failure is never raised, it is the result.
inline const std::string MSG_CALC_PARENTHESES = "Erreur de parenthéses !";
inline const std::string MSG_CALC_INDEFINIE = "Valeur indéfinie !";
inline const std::string MSG_CALC_ERREUR = "Erreur";
inline const std::string MSG_CALC_DIVISION = "Division par zéro !";
inline const std::string MSG_CALC_CAPACITE = "Hors capacité !";
// "Erreur " + code + ". " + description, for the other failures.
inline const std::string MSG_CALC_DEPASSEMENT = "Erreur 6. Dépassement de capacité";
inline const std::string MSG_CALC_ARGUMENT = "Erreur 5. Argument ou appel de procédure incorrect";

// Value of `expression` ("." as separator, functions SIN, COS, TAN, ATN and
// PI in any case), angles in degrees or radians; or one failure text.
// The first failure met anywhere, even inside a group or a function's
// argument, is the result of the whole expression.
std::string Valeur(std::string_view expression, bool degres = true);

// True when `texte` is one of the failure texts above.
bool Est_Echec_Calcul(std::string_view texte);

// A value written as text: "." separator, at most 15 significant digits,
// a space in place of the sign when not negative, no zero before the
// separator (" .5", "-.5"), and the exponent form ("1E+20", "-1.5E-05")
// for magnitudes of 1E+15 and more or below 1E-04.
std::string Texte_Valeur(double valeur);

// Exponent form to plain decimal ("1.5E+20" -> "15" and nineteen zeros,
// "-1.5E-05" -> "-0.000015"); "Hors capacité !" when the exponent text has
// four characters or more, or no sign.
std::string Transf(std::string_view texte);

// A number read as the evaluator reads its operands: spaces ignored
// anywhere, an optional sign, digits, "." and digits, an optional exponent;
// reading stops at the first other character; 0 when nothing is read.
double Val_Texte(std::string_view texte);

}  // namespace solidor
