/*
 * Gives the main window the action editor and the deletion dialog. The callbacks keep the window
 * in step: results are marked stale when the editor opens, and after "Terminé" the window is
 * updated and the solve, print and equation controls come back.
 */
#include "app/fenetres/branchement_saisie.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/fenetres/frm_solidor.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_supprimer.h"

namespace solidor {

namespace {

// The editor, in the mode and on the action the main window has set.
void Ouvre_Editeur(frmSolidor& f, const Dialogues_Catalogue& dialogues) {
    Etude& etude = f.etude();
    const Reglages_Programme& r = f.reglages();
    Options_frmAM o;
    o.tsrtype = r.tsrtype;
    o.rectamtl = r.rectamtl;
    o.fichier_aide = QString::fromStdString(r.Fichier_Aide);
    o.liaisons_noms = r.Liaisons_Noms;
    o.dialogues = dialogues;
    // Opening the editor marks the results out of date before any edit is made.
    o.a_l_ouverture = [&f] { f.resultats().Perimes(); };
    o.apres_termine = [&f] {
        f.MiseAjour();
        f.Montrer();
        f.btcresoudre()->show();
        f.Active_Impression(true);
        f.mnueqsup()->setEnabled(true);
    };
    o.de_valide = [&f] { f.de_valide(); };
    o.affiche_nombre = [&f](int n) { f.txtnbeam()->setText(QString::number(n)); };
    Ouvre_frmAM(etude, etude.Action_AM, etude.Numero_AM, &f, o);
}

void Ouvre_Suppression(frmSolidor& f) {
    Etude& etude = f.etude();
    // Taken before the dialog opens, so Apres_Suppression gets the count from before the deletion
    // along with the deleted action.
    const int dernier = etude.Nbre_AM;
    Options_frmsupprimer o;
    o.apres_suppression = [&f, dernier](int supprimee) { f.Apres_Suppression(dernier, supprimee); };
    Ouvre_frmsupprimer(etude, &f, o);
}

}  // namespace

void Branche_Saisie(Branchements_Principale& b, const Dialogues_Catalogue& dialogues) {
    // The catalogue is captured by value, so the caller's copy need not outlive this call.
    b.editeur = [dialogues](frmSolidor& f) { Ouvre_Editeur(f, dialogues); };
    b.suppression = Ouvre_Suppression;
}

}  // namespace solidor
