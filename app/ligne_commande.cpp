/*
 * Reads the program's arguments and runs the command that has no window: solving studies, or
 * printing the help or the version. Lit_Ligne_Commande turns argv into files, options and the
 * first error. Sans_Fenetre, Besoin_Fenetres and Etude_De_La_Fenetre make the start-up choices
 * from that same reading. Execute_Ligne_Commande checks the options, then hands each file to
 * Resout_Fichier, which opens, solves and prints one study and returns its exit status. The PDF
 * report is written through the Ecrit_Rapport callback that is passed in, so this code itself
 * draws nothing.
 */
#include "app/ligne_commande.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/fichier_sdr.h"
#include "core/reglages.h"
#include "app/textes_messages.h"
#include "solver/detail_calcul.h"
#include "solver/message_solveur.h"
#include "solver/diagnostic.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

namespace solidor {

// The codes listed here match the returns below: 2 from Erreur_Commande and from failed openings,
// 1 for a refusal, 3 for a report that cannot be written, and the largest code when there are
// several files.
const char* const AIDE_LIGNE_COMMANDE =
    "Usage : solidor --resoudre FICHIER.sdr... [--point K] [--equations] [--detail] [--diagnostic] [--rapport SORTIE.pdf]\n"
    "        solidor -h | --aide | --help\n"
    "        solidor -V | --version\n"
    "        solidor [FICHIER.sdr]   (ouvre la fenêtre de Solidor)\n"
    "\n"
    "Résout chaque étude FICHIER.sdr en appliquant le P.F.S., sans affichage,\n"
    "et écrit les résultats sur la sortie standard. Avec plusieurs fichiers\n"
    "(solidor --resoudre classe/*.sdr), chaque sortie suit une ligne\n"
    "« === Fichier CHEMIN === ».\n"
    "\n"
    "  --resoudre    résout les études nommées, sans fenêtre\n"
    "  --point K     point où le théorème du moment est écrit :\n"
    "                0 (par défaut) l'origine O, 1 à N le point de l'action K\n"
    "  --equations   écrit les équations en tête des résultats\n"
    "  --detail      écrit d'abord le détail du calcul : le torseur de chaque\n"
    "                action à son point puis au point de calcul, et les\n"
    "                termes de chaque équation du P.F.S. avec leur action\n"
    "  --diagnostic  dit si l'étude est isostatique, hyperstatique ou mobile :\n"
    "                une ligne après les résultats, ou le diagnostic complet\n"
    "                après le message de refus\n"
    "  --rapport SORTIE.pdf\n"
    "                écrit aussi le rapport imprimable (bilan, équations,\n"
    "                résultats et visualisation) dans le fichier PDF SORTIE.pdf\n"
    "                (avec un seul fichier d'étude)\n"
    "  -h, --aide, --help  affiche ce texte\n"
    "  -V, --version       affiche la version et la licence de Solidor\n"
    "  --            fin des options : la suite n'est faite que de fichiers\n"
    "                d'étude, même ceux dont le nom commence par « - »\n"
    "\n"
    "Les options et les fichiers s'écrivent dans n'importe quel ordre ; une\n"
    "option à valeur s'écrit aussi --point=K ou --rapport=SORTIE.pdf.\n"
    "\n"
    "Codes de retour : 0 résolu, 1 résolution refusée (message sur la sortie\n"
    "d'erreur), 2 commande incorrecte ou fichier illisible ou non conforme,\n"
    "3 rapport impossible à écrire, 4 aucun affichage graphique pour ouvrir\n"
    "la fenêtre ; avec plusieurs fichiers, le plus grand des codes.\n";

const std::string TEXTE_VERSION =
    "Solidor " + std::string(VERSION_REGLAGES) + "\n"
    "Copyright (C) 2026 Les auteurs de Solidor.\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";

// Names the same two variables that Affichage_Disponible checks.
const char* const MSG_SANS_AFFICHAGE =
    "Solidor ne peut pas ouvrir sa fenêtre : aucun affichage graphique n'est disponible\n"
    "(ni DISPLAY pour X11, ni WAYLAND_DISPLAY pour Wayland).\n"
    "Sans affichage, la ligne de commande reste disponible : solidor --aide\n";

namespace {

// Each entry maps a long name, and a short letter when it is not 0, to its Option. A non-null last
// field both marks the option as taking a value and is the error shown when that value is missing.
// Aide appears twice so that --aide, --help and -h all reach it; Definition_Courte returns the
// first match, which is --aide's entry.
constexpr Definition_Option OPTIONS[] = {
    {Option::Resoudre, "--resoudre"},
    {Option::Point, "--point", 0, "--point attend un numéro de point (0 pour l'origine O)."},
    {Option::Equations, "--equations"},
    {Option::Detail, "--detail"},
    {Option::Diagnostic, "--diagnostic"},
    {Option::Rapport, "--rapport", 0, "Fichier PDF manquant après --rapport."},
    {Option::Aide, "--aide", 'h'},
    {Option::Aide, "--help", 'h'},
    {Option::Version, "--version", 'V'},
};

const Definition_Option* Definition_Longue(const std::string& nom) {
    for (const Definition_Option& d : OPTIONS)
        if (nom == d.nom) return &d;
    return nullptr;
}

const Definition_Option* Definition_Courte(char lettre) {
    // The test on 0 keeps the entries that have no short letter from matching.
    for (const Definition_Option& d : OPTIONS)
        if (d.courte != 0 && d.courte == lettre) return &d;
    return nullptr;
}

}  // namespace

std::span<const Definition_Option> Options_Ligne_Commande() { return OPTIONS; }

Ligne_Commande Lit_Ligne_Commande(int argc, const char* const* argv) {
    Ligne_Commande l;
    // Only the first error is kept, but reading goes on, so the files and later options are still
    // collected.
    const auto faute = [&l](const std::string& texte) {
        if (l.erreur.empty()) l.erreur = texte;
    };
    bool fin_des_options = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // "-" alone names a file, as in every GNU program.
        if (fin_des_options || a.size() < 2 || a[0] != '-') {
            l.fichiers.push_back(a);
            continue;
        }
        if (a == "--") {
            fin_des_options = true;
            continue;
        }
        // Only long options may carry "=value". Short ones match only as exactly two characters,
        // so "-hV" is an unknown option.
        const bool longue = a.rfind("--", 0) == 0;
        const std::size_t egal = longue ? a.find('=') : std::string::npos;
        const std::string nom = a.substr(0, egal);
        const Definition_Option* d =
            longue ? Definition_Longue(nom) : (a.size() == 2 ? Definition_Courte(a[1]) : nullptr);
        if (!d) {
            faute("Option inconnue : " + a);
            continue;
        }
        // nom keeps the form as written, so messages quote "--help" or "-h" as typed. For
        // "--point=3", nom is "--point" and valeur is "3".
        Option_Lue o{d->option, nom, ""};
        if (!d->valeur_attendue) {
            if (egal != std::string::npos) faute("L'option " + nom + " ne prend pas de valeur.");
        } else if (egal != std::string::npos) {
            o.valeur = a.substr(egal + 1);
        } else if (i + 1 < argc && argv[i + 1][0] != '-') {
            // The next argument is the value, unless it is an option: a
            // value beginning with "-" is written --option=-value.
            o.valeur = argv[++i];
        }
        // Covers both a missing next argument and an empty "--point=". The option is still stored,
        // but the error stops the command before the option is used.
        if (d->valeur_attendue && o.valeur.empty()) faute(d->valeur_attendue);
        l.options.push_back(std::move(o));
    }
    return l;
}

