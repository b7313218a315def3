// Not a test: draws the special-action window with a component being
// defined into a PNG file (first argument: the folder), to look at it.
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "core/etude.h"
#include "entry/editeur_am.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_particuliere.h"

using namespace solidor;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? argv[1] : QDir::tempPath();
    Etude e;
    e.Reset_Actions();
    e.Nbre_AM = 1;
    e.Type_Pb = Type_Probleme::Spatial;
    e.Type_Plan = Plan_Probleme::Spatial;
    e.Param.sys_isol.Affecte("S;");
    e.Tab_AM[1].sol.Affecte("S1;");
    e.Tab_AM[1].pt = "A;0;0;0;";
    e.Tab_AM[1].resultante = ";;;";
    e.Tab_AM[1].moment = ";;;";
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    frmparticuliere f(ed, nullptr, 1e-6);
    f.show();
    f.Option1_Click(0);
    f.btcsuiv_Click();
    f.Option1_Click(1);
    f.Text1[1]->setText("0");
    f.btcsuiv_Click();
    f.Option1_Click(2);
    f.Text1[2]->setText("0,3");
    app.processEvents();
    f.grab().save(dossier + "/frmparticuliere.png");
    return 0;
}
