/*
 * Renders a joint's image from its SVG resource onto a white square pixmap and writes the given
 * letters over it.
 */
#include "entry/fenetres/dessin_liaison.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE has to be called outside any namespace, hence this helper at file scope.
static void Charge_Ressources_Liaisons() { Q_INIT_RESOURCE(liaisons); }

namespace solidor {

const std::vector<int>& Numeros_Images_Liaisons() {
    // Built once: 101 to 111, 201 to 212, 232 and 301 to 310, 34 numbers in all.
    static const std::vector<int> numeros = [] {
        std::vector<int> v;
        for (int n = 101; n <= 111; ++n) v.push_back(n);
        for (int n = 201; n <= 212; ++n) v.push_back(n);
        v.push_back(232);
        for (int n = 301; n <= 310; ++n) v.push_back(n);
        return v;
    }();
    return numeros;
}

QPixmap Dessine_Liaison(int numero, const std::vector<Lettre_Image>& lettres) {
    // The static's initialiser runs once, so the resources are registered before the first image
    // is rendered.
    static const bool chargees = (Charge_Ressources_Liaisons(), true);
    (void)chargees;
    QSvgRenderer rendu(QString(":/liaisons/%1.svg").arg(numero));
    // A number with no valid resource gives a null pixmap.
    if (!rendu.isValid()) return {};
    QPixmap image(COTE_IMAGE_LIAISON, COTE_IMAGE_LIAISON);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The drawing is scaled to fill the whole square.
    rendu.render(&p, QRectF(0, 0, COTE_IMAGE_LIAISON, COTE_IMAGE_LIAISON));
    QFont police(QStringLiteral("Arial"));
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(9);
    p.setFont(police);
    p.setPen(Qt::black);
    for (const Lettre_Image& l : lettres)
        p.drawText(QRect(l.x, l.y, COTE_IMAGE_LIAISON, 20), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(l.lettre));
    return image;
}

}  // namespace solidor
