// Solving from the command line, without any display:
//   solidor --resoudre FICHIER.sdr [--point K] [--equations] [--diagnostic]
//   solidor --aide
// Runs before any window toolkit exists; uses only the logic library.
#pragma once

#include <iosfwd>

namespace solidor {

// True when the arguments ask for a run without windows (any argument
// beginning with "--").
bool Sans_Fenetre(int argc, const char* const* argv);

// Runs the command; returns the exit status:
//   0 solved: the results text on `sortie` (UTF-8, "\n" line ends);
//   1 refused by the solver: its message on `erreurs`, after the equations
//     on `sortie` when the program shows them before the refusal;
//   2 bad command, unknown option, point out of range, or a file that
//     cannot be read or is not conforming (its message on `erreurs`).
// "--point K": 0 (default) the origin, 1 to Nbre_AM the point of action K.
// "--equations": the equations at the top of the results (Aff_Equat = 1,
// "incleq" = 1); without it Aff_Equat = 0. Tolerance 1E-6.
// "--diagnostic": after the results, the line that the window shows under
// them; after a refusal, the whole diagnosis under the message.
int Execute_Ligne_Commande(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs);

// The usage text of "--aide".
extern const char* const AIDE_LIGNE_COMMANDE;

}  // namespace solidor
