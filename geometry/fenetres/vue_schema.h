// The schema of the geometry dialogs: a white square that draws what
// Trace_Schema computed (geometry/schema.h), and passes its mouse buttons
// on to turn the view.
#pragma once

#include <QWidget>
#include <functional>

#include "geometry/schema.h"

namespace solidor {

class Vue_Schema_Widget : public QWidget {
    Q_OBJECT
public:
    explicit Vue_Schema_Widget(QWidget* parent = nullptr);

    void Montre(const Dessin_Schema& d);
    const Dessin_Schema& Dessin() const { return dessin_; }
    // A mouse button pressed on the schema.
    std::function<void(Bouton_Schema)> sur_clic;
    // The schema's point under the pixel `p` and back.
    QPointF Pixel(Point_Ecran p) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Dessin_Schema dessin_;
};

// The pointer of the clickable places of the geometry dialogs.
QCursor Curseur_Cliquable();

}  // namespace solidor
