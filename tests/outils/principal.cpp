// The window tests run with a QApplication on the offscreen platform, with
// configuration and documents folders of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/fenetres/fenetre_principale.h"
#include "core/fenetres/comportements_bureau.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + "/config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (maison.path() + "/xdg").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (maison.path() + "/run").toUtf8());
    QApplication app(argc, argv);
    solidor::Initialise_Ressources();
    solidor::Installe_Comportements_Bureau();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
