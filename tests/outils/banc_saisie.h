// A fixture for the tests that enter a study in the main window, through
// the action editor, and solve it: the bench with its help file, the editor
// and the solve plugged in.
#pragma once

#include <gtest/gtest.h>

#include "app/fenetres/branchement_saisie.h"
#include "app/fenetres/branchement_solveur.h"
#include "tests/outils/banc.h"

namespace solidor::test {

class Banc_Saisie : public ::testing::Test {
protected:
    void SetUp() override {
        Branche_Solveur(banc.branchements);
        Branche_Saisie(banc.branchements);
    }

    Banc banc{true};
};

}  // namespace solidor::test
