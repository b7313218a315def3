/*
 * Finds the screen rectangle that a window frame overlaps most, then shrinks and shifts the frame
 * onto it. A frame that lies wholly inside one screen is returned untouched.
 */
#include "core/ecrans.h"

#include <algorithm>

namespace solidor {

Rectangle_Ecran Ramene_Sur_Ecrans(const Rectangle_Ecran& f, const std::vector<Rectangle_Ecran>& ecrans) {
    if (ecrans.empty()) return f;
    // In long long: a place near the ends of an int must not overflow.
    using L = long long;
    auto recouvrement = [&f](const Rectangle_Ecran& e) {
        const L l = std::min<L>(L{f.gauche} + f.largeur, L{e.gauche} + e.largeur) - std::max<L>(f.gauche, e.gauche);
        const L h = std::min<L>(L{f.haut} + f.hauteur, L{e.haut} + e.hauteur) - std::max<L>(f.haut, e.haut);
        // Intersection area, 0 when the rectangles only touch or are apart.
        return l > 0 && h > 0 ? l * h : L{0};
    };
    const Rectangle_Ecran* choisi = &ecrans.front();
    // Starts below 0 so that the first screen is chosen when no screen overlaps.
    L meilleur = -1;
    for (const Rectangle_Ecran& e : ecrans) {
        const L r = recouvrement(e);
        if (r > 0 && r == L{f.largeur} * f.hauteur) return f;  // wholly on this screen
        if (r > meilleur) {
            meilleur = r;
            choisi = &e;
        }
    }
    auto borne = [](int debut, int taille, int ecran_debut, int ecran_taille) {
        // The far edge first, then the near one.
        const L d = std::min<L>(debut, L{ecran_debut} + ecran_taille - taille);
        return static_cast<int>(std::max<L>(d, ecran_debut));
    };
    Rectangle_Ecran r = f;
    // The size is clamped first so that borne can fit the whole window.
    r.largeur = std::clamp(f.largeur, 0, std::max(choisi->largeur, 0));
    r.hauteur = std::clamp(f.hauteur, 0, std::max(choisi->hauteur, 0));
    r.gauche = borne(f.gauche, r.largeur, choisi->gauche, choisi->largeur);
    r.haut = borne(f.haut, r.hauteur, choisi->haut, choisi->hauteur);
    return r;
}

}  // namespace solidor
