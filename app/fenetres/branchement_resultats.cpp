/*
 * Gives the main window three actions: the drawing of the last solve's results, the detail of the
 * calculation at its point, and the print dialog. Resultats_Etude keeps the drawing and detail
 * windows, so opening one again raises the existing window instead of making another. The print
 * dialog is modal, and its comment is stored back into the results for the next print.
 */
#include "app/fenetres/branchement_resultats.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTextEdit>
#include <QToolButton>

#include "app/fenetres/frm_solidor.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "geometry/fenetres/frm_graph.h"
#include "solver/fenetres/frm_choix_print.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "solver/fenetres/frm_equation.h"

namespace solidor {

namespace {

void Ouvre_Dessin(frmSolidor& f) {
    Resultats_Etude& resultats = f.resultats();
    // A drawing already open is brought to the front, not rebuilt.
    if (QWidget* g = resultats.Fenetre_Dessin()) {
        g->raise();
        g->activateWindow();
        return;
    }
    const Resultat_Resolution& r = resultats.Dernier();
    // Created with the main window as its Qt parent, so it is deleted with the main window at the
    // latest.
    auto* g = new frmgraph(f.etude(), r.Res_Resultante, r.Res_Moment, f.magasin(), f.etude().Aff_Visual, &f);
    resultats.Montre_Dessin(g);
    // Releasing its pin puts the equations window back on top when its own pin is set.
    QObject::connect(g, &frmgraph::Epingle_Liberee, g, [&resultats] {
        if (frmequation* e = resultats.Fenetre_Equations(); e && e->Check1()->isChecked()) e->raise();
    });
    // The drawing's signal that its capacity is reached only beeps.
    QObject::connect(g, &frmgraph::Capacite_Atteinte, g, [] { QApplication::beep(); });
    g->show();
}

// The window "Détail du calcul" at the point of the last solve. The results
// keep it as the drawing: closed when the study changes, shown again at the
// new calculation point after a solve.
void Ouvre_Detail(frmSolidor& f) {
    Resultats_Etude& resultats = f.resultats();
    const Detail_Calcul d = Detaille_Calcul(f.etude(), resultats.Dernier().point.Ind_Ptcalcul);
    frmdetailcalcul* g = resultats.Fenetre_Detail();
    if (g) {
        // An open detail window is refreshed with the new detail rather than replaced.
        g->Montre_Detail(d);
        g->raise();
    } else {
        g = new frmdetailcalcul(d, f.reglages().tsrtype, &f);
        resultats.Montre_Detail(g);
        g->show();
    }
    g->activateWindow();
}

void Ouvre_Impression(frmSolidor& f) {
    Resultats_Etude& resultats = f.resultats();
    const Reglages_Programme& reglages = f.reglages();
    Contexte_Impression c;
    // Line ends become CRLF, and a final one is ensured. For example, "a\nb" becomes "a\r\nb\r\n",
    // while empty text stays empty.
    c.texte_resultats = f.txtresultats()->toPlainText().replace("\n", "\r\n");
    if (!c.texte_resultats.isEmpty() && !c.texte_resultats.endsWith("\r\n")) c.texte_resultats += "\r\n";
    c.resultats_montres = !f.txtresultats()->isHidden();
    // The equations are passed only when Aff_Eq is 1.
    if (f.etude().Aff_Eq == 1) c.equations = resultats.Dernier().equations;
    c.Nom_Ptcalcul = resultats.Dernier().point.Nom_Ptcalcul;
    c.Ind_Ptcalcul = resultats.Dernier().point.Ind_Ptcalcul;
    c.Aff_Equat = resultats.choix.Aff_Equat;
    c.incleq = reglages.incleq;
    c.tsrtype = reglages.tsrtype;
    c.Liaisons_Noms = reglages.Liaisons_Noms;
    c.commentaire = resultats.commentaire_impression;
    // The drawing is looked up only when the dialog calls this, and it is absent when no frmgraph
    // is open at that moment.
    c.dessin = [&resultats]() -> std::optional<Dessin> {
        if (auto* g = qobject_cast<frmgraph*>(resultats.Fenetre_Dessin())) return g->Dessin_Courant();
        return std::nullopt;
    };
    frmchoixprint d(f.etude(), std::move(c), &f);
    d.adjustSize();
    const QRect g = f.frameGeometry();
    // The dialog sits at the main window's left edge, shifted by Frame2's x when Frame2 exists,
    // and Px(700) below the window's top.
    d.move(g.left() + (f.Frame2() ? f.Frame2()->x() : 0), g.top() + Px(700));
    Montre_Modal(d);
    // Read once the modal dialog has closed, so the next print starts from this comment.
    resultats.commentaire_impression = d.Commentaire();
}

}  // namespace

void Branche_Resultats(Branchements_Principale& b) {
    b.dessin = Ouvre_Dessin;
    b.impression = Ouvre_Impression;
    b.detail = Ouvre_Detail;
}

}  // namespace solidor
