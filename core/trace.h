// The debug trace: when enabled, each line is appended to
// "Solidor_debug.txt" in the user's documents folder, ended by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace solidor {

class Trace {
public:
    Trace() = default;
    // `dossier` is the user's documents folder.
    Trace(bool actif, std::string dossier) { Configure(actif, std::move(dossier)); }
    void Configure(bool actif, std::string dossier);

    bool Actif() const { return actif_; }
    const std::string& Chemin() const { return chemin_; }

    // Appends one line; failures are not reported.
    void Ecrit(std::string_view texte) const;
    // The last line of a run: "End" and three empty lines.
    void Fin() const;

    static constexpr const char* NOM_FICHIER = "Solidor_debug.txt";

private:
    bool actif_ = false;
    std::string chemin_;
};

// The program's trace ("debug" setting), reached by every part.
Trace& Trace_Programme();
inline void Trace_Debug(std::string_view texte) { Trace_Programme().Ecrit(texte); }

}  // namespace solidor
