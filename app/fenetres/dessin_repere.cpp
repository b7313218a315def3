/*
 * Draws a frame of reference for one of four cases and emits clique on a left click while the
 * widget is enabled. The case is fixed at construction and chooses the axis names and the layout.
 * Every point is placed as a fraction of the widget's current width and height, so the picture
 * scales with it.
 */
#include "app/fenetres/dessin_repere.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace solidor {

namespace {

void Fleche(QPainter& p, QPointF de, QPointF a, const QString& nom, QPointF decalage_nom) {
    p.drawLine(de, a);
    // The arrowhead has two back points 8 pixels from the tip, at ±0.4 radians either side of the
    // shaft's direction (taken from atan2). It is closed and filled in the pen's colour, and the
    // name is drawn at the tip plus decalage_nom.
    const double angle = std::atan2(a.y() - de.y(), a.x() - de.x());
    const double l = 8, ouverture = 0.4;
    QPainterPath pointe;
    pointe.moveTo(a);
    pointe.lineTo(a.x() - l * std::cos(angle - ouverture), a.y() - l * std::sin(angle - ouverture));
    pointe.lineTo(a.x() - l * std::cos(angle + ouverture), a.y() - l * std::sin(angle + ouverture));
    pointe.closeSubpath();
    p.fillPath(pointe, p.pen().color());
    p.drawText(a + decalage_nom, nom);
}

// The third axis, pointing at the reader: a circle with a dot.
void Vers_Lecteur(QPainter& p, QPointF o, const QString& nom) {
    p.drawEllipse(o, 6, 6);
    // The brush fills only the inner dot. It is reset afterwards so that later shapes stay hollow.
    p.setBrush(p.pen().color());
    p.drawEllipse(o, 1.6, 1.6);
    p.setBrush(Qt::NoBrush);
    p.drawText(o + QPointF(-20, -6), nom);
}

}  // namespace

Dessin_Repere::Dessin_Repere(int cas, QWidget* parent) : QWidget(parent), cas_(cas) {
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(sizeHint());
}

void Dessin_Repere::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark blue while enabled; when disabled, the palette's disabled text colour.
    const QColor encre = isEnabled() ? QColor(0, 0, 128) : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(encre, 1.6));
    QFont f = font();
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    const double w = width(), h = height();
    // In cases 0 to 2, row cas_ of the table gives the names for right, up and towards the reader.
    // For example, cas_ 1 draws Y to the right, Z up and X towards the reader. Any cas_ of 3 or
    // more takes the perspective branch.
    if (cas_ < 3) {
        static const char* const axes[3][3] = {{"X", "Y", "Z"}, {"Y", "Z", "X"}, {"Z", "X", "Y"}};
        const QPointF o(w * 0.3, h * 0.72);
        Fleche(p, o, QPointF(w * 0.9, o.y()), axes[cas_][0], QPointF(-8, 16));
        Fleche(p, o, QPointF(o.x(), h * 0.1), axes[cas_][1], QPointF(6, 8));
        Vers_Lecteur(p, o, axes[cas_][2]);
        p.drawText(o + QPointF(4, 16), "O");
    } else {
        // Perspective: the origin sits at 42% across and 60% down, Y runs right and slightly down,
        // Z runs up and X runs down to the left.
        const QPointF o(w * 0.42, h * 0.6);
        Fleche(p, o, QPointF(w * 0.92, o.y() + h * 0.08), "Y", QPointF(-10, 16));
        Fleche(p, o, QPointF(o.x(), h * 0.08), "Z", QPointF(6, 8));
        Fleche(p, o, QPointF(w * 0.1, h * 0.92), "X", QPointF(8, 0));
        p.drawText(o + QPointF(4, 16), "O");
    }
}

void Dessin_Repere::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && isEnabled()) emit clique();
}

}  // namespace solidor
