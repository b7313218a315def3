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
    if (p.size() == 2 && p[0] == '1' && p[1] >= '2' && p[1] <= '9')
        return debut + p.back() + " chiffres significatifs";
    return std::nullopt;
}

std::string Texte_Volet_Unites(const std::string& force, const std::string& longueur) {
    return "Unités : " + force + " et " + longueur;
}

}  // namespace solidor
