#include "app/association.h"

#include <filesystem>
#include <sstream>

#include "app/preferences.h"
#include "core/octets_fichier.h"

namespace solidor {

namespace fs = std::filesystem;

namespace {

// The names that earlier versions gave the desktop entry and the type's
// file (in the user's folders, or installed by cmake --install): still
// Solidor's.
constexpr const char* ANCIENNE_ENTREE = "solidor.desktop";
constexpr const char* ANCIEN_TYPE = "solidor-sdr.xml";

bool Entree_De_Solidor(const std::string& id) { return id == ENTREE_BUREAU || id == ANCIENNE_ENTREE; }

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

// An XDG list of folders ("a:b"); only absolute folders count.
std::vector<std::string> Liste_Dossiers(const std::optional<std::string>& valeur, const std::vector<std::string>& defaut) {
    std::vector<std::string> r;
    if (valeur) {
        std::istringstream l(*valeur);
        for (std::string d; std::getline(l, d, ':');)
            if (!d.empty() && d.front() == '/') r.push_back(d);
    }
    return r.empty() ? defaut : r;
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> r;
    std::istringstream in(texte);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

// The desktop ids that a mimeapps.list gives as default applications of
// the .sdr files, in its order; nothing when the file is absent.
std::vector<std::string> Choix_Par_Defaut(const fs::path& liste) {
    std::string contenu;
    if (!Lit_Octets(liste.string(), contenu)) return {};
    const std::string cle = std::string(TYPE_MIME_SDR) + "=";
    bool dans_section = false;
    std::vector<std::string> ids;
    for (const std::string& l : Lignes(contenu)) {
        if (!l.empty() && l.front() == '[') dans_section = l == "[Default Applications]";
        if (!dans_section || l.rfind(cle, 0) != 0) continue;
        std::istringstream valeurs(l.substr(cle.size()));
        for (std::string id; std::getline(valeurs, id, ';');)
            if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

bool Existe(const fs::path& chemin) {
    std::error_code ec;
    return fs::is_regular_file(chemin, ec);
}

// Solidor opens the .sdr files when their type is known in one of the data
// folders and, through the mimeapps.list files in the desktop's order, the
// first default application installed is Solidor, or no default is given
// and Solidor's entry is installed.
bool Solidor_Ouvre_Sdr(const std::vector<fs::path>& donnees, const std::vector<fs::path>& listes) {
    const auto installe = [&donnees](const std::string& id) {
        for (const fs::path& d : donnees)
            if (Existe(d / "applications" / id)) return true;
        return false;
    };
    bool type_connu = false;
    for (const fs::path& d : donnees)
        for (const char* type : {PAQUET_TYPE_SDR, ANCIEN_TYPE})
            type_connu = type_connu || Existe(d / "mime" / "packages" / type);
    if (!type_connu) return false;
    for (const fs::path& liste : listes)
        for (const std::string& id : Choix_Par_Defaut(liste))
            if (installe(id)) return Entree_De_Solidor(id);
    return installe(ENTREE_BUREAU) || installe(ANCIENNE_ENTREE);
}

// The data folders and mimeapps.list files, the user's first when asked.
struct Recherche {
    std::vector<fs::path> donnees, listes;
};

Recherche Recherche_De(const Emplacements_Association& e, bool avec_utilisateur) {
    Recherche r;
    const fs::path donnees_utilisateur = fs::path(e.dossier_mime).parent_path();
    if (avec_utilisateur) {
        r.donnees.push_back(donnees_utilisateur);
        r.listes.push_back(e.mimeapps);
    }
    for (const std::string& c : e.config_systeme) r.listes.push_back(fs::path(c) / "mimeapps.list");
    if (avec_utilisateur) r.listes.push_back(donnees_utilisateur / "applications" / "mimeapps.list");
    for (const std::string& d : e.donnees_systeme) {
        r.donnees.push_back(d);
        r.listes.push_back(fs::path(d) / "applications" / "mimeapps.list");
    }
    return r;
}

// A system data folder holds what the association needs, for this program:
// its entry counts only when the program installed beside it
// (DATA/../bin/solidor) is this one.
bool Entree_Systeme_Pour(const Emplacements_Association& e, const std::string& programme) {
    for (const std::string& d : e.donnees_systeme) {
        std::error_code ec;
        if (Existe(fs::path(d) / "applications" / ENTREE_BUREAU) &&
            fs::equivalent(fs::path(d).parent_path() / "bin" / "solidor", programme, ec))
            return true;
    }
    return false;
}

bool Type_Systeme(const Emplacements_Association& e) {
    for (const std::string& d : e.donnees_systeme)
        if (Existe(fs::path(d) / "mime" / "packages" / PAQUET_TYPE_SDR)) return true;
    return false;
}

// Writes a whole file, its folder made when missing.
bool Ecrit(const std::string& chemin, const std::string& texte) {
    std::error_code ec;
    fs::create_directories(fs::path(chemin).parent_path(), ec);
    return !ec && Ecrit_Atomique(chemin, texte);
}

// The user's mimeapps.list changed, when it must be: false when it exists
// but cannot be read, or cannot be written.
bool Change_Mimeapps(const std::string& chemin, bool associe) {
    std::error_code ec;
    const bool existe = fs::exists(fs::symlink_status(chemin, ec)) && !ec;
    std::string contenu;
    if (existe && !Lit_Octets(chemin, contenu)) return false;
    const std::string nouveau = Mimeapps_Modifie(contenu, associe);
    if (nouveau == contenu || (!existe && !associe)) return true;
    return Ecrit(chemin, nouveau);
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
    return {(donnees / "applications" / ENTREE_BUREAU).string(),
            (donnees / "mime" / "packages" / PAQUET_TYPE_SDR).string(),
            (donnees / "mime").string(),
            (config / "mimeapps.list").string(),
            Liste_Dossiers(lit("XDG_DATA_DIRS"), {"/usr/local/share", "/usr/share"}),
            Liste_Dossiers(lit("XDG_CONFIG_DIRS"), {"/etc/xdg"})};
}

std::string Texte_Entree_Bureau(const std::string& programme) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Solidor\n"
           "GenericName=Rigid-Body Statics\n"
           "GenericName[fr]=Statique des solides\n"
           "Comment=Solve rigid-body statics with the fundamental principle of statics\n"
           "Comment[fr]=Statique des solides : principe fondamental de la statique\n"
           "Exec=" + Argument_Exec(programme) + " %f\n"
           "Icon=" + std::string(ID_APPLICATION) + "\n"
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
    std::vector<std::string> r;
    bool dans_section = false, section_vue = false;
    for (const std::string& l : Lignes(contenu)) {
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

Etat_Association Lit_Etat_Association(const Emplacements_Association& e) {
    const Recherche tout = Recherche_De(e, true), systeme = Recherche_De(e, false);
    return {Solidor_Ouvre_Sdr(tout.donnees, tout.listes), Solidor_Ouvre_Sdr(systeme.donnees, systeme.listes)};
}

Issue_Association Cree_Association(const Emplacements_Association& e, const std::string& programme) {
    std::vector<std::string> crees;
    const auto echec = [&crees](const std::string& chemin) {
        std::error_code ec;
        for (const std::string& c : crees) fs::remove(c, ec);
        return Issue_Association{false, Msg_Association_Impossible(chemin, true)};
    };
    const auto ecrit = [&crees](const std::string& chemin, const std::string& texte) {
        const bool nouveau = !Existe(chemin);
        if (!Ecrit(chemin, texte)) return false;
        if (nouveau) crees.push_back(chemin);
        return true;
    };
    if (!Entree_Systeme_Pour(e, programme) && !ecrit(e.entree, Texte_Entree_Bureau(programme))) return echec(e.entree);
    if (!Type_Systeme(e) && !ecrit(e.type, Texte_Type_Sdr())) return echec(e.type);
    if (!Change_Mimeapps(e.mimeapps, true)) return echec(e.mimeapps);
    return {true, MSG_ASSOCIATION_CREEE};
}

Issue_Association Supprime_Association(const Emplacements_Association& e) {
    std::vector<std::string> fichiers = {e.entree, e.type, (fs::path(e.type).parent_path() / ANCIEN_TYPE).string()};
    // An earlier version's entry, when it is the one that opens studies.
    const fs::path ancienne = fs::path(e.entree).parent_path() / ANCIENNE_ENTREE;
    std::string texte;
    if (Lit_Octets(ancienne.string(), texte) && texte.find(TYPE_MIME_SDR) != std::string::npos)
        fichiers.push_back(ancienne.string());
    for (const std::string& f : fichiers) {
        std::error_code ec;
        fs::remove(f, ec);
        if (ec) return {false, Msg_Association_Impossible(f, false)};
    }
    if (!Change_Mimeapps(e.mimeapps, false)) return {false, Msg_Association_Impossible(e.mimeapps, false)};
    if (Lit_Etat_Association(e).utilisee) return {true, MSG_ASSOCIATION_SYSTEME};
    return {true, MSG_ASSOCIATION_SUPPRIMEE};
}

}  // namespace solidor
