// The association of the ".sdr" files with Solidor, the freedesktop way and
// for the user alone: a desktop entry and the type of the files in the
// user's data folder ($XDG_DATA_HOME, ~/.local/share by default), and
// Solidor as their default application in the user's "mimeapps.list"
// ($XDG_CONFIG_HOME, ~/.config by default). Files are written and removed
// directly; no command is run.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace solidor {

inline constexpr const char* TYPE_MIME_SDR = "application/x-solidor-sdr";
inline constexpr const char* ENTREE_BUREAU = "solidor.desktop";

struct Emplacements_Association {
    std::string entree;     // .../applications/solidor.desktop
    std::string type;       // .../mime/packages/solidor-sdr.xml
    std::string dossier_mime;  // .../mime (its database, rebuilt by update-mime-database)
    std::string mimeapps;   // .../mimeapps.list
};

// Where the files go, from the environment (`lit` gives a variable, nullopt
// when it is not set) and the user's home folder.
Emplacements_Association Emplacements_De(const std::function<std::optional<std::string>(const std::string&)>& lit,
                                         const std::string& maison);

// The desktop entry that opens a study with `programme`.
std::string Texte_Entree_Bureau(const std::string& programme);
// The type of the .sdr files.
std::string Texte_Type_Sdr();
// "mimeapps.list" with Solidor as the default application of the .sdr
// files (`associe`) or without it; every other line is kept.
std::string Mimeapps_Modifie(const std::string& contenu, bool associe);

// The association exists: the desktop entry and the type are there.
bool Association_Existe(const Emplacements_Association& e);
// Writes (or removes) the three files; false when one could not be written.
bool Cree_Association(const Emplacements_Association& e, const std::string& programme);
bool Supprime_Association(const Emplacements_Association& e);

}  // namespace solidor
