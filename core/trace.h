// The debug trace: when enabled, each line is appended to
// "Solidor_debug.txt" in the user's documents folder, ended by CR LF.
//
// The trace is bounded across runs as within one: a line that would take
// the file past TAILLE_MAX_TRACE first moves it to "Solidor_debug_precedent.txt"
// (replacing the one there), and the line starts a new file; so the two files
// never hold more than twice the bound. One run writes at most
// TAILLE_MAX_TRACE bytes: past that, one line says the trace was cut and
// nothing more is written until the next start. A student who turns the
// debug setting on cannot fill the disk. A trace file that is not a plain
// file (a FIFO, a device) is never written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solidor {

class Trace {
public:
    // Bytes one run may write, and one file may hold (lines and their line
    // ends, the line that says the trace was cut included).
    static constexpr std::uintmax_t TAILLE_MAX_TRACE = 10u * 1024u * 1024u;
    static constexpr const char* NOM_FICHIER = "Solidor_debug.txt";
    static constexpr const char* NOM_FICHIER_PRECEDENT = "Solidor_debug_precedent.txt";
    // The last line written when the bound is reached.
    static constexpr const char* LIGNE_COUPURE =
        "Trace arrêtée : la taille maximale de la trace pour une exécution est atteinte.";

    Trace() = default;
    // `dossier` is the user's documents folder.
    Trace(bool actif, std::string dossier, std::uintmax_t taille_max = TAILLE_MAX_TRACE) {
        Configure(actif, std::move(dossier), taille_max);
    }
    // Starts a run: the count of bytes written goes back to 0.
    void Configure(bool actif, std::string dossier, std::uintmax_t taille_max = TAILLE_MAX_TRACE);

    // The debug setting is on (whether or not the trace was cut since).
    bool Actif() const { return actif_; }
    // Lines are still written: on, and not cut. Long traces (matrices) ask
    // it before building their lines.
    bool Ecrit_Encore() const { return actif_ && !coupee_; }
    bool Coupee() const { return coupee_; }
    const std::string& Chemin() const { return chemin_; }
    const std::string& Chemin_Precedent() const { return precedent_; }

    // Appends one line; failures are not reported.
    void Ecrit(std::string_view texte) const;
    // The last line of a run: "End" and three empty lines.
    void Fin() const;

private:
    bool actif_ = false;
    // Appends `ligne` (its line end included) to the file, moving a file
    // that it would take past the bound aside first.
    void Ajoute(std::string_view ligne) const;

    std::string chemin_, precedent_;
    std::uintmax_t taille_max_ = TAILLE_MAX_TRACE;
    mutable std::uintmax_t ecrits_ = 0;
    mutable bool coupee_ = false;
};

// The program's trace ("debug" setting), reached by every part.
Trace& Trace_Programme();
inline void Trace_Debug(std::string_view texte) { Trace_Programme().Ecrit(texte); }

}  // namespace solidor
