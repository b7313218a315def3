// The report of "solidor --resoudre FICHIER.sdr --rapport SORTIE.pdf":
// the same report as the print dialog's (every section that applies, the
// drawing in the oblique view, no shrinking to one page), written as a PDF
// file without any display.
#pragma once

#include <string>

#include "core/etude.h"
#include "solver/resolution.h"

namespace solidor {

// Starts the toolkit without a display when no application exists yet,
// with its own warnings kept off the terminal.
bool Rapport_Pdf(const Etude& etude, const Resultat_Resolution& r, const std::string& chemin, std::string& erreur);

}  // namespace solidor
