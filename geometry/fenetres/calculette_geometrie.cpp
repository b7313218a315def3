#include "geometry/fenetres/calculette_geometrie.h"

#include <QSize>

#include "core/twips.h"

namespace solidor {

Ouvre_Calculette_Geometrie& Calculette_Geometrie() {
    static Ouvre_Calculette_Geometrie crochet;
    return crochet;
}

QSize Taille_Calculette() { return {Px(2955), Px(660)}; }

}  // namespace solidor
