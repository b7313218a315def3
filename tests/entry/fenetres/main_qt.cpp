// The window tests of the action entry run under one QApplication,
// headless by default.
#include <QApplication>
#include <gtest/gtest.h>

#include "core/fenetres/comportements_bureau.h"
#include "core/fenetres/demande_aide.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    solidor::Installe_Comportements_Bureau();
    solidor::Installe_F1_Partout();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
