// Paints a drawing computed by the logic (core/dessin.h) with QPainter,
// into a rectangle of the surface: the drawing window fills the rectangle,
// y pointing up.
#pragma once

#include <QFont>
#include <QIcon>
#include <QRectF>

#include "core/dessin.h"

class QPainter;

namespace solidor {

QColor Couleur_Qt(Couleur c);
// `police`: the font of the drawing's texts; `epaisseur`: pen width in
// device pixels (0: cosmetic, one pixel).
void Peint_Dessin(QPainter& p, const Dessin& d, const QRectF& cible, const QFont& police, double epaisseur = 0);

// The pin of the buttons "Fenêtre toujours visible", upright when the
// window stays on top.
QIcon Icone_Punaise(bool dessus);

// A list of names (the button that renames the isolated system, and the
// input form that asks the name): drawn here rather than looked up in the
// desktop's icon theme.
QIcon Icone_Liste();

// The program's icon, drawn from its picture at the sizes a window shows,
// without the icon and image plugins that loading the file would bring.
QIcon Icone_Programme();

}  // namespace solidor
