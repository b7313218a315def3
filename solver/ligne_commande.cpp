/*
 * Tells a windowless run from its arguments. The command itself only reports that it is
 * unavailable and returns status 2.
 */
#include "solver/ligne_commande.h"

#include <ostream>
#include <string>

namespace solidor {

bool Sans_Fenetre(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--", 0) == 0) return true;
    return false;
}

int Execute_Ligne_Commande(int, const char* const*, std::ostream&, std::ostream& erreurs) {
    erreurs << "Résolution en ligne de commande indisponible.\n";
    return 2;
}

}  // namespace solidor
