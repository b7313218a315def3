// Paints the pages of the report (solver/rapport.h) on a printer or a PDF
// file: texts in Arial at their places in twips, the torsor brackets, and
// the drawing of the results.
#pragma once

#include <QString>
#include <optional>

#include "core/dessin.h"
#include "solver/rapport.h"

class QPagedPaintDevice;
class QPainter;

namespace solidor {

// Widths in twips of texts in Arial (measured as the printed page shows them).
Mesure_Texte Mesure_Arial();

// The printable height of a device, in twips.
double Hauteur_Imprimable(const QPagedPaintDevice& appareil);

// Paints every page; false when the device could not be painted on.
bool Peint_Rapport(QPagedPaintDevice& appareil, const Rapport& r, const std::optional<Dessin>& dessin);

// The page of a PDF report: A4, a quarter of an inch of margin.
void Mise_En_Page_Pdf(QPagedPaintDevice& appareil);

// Lays out and paints the report into memory as a PDF, then writes it as a
// study is saved (Ecrit_Atomique): a failure leaves any previous file as it
// was. A target that exists and is not a plain file (a FIFO, a device, a
// folder), and the study's own file, are refused before anything is done.
// `d.hauteur_imprimable` is set from the page. On failure returns false
// with the French message, naming the cause, in `erreur`.
bool Ecrit_Rapport_Pdf(const QString& chemin, const Etude& etude, Demande_Rapport d,
                       const std::optional<Dessin>& dessin, QString& erreur);

// "Impossible d'écrire le rapport dans le fichier " + path + " !", then the
// cause as a sentence, then, when a file was there, that it was not changed.
QString Message_Ecriture_Pdf(const QString& chemin, const std::string& cause, bool existait);

}  // namespace solidor
