#include "app/fenetre_principale.h"

#include <QApplication>
#include <QMainWindow>

namespace solidor {

// Shows an empty main window titled "Solidor -" and returns the Qt event loop's exit code.
int Lance_Programme(QApplication& app) {
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Solidor -"));
    fenetre.resize(488, 568);
    fenetre.show();
    return app.exec();
}

}  // namespace solidor
