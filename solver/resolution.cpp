/*
 * Runs one static-equilibrium solve. Resoudre prepares the result, then a Deroulement takes the
 * study through these steps: the census of unknowns, the calculation point, the matrix, the
 * optional equations text and the unknown-count checks. It ends with either the plane two-action
 * solver or elimination on the useful rows, followed by a check of the remaining rows. Every step
 * writes into the one Resultat_Resolution it holds by reference and stops by setting R.refus.
 * Resoudre catches errors thrown by any step and turns them into a numbered execution-error
 * refusal, clearing the results text.
 */
#include "solver/resolution.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/texte.h"
#include "core/trace.h"
#include "solver/deux_actions.h"
#include "solver/nombres.h"
#include "solver/pivot.h"
#include "solver/politique_numerique.h"

namespace solidor {

namespace {

// Builds a warning with a single OK button, default button 0 and the warning icon; each refusal
// text below goes through it.
Message Attention(std::string texte) { return {std::move(texte), Boutons_Msg::OK, 0, Icone_Msg::Attention}; }

// Builds two lines, each indented by `retrait` spaces and joined by CR LF. The too-many-unknowns
// texts use 17 spaces and the equation-not-satisfied text uses 20.
std::string Revoir(int retrait) {
    const std::string marge(retrait, ' ');
    return marge + "Revoir la modélisation des actions mécaniques" + CRLF + marge +
           "et/ou les équations supplémentaires s'il y a lieu.";
}

// Components of an action that are not numbers.
int Composantes_Inconnues(const AM_Rec& am) {
    const Torseur_Vue t = Vue_Torseur(am);
    int c = 0;
    // Counts each of the six torsor components that Est_Numerique rejects, so two unknown
    // components and four numbers give 2.
    for (int k = 1; k <= 6; ++k) c += !Est_Numerique(t[k]);
    return c;
}

// Two actions whose moments are known and opposite: the theorem of two
// forces applies, and a plane study with more unknowns than its three
// equations can be solved along their common support.
bool Deux_Forces(const Etude& etude) {
    // Only a study with exactly two actions, held at Tab_AM[1] and Tab_AM[2], qualifies.
    if (etude.Nbre_AM != 2) return false;
    const Torseur_Vue t1 = Vue_Torseur(etude.Tab_AM[1]), t2 = Vue_Torseur(etude.Tab_AM[2]);
    for (int k = 4; k <= 6; ++k) {
        const auto m1 = Lire_Nombre(t1[k]), m2 = Lire_Nombre(t2[k]);
        // Each moment component must read as a number on both sides and be the exact opposite of
        // the other. An unknown moment, or 5 against -4.9, rejects the case.
        if (!m1 || !m2 || *m1 != -*m2) return false;
    }
    return true;
}

// Builds the system at `point` into `sys`. A matrix error is rethrown for Resoudre to catch. Any
// CreMat other than -1 becomes a refusal carrying the builder's message, sets `arret` and leaves
// `sys` untouched.
void Construit(const Etude& etude, const Recensement& rec, const Point3& point, Systeme& sys,
               Resultat_Resolution& R, bool& arret) {
    Creation_Matrice cm = Cre_Matrice(etude, rec, point);
    R.CreMat = cm.CreMat;
    if (cm.erreur) throw *cm.erreur;
    if (cm.CreMat != -1) {
        R.refus = cm.message;
        arret = true;
        return;
    }
    sys = std::move(cm.systeme);
}

// The plane two-action solver, its results or its refusal into R.
void Resout_Deux_Actions(const Etude& etude, const Recensement& rec, const std::string& Texte_Equations,
                         Resultat_Resolution& R) {
    // R.Meme_Support is passed in and then overwritten by r2.Meme_Support, even when the solver
    // refuses.
    Resultat_Deux_Actions r2 = Pb_2AM_Inc_Plan(etude, rec, Texte_Equations, R.Meme_Support);
    R.deux_actions = true;
    R.Meme_Support = r2.Meme_Support;
    if (r2.refus) {
        R.refus = r2.refus;
        return;
    }
    R.texte_resultats = std::move(r2.texte);
    R.Solution = std::move(r2.Solution);
    R.Res_Resultante = std::move(r2.Res_Resultante);
    R.Res_Moment = std::move(r2.Res_Moment);
    R.visualiser = r2.Visualiser;
    // A skipped display step is reported as execution error 13 only while the program trace is
    // active.
    if (r2.etape_sautee && Trace_Programme().Actif()) R.messages.push_back(Message_Erreur_Execution(13));
}

// One solve, in its steps; what the steps share is kept here.
class Deroulement {
public:
    // The three references must outlive the object; Resoudre creates it as a temporary for a
    // single Deroule call.
    Deroulement(const Etude& etude, const Demande_Resolution& d, double tolerance, Resultat_Resolution& R)
        : etude(etude), d(d), tolerance(tolerance), R(R) {}

