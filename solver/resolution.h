// The solve of a study by the fundamental principle of statics, from the
// completeness check to the text of the results: the one function behind
// the button "Résoudre en appliquant le P.F.S." and "solidor --resoudre".
//
// It shows nothing and changes nothing of the study. The window calls it
// as follows:
//   1. trace "Btc_Resoudre Click", then optionally Val_Calcul
//      (solver/inconnues.h), which Resoudre runs again: when it answers a
//      message, show it and stop; otherwise hide the results box, close the
//      drawing window, disable "&Visualiser..." and ask the calculation
//      point (Ind_Ptcalcul, Aff_Equat);
//   2. Resoudre(etude, demande), then apply the result in this order:
//      - `complet` false: show `refus` (the completeness message), stop;
//      - `etape_equations`: close the equations window if it is open; open
//        it when `ouvrir_fenetre_equations` (its labels are in `equations`);
//      - `refus`: when `equations_avant_refus` is set, put that text into the
//        results box and show the box (even when the text is empty); then
//        show `refus` with Msg_Dialog (empty title, buttons `boutons`,
//        default `defaut`, icon `icone`);
//      - otherwise put `texte_resultats` into the results box, re-lay out
//        and show it, enable "&Visualiser..." when `visualiser`;
//      - then show the `messages`, in order;
//      - keep `Meme_Support`, and `point.Ind_Ptcalcul` as the remembered
//        choice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/inconnues.h"
#include "solver/matrice.h"
#include "solver/message_solveur.h"
#include "solver/resultats.h"

namespace solidor {

struct Demande_Resolution {
    int Ind_Ptcalcul = 0;           // 0 = the origin O, k = the point of action k
    int Aff_Equat = 1;              // 1 = show the equations ("Afficher les équations")
    int incleq = 1;                 // setting "incleq": 1 = the equations go into the results
    double Tolerance_Verif = 1e-6;  // setting "verif"; 0, a negative or non-finite value gives 1e-6
};

struct Resultat_Resolution {
    // Val_Calcul passed (the window has hidden the results and the drawing).
    bool complet = false;
    // The refusal, when the solve stops; nothing when it succeeded.
    std::optional<Message> refus;
    // The unexpected failure behind a refusal "Désolé, erreur d'exécution ...".
    std::optional<Erreur_Execution> erreur_execution;
    // The text that the results box shows before the refusal (set when
    // "incleq" is 1 for the refusals of the solve proper: shared unknown,
    // no unknown, too many unknowns, too few useful equations, equation not
    // satisfied, all retries failed).
    std::optional<std::string> equations_avant_refus;

    // The calculation point used (the origin when the choice no longer exists).
    Point_De_Calcul point;
    // The matrix was built: the equations window is to be closed, and opened
    // again with `equations` when asked for without "incleq".
    bool etape_equations = false;
    bool ouvrir_fenetre_equations = false;
    std::optional<Equations_PFS> equations;  // built when Aff_Equat = 1
    int CreMat = 0;                          // -1 once the matrix was built
    // The system written at `point`, once built: the diagnosis reads it
    // (solver/diagnostic.h). The two-action case solves another one,
    // written at an action's point.
    std::optional<Systeme> systeme;

    // The tolerance of the solve (the setting "verif", or its default):
    // the diagnosis decides with it.
    double tolerance = 1e-6;

    // The census that the solve used.
    std::vector<std::string> Inconnues;
    int Nb_Inconnues = 0;

    // On success.
    std::string texte_resultats;  // the results box (CR LF line ends)
    bool visualiser = false;      // "&Visualiser..." becomes available
    std::vector<double> Solution; // in the order of Inconnues
    Table_Composantes Res_Resultante, Res_Moment;  // one entry per action
    bool Meme_Support = false;
    bool deux_actions = false;    // solved by the two-action plane solver
    int lignes_utiles = 0;        // u
    int rotation = 0;             // 1 when rows other than the first useful ones gave the solution

    // Messages to show after the results, in order (a skipped display step
    // reported in debug mode).
    std::vector<Message> messages;

    bool Resolu() const { return complet && !refus; }
};

Resultat_Resolution Resoudre(const Etude& etude, const Demande_Resolution& demande);

// The refusal texts of the solve (CR LF line breaks).
Message Message_Pas_D_Inconnues();
Message Message_Trop_D_Inconnues(int Nb_Inconnues, int equations);
Message Message_Trop_Peu_D_Equations_Utiles(int Nb_Inconnues, int u);
Message Message_Equation_Non_Verifiee(int numero);
Message Message_Systeme_Impossible();
Message Message_Inconnue_Partagee();

}  // namespace solidor
