// Numbers as the solver writes them: in equations and traces (Texte_Nombre)
// and in the results at the study's display precision (FormatRsts). Both
// use "," as the decimal separator whatever the process locale.
#pragma once

#include <optional>
#include <string>

#include "core/nombre.h"

namespace solidor {

// The shortest text that gives the value back to 15 significant digits:
// "0,5", "-2", "100", and an exponent form for magnitudes below 1E-04 or
// from 1E+15 on ("1E-05", "1,5E+20"). Zero (and -0) is "0". A value that is
// not finite has no text of its own and is written "0"; the solver never
// passes one.
std::string Texte_Nombre(double x);

// The value that the text of Texte_Nombre reads back as (0 for a value
// beyond the doubles, as for one that is not finite).
double Valeur_Ecrite(double x);

// The value rounded to 15 significant digits, as an exact decimal.
Decimal Decimal_15(double x);

// x written at the display precision `code` (Precis_Affichage):
//   "1000", "100", "10": nearest multiple, halves to the even multiple;
//   "0"/"Entier": no decimal; "1"/"Dixième", "2"/"Centième", "3": one to
//   three decimals, trailing zeros dropped; "12" to "19": 2 to 9
//   significant digits in exponent form (1,25E+1); any other code: "".
// Rounding other than to tens/hundreds/thousands takes halves away from
// zero, on the value's 15-significant-digit decimal.
std::string FormatRsts(double x, const std::string& code);

// The value that the text of FormatRsts reads back as, without writing
// it: nothing for an empty text or a value beyond the doubles.
std::optional<double> Valeur_Affichee(double x, const std::string& code);

// FormatRsts and Valeur_Affichee of one value, found at once.
struct Nombre_Affiche {
    std::string texte;
    std::optional<double> valeur;
};
Nombre_Affiche Affiche_Nombre(double x, const std::string& code);

// The pattern "###0.00" (angles of the results): two decimals, halves away
// from zero.
std::string Format_Deux_Decimales(double x);

}  // namespace solidor