    void Deroule() {
        // A refused study leaves R with its refusal and with no point or system.
        if (!Recense()) return;
        const int n = rec.Nb_Inconnues;

        R.point = Choisit_Point(etude, d.Ind_Ptcalcul);
        // An unreadable point is thrown as error 13, which Resoudre turns into a refusal.
        if (!R.point.lisible) throw Erreur_Execution{13, "Type incompatible (coordonnées du point de calcul)"};
        bool arret = false;
        {
            Systeme au_point;
            // The system at the chosen point is always built first and kept in R.systeme for the
            // equations text and the diagnosis, even when the two-action case then solves another
            // system.
            Construit(etude, rec, R.point.point, au_point, R, arret);
            if (arret) return;
            R.systeme = std::move(au_point);
        }
        // The system solved: the one at the calculation point, or in the
        // two-action case the one at an action's point.
        const Systeme* sys = &*R.systeme;
        Systeme a_l_action;

        // The equations are written before any unknown-count check, so a later refusal can still
        // show them when incleq is 1.
        Ecrit_Les_Equations();

        // The theorem of two forces holds only when both moments are known and
        // opposite: only then does the plane two-action solver apply.
        const bool plan_deux_actions =
            etude.Type_Pb == Type_Probleme::Plan && n - etude.Nb_EqSup > 3 && Deux_Forces(etude);
        // With two actions, a system is rebuilt at one action's point and that system is the one
        // solved. This step can refuse first on a shared unknown.
        if (etude.Nbre_AM == 2) {
            if (!Construit_Au_Point_D_Une_Action(plan_deux_actions, a_l_action)) return;
            sys = &a_l_action;
        }
        // The checks run in order: no unknown, then more than 6 (spatial) or 3 (plane) unknowns
        // beyond the supplementary equations. E.g. a plane study with 5 unknowns and 1
        // supplementary equation gives 4 > 3, so it goes to the two-action solver or is refused
        // naming 4 equations.
        if (n == 0) return Refuse(Message_Pas_D_Inconnues());
        if (etude.Type_Pb == Type_Probleme::Spatial && n - etude.Nb_EqSup > 6)
            return Refuse(Message_Trop_D_Inconnues(n, etude.Nb_EqSup + 6));
        if (etude.Type_Pb == Type_Probleme::Plan && n - etude.Nb_EqSup > 3) {
            Trace_Debug("Btc_Resoudre Cas 2 AM (Resol)");
            if (!plan_deux_actions) return Refuse(Message_Trop_D_Inconnues(n, etude.Nb_EqSup + 3));
            // The two-action solver replaces elimination here; Texte_Equations holds the equations
            // text only when incleq is 1.
            return Resout_Deux_Actions(etude, rec, Texte_Equations, R);
        }
        Resout_Et_Affiche(*sys);
    }

private:
    // The study checked and its unknowns counted; false when refused.
    bool Recense() {
        // Val_Calcul answers a message for an incomplete study; `complet` then stays false.
        if (auto m = Val_Calcul(etude)) {
            R.refus = m;
            return false;
        }
        R.complet = true;
        rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
        R.Inconnues = rec.Inconnues;
        R.Nb_Inconnues = rec.Nb_Inconnues;
        // Too many unknown names is refused after `complet` is set, so the window handles it as an
        // ordinary refusal.
        if (rec.depasse) {
            R.refus = Message_Trop_De_Noms();
            return false;
        }
        return true;
    }

