#include "core/trace.h"

#include <filesystem>
#include <fstream>

namespace solidor {

void Trace::Configure(bool actif, std::string dossier) {
    actif_ = actif;
    chemin_ = (std::filesystem::path(dossier) / NOM_FICHIER).string();
}

void Trace::Ecrit(std::string_view texte) const {
    if (!actif_) return;
    std::ofstream f(chemin_, std::ios::binary | std::ios::app);
    if (!f) return;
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
