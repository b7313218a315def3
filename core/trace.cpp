#include "core/trace.h"

#include <filesystem>
#include <fstream>

namespace solidor {

void Trace::Configure(bool actif, std::string dossier, std::uintmax_t taille_max) {
    actif_ = actif;
    chemin_ = (std::filesystem::path(dossier) / NOM_FICHIER).string();
    taille_max_ = taille_max;
    ecrits_ = 0;
    coupee_ = false;
}

void Trace::Ecrit(std::string_view texte) const {
    if (!Ecrit_Encore()) return;
    std::ofstream f(chemin_, std::ios::binary | std::ios::app);
    if (!f) return;
    const std::uintmax_t taille = texte.size() + 2;
    if (ecrits_ + taille > taille_max_) {
        coupee_ = true;
        f << LIGNE_COUPURE << "\r\n";
        return;
    }
    ecrits_ += taille;
    f << texte << "\r\n";
}

void Trace::Fin() const {
    Ecrit("End");
    Ecrit("");
    Ecrit("");
    Ecrit("");
}

Trace& Trace_Programme() {
    static Trace trace;
    return trace;
}

}  // namespace solidor
