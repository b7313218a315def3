// The calculator, as the geometry dialogs open it from their entry fields.
// The calculator window belongs to the action entry; whoever opens a
// geometry dialog hands it the calculator (the program does so in
// app/fenetres/branchement_geometrie.cpp). In a dialog given none, an
// operator typed after a number does nothing.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace solidor {

// Opens the calculator on `cible`, its entry holding `depart` with the caret
// at the end, its top-left corner at `coin` (global coordinates), modally
// over `dialogue`. Returns true when a result was written into `cible`.
using Ouvre_Calculette_Geometrie = std::function<bool(QLineEdit* cible, const QString& depart, QWidget* dialogue,
                                                      const QPoint& coin)>;

// The calculator's size, to place it from its bottom edge: 2955 by 660 twips.
QSize Taille_Calculette();

}  // namespace solidor
