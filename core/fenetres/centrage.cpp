#include "core/fenetres/centrage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace solidor {

void Centre_Sur(QWidget& fenetre, const QWidget* principale) {
    if (!principale) return;
    const QRect p = principale->frameGeometry();
    fenetre.move(p.left() + (p.width() - fenetre.width()) / 2, p.top() + (p.height() - fenetre.height()) / 2);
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
    if (r.largeur != fenetre.width() || r.hauteur != fenetre.height()) fenetre.resize(r.largeur, r.hauteur);
    fenetre.move(r.gauche, r.haut);
}

}  // namespace solidor
