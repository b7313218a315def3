/*
 * Runs one solve from the main window. The completeness check comes first and can refuse before
 * anything changes. Then the results are reset and the calculation point is asked, and Resoudre
 * runs on a request built from that choice and the settings. An incomplete solve publishes its
 * tables with no text. A complete one may open the equations window, records the point actually
 * used, and builds the results text with its diagnosis. Messages are shown only after Publie.
 */
#include "solver/fenetres/pilote_resolution.h"

#include "solver/fenetres/frm_equation.h"

#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/trace.h"
#include "solver/diagnostic.h"
#include "solver/texte_diagnostic.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

void Montre(const Message& m, QWidget* proprietaire) {
    Msg_Dialog(m, proprietaire);
}

}  // namespace

// The dialog writes the choice through its reference. The result is true whatever happens, since
// the dialog's reject does nothing and only Ok closes it.
bool Demande_Point_Fenetre(const Etude& etude, Choix_Point_Calcul& choix, QWidget* principale) {
    frmptdecalcul f(etude, choix, principale);
    Montre_Modal(f);
    return true;
}

bool Resoudre_Depuis_Fenetre(Etude& etude, Resultats_Etude& resultats, const Reglages_Lus& reglages,
                             Magasin_Reglages& magasin, const Fenetre_Resolution& fenetre,
                             const Demande_Point& demande_point) {
    Trace_Debug("Btc_Resoudre Click");
    if (const auto m = Val_Calcul(etude)) {
        Montre(*m, fenetre.principale);
        return false;
    }
    // This comes before the point question, so the results box is hidden and the equations and
    // drawing windows are closed while the user chooses. The detail window stays open until
    // Publie.
    resultats.Resolution_Commencee();
    demande_point(etude, resultats.choix, fenetre.principale);

    Demande_Resolution d;
    d.Ind_Ptcalcul = resultats.choix.Ind_Ptcalcul;
    d.Aff_Equat = resultats.choix.Aff_Equat;
    d.incleq = static_cast<int>(reglages.incleq);
    d.Tolerance_Verif = reglages.Tolerance_Verif;
    Resultat_Resolution r = Resoudre(etude, d);
    etude.CreMat = static_cast<std::int16_t>(r.CreMat);

    // An incomplete solve shows its refusal before publishing. Publishing with no text keeps the
    // results box hidden, and nothing can be drawn.
    if (!r.complet) {
        if (r.refus) Montre(*r.refus, fenetre.principale);
        resultats.Publie(std::move(r), std::nullopt, false);
        return false;
    }
    if (r.etape_equations && r.ouvrir_fenetre_equations && r.equations) {
        const std::string nom = fenetre.nom_systeme ? fenetre.nom_systeme() : std::string();
        // The window is handed to `resultats`, which closes it when the results no longer hold.
        auto* f = new frmequation(*r.equations, nom, r.point.Nom_Ptcalcul, magasin, etude.Aff_Eq,
                                  fenetre.principale);
        resultats.Montre_Equations(f);
        f->show();
    }
    // The choice actually used is the one kept (the origin when the point
    // chosen no longer exists).
    resultats.choix.Ind_Ptcalcul = r.point.Ind_Ptcalcul;
    if (r.point.remplace) resultats.choix.Nom_Ptcalcul = r.point.Nom_Ptcalcul;
    resultats.Meme_Support = r.Meme_Support;

    // Why the equations have no single solution, or that they have one:
    // below the equations after a refusal, one line after the results.
    const Diagnostic diagnostic = Diagnostique(etude, r);
    // The refusal and the messages are copied here because `r` is moved into Publie below.
    const std::optional<Message> refus = r.refus;
    const std::vector<Message> messages = r.messages;
    std::optional<QString> texte;
    bool visualisables = false;
    if (refus) {
        const std::string explication = Texte_Diagnostic(diagnostic, etude.Precis_Affichage);
        // After a refusal, the text is the equations written before it followed by the
        // explanation. When both are empty there is no text, and the box stays hidden.
        if (r.equations_avant_refus || !explication.empty())
            texte = Q(r.equations_avant_refus.value_or(std::string()) + explication);
    } else {
        const std::string bilan = Bilan_Diagnostic(diagnostic);
        texte = Q(r.texte_resultats + (bilan.empty() ? "" : bilan + CRLF));
        visualisables = r.visualiser;
    }
    // The CRLF line ends of the solver's texts become the single "\n" used in Qt text.
    if (texte) texte->replace("\r\n", "\n");
    resultats.Publie(std::move(r), texte, visualisables);
    if (refus) Montre(*refus, fenetre.principale);
    for (const auto& m : messages) Montre(m, fenetre.principale);
    // True only when no refusal came, even if other messages were shown.
    return !refus;
}

}  // namespace solidor
