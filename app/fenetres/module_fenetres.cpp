// The entry point of the windows' module, which "solidor" loads when a
// window, or the window toolkit, is needed.
#include <QApplication>

#include <clocale>
#include <iostream>

#include "app/chargement_fenetres.h"
#include "app/fenetres/fenetre_principale.h"
#include "app/fenetres/rapport_ligne_commande.h"
#include "app/ligne_commande.h"
#include "app/locale_programme.h"

extern "C" __attribute__((visibility("default"))) int solidor_fenetres_principal(int argc, char** argv) {
    // Options whose work needs the toolkit without a window (a report).
    if (solidor::Sans_Fenetre(argc, argv))
        return solidor::Execute_Ligne_Commande(argc, argv, std::cout, std::cerr, solidor::Rapport_Pdf,
                                               solidor::Sorties_Confondues());
    // French for the toolkit's own dialogs too. The C library keeps the
    // user's character set even where no French locale is installed, and
    // reads its numbers with "." as the toolkit advises.
    const std::string locale_nombres = solidor::Applique_Environnement_Francais();
    // The toolkit sees no argument: a study named "-reverse" is a study.
    const std::string etude = solidor::Etude_De_La_Fenetre(argc, argv);
    int nombre = 1;
    QApplication app(nombre, argv);
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "C");
    return solidor::Lance_Programme(app, QString::fromLocal8Bit(etude.c_str()), locale_nombres);
}
