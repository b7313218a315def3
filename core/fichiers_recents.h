// The list of recently used study files: most recent first, at most `max`
// entries, paths compared without regard to case, kept in the store under
// "Software\Solidor\Recent" (values "1" to "n") with the count "max".
#pragma once

#include <string>
#include <vector>

#include "core/reglages.h"

namespace solidor {

class Trace;

class Fichiers_Recents {
public:
    explicit Fichiers_Recents(Trace* trace = nullptr) : trace_(trace) {}

    // Reads "max" and the paths "1" to "max", closing the gaps.
    void Load_Rfic(Magasin_Reglages& magasin);
    // Writes "max", then deletes "Recent" and writes the paths "1" to "n".
    void Save_Rfic(Magasin_Reglages& magasin) const;
    // Puts `chemin` at place 1 (moving it up when it is already listed).
    void Add_Rfic(const std::string& chemin);
    // Removes entry `i` (1 to n); other values are ignored.
    void Sup_Rfic(int i);

    // Entries 1 to n are elements 0 to n - 1.
    const std::vector<std::string>& Liste() const { return liste_; }
    // Entry i (1 to n), or "" outside the list.
    std::string Entree(int i) const;
    int Max() const { return max_; }
    // The preferences change the maximum; the list is not cut until reloaded.
    void Fixe_Max(int max) { max_ = max; }

    static constexpr const char* PLACEHOLDER = "Fichier récent";

private:
    Trace* trace_;
    std::vector<std::string> liste_;
    int max_ = 5;
};

}  // namespace solidor
