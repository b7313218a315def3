// The status bar of a window: panes whose right edges are given in pixels
// (-1: up to the right border). A text starting with a tab is centred in
// its pane, with two tabs it is aligned right.
#pragma once

#include <QStatusBar>
#include <QVector>

class QLabel;

namespace solidor {

class Barre_Etat : public QStatusBar {
    Q_OBJECT
public:
    explicit Barre_Etat(QWidget* parent = nullptr);

    // Panes whose right edges are at `bords` (pixels, -1 = the window's right edge).
    void SetParts(const QVector<int>& bords);
    void SetText(int volet, const QString& texte);
    void SetToolTip(int volet, const QString& texte);
    // The text as it was given (tabs included), "" for a missing pane.
    QString Texte(int volet) const;
    int Nombre_Volets() const { return static_cast<int>(volets_.size()); }

private:
    QVector<QLabel*> volets_;
    QVector<QString> textes_;
};

}  // namespace solidor
