// The window tests of the action entry run under one QApplication,
// headless by default.
#include <QApplication>
#include <gtest/gtest.h>

#include "core/fenetres/comportements_bureau.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    solidor::Installe_Comportements_Bureau();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
