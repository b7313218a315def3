/*
 * Draws braces and letters with a vector arrow in a widget that only paints and lets mouse events
 * through. The shape held in forme_ decides what paintEvent draws: a lone brace, "R" followed by
 * an opening brace, or "M" between a closing and an opening brace. Change_Forme replaces the shape
 * and asks for a repaint.
 */
#include "entry/accolade.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace solidor {

namespace {

// A brace in `r`, opening to the right (ouvrante) or to the left.
void Trace_Accolade(QPainter& p, const QRectF& r, bool ouvrante) {
    const double h = r.height(), w = r.width();
    const double y0 = r.top() + 1, y1 = r.bottom() - 1, ym = r.center().y();
    // Positions are fractions of the width: the arm ends at 90%, the spine at 50% and the point at
    // 8%. So an opening brace has its point on the left and its arms reaching right.
    const double bord = r.left() + w * 0.9, dos = r.left() + w * 0.5, pointe = r.left() + w * 0.08;
    // A closing brace is the mirror image: left + right - x reflects x about the rectangle's
    // vertical centre line.
    auto X = [&](double x) { return ouvrante ? x : r.left() + r.right() - x; };
    // Length of each bend: a tenth of the height, but at most 7, so tall braces keep tight bends.
    // Height 40 gives 4; height 200 gives 7.
    const double c = std::min(h * 0.1, 7.0);
    QPainterPath chemin;
    chemin.moveTo(X(bord), y0);
    chemin.quadTo(X(dos), y0, X(dos), y0 + c);
    chemin.lineTo(X(dos), ym - c);
    chemin.quadTo(X(dos), ym, X(pointe), ym);
    chemin.quadTo(X(dos), ym, X(dos), ym + c);
    chemin.lineTo(X(dos), y1 - c);
    chemin.quadTo(X(dos), y1, X(bord), y1);
    p.drawPath(chemin);
}

// A letter with the arrow of a vector above it.
void Lettre_Vecteur(QPainter& p, const QString& lettre, double x, double base, const QFont& police) {
    p.setFont(police);
    const QFontMetricsF fm(police);
    p.drawText(QPointF(x, base), lettre);
    const double l = fm.horizontalAdvance(lettre);
    // The arrow lies 4 units above the capital height and spans the letter's advance. Its head is
    // two strokes, 3 back and 2 up or down, meeting at the right end.
    const double ya = base - fm.capHeight() - 4;
    p.drawLine(QPointF(x, ya), QPointF(x + l, ya));
    p.drawLine(QPointF(x + l - 3, ya - 2), QPointF(x + l, ya));
    p.drawLine(QPointF(x + l - 3, ya + 2), QPointF(x + l, ya));
}

}  // namespace

Accolade::Accolade(Forme forme, QWidget* parent) : QWidget(parent), forme_(forme) {
    // Clicks reach whatever lies under the widget.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Accolade::Change_Forme(Forme forme) {
    forme_ = forme;
    update();
}

void Accolade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.3));
    // The half-unit inset keeps the pen's strokes inside the widget's edges.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double largeur = 10;  // one brace
    QFont police = font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.2);
    // This baseline puts the middle of the capitals at the rectangle's vertical centre.
    const double base = r.center().y() + QFontMetricsF(police).capHeight() / 2;
    switch (forme_) {
        case Forme::Ouvrante: Trace_Accolade(p, r, true); break;
        case Forme::Fermante: Trace_Accolade(p, r, false); break;
        case Forme::Lettre_R:
            Lettre_Vecteur(p, "R", r.left() + 1, base, police);
            // The opening brace takes the last 10 units on the right, after the letter at the left
            // edge.
            Trace_Accolade(p, QRectF(r.right() - largeur, r.top(), largeur, r.height()), true);
            break;
        case Forme::Lettre_M:
            // The closing brace takes the first 10 units. The letter starts 3 units after it, and
            // the opening brace takes the last 10 units.
            Trace_Accolade(p, QRectF(r.left(), r.top(), largeur, r.height()), false);
            Lettre_Vecteur(p, "M", r.left() + largeur + 3, base, police);
            Trace_Accolade(p, QRectF(r.right() - largeur, r.top(), largeur, r.height()), true);
            break;
    }
}

}  // namespace solidor
