// Draws the windows of the solve into PNG files (offscreen), to look at them:
//   captures_solveur FOLDER
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/frm_solidor.h"
#include "core/fenetres/magasin_qsettings.h"
#include "core/fenetres/modal.h"
#include "app/fenetres/branchement_solveur.h"
#include "solver/fenetres/frm_eqsup.h"
#include "solver/fenetres/frm_pt_de_calcul.h"
#include "solver/inconnues.h"
#include "solver/fenetres/frm_equation.h"

using namespace solidor;

int main(int argc, char** argv) {
    // The offscreen platform is forced only when the caller has not chosen one, so the captures
    // can be drawn without a display while an explicit QT_QPA_PLATFORM still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Initialise_Ressources();
    // The first argument is the output folder, defaulting to the current one. The second is an
    // example file name looked up under SOLIDOR_SOURCE/exemples, defaulting to
    // echelle_frottement.sdr.
    const QString sortie = argc > 1 ? argv[1] : ".";
    const QString exemple = QString(SOLIDOR_SOURCE) + "/exemples/" + (argc > 2 ? argv[2] : "echelle_frottement.sdr");
    QTemporaryDir d;
    // Both settings files sit in the temporary directory, which QTemporaryDir removes at exit, so
    // the captures never touch the user's real settings.
    Magasin_QSettings magasin(d.path() + "/u.ini", d.path() + "/m.ini");
    Reglages_Programme r;
    r.Dossier_Personnel = (d.path() + "/").toStdString();
    Etude e;
    Branchements_Principale b;
    Branche_Solveur(b);
    frmSolidor f(e, r, magasin, exemple, b);
    f.Charge();
    f.show();
    // Every modal dialog comes through this hook. The point-of-calculation dialog gets option 2
    // (the first action's point), is captured and then confirmed, and the hook returns 1. Any
    // other dialog is rejected and the hook returns 0.
    Installe_Montre_Modal([&](QDialog& dlg) {
        if (auto* p = qobject_cast<frmptdecalcul*>(&dlg)) {
            p->show();
            p->Option1(2)->click();
            p->grab().save(sortie + "/point_de_calcul.png");
            p->btcoksup()->click();
            return 1;
        }
        dlg.reject();
        return 0;
    });
    f.btcresoudre()->click();
    app.processEvents();
    f.grab().save(sortie + "/resultats.png");

    // incleq is set to 0 in both the settings store and the live settings before the second solve,
    // so the equations go to their own window.
    magasin.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
    r.incleq = 0;
    f.btcresoudre()->click();
    app.processEvents();
    // Fenetre_Equations can be null, so the capture is taken only when the window exists.
    if (QWidget* fen = f.resultats().Fenetre_Equations()) fen->grab().save(sortie + "/equations.png");

    // The unknowns are counted from the study just loaded and feed the supplementary-equations
    // window. The partial entry "0,5" is typed so the capture shows the box in use.
    const Recensement rec = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    frmeqsup q(e, rec.Inconnues, rec.Nb_Inconnues, &f);
    q.show();
    q.Texteqsup()->setText("0,5");
    app.processEvents();
    q.grab().save(sortie + "/equations_supplementaires.png");
    return 0;
}
