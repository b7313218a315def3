#include "core/fenetres/centrage.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace solidor {

void Centre_Sur(QWidget& fenetre, const QWidget* principale) {
    if (!principale) return;
    const QRect p = principale->frameGeometry();
    fenetre.move(p.left() + (p.width() - fenetre.width()) / 2, p.top() + (p.height() - fenetre.height()) / 2);
}

void Garde_Sur_L_Ecran(QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    QRect cadre = fenetre.frameGeometry();
    // Not framed yet by the window manager: its title bar will come above.
    const int barre = cadre == fenetre.geometry() ? fenetre.style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    cadre.setTop(cadre.top() - barre);
    const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
    const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
    // A window's position is that of its frame.
    if (x != cadre.left() || y != cadre.top()) fenetre.move(x, y + barre);
}

}  // namespace solidor
