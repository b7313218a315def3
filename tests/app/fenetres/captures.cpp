// Draws the program's windows into PNG files (offscreen), to look at them:
//   captures_fenetres FOLDER [STUDY.sdr [NOTATION]]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/frm_about.h"
#include "app/fenetres/frm_solidor.h"
#include "app/fenetres/frm_splash.h"
#include "app/fenetres/frm_units.h"
#include "core/fenetres/frm_dialog.h"
#include "core/fenetres/magasin_qsettings.h"

using namespace solidor;

int main(int argc, char** argv) {
    // The platform is set before QApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Initialise_Ressources();
    // The output folder is the first argument, or the current directory when none is given.
    const QString sortie = argc > 1 ? argv[1] : ".";
    QTemporaryDir d;
    // Both settings stores live in the temporary directory, which is removed when `d` goes out of
    // scope at the end of main.
    Magasin_QSettings magasin(d.path() + "/u.ini", d.path() + "/m.ini");
    // A fourth argument is written as "tsrtype", together with "ver" 4.2, into the user store
    // before the main window is constructed.
    if (argc > 3) {  // the torsor notation
        magasin.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
        magasin.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "tsrtype", argv[3]);
    }
    Reglages_Programme r;
    r.Dossier_Personnel = (d.path() + "/").toStdString();
    Etude e;
    // The third argument is the study to open, or "" for none.
    frmSolidor f(e, r, magasin, argc > 2 ? argv[2] : "");
    f.Charge();
    f.show();
    // grab renders the widget into a pixmap, which is saved as a PNG in the output folder.
    f.grab().save(sortie + "/principale.png");
    {
        // The three dialogs share a scope, so they are destroyed before the splash is captured.
        frmDialog m(Demande_Message{"Le fichier \n      /home/eleve/Documents/poutre.sdr\nn'est pas conforme.", "", MSG_OK, 0,
                                    ICONE_ERREUR, &f});
        m.show();
        m.grab().save(sortie + "/message.png");
        frmDialog q(Demande_Message{"Voulez-vous enregistrer les modifications de \n       /home/eleve/poutre.sdr\navant de quitter ?", "", MSG_OUI_NON_ANNULER, 0, ICONE_QUESTION, &f});
        q.show();
        q.grab().save(sortie + "/question.png");
        frmDialog s(Demande_Saisie{"Entrer le nouveau nom :\n   (12 caractères maxi)", "Poutre", "Changer le nom du système isolé", 105, &f});
        s.show();
        s.grab().save(sortie + "/saisie.png");
    }
    {
        frmsplash s(f, false);
        s.show();
        s.grab().save(sortie + "/splash.png");
    }
    {
        frmUnits u(frmUnits::Mode::Etude, f, &f);
        // Combo1_Click is called directly after the index is set, so the capture shows that
        // entry's effect.
        u.Combo1->setCurrentIndex(8);
        u.Combo1_Click();
        u.show();
        u.grab().save(sortie + "/unites.png");
    }
    {
        frmAbout a(&f);
        a.show();
        a.grab().save(sortie + "/apropos.png");
    }
    // main returns without app.exec(), so no event loop ever runs.
    return 0;
}
