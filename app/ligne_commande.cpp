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
#include "solver/message_solveur.h"
#include "solver/diagnostic.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

namespace solidor {

const char* const AIDE_LIGNE_COMMANDE =
    "Usage : solidor --resoudre FICHIER.sdr... [--point K] [--equations] [--diagnostic] [--rapport SORTIE.pdf]\n"
    "        solidor --aide | --help\n"
    "        solidor --version\n"
    "        solidor [FICHIER.sdr]   (ouvre la fenêtre de Solidor)\n"
    "\n"
    "Résout chaque étude FICHIER.sdr en appliquant le P.F.S., sans affichage,\n"
    "et écrit les résultats sur la sortie standard. Avec plusieurs fichiers\n"
    "(solidor --resoudre classe/*.sdr), chaque sortie suit une ligne\n"
    "« === Fichier CHEMIN === ».\n"
    "\n"
    "  --point K     point où le théorème du moment est écrit :\n"
    "                0 (par défaut) l'origine O, 1 à N le point de l'action K\n"
    "  --equations   écrit les équations en tête des résultats\n"
    "  --diagnostic  dit si l'étude est isostatique, hyperstatique ou mobile :\n"
    "                une ligne après les résultats, ou le diagnostic complet\n"
    "                après le message de refus\n"
    "  --rapport SORTIE.pdf\n"
    "                écrit aussi le rapport imprimable (bilan, équations,\n"
    "                résultats et visualisation) dans le fichier PDF SORTIE.pdf\n"
    "                (avec un seul fichier d'étude)\n"
    "  --aide, --help  affiche ce texte\n"
    "  --version     affiche la version de Solidor\n"
    "\n"
    "Codes de retour : 0 résolu, 1 résolution refusée (message sur la sortie\n"
    "d'erreur), 2 commande incorrecte ou fichier illisible ou non conforme,\n"
    "3 rapport impossible à écrire ; avec plusieurs fichiers, le plus grand\n"
    "des codes.\n";

// Options whose work needs the window toolkit (a report printed to PDF).
constexpr const char* OPTIONS_AVEC_FENETRES[] = {"--rapport"};

bool Sans_Fenetre(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--", 0) == 0) return true;
    return false;
}

std::string Msg_Erreur_Execution_Ligne_Commande(const Erreur_Execution& e) {
    return "Désolé, erreur d'exécution " + std::to_string(e.numero) + " (" + e.description +
           ") : l'étude n'est pas résolue.";
}

namespace {

int Erreur_Commande(std::ostream& erreurs, const std::string& texte) {
    erreurs << texte << "\n" << "Voir : solidor --aide\n";
    return 2;
}

bool Lit_Entier(const std::string& texte, int& valeur) {
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return r.ec == std::errc() && r.ptr == texte.data() + texte.size();
}

}  // namespace

namespace {

struct Options_Resolution {
    bool equations = false;
    bool diagnostic = false;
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
    if (point < 0 || point > etude.Nbre_AM) {
        erreurs << "Le point " << point << " n'existe pas : l'étude compte " << etude.Nbre_AM
                << " action(s) mécanique(s) (--point 0 à " << etude.Nbre_AM << ").\n";
        return 2;
    }

