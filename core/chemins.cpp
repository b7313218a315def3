#include "core/chemins.h"

#include <filesystem>
#include <system_error>

#include "core/texte.h"

namespace solidor {

std::string Avec_Separateur_Final(std::string dossier) {
    if (!dossier.empty() && dossier.back() != SEPARATEUR) dossier += SEPARATEUR;
    return dossier;
}

std::string Dossier_Personnel_De(const std::string& documents, const std::string& maison) {
    std::error_code ec;
    if (!documents.empty() && std::filesystem::is_directory(documents, ec)) return Avec_Separateur_Final(documents);
    return Avec_Separateur_Final(maison);
}

std::string Dossier_De(std::string_view chemin) {
    const std::size_t p = chemin.rfind(SEPARATEUR);
    return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p + 1));
}

std::string Nom_De(std::string_view chemin) {
    const std::size_t p = chemin.rfind(SEPARATEUR);
    return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

bool Extension_Sdr(std::string_view chemin) { return Finit_Par(chemin, ".sdr"); }

std::string Complete_Sdr(const std::string& chemin) {
    return Extension_Sdr(chemin) ? chemin : chemin + ".sdr";
}

std::string Fichier_Ligne_Commande(const std::string& ligne) {
    if (ligne.empty()) return {};
    if (Finit_Par(Majuscules(ligne), "SDR")) return ligne;
    // Only a quoted path loses its quotes; any other text is kept whole.
    if (ligne.size() < 2 || ligne.front() != '"') return ligne;
    return ligne.substr(1, ligne.size() - 2);
}

std::string Chemin_Absolu(const std::string& chemin, const std::string& dossier_courant) {
    if (chemin.empty() || chemin.front() == '/') return chemin;
    return (std::filesystem::path(dossier_courant) / chemin).lexically_normal().string();
}

namespace {

// Cuts a UTF-8 text to its first `n` bytes without splitting a character.
std::string Coupe_Utf8(const std::string& t, std::size_t n) {
    while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    return t.substr(0, n);
}

}  // namespace

std::string Raccourcit_Chemin(const std::string& chemin, int largeur,
                              const std::function<int(const std::string&)>& mesure) {
    if (mesure(chemin) <= largeur) return chemin;
    const std::string nom = Nom_De(chemin);
    const std::string dossier = Dossier_De(chemin);
    const std::string suite = "..." + std::string(1, SEPARATEUR) + nom;
    // The longest start of the folder that still fits before ".../name".
    for (std::size_t n = dossier.empty() ? 0 : dossier.size() - 1; n > 0; --n) {
        const std::string debut = Coupe_Utf8(dossier, n);
        if (debut.size() < n) n = debut.size() + 1;  // skip the inside of a character
        if (debut.empty()) break;
        const std::string essai = debut + suite;
        if (mesure(essai) <= largeur) return essai;
    }
    if (mesure(suite) <= largeur) return suite;
    // Even the name alone is too wide: keep its start.
    for (std::size_t n = nom.size(); n > 0; --n) {
        const std::string essai = Coupe_Utf8(nom, n) + "...";
        if (mesure(essai) <= largeur) return essai;
    }
    return "...";
}

}  // namespace solidor
