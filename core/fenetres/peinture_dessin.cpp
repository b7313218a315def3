/*
 * Turns the logic's colours and drawings into Qt painting, and paints the program's small icons.
 * Peint_Dessin scales the drawing window onto the target rectangle with separate x and y factors,
 * flipping y, then paints segments, arcs and texts clipped to that rectangle. It restores the
 * painter afterwards, and the icons are painted into transparent pixmaps or loaded from resources.
 */
#include "core/fenetres/peinture_dessin.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace solidor {

QColor Couleur_Qt(Couleur c) { return QColor(c.r, c.g, c.b); }

void Peint_Dessin(QPainter& p, const Dessin& d, const QRectF& cible, const QFont& police, double epaisseur) {
    const double w = d.droite - d.gauche, h = d.haut - d.bas;
    // Written with ! so that a NaN width or height, which fails every comparison, also draws
    // nothing, as do empty or inverted windows.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    const double sx = cible.width() / w, sy = cible.height() / h;
    auto X = [&](double x) { return cible.left() + (x - d.gauche) * sx; };
    // Y is measured down from the top edge: y = d.haut lands on cible.top() and y = d.bas on
    // cible.bottom().
    auto Y = [&](double y) { return cible.top() + (d.haut - y) * sy; };
    p.save();
    p.setClipRect(cible);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Segment& s : d.segments) {
        QPen stylo(Couleur_Qt(s.couleur), epaisseur);
        stylo.setCosmetic(epaisseur == 0);
        if (s.style == Style_Trait::Tiret_Point_Point) stylo.setStyle(Qt::DashDotDotLine);
        p.setPen(stylo);
        p.drawLine(QPointF(X(s.x1), Y(s.y1)), QPointF(X(s.x2), Y(s.y2)));
    }
    p.setBrush(Qt::NoBrush);
    for (const Arc_Cercle& a : d.arcs) {
        QPen stylo(Couleur_Qt(a.couleur), epaisseur);
        stylo.setCosmetic(epaisseur == 0);
        p.setPen(stylo);
        // The circle's box starts at (cx - r, cy + r) because y is flipped; when sx and sy differ
        // the arc comes out elliptical.
        const QRectF r(X(a.cx - a.rayon), Y(a.cy + a.rayon), 2 * a.rayon * sx, 2 * a.rayon * sy);
        QPainterPath chemin;
        // Radians become degrees for QPainterPath; arcMoveTo starts the path on the arc itself, so
        // no line is drawn from the path's origin.
        chemin.arcMoveTo(r, a.debut * 180 / M_PI);
        chemin.arcTo(r, a.debut * 180 / M_PI, a.etendue * 180 / M_PI);
        p.drawPath(chemin);
    }
    p.setFont(police);
    for (const Inscription& t : d.textes) {
        p.setPen(Couleur_Qt(t.couleur));
        // Each text hangs from its top-left corner; the large box and TextDontClip let it run
        // freely.
        p.drawText(QRectF(X(t.x), Y(t.y), 1e4, 1e4), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(t.texte));
    }
    p.restore();
}

QIcon Icone_Punaise(bool dessus) {
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(9, 9);
    if (!dessus) g.rotate(-60);
    g.setPen(QPen(QColor(60, 60, 60), 1.5));
    g.drawLine(0, 1, 0, 8);
    g.setBrush(dessus ? QColor(200, 30, 30) : QColor(120, 120, 120));
    g.drawRect(-4, -7, 8, 4);
    g.drawRect(-2, -3, 4, 4);
    g.drawLine(-6, 1, 6, 1);
    return QIcon(p);
}

QIcon Icone_Liste() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    for (int ligne = 0; ligne < 3; ++ligne) {
        const int y = 2 + 5 * ligne;
        g.fillRect(1, y, 3, 3, QColor(40, 90, 170));
        g.fillRect(6, y + 1, 9, 1, QColor(60, 60, 60));
    }
    return QIcon(p);
}

QIcon Icone_Programme() {
    // Drawn from the SVG icon when the program is built.
    QIcon icone;
    for (const int cote : {16, 32, 48, 64, 128})
        icone.addFile(QStringLiteral(":/solidor/icones/%1.png").arg(cote), QSize(cote, cote));
    return icone;
}

}  // namespace solidor
