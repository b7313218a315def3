/*
 * Paints a Dessin_Schema computed elsewhere onto a white widget and turns mouse presses into
 * Bouton_Schema values for the sur_clic handler. Montre stores the drawing and schedules a
 * repaint; paintEvent then draws lines, points, arcs and texts in that order, all placed through
 * Pixel.
 */
#include "geometry/fenetres/vue_schema.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace solidor {

namespace {

QColor Couleur(Couleur_Schema c) {
    switch (c) {
        case Couleur_Schema::Gris: return QColor(0xC0, 0xC0, 0xC0);
        case Couleur_Schema::Bleu: return Qt::blue;
        case Couleur_Schema::Rouge: return Qt::red;
        case Couleur_Schema::Vert: return QColor(0, 160, 0);
        default: return Qt::black;
    }
}

}  // namespace

Vue_Schema_Widget::Vue_Schema_Widget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setToolTip("Click gauche : Rz+ ; Click droit : Rz- ; Click milieu : RAZ");
    setCursor(Curseur_Cliquable());
    // No context menu is allowed, so a right click reaches mousePressEvent as a view turn.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Vue_Schema_Widget::Montre(const Dessin_Schema& d) {
    dessin_ = d;
    update();
}

QPointF Vue_Schema_Widget::Pixel(Point_Ecran p) const {
    // Schema coordinates span -1.2 to 1.2 on both axes, with y upward: x 0 maps to width/2, and y
    // 1.2 maps to the top row.
    return {(p.x + 1.2) / 2.4 * width(), (1.2 - p.y) / 2.4 * height()};
}

void Vue_Schema_Widget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    for (const Trait_Schema& t : dessin_.traits) {
        QPen pen(Couleur(t.couleur), t.largeur, t.tirets ? Qt::DashDotDotLine : Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(Pixel(t.a), Pixel(t.b));
    }
    for (const Point_Schema& pt : dessin_.points) {
        p.setPen(QPen(Couleur(pt.couleur), 1.5));
        p.drawPoint(Pixel(pt.p));
    }
    for (const Arc_Schema& a : dessin_.arcs) {
        p.setPen(QPen(Couleur(a.couleur), 1));
        // Arcs are centred on the origin. Qt takes angles in sixteenths of a degree, so an arc
        // from 0 to π/2 radians becomes start 0, span 1440.
        const QPointF h = Pixel({-a.rayon, a.rayon}), b = Pixel({a.rayon, -a.rayon});
        p.drawArc(QRectF(h, b), qRound(a.debut * 180 / 3.14159265358979 * 16),
                  qRound((a.fin - a.debut) * 180 / 3.14159265358979 * 16));
    }
    QFont axes("Arial");
    axes.setPixelSize(11);
    QFont grec = axes;
    grec.setPixelSize(14);
    for (const Texte_Schema& t : dessin_.textes) {
        p.setFont(t.grec ? grec : axes);
        p.setPen(Couleur(t.couleur));
        const QPointF c = Pixel(t.p);
        // The 40×20 text box hangs below and to the right of its point.
        p.drawText(QRectF(c, QSizeF(40, 20)), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t.texte));
    }
}

void Vue_Schema_Widget::mousePressEvent(QMouseEvent* e) {
    // Accepted even without a handler, so the press never reaches the parent.
    e->accept();
    if (!sur_clic) return;
    if (e->button() == Qt::LeftButton) sur_clic(Bouton_Schema::Gauche);
    if (e->button() == Qt::RightButton) sur_clic(Bouton_Schema::Droit);
    if (e->button() == Qt::MiddleButton) sur_clic(Bouton_Schema::Milieu);
}

QCursor Curseur_Cliquable() { return QCursor(Qt::PointingHandCursor); }

}  // namespace solidor
