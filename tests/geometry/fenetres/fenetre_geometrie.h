// What the window tests of the geometry dialogs share: a stand-in for the
// main window and the scripted dialogs. The dialogs opened here are given
// no calculator unless a test gives them one.
#pragma once

#include <QPushButton>

#include "tests/outils/fenetre_seule.h"

namespace solidor::test {

class Fenetre_Geometrie : public Fenetre_Seule {};

}  // namespace solidor::test
