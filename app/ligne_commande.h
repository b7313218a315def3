// Solving from the command line, without any display:
//   solidor --resoudre FICHIER.sdr... [--point K] [--equations] [--detail] [--diagnostic] [--rapport SORTIE.pdf]
//   solidor -h | --aide | --help, solidor -V | --version
// As GNU programs read theirs: options and study files in any order,
// "--option=valeur" as well as "--option valeur", and "--" ending the
// options (what follows is a file, even when it begins with "-").
// Runs before any window toolkit exists; uses only the logic library.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/resolution.h"

namespace solidor {

// The options, one row each in Options_Ligne_Commande. Adding an option:
// its name here, its row in that table, its line in the usage text and in
// the manual page (resources/solidor.1), its work in Execute_Ligne_Commande.
enum class Option { Resoudre, Point, Equations, Detail, Diagnostic, Rapport, Aide, Version };

struct Definition_Option {
    Option option;
    const char* nom;                  // "--point"
    char courte = 0;                  // 'h' for "-h", 0 when none
    const char* valeur_attendue = nullptr;  // the message when its value is missing or wrong; none for a switch
};
std::span<const Definition_Option> Options_Ligne_Commande();

struct Option_Lue {
    Option option;
    std::string ecrite;  // as typed: "--help", "-h"
    std::string valeur;  // of an option that takes one
};

// The arguments read: the options in their order, the other arguments (the
// study files), and the first fault ("" when none: an unknown option, a
// missing value, a value given to a switch).
struct Ligne_Commande {
    std::vector<Option_Lue> options;
    std::vector<std::string> fichiers;
    std::string erreur;
};
Ligne_Commande Lit_Ligne_Commande(int argc, const char* const* argv);

// True when the arguments ask for a run without windows: an option (or an
// argument that is not an option nor a file, refused without a window).
bool Sans_Fenetre(int argc, const char* const* argv);

// The study that the window opens: the files named on the command line
// ("" for none), as one path.
std::string Etude_De_La_Fenetre(int argc, const char* const* argv);

// True when the run needs the window toolkit: a window (no option), or an
// option whose work needs it even without a window (a report printed to
// PDF). Everything else runs on the logic alone.
bool Besoin_Fenetres(int argc, const char* const* argv);

// Writes the report of a solved study as a PDF file ("--rapport"); false
// with a French message in `erreur` when the file could not be written.
// The report needs the window toolkit's painting: the program passes it.
using Ecrit_Rapport = std::function<bool(const Etude& etude, const Resultat_Resolution& r, const std::string& chemin,
                                         std::string& erreur)>;

// Runs the command; returns the exit status:
//   0 solved: the results text on `sortie` (UTF-8, "\n" line ends);
//   1 refused by the solver: its message on `erreurs`, after the equations
//     on `sortie` when the program shows them before the refusal;
//   2 bad command, unknown option, point out of range, or a file that
//     cannot be read or is not conforming (its message on `erreurs`);
//   3 solved, but the report could not be written (its message on
//     `erreurs`; no file is left half written).
// (4, no graphical display for the window, is the program's own: see
// Affichage_Disponible.)
// "--resoudre" takes one study or several: each is solved in turn, its
// output after the line Titre_Fichier (on `erreurs` too, unless
// `erreurs_dans_sortie` says that both streams end in the same place), and
// the status is the worst of all. One study alone has no title line.
// "--point K": 0 (default) the origin, 1 to Nbre_AM the point of action K
// (for each study; out of range for one, status 2 for that one).
// "--equations": the equations at the top of the results (Aff_Equat = 1,
// "incleq" = 1); without it Aff_Equat = 0. Tolerance 1E-6.
// "--detail": first the detail of the calculation at that point
// (solver/detail_calcul.h) and an empty line.
// "--diagnostic": after the results, the line that the window shows under
// them; after a refusal, the whole diagnosis under the message.
// "--rapport SORTIE.pdf": also the printed report, through `rapport`, with
// the equations in their own section (as shown beside the results); with
// one study only.
int Execute_Ligne_Commande(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs,
                           const Ecrit_Rapport& rapport = {}, bool erreurs_dans_sortie = false);

// The refusal of a solve stopped by an unexpected failure, as the command
// line says it: "Désolé, erreur d'exécution " + number + " (" + what it was
// + ") : l'étude n'est pas résolue."
std::string Msg_Erreur_Execution_Ligne_Commande(const Erreur_Execution& e);

// "=== Fichier " + path + " ===".
std::string Titre_Fichier(const std::string& fichier);

// The usage text of "--aide".
extern const char* const AIDE_LIGNE_COMMANDE;
// The text of "--version": the version, then the licence as GNU programs say it.
extern const std::string TEXTE_VERSION;

// The window needs a graphical display: the toolkit's platform named by
// QT_QPA_PLATFORM (one of a ";" list), else X11 (DISPLAY) or Wayland
// (WAYLAND_DISPLAY). `lit` gives a variable, nullopt when it is not set.
bool Affichage_Disponible(const std::function<std::optional<std::string>(const std::string&)>& lit);
// Exit status and message when there is none.
inline constexpr int CODE_SANS_AFFICHAGE = 4;
extern const char* const MSG_SANS_AFFICHAGE;

}  // namespace solidor
