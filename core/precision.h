// Display precision codes of the results and their status-bar texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solidor {

// "Résultats : ..." for a precision code, or nothing for an unknown code.
// Codes: "1000", "100", "10", "Entier"/"0", "Dixième"/"1", "Centième"/"2",
// "3", and "12" to "19" for 2 to 9 significant digits.
std::optional<std::string> Texte_Volet_Precision(const std::string& code);

// The number of significant digits (2 to 9) of a significant-digits code,
// or 0 when the code is not one: a text from "12" to "19" in text order,
// the number being its last character ("15" and "125" give 5). The study
// file, the units dialog and the results all read the codes through it.
int Chiffres_Significatifs(std::string_view code);

// Status-bar text of the units: "Unités : N et mm".
std::string Texte_Volet_Unites(const std::string& force, const std::string& longueur);

}  // namespace solidor
