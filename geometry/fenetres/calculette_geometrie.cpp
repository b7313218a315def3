/*
 * Converts the calculator's fixed size from twips to pixels.
 */
#include "geometry/fenetres/calculette_geometrie.h"

#include <QSize>

#include "core/twips.h"

namespace solidor {

QSize Taille_Calculette() { return {Px(2955), Px(660)}; }

}  // namespace solidor
