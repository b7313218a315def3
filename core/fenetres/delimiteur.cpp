#include "core/fenetres/delimiteur.h"

#include <QPainter>
#include <QPainterPath>

namespace solidor {

namespace {

// A brace in the rectangle r, opening to the right (gauche) or to the left.
void Accolade(QPainter& p, const QRectF& r, bool gauche) {
    const double h = r.height(), w = r.width();
    const double y0 = r.top() + 1, y1 = r.bottom() - 1, ym = r.center().y();
    // x of the brace's spine and of its ends and tip, for an opening brace.
    const double bord = r.left() + w * 0.85, dos = r.left() + w * 0.5, pointe = r.left() + w * 0.12;
    auto X = [&](double x) { return gauche ? x : r.left() + r.right() - x; };
    const double c = std::min(h * 0.12, 6.0);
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
void Lettre_Vecteur(QPainter& p, const QString& lettre, double x, double y_base, const QFont& police) {
    p.setFont(police);
    const QFontMetricsF fm(police);
    p.drawText(QPointF(x, y_base), lettre);
    const double l = fm.horizontalAdvance(lettre);
    const double ya = y_base - fm.ascent() - 2;
    p.drawLine(QPointF(x, ya), QPointF(x + l, ya));
    p.drawLine(QPointF(x + l - 3, ya - 2), QPointF(x + l, ya));
    p.drawLine(QPointF(x + l - 3, ya + 2), QPointF(x + l, ya));
}

}  // namespace

Delimiteur::Delimiteur(Forme forme, QWidget* parent) : QWidget(parent), forme_(forme) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Delimiteur::Change_Forme(Forme forme) {
    forme_ = forme;
    update();
}

void Delimiteur::Marge_Exterieure(double fraction) {
    marge_ = fraction;
    update();
}

void Delimiteur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double accolade = 8;  // the width of a brace
    QFont police = font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.15);
    const double base = r.center().y() + QFontMetricsF(police).ascent() / 2 - 1;
    switch (forme_) {
        // With a blank outer part, a little room on the inner side too, so
        // that the brace touches neither the letters nor the components.
        case Forme::Accolade_Gauche:
            Accolade(p, r.adjusted(r.width() * marge_, 0, -r.width() * marge_ / 3, 0), true);
            break;
        case Forme::Accolade_Droite:
            Accolade(p, r.adjusted(r.width() * marge_ / 3, 0, -r.width() * marge_, 0), false);
            break;
        case Forme::Lettre_R:
            Lettre_Vecteur(p, "R", r.left(), base, police);
            Accolade(p, QRectF(r.right() - accolade, r.top(), accolade, r.height()), true);
            break;
        case Forme::Lettre_M:
            Accolade(p, QRectF(r.left(), r.top(), accolade, r.height()), false);
            // M sits a little high: the point's name is its subscript.
            Lettre_Vecteur(p, "M", r.left() + accolade + 3, r.center().y() - 1, police);
            Accolade(p, QRectF(r.right() - accolade, r.top(), accolade, r.height()), true);
            break;
    }
}

}  // namespace solidor
