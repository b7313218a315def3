// Not a test: draws the local-frame and direction dialogs with a computed
// vector into PNG files (first argument: the folder), to look at them.
// With "ecran" as second argument, each dialog is shown on the screen and
// the whole screen is taken (under a real X server with a window manager,
// the decorations and the placement show).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_autre_axe.h"
#include "geometry/fenetres/frm_autre_rep.h"

using namespace solidor;

namespace {

bool ecran = false;

void Photo(QWidget& f, const QString& fichier) {
    if (!ecran) {
        QApplication::processEvents();
        f.grab().save(fichier);
        return;
    }
    f.raise();
    f.activateWindow();
    QEventLoop attente;
    QTimer::singleShot(900, &attente, &QEventLoop::quit);
    attente.exec();
    f.screen()->grabWindow(0).save(fichier);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? argv[1] : QDir::tempPath();
    ecran = argc > 2 && QString(argv[2]) == "ecran";
    QWidget principale;
    principale.setWindowTitle("Solidor - Sans titre.sdr");
    principale.resize(700, 560);
    principale.move(60, 40);
    if (ecran) principale.show();
    QWidget* p = ecran ? &principale : nullptr;
    Reglages_Geometrie g;
    {
        frmautrerep f(p, g, {"A"});
        f.show();
        f.Option1_Click(2);
        f.normale.champ[THETA]->setText("65");
        f.normale.champ[PSI]->setText("35");
        f.Command1_Click();
        f.Option1bis_Click(1);
        f.axe.champ[VEC_X]->setText("-0,9063");
        f.axe.champ[VEC_Y]->setText("0,4226");
        f.axe.champ[VEC_Z]->setText("0");
        f.Command3_Click();
        Photo(f, dossier + "/frmautrerep.png");
    }
    {
        frmautreaxe f(p, g, {"A"}, *Cas_De_L_Entree("mnuponfrot"));
        f.show();
        f.Option1_Click(2);
        f.cadre.champ[THETA]->setText("120");
        f.cadre.champ[PSI]->setText("30");
        f.Command1_Click();
        Photo(f, dossier + "/frmautreaxe.png");
    }
    {
        Reglages_Geometrie plan = g;
        plan.type_pb = Type_Probleme::Plan;
        plan.type_plan = 0;
        frmautreaxe f(p, plan, {"A"}, *Cas_De_L_Entree("mnuartconnu"));
        f.show();
        f.Option1_Click(2);
        f.cadre.champ[THETA]->setText("30");
        f.Command1_Click();
        Photo(f, dossier + "/frmautreaxe_plan.png");
    }
    return 0;
}
