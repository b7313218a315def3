/*
 * Computes the captions and names of the calculation-point options and the equations window's
 * height. It also converts a remembered window place to and from the "on top;top;left" text, which
 * Lit_Place_Fenetre reads and Ecrit_Place_Fenetre writes.
 */
#include "solver/regles_fenetres_resolution.h"

#include <algorithm>

#include "core/texte.h"

namespace solidor {

std::string Legende_Option_Point(const Etude& etude, int i) {
    if (i <= 1) return "Point O (0;0;0)";
    return "Point " + Extrait_Champ(etude.Tab_AM[i - 1].pt, ';', 1);
}

std::string Nom_Du_Point(const std::string& legende, int i) {
    if (i < 2) return "O";
    const std::size_t n = legende.size();
    // The name is the caption's last two characters passed through Sans_Espaces, e.g. "Point B"
    // gives " B" and then the name.
    return Sans_Espaces(n >= 2 ? legende.substr(n - 2) : legende);
}

int Hauteur_Fenetre_Equations(int s) {
    if (s < 1) return 2840;
    if (s == 1) return 3410;
    // Each shown equation adds 255 twips on the base of 3155: s = 1 gives 3410 and s = 2 gives
    // 3665.
    return s * 255 + 3155;
}

Place_Fenetre Lit_Place_Fenetre(const std::string& v) {
    Place_Fenetre p;
    p.dessus = Valeur_Entiere(Extrait_Champ(v, ';', 1)) == 1;
    // The top and left values are clamped to ±100000 before narrowing to int.
    p.haut = static_cast<int>(std::clamp<long>(Valeur_Entiere(Extrait_Champ(v, ';', 2)), -100000, 100000));
    p.gauche = static_cast<int>(std::clamp<long>(Valeur_Entiere(Extrait_Champ(v, ';', 3)), -100000, 100000));
    return p;
}

std::string Ecrit_Place_Fenetre(const Place_Fenetre& p) {
    return std::string(p.dessus ? "1" : "0") + ";" + std::to_string(p.haut) + ";" + std::to_string(p.gauche);
}

}  // namespace solidor