bool Affichage_Disponible(const std::function<std::optional<std::string>(const std::string&)>& lit) {
    // A variable that is unset and one that is set but empty both count as absent.
    const auto rempli = [&lit](const char* variable) {
        const auto v = lit(variable);
        return v && !v->empty();
    };
    const auto x11 = [&] { return rempli("DISPLAY"); };
    // Wayland's own default socket name when the variable is not set is
    // not guessed: a session sets it.
    const auto wayland = [&] { return rempli("WAYLAND_DISPLAY"); };
    const auto plateformes = lit("QT_QPA_PLATFORM");
    // Without QT_QPA_PLATFORM, either display variable is enough.
    if (!plateformes || plateformes->empty()) return x11() || wayland();
    std::istringstream liste(*plateformes);
    // QT_QPA_PLATFORM may list fallbacks separated by ';', and the first usable one wins. "xcb"
    // needs DISPLAY, any name starting with "wayland" needs WAYLAND_DISPLAY, and any other
    // non-empty name, such as "offscreen", counts as available. For "wayland;xcb" with only
    // DISPLAY set, wayland fails and xcb succeeds.
    for (std::string p; std::getline(liste, p, ';');) {
        p = p.substr(0, p.find(':'));  // "xcb:option"
        if (p == "xcb" ? x11() : p.rfind("wayland", 0) == 0 ? wayland() : !p.empty()) return true;
    }
    return false;
}