    // The equations written when asked: into the results, or for their own window.
    void Ecrit_Les_Equations() {
        R.etape_equations = true;
        // When Aff_Equat is not 1, no text is built, but etape_equations is still set so the
        // window closes its equations window.
        if (d.Aff_Equat != 1) return;
        R.equations = Ecrit_Equations(etude, rec, *R.systeme, R.point.Nom_Ptcalcul);
        // With incleq 1 the text leads the results. Otherwise it goes to its own window and
        // Texte_Equations stays empty.
        if (d.incleq == 1) {
            Texte_Equations = R.equations->texte;
        } else {
            R.ouvrir_fenetre_equations = true;
        }
    }

    void Refuse(Message m) {
        R.refus = std::move(m);
        // The equations text is kept for the results box only when incleq is 1. It is empty when
        // Aff_Equat was not 1.
        if (d.incleq == 1) R.equations_avant_refus = Texte_Equations;
    }

    // Two actions: the system at the point of the action with more unknowns;
    // false when the solve stops there.
    bool Construit_Au_Point_D_Une_Action(bool plan_deux_actions, Systeme& a_l_action) {
        Trace_Debug("Btc_Resoudre Cas 2 AM (pt)");
        const int c1 = Composantes_Inconnues(etude.Tab_AM[1]);
        const int c2 = Composantes_Inconnues(etude.Tab_AM[2]);
        // Refuses when the census counts fewer unknowns than the two actions' unknown components
        // together (e.g. 4 against 3 + 2), and only in the plane two-action case.
        if (rec.Nb_Inconnues < c1 + c2 && plan_deux_actions) {
            Refuse(Message_Inconnue_Partagee());
            return false;
        }
        // The moment theorem at the point of the action with more unknowns.
        const Point_De_Calcul p = Choisit_Point(etude, c1 < c2 ? 2 : 1);
        // The point is that of action 2 when c1 < c2 and of action 1 on a tie. It must read as
        // coordinates, or error 13 goes to Resoudre.
        if (!p.lisible) throw Erreur_Execution{13, "Type incompatible (coordonnées du point de calcul)"};
        bool arret = false;
        Construit(etude, rec, p.point, a_l_action, R, arret);
        return !arret;
    }

    // The useful rows solved, the solution checked against the other rows, then shown.
    void Resout_Et_Affiche(const Systeme& sys) {
        const int n = rec.Nb_Inconnues;
        Trace_Debug("Btc_Resoudre zappe equations inutiles");
        // The row scales are computed once and shared by the selection, the contradiction test,
        // the elimination and the final check, so all of them decide on the same scale.
        const Echelles echelles = Echelles_Systeme(sys);
        Lignes_Utiles utiles = Selectionne_Lignes_Utiles(sys, echelles, tolerance);
        if (utiles.equation_non_verifiee)
            return Refuse(Message_Equation_Non_Verifiee(utiles.equation_non_verifiee));
        // A system with no single solution: refused as contradictory when its
        // useful rows contradict each other, whatever the point and the units.
        auto sans_solution_unique = [&](Message m) {
            // A nonzero row number from Ligne_Contradictoire replaces the generic message, so the
            // refusal names the failing equation.
            const int k = Ligne_Contradictoire(sys, utiles, echelles, n, tolerance);
            Refuse(k ? Message_Equation_Non_Verifiee(k) : std::move(m));
        };
        // Fewer useful rows than unknowns is refused. E.g. 4 unknowns and 3 useful rows are
        // refused, unless a contradiction is found first.
        if (utiles.u < n) return sans_solution_unique(Message_Trop_Peu_D_Equations_Utiles(n, utiles.u));
        R.lignes_utiles = utiles.u;

        const Issue_Elimination el = Resout_Lignes_Utiles(sys, utiles, echelles, n, tolerance);
        if (!el.resolu) return sans_solution_unique(Message_Systeme_Impossible());
        // A non-finite solution value is thrown as execution error 6 instead of being shown.
        for (double v : el.Solution)
            if (!std::isfinite(v)) throw Erreur_Execution{6, "Dépassement de capacité"};
        if (Trace_Programme().Ecrit_Encore()) {
            for (int j = 0; j < n; ++j)
                if (rec.Inconnues[j] != "0") Trace_Debug(rec.Inconnues[j] + " = " + Texte_Nombre(el.Solution[j]));
            Trace_Debug("");
        }
        R.rotation = el.rotation;

        // The rows left over after elimination are checked only when the selection reports a
        // surplus; the first failing row number refuses the solve.
        if (utiles.surplus > 0) {
            if (const int e = Verifie_Solution(sys, el.Solution, tolerance, echelles))
                return Refuse(Message_Equation_Non_Verifiee(e));
        }
        Affiche(el, utiles.u);
    }

