/*
 * Fills the main window's solve and supplementary-equation slots with functions that gather what
 * the solver needs from frmSolidor and then open its windows. Branche_Resultats then fills the
 * results' slots in the same table. Each function runs when the main window calls it, and borrows
 * the window's study, results, settings and store only for that call.
 */
#include "app/fenetres/branchement_solveur.h"

#include <QAction>
#include <QLineEdit>
#include <QTextEdit>

#include "core/fenetres/demande_aide.h"
#include "app/fenetres/branchement_resultats.h"
#include "app/fenetres/frm_solidor.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "entry/fenetres/frm_calc.h"
#include "solver/fenetres/frm_eqsup.h"
#include "solver/inconnues.h"
#include "solver/fenetres/pilote_resolution.h"

namespace solidor {

namespace {

// The solve gets the main window, a way to read the system's name and two of the program's
// settings. Only incleq and Tolerance_Verif are copied into Reglages_Lus.
void Resoudre_Fenetre(frmSolidor& f) {
    Fenetre_Resolution fen;
    fen.principale = &f;
    // The name is read from the isolation field only when the solver asks for it, so an edit made
    // before then is seen. Capturing f by reference is sound only while fen is in use, which is
    // within this call.
    fen.nom_systeme = [&f] { return f.txtisolement()->text().trimmed().toStdString(); };
    const Reglages_Programme& r = f.reglages();
    Reglages_Lus reglages;
    reglages.incleq = r.incleq;
    reglages.Tolerance_Verif = r.Tolerance_Verif;
    Resoudre_Depuis_Fenetre(f.etude(), f.resultats(), reglages, f.magasin(), fen);
}

// The calculator opens over the bottom of the window, a little left of its
// centre, and appends its result to the equation.
void Calculette_Equation(frmeqsup& f, const std::string& fichier_aide) {
    // A temporary frmCalc supplies the calculator's size before the real one is opened, so the
    // corner can be worked out in advance.
    const QSize taille = frmCalc().sizeHint();
    const QRect g = f.frameGeometry();
    // x is the window's centre minus half the calculator's width minus Px(240); y is the window's
    // bottom minus the calculator's height minus Px(60). For example, with a frame 800 wide
    // starting at 0 and a calculator 300 wide, x = 400 - 150 - Px(240).
    const QPoint coin(g.center().x() - taille.width() / 2 - Px(240), g.bottom() - taille.height() - Px(60));
    Ouvre_frmCalc(f.Texteqsup(), QString(), &f, coin, Retour_Calculette::Ajoute,
                  QString::fromStdString(fichier_aide));
}

// The results are marked out of date and the unknowns are counted before the dialog is built,
// because the dialog is given the count and the list of unknowns. The study keeps the count too.
void Ouvre_Equations_Supplementaires(frmSolidor& f) {
    Etude& etude = f.etude();
    f.resultats().Perimes();
    const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
    etude.Nb_Inconnues = static_cast<std::int16_t>(rec.Nb_Inconnues);
    frmeqsup fenetre(etude, rec.Inconnues, rec.Nb_Inconnues, &f);
    // The dialog is the context object of both connections, so they are cut when it is destroyed
    // at the end of this function. The help file's path is read from the settings each time help
    // is asked for.
    QObject::connect(&fenetre, &frmeqsup::Calculette_Demandee, &fenetre, [&f, &fenetre] {
        Calculette_Equation(fenetre, f.reglages().Fichier_Aide);
    });
    QObject::connect(&fenetre, &frmeqsup::Aide_Demandee, &fenetre,
                     [&f, &fenetre](const QString& sujet) {
                         Demande_Aide(f.reglages().Fichier_Aide, sujet.toStdString(), &fenetre);
                     });
    Montre_Modal(fenetre);
}

}  // namespace

void Branche_Solveur(Branchements_Principale& b) {
    b.resoudre = Resoudre_Fenetre;
    b.equations_supplementaires = Ouvre_Equations_Supplementaires;
    Branche_Resultats(b);
}

}  // namespace solidor
