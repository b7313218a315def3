#include "solver/fenetres/pilote_resolution.h"

#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/trace.h"
#include "solver/diagnostic.h"
#include "solver/texte_diagnostic.h"

namespace solidor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Montre(const Message_Solveur& m, QWidget* proprietaire) {
    Msg_Dialog(Q(m.texte), QString(), m.boutons, m.defaut, m.icone, proprietaire);
}

}  // namespace

bool Demande_Point_Fenetre(const Etude& etude, Choix_Point_Calcul& choix, QWidget* principale) {
    frmptdecalcul f(etude, choix, principale);
    Montre_Modal(f);
    return true;
}

void Ferme_Fenetre_Equations(Etat_Resolution& etat) {
    if (etat.fenetre_equations) etat.fenetre_equations->close();
}

bool Resoudre_Depuis_Fenetre(Etude& etude, Etat_Resolution& etat, const Reglages_Lus& reglages,
                             Magasin_Reglages& magasin, const Fenetre_Resolution& fenetre,
                             const Demande_Point& demande_point) {
    Trace_Debug("Btc_Resoudre Click");
    if (const auto m = Val_Calcul(etude)) {
        Montre(*m, fenetre.principale);
        return false;
    }
    if (fenetre.cache_resultats) fenetre.cache_resultats();
    if (fenetre.ferme_dessin) fenetre.ferme_dessin();
    if (fenetre.active_visualiser) fenetre.active_visualiser(false);
    demande_point(etude, etat.choix, fenetre.principale);

    Demande_Resolution d;
    d.Ind_Ptcalcul = etat.choix.Ind_Ptcalcul;
    d.Aff_Equat = etat.choix.Aff_Equat;
    d.incleq = static_cast<int>(reglages.incleq);
    d.Tolerance_Verif = reglages.Tolerance_Verif;
    Resultat_Resolution r = Resoudre(etude, d);
    etude.CreMat = static_cast<std::int16_t>(r.CreMat);

    if (!r.complet) {
        if (r.refus) Montre(*r.refus, fenetre.principale);
        etat.dernier = std::move(r);
        return false;
    }
    if (r.etape_equations) {
        Ferme_Fenetre_Equations(etat);
        if (r.ouvrir_fenetre_equations && r.equations) {
            const std::string nom = fenetre.nom_systeme ? fenetre.nom_systeme() : std::string();
            auto* f = new frmequation(etude, *r.equations, nom, r.point.Nom_Ptcalcul, magasin, etude.Aff_Eq,
                                      fenetre.principale);
            etat.fenetre_equations = f;
            f->show();
        }
    }
    // The choice actually used is the one kept (the origin when the point
    // chosen no longer exists).
    etat.choix.Ind_Ptcalcul = r.point.Ind_Ptcalcul;
    if (r.point.remplace) etat.choix.Nom_Ptcalcul = r.point.Nom_Ptcalcul;
    etat.Meme_Support = r.Meme_Support;

    // Why the equations have no single solution, or that they have one:
    // below the equations after a refusal, one line after the results.
    const Diagnostic diagnostic = Diagnostique(etude, r);
    bool resolu = false;
    if (r.refus) {
        const std::string explication = Texte_Diagnostic(diagnostic, etude.Precis_Affichage);
        if ((r.equations_avant_refus || !explication.empty()) && fenetre.EqdsFenRes)
            fenetre.EqdsFenRes(Q(r.equations_avant_refus.value_or(std::string()) + explication));
        Montre(*r.refus, fenetre.principale);
    } else {
        const std::string bilan = Bilan_Diagnostic(diagnostic);
        if (fenetre.EqdsFenRes) fenetre.EqdsFenRes(Q(r.texte_resultats + (bilan.empty() ? "" : bilan + CRLF)));
        if (fenetre.active_visualiser) fenetre.active_visualiser(r.visualiser);
        resolu = true;
    }
    for (const auto& m : r.messages) Montre(m, fenetre.principale);
    etat.dernier = std::move(r);
    return resolu;
}

}  // namespace solidor
