// Where a dialog opens: in the middle of the window it belongs to, and
// whole on the screen.
#pragma once

class QWidget;

namespace solidor {

// Moves `fenetre` so that its middle is that of `principale`'s frame;
// nothing when there is no `principale`.
void Centre_Sur(QWidget& fenetre, const QWidget* principale);

// Moves the shown window `fenetre` as little as needed for its whole frame,
// title bar included, to lie on the free area of its screen.
void Garde_Sur_L_Ecran(QWidget& fenetre);

}  // namespace solidor