    Demande_Resolution demande;
    demande.Ind_Ptcalcul = point;
    demande.Aff_Equat = o.equations ? 1 : 0;
    demande.incleq = 1;
    demande.Tolerance_Verif = 1e-6;
    const Resultat_Resolution r = Resoudre(etude, demande);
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
    sortie << Fins_De_Ligne_LF(r.texte_resultats);
    if (o.diagnostic) {
        // The line that the window shows under the results.
        const std::string bilan = Bilan_Diagnostic(Diagnostique(etude, r));
        if (!bilan.empty()) sortie << bilan << "\n";
    }
    for (const Message_Solveur& m : r.messages) erreurs << Fins_De_Ligne_LF(m.texte) << "\n";
    if (!o.sortie_rapport.empty()) {
        // The report shows the equations beside the results, as the window
        // does when they are asked for and kept out of the results box.
        demande.Aff_Equat = 1;
        demande.incleq = 0;
        Resultat_Resolution pour_rapport = Resoudre(etude, demande);
        // The results as the window shows them, with the diagnosis line.
        const std::string bilan = Bilan_Diagnostic(Diagnostique(etude, pour_rapport));
        if (!bilan.empty()) pour_rapport.texte_resultats += bilan + "\r\n";
        etude.Fichier_Courant = fichier;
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
    if (!Sans_Fenetre(argc, argv)) return true;
    for (int i = 1; i < argc; ++i)
        for (const char* option : OPTIONS_AVEC_FENETRES)
            if (std::string(argv[i]) == option) return true;
    return false;
}

std::string Titre_Fichier(const std::string& fichier) { return "=== Fichier " + fichier + " ==="; }

int Execute_Ligne_Commande(int argc, const char* const* argv, std::ostream& sortie, std::ostream& erreurs,
                           const Ecrit_Rapport& rapport, bool erreurs_dans_sortie) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto aide = [](const std::string& a) { return a == "--aide" || a == "--help"; };
    if (args.size() == 1 && aide(args[0])) {
        sortie << AIDE_LIGNE_COMMANDE;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        sortie << "Solidor " << VERSION_REGLAGES << "\n";
        return 0;
    }
    std::vector<std::string> fichiers;
    bool resoudre = false, point_donne = false, avec_rapport = false;
    Options_Resolution o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--resoudre") {
            if (resoudre) return Erreur_Commande(erreurs, "Option répétée : --resoudre");
            resoudre = true;
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) fichiers.push_back(args[++i]);
            if (fichiers.empty()) return Erreur_Commande(erreurs, "Fichier d'étude manquant après --resoudre.");
        } else if (a == "--point") {
            if (point_donne) return Erreur_Commande(erreurs, "Option répétée : --point");
            if (i + 1 >= args.size() || !Lit_Entier(args[i + 1], o.point))
                return Erreur_Commande(erreurs, "--point attend un numéro de point (0 pour l'origine O).");
            point_donne = true;
            ++i;
        } else if (a == "--rapport") {
            if (avec_rapport) return Erreur_Commande(erreurs, "Option répétée : --rapport");
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Erreur_Commande(erreurs, "Fichier PDF manquant après --rapport.");
            avec_rapport = true;
            o.sortie_rapport = args[++i];
        } else if (a == "--equations") {
            o.equations = true;
        } else if (a == "--diagnostic") {
            o.diagnostic = true;
        } else if (aide(a) || a == "--version") {
            return Erreur_Commande(erreurs, a + " s'emploie seule.");
        } else {
            return Erreur_Commande(erreurs, "Option inconnue : " + a);
        }
    }
    if (!resoudre) return Erreur_Commande(erreurs, "Rien à faire : --resoudre FICHIER.sdr est attendu.");
    if (fichiers.size() == 1) return Resout_Fichier(fichiers[0], o, sortie, erreurs, rapport);
    if (avec_rapport) return Erreur_Commande(erreurs, "--rapport s'emploie avec un seul fichier d'étude.");

    // Several studies: each output after a line that names its file (on the
    // error output too when the study writes there), the worst status.
    int pire = 0;
    for (const std::string& fichier : fichiers) {
        const std::string titre = Titre_Fichier(fichier);
        sortie << titre << "\n";
        std::ostringstream messages;
        pire = std::max(pire, Resout_Fichier(fichier, o, sortie, messages, rapport));
        if (!messages.str().empty()) {
            sortie.flush();
            if (!erreurs_dans_sortie) erreurs << titre << "\n";
            erreurs << messages.str();
            erreurs.flush();
        }
    }
    return pire;
}

}  // namespace solidor
