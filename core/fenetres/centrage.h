// Where a dialog opens: in the middle of the window it belongs to.
#pragma once

class QWidget;

namespace solidor {

// Moves `fenetre` so that its middle is that of `principale`'s frame;
// nothing when there is no `principale`.
void Centre_Sur(QWidget& fenetre, const QWidget* principale);

}  // namespace solidor
