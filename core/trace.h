// The debug trace: when enabled, each line is appended to
// "Solidor_debug.txt" in the user's documents folder, ended by CR LF.
//
// One run of the program writes at most TAILLE_MAX_TRACE bytes: past that
// bound one line says the trace was cut, and nothing more is written until
// the trace is configured again at the next start. A student who turns the
// debug setting on cannot fill the disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solidor {

class Trace {
public:
    // Bytes one run may write (lines and their line ends).
    static constexpr std::uintmax_t TAILLE_MAX_TRACE = 10u * 1024u * 1024u;
    static constexpr const char* NOM_FICHIER = "Solidor_debug.txt";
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

    // Appends one line; failures are not reported.
    void Ecrit(std::string_view texte) const;
    // The last line of a run: "End" and three empty lines.
    void Fin() const;

private:
    bool actif_ = false;
    std::string chemin_;
    std::uintmax_t taille_max_ = TAILLE_MAX_TRACE;
    mutable std::uintmax_t ecrits_ = 0;
    mutable bool coupee_ = false;
};

// The program's trace ("debug" setting), reached by every part.
Trace& Trace_Programme();
inline void Trace_Debug(std::string_view texte) { Trace_Programme().Ecrit(texte); }

}  // namespace solidor
