#include "core/fenetres/centrage.h"

#include <QWidget>

namespace solidor {

void Centre_Sur(QWidget& fenetre, const QWidget* principale) {
    if (!principale) return;
    const QRect p = principale->frameGeometry();
    fenetre.move(p.left() + (p.width() - fenetre.width()) / 2, p.top() + (p.height() - fenetre.height()) / 2);
}

}  // namespace solidor
