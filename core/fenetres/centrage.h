// Where a dialog opens: in the middle of the window it belongs to, and
// whole on the screen; where a window opens at a remembered place: on the
// screens.
#pragma once

#include <vector>

#include "core/ecrans.h"

class QWidget;

namespace solidor {

// Moves `fenetre` so that its middle is that of `principale`'s frame;
// nothing when there is no `principale`.
void Centre_Sur(QWidget& fenetre, const QWidget* principale);

// Moves the shown window `fenetre` as little as needed for its whole frame,
// title bar included, to lie on the free area of its screen.
void Garde_Sur_L_Ecran(QWidget& fenetre);

// The screens' available rectangles, in pixels.
std::vector<Rectangle_Ecran> Ecrans_Disponibles();

// Moves `fenetre` so that its top left is at (`gauche`, `haut`) (pixels),
// brought back onto the screens and made no larger than they are.
void Place_Sur_Ecrans(QWidget& fenetre, int gauche, int haut);

}  // namespace solidor
