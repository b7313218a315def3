// Solving from the command line, without any display:
//   solidor --resoudre FICHIER.sdr [--point K] [--equations]
//   solidor --aide
#pragma once

#include <iosfwd>

namespace solidor {

// True when the arguments ask for a run without windows (any argument
// beginning with "--").
bool Sans_Fenetre(int argc, const char* const* argv);

// Runs the command; returns the exit status (0 solved, 1 refused by the
// solver, 2 bad command or unreadable file).
int Execute_Ligne_Commande(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs);

}  // namespace solidor
