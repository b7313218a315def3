// Not a test: draws the local-frame and direction dialogs with a computed
// vector into PNG files (first argument: the folder), to look at them.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_autre_axe.h"
#include "geometry/fenetres/frm_autre_rep.h"

using namespace solidor;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? argv[1] : QDir::tempPath();
    Reglages_Geometrie g;
    {
        frmautrerep f(nullptr, g, {"A"});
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
        app.processEvents();
        f.grab().save(dossier + "/frmautrerep.png");
    }
    {
        frmautreaxe f(nullptr, g, {"A"}, *Cas_De_L_Entree("mnuponfrot"));
        f.show();
        f.Option1_Click(2);
        f.cadre.champ[THETA]->setText("120");
        f.cadre.champ[PSI]->setText("30");
        f.Command1_Click();
        app.processEvents();
        f.grab().save(dossier + "/frmautreaxe.png");
    }
    {
        Reglages_Geometrie p = g;
        p.type_pb = "Plan";
        p.type_plan = 0;
        frmautreaxe f(nullptr, p, {"A"}, *Cas_De_L_Entree("mnuartconnu"));
        f.show();
        f.Option1_Click(2);
        f.cadre.champ[THETA]->setText("30");
        f.Command1_Click();
        app.processEvents();
        f.grab().save(dossier + "/frmautreaxe_plan.png");
    }
    return 0;
}
