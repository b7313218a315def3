// A fixture for the tests of one window without the program's main window:
// a stand-in for it, the scripted dialogs, modal windows shown as they are.
#pragma once

#include <QWidget>
#include <gtest/gtest.h>

#include "core/fenetres/modal.h"
#include "tests/outils/gestes.h"
#include "tests/outils/interlocuteur_scripte.h"

namespace solidor::test {

class Fenetre_Seule : public ::testing::Test {
protected:
    void SetUp() override {
        principale_.setWindowTitle("Solidor -");
        principale_.resize(490, 570);
        principale_.move(40, 40);
        principale_.show();
        Installe_Montre_Modal(nullptr);
    }
    void TearDown() override { Installe_Montre_Modal(nullptr); }

    // Shows `w` in front, as the program's modal windows are.
    static void Montre(QWidget& w) { ASSERT_TRUE(Devant(w)); }

    Interlocuteur_Scripte scripte_;
    QWidget principale_;
};

}  // namespace solidor::test
