// The study file (".sdr"): bracketed sections of key=value lines, in
// Windows-1252 with CR LF line ends. Reading, the untitled defaults, the
// conformity checks and writing; the windows apply what these return.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/etude.h"
#include "core/octets_fichier.h"

namespace solidor {

// Value of `cle` in section `section` of a file's text (already UTF-8):
// the first matching line of the first "[section]" line's section, all that
// follows its first "="; "" when the section or the key is missing.
std::string Lit_Cle(std::string_view contenu, std::string_view section, std::string_view cle);

// Every value of a file's text read in one pass, with the answers of
// Lit_Cle for every section and key. The index points into `contenu`,
// which must outlive it.
class Index_Cles {
public:
    explicit Index_Cles(std::string_view contenu);
    std::string Lit(std::string_view section, std::string_view cle) const;
    // True when the section holds a line for the key.
    bool Contient(std::string_view section, std::string_view cle) const;

private:
    struct Entree {
        std::string_view cle, valeur;
    };
    // A section's lines are entries debut to fin - 1, sorted by key, equal
    // keys in the order of the text.
    struct Section {
        std::string_view nom;
        std::size_t debut = 0, fin = 0;
    };
    const Entree* Trouve(std::string_view section, std::string_view cle) const;
    std::vector<Entree> entrees_;
    std::vector<Section> sections_;  // by name, the first header of each
};

// Lit_Cle on the file at `chemin` ("" when it cannot be read).
std::string Lit_Cle_Fichier(const std::string& chemin, std::string_view section, std::string_view cle);

// Settings that a new study takes.
struct Defauts_Etude {
    std::string Unites_Defaut = "N;mm";
    long Precision_Defaut = 2;
    std::string Repertoire_Initial;  // ends with the folder separator
};

// A new untitled study in place.
void NewFile(Etude& etude, const Defauts_Etude& defauts);

enum class Issue_Ouverture {
    Ouverte,         // loaded
    Non_Conforme,    // "Le fichier n'est pas conforme." shown, loading stopped part-way
    Erreur_Lecture,  // the file cannot be read or holds what the study cannot take
};

enum class Option_Probleme { Inchangee, Plan, Spatial, Aucune };

// What the main window does after OpenFile.
struct Resultat_Ouverture {
    Issue_Ouverture issue = Issue_Ouverture::Ouverte;
    std::string message;               // the message to show for Non_Conforme
    bool legende_chemin_court = false; // caption "Solidor - " + shortened path (step 2)
    std::string volet_unites;          // status pane 0, when reached
    std::string volet_precision;       // status pane 1, when reached
    std::string boite_nom;             // the name box
    std::string boite_nb;              // the number-of-actions box
    Option_Probleme option = Option_Probleme::Inchangee;
    std::string legende_plan;          // "Plan (X,Y)"..., or "Plan..." for Aucune
    bool recenser = false;             // recompute the unknowns (action 2 is filled)
    bool valider = false;              // validate the set-up; else disable the actions menu
    bool nommee = false;               // a named study: recent files, menus enabled
};

inline const std::string MSG_NON_CONFORME = "Le fichier n'est pas conforme.";

// The kind of problem as the study file writes it: "Plan", "Spatial", or
// "" when not yet chosen; and back, nullopt for any other text.
std::string_view Texte_Type_Pb(Type_Probleme type);
std::optional<Type_Probleme> Type_Pb_Du_Texte(std::string_view texte);
// The field "type" of the study file: Type_Pb ";" Type_Plan ";".
std::string Champ_Type(Type_Probleme type, Plan_Probleme plan);

// Caption of the option "Plan..." for the planes 0, 1 and 2 (Type_Plan).
inline const char* const LEGENDES_PLAN[3] = {"Plan (X,Y)", "Plan (Y,Z)", "Plan (Z,X)"};

// Loads the study of `chemin` (or the defaults for an untitled path).
Resultat_Ouverture OpenFile(Etude& etude, const std::string& chemin, const Defauts_Etude& defauts);
// The same from a file's text (UTF-8) already read.
Resultat_Ouverture Ouvre_Contenu(Etude& etude, std::string_view contenu, const std::string& chemin,
                                 const Defauts_Etude& defauts);
// The same, reading the text whatever the path: a study brought back as it
// was (undone, redone, or recovered after a crash), saved or untitled. Its
// `nommee` is false: the caller knows the study's path.
Resultat_Ouverture Relit_Contenu(Etude& etude, std::string_view contenu, const Defauts_Etude& defauts);

// The whole text of the study file (UTF-8, CR LF line ends). `nom_systeme`
// is the text of the main window's name box.
std::string Texte_Fichier(const Etude& etude, std::string_view nom_systeme);
// The name box as the study holds it: field 1 of sys_isol.
std::string Nom_Systeme(const Etude& etude);

// Writes the study to `chemin` through Ecrit_Atomique: the previous file is
// replaced only once the new one is safely written. False on any failure,
// with its cause in `echec` when asked for.
bool CloseFile(const Etude& etude, const std::string& chemin, std::string_view nom_systeme);
bool CloseFile(const Etude& etude, const std::string& chemin, std::string_view nom_systeme, Echec_Ecriture& echec);
bool CloseFile(const Etude& etude, const std::string& chemin);

}  // namespace solidor
