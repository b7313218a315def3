/*
 * Runs the program's start-up. It names the application, loads the resources, the desktop
 * behaviours and Qt's translation, fills the settings from the store and the environment, and
 * builds the main window with its slot table. It then loads that window and runs the follow-up
 * checks and dialogs before entering the event loop. The store, the settings and the study are
 * locals of Lance_Programme, declared before the window, so they outlive it.
 */
#include "app/fenetres/fenetre_principale.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <cstdlib>

#include "core/aide.h"
#include "core/chemins.h"
#include "app/fenetres/frm_solidor.h"
#include "app/fenetres/frm_splash.h"
#include "app/association.h"
#include "app/recuperation.h"
#include "app/textes_messages.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/magasin_qsettings.h"
#include "core/fenetres/demande_aide.h"
#include "core/fenetres/modal.h"
#include "core/fenetres/comportements_bureau.h"
#include "core/texte.h"
#include "core/trace.h"
#include "app/fenetres/branchements.h"

// Kept outside the namespace, because Q_INIT_RESOURCE declares the resource's initialisation
// function in the scope where it is used.
static void Charge_Ressources_Solidor() {
    Q_INIT_RESOURCE(solidor);
    Q_INIT_RESOURCE(icones_programme);
}

namespace solidor {

void Initialise_Ressources() { Charge_Ressources_Solidor(); }

void Apres_Chargement(frmSolidor& f, bool ligne_commande) {
    // The window is shown first, so each message that follows opens over a visible owner.
    f.show();
    const std::string& aide = f.reglages().Fichier_Aide;
    if (!QFileInfo(QString::fromStdString(aide)).isFile())
        Msg_Dialog(QString::fromStdString(Msg_Aide_Introuvable(aide)), "", MSG_OK, 0, ICONE_ERREUR, &f);
    const QScreen* ecran = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    // Only a screen whose logical dots per inch round to 96 counts as the small font. Any other
    // value, or no screen at all, brings up the notice.
    const bool petite_police = ecran && qRound(ecran->logicalDotsPerInchX()) == 96;
    Trace_Debug(std::string("Petite police = ") + (petite_police ? "Vrai" : "Faux"));
    if (!petite_police)
        Msg_Dialog(QString::fromStdString(MSG_PETITES_POLICES), QString::fromStdString(TITRE_REGLAGE_SYSTEME),
                   MSG_OK, 0, ICONE_INFORMATION, &f);
    // A study that a program left unsaved when it stopped, brought back.
    const bool recuperee = f.Propose_Recuperation();
    // The start-up dialog opens only when the store's "splash" value reads "0", no study was named
    // on the command line and none was brought back.
    if (f.magasin().Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash") == "0" && !ligne_commande && !recuperee) {
        frmsplash d(f, false);
        Montre_Modal(d);
    }
}

int Lance_Programme(QApplication& app, const QString& ligne, const std::string& locale_nombres) {
    QApplication::setApplicationName("Solidor");
    QApplication::setOrganizationName("Solidor");
    QGuiApplication::setDesktopFileName(ID_APPLICATION);
    Initialise_Ressources();
    Installe_Comportements_Bureau();
    Installe_Traduction_Qt();

    Magasin_QSettings magasin;
    Reglages_Programme r;
    r.Locale_Nombres_Utilisateur = locale_nombres;
    r.Dans_IDE = false;
    // Since Dans_IDE is false, debug mode depends only on the stored "debug" value being a
    // non-zero integer.
    r.Mode_Debug = !r.Dans_IDE && Valeur_Entiere(magasin.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "debug")) != 0;
    r.Dossier_Personnel =
        Dossier_Personnel_De(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
                             QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString());
    // The trace is configured before the first Trace_Debug, so every line follows the debug mode
    // and goes to the personal folder.
    Trace_Programme().Configure(r.Mode_Debug, r.Dossier_Personnel);
    Trace_Debug("Solidor, Main, entrée");
    r.Repertoire_Appli = Avec_Separateur_Final(QApplication::applicationDirPath().toStdString());
    // The help file's search checks each candidate path with QFileInfo::isFile.
    r.Fichier_Aide = Fichier_Aide_Trouve(r.Repertoire_Appli, [](const std::string& f) {
        return QFileInfo(QString::fromStdString(f)).isFile();
    });

    Etude etude;
    frmSolidor fenetre(etude, r, magasin, ligne, Branchements_Programme(r));
    // std::getenv gives null for an unset variable, and the result is passed on as it is.
    fenetre.Active_Recuperation(Dossier_Recuperation(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
    // A failed load ends the program with status 0, without entering the event loop.
    if (!fenetre.Charge()) return 0;
    Apres_Chargement(fenetre, !ligne.isEmpty());
    Trace_Debug("Solidor, Main, sortie");
    return app.exec();
}

}  // namespace solidor
