// Solidor: with no argument or a study path, the window; with options
// ("--resoudre", "--aide"), a run without any display. The program itself
// holds only the logic: the windows are a module that it loads when they
// are needed (a window, or a report printed to PDF), so that a solve on the
// command line never loads Qt.
#include <iostream>

#include "app/chargement_fenetres.h"
#include "app/ligne_commande.h"

int main(int argc, char** argv) {
    if (!solidor::Besoin_Fenetres(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, {}, solidor::Sorties_Confondues());
    return solidor::Lance_Fenetres(argc, argv, std::cerr);
}
