// Where a window may stand: on the screens of the desktop, whatever place
// and size a damaged or outdated setting gives it.
#pragma once

#include <vector>

namespace solidor {

// A rectangle of the desktop, in pixels.
struct Rectangle_Ecran {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const Rectangle_Ecran&) const = default;
};

// Brings a window (its frame) back onto the screens: a window wholly on one
// screen stays where it is; otherwise it moves onto the screen it overlaps
// most (the first one when it overlaps none), as little as it can. A window
// larger than that screen is first made as large as the screen, no more.
// No screen: the window is left as it is.
Rectangle_Ecran Ramene_Sur_Ecrans(const Rectangle_Ecran& fenetre, const std::vector<Rectangle_Ecran>& ecrans);

}  // namespace solidor
