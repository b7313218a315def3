// What the window tests of the geometry dialogs share: a stand-in for the
// main window, the scripted dialogs, and no geometry calculator.
#pragma once

#include <QPushButton>

#include "geometry/fenetres/calculette_geometrie.h"
#include "tests/outils/fenetre_seule.h"

namespace solidor::test {

class Fenetre_Geometrie : public Fenetre_Seule {
protected:
    void Remet_A_Zero() override { Calculette_Geometrie() = nullptr; }
};

}  // namespace solidor::test
