// Solidor: with no argument or a study path, the window; with options
// ("--resoudre", "--aide"), a run without any display. The program itself
// holds only the logic: the windows are a module that it loads when they
// are needed (a window, or a report printed to PDF), so that a solve on the
// command line never loads Qt.
#include <cstdlib>
#include <iostream>

#include "app/chargement_fenetres.h"
#include "app/ligne_commande.h"

int main(int argc, char** argv) {
    if (!solidor::Besoin_Fenetres(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, {}, solidor::Sorties_Confondues());
    // The window without a display: said in French, where the toolkit
    // would abort.
    const auto variable = [](const std::string& nom) -> std::optional<std::string> {
        const char* v = std::getenv(nom.c_str());
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    if (!solidor::Sans_Fenetre(argc, argv) && !solidor::Affichage_Disponible(variable)) {
        std::cerr << solidor::MSG_SANS_AFFICHAGE;
        return solidor::CODE_SANS_AFFICHAGE;
    }
    return solidor::Lance_Fenetres(argc, argv, std::cerr);
}
