// The picture of a frame of reference in the start-up dialog: the plane
// (X,Y), (Y,Z) or (Z,X) seen face on, or the three axes in perspective.
#pragma once

#include <QWidget>

namespace solidor {

class Dessin_Repere : public QWidget {
    Q_OBJECT
public:
    // cas: 0 (X,Y), 1 (Y,Z), 2 (Z,X), 3 spatial.
    explicit Dessin_Repere(int cas, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {110, 100}; }

signals:
    void clique();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    int cas_;
};

}  // namespace solidor
