// Solidor: with no argument or a study path, the window; with options
// ("--resoudre", "--aide"), a run without any display.
#include <QApplication>

#include <clocale>
#include <iostream>

#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/rapport_ligne_commande.h"
#include "app/ligne_commande.h"
#include "app/locale_programme.h"
#include "core/reglages_programme.h"

int main(int argc, char** argv) {
    if (solidor::Sans_Fenetre(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, solidor::Rapport_Pdf);
    // French for the toolkit's own dialogs too. The C library keeps the
    // user's character set even where no French locale is installed, and
    // reads its numbers with "." as the toolkit advises.
    solidor::Reglages_Courants().Locale_Nombres_Utilisateur = solidor::Applique_Environnement_Francais();
    QApplication app(argc, argv);
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "C");
    return solidor::Lance_Programme(app);
}
