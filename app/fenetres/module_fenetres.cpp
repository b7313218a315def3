// The entry point of the windows' module, which "solidor" loads when a
// window, or the window toolkit, is needed.
#include <QApplication>

#include <iostream>

#include "app/chargement_fenetres.h"
#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/rapport_ligne_commande.h"
#include "app/ligne_commande.h"

extern "C" __attribute__((visibility("default"))) int solidor_fenetres_principal(int argc, char** argv) {
    // Options whose work needs the toolkit without a window (a report).
    if (solidor::Sans_Fenetre(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, solidor::Rapport_Pdf,
                                               solidor::Sorties_Confondues());
    int nombre = argc;
    QApplication app(nombre, argv);
    return solidor::Lance_Programme(app);
}
