// Draws the drawing window of a solved study into PNG files, and writes
// its reports as PDF files, to look at them:
//   captures_dessin FOLDER STUDY.sdr [POINT] [--montre]
// With --montre the window stays open (to see it under a window manager).
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "core/fenetres/magasin_qsettings.h"
#include "core/fichier_sdr.h"
#include "core/reglages.h"
#include "geometry/fenetres/frm_graph.h"
#include "solver/fenetres/impression.h"
#include "solver/resolution.h"

using namespace solidor;

// Opens the study, solves it at the point whose index is the third argument (0 by default) and
// shows the drawing window. It saves the 3D view, the shown plane view and the second view as
// images, then writes a multi-page and a one-page PDF report. It returns 2 for missing arguments
// or a file that does not open, and 1 when the study is not solved.
int main(int argc, char** argv) {
    // --montre counts only as the last argument; argc is lowered so the positional arguments never
    // see it.
    const bool montre = argc > 0 && QString(argv[argc - 1]) == "--montre";
    if (montre) --argc;
    // Without --montre, the offscreen platform lets the captures run with no display.
    if (!montre) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString sortie = argv[1];
    Etude e;
    if (OpenFile(e, argv[2], Defauts_Etude{}).issue != Issue_Ouverture::Ouverte) return 2;
    e.Fichier_Courant = argv[2];
    Demande_Resolution dr;
    dr.Ind_Ptcalcul = argc > 3 ? QString(argv[3]).toInt() : 0;
    dr.Aff_Equat = 1;
    dr.incleq = 0;
    const Resultat_Resolution r = Resoudre(e, dr);
    if (!r.Resolu()) return 1;
    QTemporaryDir d;
    // The window's settings are kept in files inside a temporary folder, which QTemporaryDir
    // removes when it goes out of scope.
    Magasin_QSettings magasin(d.path() + "/u.ini", d.path() + "/m.ini");
    auto* g = new frmgraph(e, r.Res_Resultante, r.Res_Moment, magasin, e.Aff_Visual);
    g->show();
    g->chk_module_res->click();
    g->chk_module_mom->click();
    g->grab().save(sortie + "/dessin_3d.png");
    // Each visible view among indexes 3 to 5 is clicked and saved under the same name, so the last
    // visible one is the file that remains.
    for (int i = 3; i < 6; ++i)
        if (!g->opt_vu_sp[i]->isHidden()) {
            g->opt_vu_sp[i]->click();
            g->grab().save(sortie + "/dessin_plan.png");
        }
    g->opt_vu_sp[1]->click();
    g->grab().save(sortie + "/dessin_vue2.png");
    // Switches back to the first view before the reports take their drawing from Dessin_Courant.
    g->opt_vu_sp[0]->click();

    Demande_Rapport dem;
    dem.visualisation = true;
    dem.texte_resultats = r.texte_resultats;
    dem.equations_fenetre = r.equations;
    dem.Nom_Ptcalcul = r.point.Nom_Ptcalcul;
    dem.incleq = 0;
    dem.commentaire = "Jean Dupont, TS2";
    dem.Liaisons_Noms = Liaisons_Defaut;
    dem.date = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    QString erreur;
    dem.une_page = false;
    Ecrit_Rapport_Pdf(sortie + "/rapport.pdf", e, dem, g->Dessin_Courant(), erreur);
    dem.une_page = true;
    Ecrit_Rapport_Pdf(sortie + "/rapport_1page.pdf", e, dem, g->Dessin_Courant(), erreur);
    if (!montre) return 0;
    return app.exec();
}