bool Sans_Fenetre(int argc, const char* const* argv) {
    const Ligne_Commande l = Lit_Ligne_Commande(argc, argv);
    // Any option, or a faulty command, runs without a window; bare file names, or no arguments at
    // all, open the window.
    return !l.options.empty() || !l.erreur.empty();
}

std::string Etude_De_La_Fenetre(int argc, const char* const* argv) {
    std::string etude;
    // The file names are joined with single spaces: "a.sdr" and "b.sdr" give "a.sdr b.sdr".
    for (const std::string& f : Lit_Ligne_Commande(argc, argv).fichiers) etude += (etude.empty() ? "" : " ") + f;
    return etude;
}

std::string Msg_Erreur_Execution_Ligne_Commande(const Erreur_Execution& e) {
    return "Désolé, erreur d'exécution " + std::to_string(e.numero) + " (" + e.description +
           ") : l'étude n'est pas résolue.";
}

namespace {

int Erreur_Commande(std::ostream& erreurs, const std::string& texte) {
    erreurs << texte << "\n" << "Voir : solidor --aide\n";
    // 2 is the status of an incorrect command.
    return 2;
}

bool Lit_Entier(const std::string& texte, int& valeur) {
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // Accepts only a whole string that is a decimal integer within int's range. "3" gives 3, while
    // "3a", "" and "+3" fail; "-1" parses and is then refused by the point's range check.
    return r.ec == std::errc() && r.ptr == texte.data() + texte.size();
}

}  // namespace

