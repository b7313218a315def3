#include "app/association.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace solidor {

namespace fs = std::filesystem;

namespace {

std::string Lit_Fichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream t;
    t << f.rdbuf();
    return t.str();
}

bool Ecrit_Fichier(const std::string& chemin, const std::string& texte) {
    std::error_code ec;
    fs::create_directories(fs::path(chemin).parent_path(), ec);
    const std::string provisoire = chemin + ".nouveau";
    {
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        f << texte;
        if (!f) return false;
    }
    fs::rename(provisoire, chemin, ec);
    return !ec;
}

// The program's path as one argument of an Exec key: quoted, with the
// characters the quoting reserves escaped, then the string's own escapes.
std::string Argument_Exec(const std::string& chemin) {
    std::string guillemets = "\"";
    for (char c : chemin) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') guillemets += '\\';
        guillemets += c;
    }
    guillemets += '"';
    std::string r;
    for (char c : guillemets) {
        if (c == '\\') r += '\\';
        if (c == '%') r += '%';
        r += c;
    }
    return r;
}

}  // namespace

Emplacements_Association Emplacements_De(const std::function<std::optional<std::string>(const std::string&)>& lit,
                                         const std::string& maison) {
    auto dossier = [&](const char* variable, const char* defaut) {
        const auto v = lit(variable);
        // A relative XDG folder is not to be used: fall back to the default one.
        if (v && !v->empty() && v->front() == '/') return fs::path(*v);
        return fs::path(maison) / defaut;
    };
    const fs::path donnees = dossier("XDG_DATA_HOME", ".local/share");
    const fs::path config = dossier("XDG_CONFIG_HOME", ".config");
    return {(donnees / "applications" / ENTREE_BUREAU).string(), (donnees / "mime" / "packages" / "solidor-sdr.xml").string(),
            (donnees / "mime").string(), (config / "mimeapps.list").string()};
}

std::string Texte_Entree_Bureau(const std::string& programme) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Solidor\n"
           "Comment=Statique des solides : principe fondamental de la statique\n"
           "Exec=" + Argument_Exec(programme) + " %f\n"
           "Icon=solidor\n"
           "MimeType=" + std::string(TYPE_MIME_SDR) + ";\n"
           "Categories=Education;Physics;\n"
           "Terminal=false\n";
}

std::string Texte_Type_Sdr() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + std::string(TYPE_MIME_SDR) + "\">\n"
           "    <comment>Solidor study</comment>\n"
           "    <comment xml:lang=\"fr\">Fichier Solidor</comment>\n"
           "    <sub-class-of type=\"text/plain\"/>\n"
           "    <icon name=\"application-x-solidor-sdr\"/>\n"
           "    <glob pattern=\"*.sdr\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string Mimeapps_Modifie(const std::string& contenu, bool associe) {
    const std::string section = "[Default Applications]";
    const std::string cle = std::string(TYPE_MIME_SDR) + "=";
    std::vector<std::string> lignes;
    std::istringstream in(contenu);
    for (std::string l; std::getline(in, l);) lignes.push_back(l);
    std::vector<std::string> r;
    bool dans_section = false, section_vue = false;
    for (const std::string& l : lignes) {
        if (!l.empty() && l.front() == '[') {
            if (dans_section && associe) r.push_back(cle + ENTREE_BUREAU);
            dans_section = l == section;
            section_vue = section_vue || dans_section;
        }
        if (dans_section && l.rfind(cle, 0) == 0) continue;  // replaced, or removed
        r.push_back(l);
    }
    if (dans_section && associe) r.push_back(cle + ENTREE_BUREAU);
    if (!section_vue && associe) {
        if (!r.empty() && !r.back().empty()) r.push_back("");
        r.push_back(section);
        r.push_back(cle + ENTREE_BUREAU);
    }
    std::string t;
    for (const std::string& l : r) t += l + "\n";
    return t;
}

bool Association_Existe(const Emplacements_Association& e) {
    return fs::is_regular_file(e.entree) && fs::is_regular_file(e.type) &&
           Lit_Fichier(e.entree).find(TYPE_MIME_SDR) != std::string::npos;
}

bool Cree_Association(const Emplacements_Association& e, const std::string& programme) {
    bool ok = Ecrit_Fichier(e.entree, Texte_Entree_Bureau(programme));
    ok = Ecrit_Fichier(e.type, Texte_Type_Sdr()) && ok;
    ok = Ecrit_Fichier(e.mimeapps, Mimeapps_Modifie(Lit_Fichier(e.mimeapps), true)) && ok;
    return ok;
}

bool Supprime_Association(const Emplacements_Association& e) {
    std::error_code ec;
    fs::remove(e.entree, ec);
    fs::remove(e.type, ec);
    if (fs::exists(e.mimeapps)) return Ecrit_Fichier(e.mimeapps, Mimeapps_Modifie(Lit_Fichier(e.mimeapps), false));
    return true;
}

}  // namespace solidor