    void Affiche(const Issue_Elimination& el, int u) {
        Trace_Debug("Btc_Resoudre fenetre resultats");
        // Texte_Equations leads the results text, and R.Meme_Support is passed in and replaced by
        // the display's answer.
        Affichage_Resultats aff = Affiche_Resultats(etude, rec, el.Solution, u, el.rotation, Texte_Equations,
                                                    d.Aff_Equat, R.Meme_Support);
        R.texte_resultats = std::move(aff.texte);
        R.Res_Resultante = std::move(aff.Res_Resultante);
        R.Res_Moment = std::move(aff.Res_Moment);
        R.Meme_Support = aff.Meme_Support;
        R.Solution = el.Solution;
        // Success by elimination always enables visualisation; the two-action path takes its flag
        // from its own solver.
        R.visualiser = true;
        if (aff.etape_sautee && Trace_Programme().Actif()) R.messages.push_back(Message_Erreur_Execution(13));
    }

    const Etude& etude;
    const Demande_Resolution& d;
    const double tolerance;
    Resultat_Resolution& R;
    // rec and Texte_Equations are filled during Deroule and read by the later steps.
    Recensement rec;
    std::string Texte_Equations;
};

}  // namespace

Message Message_Pas_D_Inconnues() {
    return Attention(std::string("Impossible à résoudre : pas d'inconnues !") + CRLF + CRLF +
                     "Revoir la modélisation des actions mécaniques inconnues.");
}

Message Message_Trop_D_Inconnues(int Nb_Inconnues, int equations) {
    return Attention("Impossible à résoudre : trop d'inconnues (" + std::to_string(Nb_Inconnues) +
                     ") pour le nombre d'équations (" + std::to_string(equations) + ")." + CRLF + CRLF + Revoir(17));
}

Message Message_Trop_Peu_D_Equations_Utiles(int Nb_Inconnues, int u) {
    return Attention("Impossible à résoudre : trop d'inconnues (" + std::to_string(Nb_Inconnues) +
                     ") pour le nombre d'équations utiles (" + std::to_string(u) + ")." + CRLF + CRLF + Revoir(17));
}

Message Message_Equation_Non_Verifiee(int numero) {
    return Attention("Système impossible à résoudre : au moins une équation (n°" + std::to_string(numero) +
                     ") n'est pas vérifiée." + CRLF + "Le système n'est pas en équilibre." + CRLF + CRLF + Revoir(20));
}

Message Message_Systeme_Impossible() { return Attention("Système impossible à résoudre."); }

Message Message_Inconnue_Partagee() { return Attention(MSG_CAS_NON_TRAITE); }

Resultat_Resolution Resoudre(const Etude& etude, const Demande_Resolution& demande) {
    Resultat_Resolution R;
    // The common-support note belongs to this solve alone.
    R.Meme_Support = false;
    // The per-action tables are sized to Nbre_AM clamped to 0..NB_AM_MAX, so a negative or
    // oversized count still gives valid, zero-filled vectors.
    const int nb = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    R.Res_Resultante.assign(nb, {0, 0, 0});
    R.Res_Moment.assign(nb, {0, 0, 0});
    const double tolerance = Tolerance_Effective(demande.Tolerance_Verif);
    // The effective tolerance is stored so that the diagnosis decides with the same value as the
    // solve.
    R.tolerance = tolerance;
    // On any failure, the equations kept for the results, the results text and visualisation are
    // cleared. Only the numbered execution-error refusal and its description remain.
    auto echec = [&R](int numero, const std::string& description) {
        Trace_Debug("Erreur n° " + std::to_string(numero) + " de Solidor" + CRLF + description);
        R.refus = Message_Erreur_Execution(numero);
        R.erreur_execution = Erreur_Execution{numero, description};
        R.equations_avant_refus.reset();
        R.texte_resultats.clear();
        R.visualiser = false;
    };
    try {
        Deroulement(etude, demande, tolerance, R).Deroule();
    } catch (const Erreur_Execution& e) {
        echec(e.numero, e.description);
    } catch (const std::bad_alloc&) {
        echec(7, "Mémoire insuffisante");
    } catch (const std::exception& e) {
        echec(5, e.what());
    }
    return R;
}

}  // namespace solidor