namespace {

// The options shared by every file of one command.
struct Options_Resolution {
    bool equations = false;
    bool diagnostic = false;
    bool detail = false;
    int point = 0;
    std::string sortie_rapport;  // "" without "--rapport"
};

// One study: its results on `sortie`, its messages on `erreurs`; the exit
// status of this study alone.
int Resout_Fichier(const std::string& fichier, const Options_Resolution& o, std::ostream& sortie,
                   std::ostream& erreurs, const Ecrit_Rapport& rapport) {
    Etude etude;
    // The untitled name opens a new empty study, which the program never
    // saves: it is refused as a file that cannot be read.
    Resultat_Ouverture ouverture;
    // Starts as a read error, so a name that Etude_Nommee rejects takes the same path as an
    // unreadable file.
    ouverture.issue = Issue_Ouverture::Erreur_Lecture;
    if (Etude_Nommee(fichier)) ouverture = OpenFile(etude, fichier, Defauts_Etude{});
    if (ouverture.issue == Issue_Ouverture::Non_Conforme) {
        erreurs << Fins_De_Ligne_LF(ouverture.message) << "\n";
        return 2;
    }
    if (ouverture.issue == Issue_Ouverture::Erreur_Lecture) {
        erreurs << Msg_Ouverture_Non_Conforme(fichier) << "\n";
        return 2;
    }
    const int point = o.point;
    // Point 0 is the origin O, and 1 to Nbre_AM is the point of each action. With 3 actions,
    // --point 4 is refused with status 2.
    if (point < 0 || point > etude.Nbre_AM) {
        erreurs << "Le point " << point << " n'existe pas : l'étude compte " << etude.Nbre_AM
                << " action(s) mécanique(s) (--point 0 à " << etude.Nbre_AM << ").\n";
        return 2;
    }

    if (o.detail) {
        // Before anything the solve writes; a study it refuses at once has none.
        const Detail_Calcul detail = Detaille_Calcul(etude, point);
        if (!detail.refus) {
            for (const std::string& ligne : Lignes_Detail(detail)) sortie << ligne << "\n";
            sortie << "\n";
        }
    }
    Demande_Resolution demande;
    demande.Ind_Ptcalcul = point;
    demande.Aff_Equat = o.equations ? 1 : 0;
    // Here the equations, when they are asked for, go into the text printed on the output; the
    // report's second solve sets incleq to 0 instead.
    demande.incleq = 1;
    demande.Tolerance_Verif = 1e-6;
    const Resultat_Resolution r = Resoudre(etude, demande);
    // A refusal prints any equations written before it on the output and the reason on the error
    // output, and returns status 1.
    if (r.refus) {
        if (r.equations_avant_refus) sortie << Fins_De_Ligne_LF(*r.equations_avant_refus);
        // An unexpected failure: what it was; the command line keeps no
        // debug trace to point to.
        if (r.erreur_execution)
            erreurs << Msg_Erreur_Execution_Ligne_Commande(*r.erreur_execution) << "\n";
        else
            erreurs << Fins_De_Ligne_LF(r.refus->texte) << "\n";
        if (o.diagnostic)
            erreurs << Fins_De_Ligne_LF(Texte_Diagnostic(Diagnostique(etude, r), etude.Precis_Affichage));
        return 1;
    }
    // The results text uses "\r\n" line ends, as the report's appended line shows, so it is
    // converted before printing.
    sortie << Fins_De_Ligne_LF(r.texte_resultats);
    if (o.diagnostic) {
        // The line that the window shows under the results.
        const std::string bilan = Bilan_Diagnostic(Diagnostique(etude, r));
        if (!bilan.empty()) sortie << bilan << "\n";
    }
    // A solved study's messages go to the error output after the results and leave the status at
    // 0.
    for (const Message& m : r.messages) erreurs << Fins_De_Ligne_LF(m.texte) << "\n";
    if (!o.sortie_rapport.empty()) {
        // The report shows the equations beside the results, as the window
        // does when they are asked for and kept out of the results box.
        demande.Aff_Equat = 1;
        demande.incleq = 0;
        // A second solve is needed because the report wants the equations even without
        // --equations, and wants them apart from the results.
        Resultat_Resolution pour_rapport = Resoudre(etude, demande);
        // The results as the window shows them, with the diagnosis line.
        const std::string bilan = Bilan_Diagnostic(Diagnostique(etude, pour_rapport));
        if (!bilan.empty()) pour_rapport.texte_resultats += bilan + "\r\n";
        etude.Fichier_Courant = fichier;
        // This default is shown when no writer is given; a writer that fails may replace it with
        // its own message.
        std::string erreur = "Le rapport ne peut pas être écrit dans cette version.";
        if (!rapport || !rapport(etude, pour_rapport, o.sortie_rapport, erreur)) {
            erreurs << erreur << "\n";
            return 3;
        }
    }
    return 0;
}

}  // namespace

bool Besoin_Fenetres(int argc, const char* const* argv) {
    const Ligne_Commande l = Lit_Ligne_Commande(argc, argv);
    // Only file names, or nothing at all, means the window opens.
    if (l.options.empty() && l.erreur.empty()) return true;
    // An option whose work needs the toolkit: a report printed to PDF.
    return l.erreur.empty() &&
           std::any_of(l.options.begin(), l.options.end(), [](const Option_Lue& o) { return o.option == Option::Rapport; });
}

std::string Titre_Fichier(const std::string& fichier) { return "=== Fichier " + fichier + " ==="; }

