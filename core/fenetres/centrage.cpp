/*
 * Positions Qt windows: centres a dialog on its owner, keeps a shown window on its screen's free
 * area, and places a window at a remembered position through Ramene_Sur_Ecrans, using the
 * rectangles that Ecrans_Disponibles reads.
 */
#include "core/fenetres/centrage.h"

#include <QGuiApplication>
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
    // QRect's right and bottom are inclusive, hence the +1 in the far bound. The near bound wins
    // when the frame is larger than the area.
    const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
    const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
    // A window's position is that of its frame.
    if (x != cadre.left() || y != cadre.top()) fenetre.move(x, y + barre);
}

std::vector<Rectangle_Ecran> Ecrans_Disponibles() {
    std::vector<Rectangle_Ecran> ecrans;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->availableGeometry();
        ecrans.push_back({g.left(), g.top(), g.width(), g.height()});
    }
    return ecrans;
}

void Place_Sur_Ecrans(QWidget& fenetre, int gauche, int haut) {
    const Rectangle_Ecran r = Ramene_Sur_Ecrans({gauche, haut, fenetre.width(), fenetre.height()}, Ecrans_Disponibles());
    // Resized only when Ramene_Sur_Ecrans shrank the window.
    if (r.largeur != fenetre.width() || r.hauteur != fenetre.height()) fenetre.resize(r.largeur, r.hauteur);
    fenetre.move(r.gauche, r.haut);
}

}  // namespace solidor
