// Draws the windows of the action entry into PNG files, to look at them:
//   captures_saisie FOLDER
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include "core/etude.h"
#include "core/fenetres/modal.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "entry/fenetres/frm_supprimer.h"

using namespace solidor;

namespace {

void Action(Etude& e, int k, const std::string& sol, const std::string& pt, const std::string& r,
            const std::string& m, const std::string& info) {
    e.Tab_AM[k].sol.Affecte(sol + ";");
    e.Tab_AM[k].pt = pt;
    e.Tab_AM[k].resultante = r;
    e.Tab_AM[k].moment = m;
    e.Tab_AM[k].info = info;
}

Etude Etude_De(int n, const std::string& type_pb, int type_plan) {
    Etude e;
    e.Reset_Actions();
    e.Param.sys_isol.Affecte("Arbre;");
    e.Nbre_AM = static_cast<std::int16_t>(n);
    e.Type_Pb = type_pb;
    e.Type_Plan = static_cast<std::int16_t>(type_plan);
    for (int k = 1; k <= n; ++k) {
        const std::string p(1, static_cast<char>('A' + k - 1));
        Action(e, k, "S" + std::to_string(k), p + ";" + std::to_string(100 * k) + ";12,5;-40;",
               "X" + p + ";Y" + p + ";Z" + p + ";", "L" + p + ";M" + p + ";0;", "0|0;Pivot d'axe Z;");
    }
    return e;
}

void Capture(QWidget& w, const QString& fichier) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.grab().save(fichier);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString sortie = argc > 1 ? argv[1] : ".";
    QDir().mkpath(sortie);

    for (long tsrtype : {0L, 1L, 2L}) {
        Etude e = Etude_De(3, "Spatial", 3);
        Action(e, 2, "Bati", "B;1,5;0;200;", "0,6.FB;0,8.FB;0;", "0;0;0;",
               "1|4;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );");
        Options_frmAM o;
        o.tsrtype = tsrtype;
        frmAM f(e, "mod", 2, nullptr, o);
        Capture(f, QString("%1/editeur_tsrtype%2.png").arg(sortie).arg(tsrtype));
    }
    {
        Etude e = Etude_De(12, "Plan", 0);
        frmAM f(e, "mod", 12, nullptr, {});
        Capture(f, sortie + "/editeur_12_actions.png");
    }
    {
        Etude e = Etude_De(2, "Spatial", 3);
        frmAM f(e, "mod", 1, nullptr, {});
        f.show();
        Installe_Montre_Modal([&](QDialog& d) {
            auto& c = static_cast<frmCalc&>(d);
            c.Text1->setText("12+sin(30)*2");
            Capture(c, sortie + "/calculette.png");
            c.Change_Mode();
            c.Evalue();
            Capture(c, sortie + "/calculette_radians.png");
            c.Echap();
            return 0;
        });
        Ouvre_frmCalc(f.txttorseur[1], "12+", &f, f.mapToGlobal(QPoint(30, 20)));
        Installe_Montre_Modal(nullptr);
    }
    {
        Etude e = Etude_De(4, "Plan", 0);
        frmsupprimer s(e, nullptr, {});
        s.Option1[2]->setChecked(true);
        Capture(s, sortie + "/supprimer.png");
    }
    return 0;
}
