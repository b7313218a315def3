// Solidor: with no argument or a study path, the window; with options
// ("--resoudre", "--aide"), a run without any display.
#include <QApplication>

#include <iostream>

#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/rapport_ligne_commande.h"
#include "app/ligne_commande.h"

int main(int argc, char** argv) {
    if (solidor::Sans_Fenetre(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, solidor::Rapport_Pdf);
    QApplication app(argc, argv);
    return solidor::Lance_Programme(app);
}
