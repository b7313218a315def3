// Start of the windowed program.
#pragma once

#include <string>

class QApplication;
class QString;

namespace solidor {

class frmSolidor;

// The whole start-up procedure, then the event loop until the main window
// is unloaded, with the study named on the command line ("" for none).
// `locale_nombres`: the locale the user's environment names for numbers.
// Returns the program's exit status.
int Lance_Programme(QApplication& app, const QString& ligne, const std::string& locale_nombres);

// The steps that follow the main window's load: shows it, says when the
// help file is missing or the screen is not set to 96 dots per inch, offers
// to bring back a study left unsaved by a program that stopped, and shows
// the start-up dialog unless told not to (or a study was named on the
// command line, or brought back).
void Apres_Chargement(frmSolidor& fenetre, bool ligne_commande);

// Makes the program's own pictures available (icons, drawings).
void Initialise_Ressources();

}  // namespace solidor
