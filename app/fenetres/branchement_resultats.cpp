#include "app/fenetres/branchement_resultats.h"

#include <QAction>
#include <QFrame>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

#include "app/fenetres/branchement_solveur.h"
#include "app/fenetres/frm_solidor.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "geometry/fenetres/frm_graph.h"
#include "solver/fenetres/frm_choix_print.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "solver/fenetres/frm_equation.h"
#include "solver/fenetres/pilote_resolution.h"

namespace solidor {

namespace {

QPointer<frmgraph>& Fenetre_Dessin() {
    static QPointer<frmgraph> f;
    return f;
}

void Ouvre_Dessin(frmSolidor& f) {
    if (QPointer<frmgraph>& g = Fenetre_Dessin(); g) {
        g->raise();
        g->activateWindow();
        return;
    }
    const Resultat_Resolution& r = Etat_Resolution_Programme().dernier;
    auto* g = new frmgraph(f.etude(), r.Res_Resultante, r.Res_Moment, f.magasin(), f.etude().Aff_Visual, &f);
    Fenetre_Dessin() = g;
    g->show();
}

QPointer<frmdetailcalcul>& Fenetre_Detail() {
    static QPointer<frmdetailcalcul> f;
    return f;
}

void Ouvre_Impression(frmSolidor& f) {
    const Etat_Resolution& etat = Etat_Resolution_Programme();
    const Reglages_Programme& reglages = f.reglages();
    Contexte_Impression c;
    c.texte_resultats = f.txtresultats->toPlainText().replace("\n", "\r\n");
    if (!c.texte_resultats.isEmpty() && !c.texte_resultats.endsWith("\r\n")) c.texte_resultats += "\r\n";
    c.resultats_montres = !f.txtresultats->isHidden();
    if (f.etude().Aff_Eq == 1) c.equations = etat.dernier.equations;
    c.Nom_Ptcalcul = etat.dernier.point.Nom_Ptcalcul;
    c.Ind_Ptcalcul = etat.dernier.point.Ind_Ptcalcul;
    c.Aff_Equat = etat.choix.Aff_Equat;
    c.incleq = reglages.incleq;
    c.tsrtype = reglages.tsrtype;
    c.Liaisons_Noms = reglages.Liaisons_Noms;
    c.dessin = []() -> std::optional<Dessin> {
        if (frmgraph* g = Fenetre_Dessin()) return g->Dessin_Courant();
        return std::nullopt;
    };
    frmchoixprint d(f.etude(), std::move(c), &f);
    d.adjustSize();
    const QRect g = f.frameGeometry();
    d.move(g.left() + (f.Frame2 ? f.Frame2->x() : 0), g.top() + Px(700));
    Montre_Modal(d);
}

}  // namespace

frmgraph* Dessin_Resultats() { return Fenetre_Dessin(); }

frmdetailcalcul* Detail_Calcul_Ouvert() { return Fenetre_Detail(); }

void Ouvre_Detail_Calcul(frmSolidor& f) {
    const Detail_Calcul d = Detaille_Calcul(f.etude(), Etat_Resolution_Programme().dernier.point.Ind_Ptcalcul);
    if (QPointer<frmdetailcalcul>& g = Fenetre_Detail(); g) {
        g->Montre_Detail(d);
        g->raise();
        g->activateWindow();
        return;
    }
    auto* g = new frmdetailcalcul(d, f.reglages().tsrtype, &f);
    Fenetre_Detail() = g;
    g->show();
    g->activateWindow();
}

void Ferme_Detail_Calcul() {
    if (QPointer<frmdetailcalcul>& g = Fenetre_Detail(); g) g->close();
}

void Detail_Apres_Resolution(frmSolidor& f) {
    if (!Fenetre_Detail()) return;
    if (Etat_Resolution_Programme().dernier.systeme) {
        Ouvre_Detail_Calcul(f);
    } else {
        Ferme_Detail_Calcul();
    }
}

void Ferme_Dessin_Resultats() {
    if (QPointer<frmgraph>& g = Fenetre_Dessin(); g) g->close();
}

void Branche_Resultats() {
    frmSolidor::Ouvre_frmgraph = Ouvre_Dessin;
    frmSolidor::Ouvre_Impression = Ouvre_Impression;
    frmSolidor::Ouvre_Detail_Calcul = Ouvre_Detail_Calcul;
    frmequation::ouvre_detail = [](QWidget* principale) {
        if (auto* f = qobject_cast<frmSolidor*>(principale)) Ouvre_Detail_Calcul(*f);
    };
    // Releasing one window's pin puts the other back on top when its own pin is set.
    frmgraph::sur_dessus_libere = [] {
        if (const auto& e = Etat_Resolution_Programme().fenetre_equations; e && e->Check1()->isChecked()) e->raise();
    };
    frmequation::sur_dessus_libere = [] {
        if (frmgraph* g = Fenetre_Dessin(); g && g->Toujours_Visible()) g->raise();
    };
}

}  // namespace solidor
