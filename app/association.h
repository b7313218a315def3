// The association of the ".sdr" files with Solidor, the freedesktop way: a
// desktop entry and the type of the files in the user's data folder
// ($XDG_DATA_HOME, ~/.local/share by default), and Solidor as their default
// application in the user's "mimeapps.list" ($XDG_CONFIG_HOME, ~/.config by
// default). What the desktop really uses is read from the user's folders
// and the system's ($XDG_DATA_DIRS, $XDG_CONFIG_DIRS): an installation for
// every user (a package) already holds the entry and the type. Files are
// written with Ecrit_Atomique and removed directly; no command is run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solidor {

// The application's id: its desktop entry, icons and the package file of
// its files' type are named after it.
inline constexpr const char* ID_APPLICATION = "fr.solidor.Solidor";
inline constexpr const char* TYPE_MIME_SDR = "application/x-solidor-sdr";
inline constexpr const char* ENTREE_BUREAU = "fr.solidor.Solidor.desktop";
inline constexpr const char* PAQUET_TYPE_SDR = "fr.solidor.Solidor.xml";

struct Emplacements_Association {
    std::string entree;        // .../applications/fr.solidor.Solidor.desktop (the user's)
    std::string type;          // .../mime/packages/fr.solidor.Solidor.xml (the user's)
    std::string dossier_mime;  // .../mime (its database, rebuilt by update-mime-database)
    std::string mimeapps;      // .../mimeapps.list (the user's)
    std::vector<std::string> donnees_systeme;  // $XDG_DATA_DIRS, most important first
    std::vector<std::string> config_systeme;   // $XDG_CONFIG_DIRS, most important first
};

// Where the files are, from the environment (`lit` gives a variable,
// nullopt when it is not set) and the user's home folder.
Emplacements_Association Emplacements_De(const std::function<std::optional<std::string>(const std::string&)>& lit,
                                         const std::string& maison);

// The desktop entry that opens a study with `programme`.
std::string Texte_Entree_Bureau(const std::string& programme);
// The type of the .sdr files.
std::string Texte_Type_Sdr();
// "mimeapps.list" with Solidor as the default application of the .sdr
// files (`associe`) or without it; every other line is kept.
std::string Mimeapps_Modifie(const std::string& contenu, bool associe);

// What the desktop uses for the .sdr files: Solidor (`utilisee`), and
// whether it still would without the user's own files (`par_le_systeme`:
// the program installed for every user and chosen by the system).
struct Etat_Association {
    bool utilisee = false;
    bool par_le_systeme = false;
};
Etat_Association Lit_Etat_Association(const Emplacements_Association& e);

// The outcome of creating or removing the association, and what to tell
// the user (French).
struct Issue_Association {
    bool reussie = false;
    std::string message;
};

// Makes `programme` open the .sdr files for this user. The system's entry
// and type are used when they are there (and the entry runs this very
// program); only what is missing is written in the user's folders. On a
// failure, the files this call made are removed, the others are left as
// they were, and the message names the file that could not be written.
Issue_Association Cree_Association(const Emplacements_Association& e, const std::string& programme);
// Removes the user's entry and type and the user's choice in
// "mimeapps.list"; says plainly when the system's association remains.
Issue_Association Supprime_Association(const Emplacements_Association& e);

}  // namespace solidor
