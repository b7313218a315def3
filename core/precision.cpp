/*
 * Turns a results precision code into its status-bar text and reads significant-digit codes. The
 * fixed codes are matched first, so only other texts fall through to the significant-digits test.
 */
#include "core/precision.h"

namespace solidor {

std::optional<std::string> Texte_Volet_Precision(const std::string& p) {
    const std::string debut = "Résultats : ";
    if (p == "1000") return debut + "Millier";
    if (p == "100") return debut + "Centaine";
    if (p == "10") return debut + "Dizaine";
    if (p == "Entier" || p == "0") return debut + "Entier";
    if (p == "Dixième" || p == "1") return debut + "Dixième";
    if (p == "Centième" || p == "2") return debut + "Centième";
    if (p == "3") return debut + "Millième";
    if (const int d = Chiffres_Significatifs(p)) return debut + std::to_string(d) + " chiffres significatifs";
    return std::nullopt;
}

int Chiffres_Significatifs(std::string_view code) {
    // The range test compares text, not numbers: "18" passes and gives 8, while "12x" passes the
    // range but its last character is not a digit, so it gives 0.
    if (code < "12" || code > "19") return 0;
    const char d = code.back();
    return (d >= '2' && d <= '9') ? d - '0' : 0;
}

std::string Texte_Volet_Unites(const std::string& force, const std::string& longueur) {
    return "Unités : " + force + " et " + longueur;
}

}  // namespace solidor