int Execute_Ligne_Commande(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs,
                           const Ecrit_Rapport& rapport, bool erreurs_dans_sortie) {
    const Ligne_Commande l = Lit_Ligne_Commande(argc, argv);
    // Any reading error stops the command before any file is opened.
    if (!l.erreur.empty()) return Erreur_Commande(erreurs, l.erreur);
    // "--aide" and "--version" are used alone.
    const auto seule = std::find_if(l.options.begin(), l.options.end(), [](const Option_Lue& x) {
        return x.option == Option::Aide || x.option == Option::Version;
    });
    if (seule != l.options.end()) {
        // "-h foo.sdr" and "-h --detail" both give "-h s'emploie seule.", quoting the form typed.
        if (l.options.size() > 1 || !l.fichiers.empty()) return Erreur_Commande(erreurs, seule->ecrite + " s'emploie seule.");
        sortie << (seule->option == Option::Aide ? AIDE_LIGNE_COMMANDE : TEXTE_VERSION);
        return 0;
    }
    const std::vector<std::string>& fichiers = l.fichiers;
    bool resoudre = false, point_donne = false, avec_rapport = false;
    Options_Resolution o;
    for (const Option_Lue& lue : l.options) {
        // Returns whether the flag was already set, then sets it, so the second occurrence is the
        // one refused.
        const auto repetee = [&](bool& deja) {
            const bool r = deja;
            deja = true;
            return r;
        };
        switch (lue.option) {
            case Option::Resoudre:
                if (repetee(resoudre)) return Erreur_Commande(erreurs, "Option répétée : --resoudre");
                break;
            case Option::Point:
                if (repetee(point_donne)) return Erreur_Commande(erreurs, "Option répétée : --point");
                // lue.ecrite is always "--point" here because this option has no short letter, so
                // the lookup finds the entry and its message. "--point=x" reaches this line.
                if (!Lit_Entier(lue.valeur, o.point))
                    return Erreur_Commande(erreurs, Definition_Longue(lue.ecrite)->valeur_attendue);
                break;
            case Option::Rapport:
                if (repetee(avec_rapport)) return Erreur_Commande(erreurs, "Option répétée : --rapport");
                o.sortie_rapport = lue.valeur;
                break;
            // These flags may be repeated without error.
            case Option::Equations: o.equations = true; break;
            case Option::Diagnostic: o.diagnostic = true; break;
            case Option::Detail: o.detail = true; break;
            case Option::Aide:
            case Option::Version: break;  // alone, above
        }
    }
    if (resoudre && fichiers.empty()) return Erreur_Commande(erreurs, "Fichier d'étude manquant après --resoudre.");
    if (!resoudre) return Erreur_Commande(erreurs, "Rien à faire : --resoudre FICHIER.sdr est attendu.");
    // With one file, its status is returned directly with no title line; the report is allowed
    // only here.
    if (fichiers.size() == 1) return Resout_Fichier(fichiers[0], o, sortie, erreurs, rapport);
    if (avec_rapport) return Erreur_Commande(erreurs, "--rapport s'emploie avec un seul fichier d'étude.");

    // Several studies: each output after a line that names its file (on the
    // error output too when the study writes there), the worst status.
    int pire = 0;
    for (const std::string& fichier : fichiers) {
        const std::string titre = Titre_Fichier(fichier);
        sortie << titre << "\n";
        // Each study's error messages are held back, so that the title can be written before them.
        std::ostringstream messages;
        // With statuses 0, 2 and 1 for three files, the command returns 2.
        pire = std::max(pire, Resout_Fichier(fichier, o, sortie, messages, rapport));
        if (!messages.str().empty()) {
            // Flushing the output first keeps the results before the messages when both streams
            // reach one terminal.
            sortie.flush();
            // When the errors go into the same stream as the output, the title already written
            // there is not repeated.
            if (!erreurs_dans_sortie) erreurs << titre << "\n";
            erreurs << messages.str();
            erreurs.flush();
        }
    }
    return pire;
}

}  // namespace solidor
