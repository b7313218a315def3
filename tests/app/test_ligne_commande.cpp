// Solving from the command line: as a function on streams, and through the
// program itself when it is built.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/wait.h>

#include "core/fichier_sdr.h"
#include "tests/outils/etudes_test.h"
#include "tests/outils/fichiers_test.h"
#include "tests/outils/lance_solidor.h"
#include "app/chargement_fenetres.h"
#include "app/ligne_commande.h"
#include "solver/detail_calcul.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

namespace {

// The beam example in the source tree, used as the reference study by most tests.
const std::string POUTRE = (fs::path(SOLIDOR_SOURCE) / "exemples" / "poutre_plane.sdr").string();

// The beam's expected standard output: YA and YB share the 500 N load, 250 N each, and XA is 0.
const std::string RESULTATS_POUTRE =
    "Composantes inconnues des actions mécaniques :\n"
    "XA = 0\nYA = 250\nYB = 250\n\n"
    "ACTION DE BÂTI / POUTRE EN A : \n"
    "Composantes de la résultante ( 0 ; 250 ; 0 )\nModule de la résultante 250 N\nModule du moment nul \n\n"
    "ACTION DE SOL / POUTRE EN B : \n"
    "Composantes de la résultante ( 0 ; 250 ; 0 )\nModule de la résultante 250 N\nModule du moment nul \n\n"
    "ACTION DE CHARGE / POUTRE EN C : \n"
    "Composantes de la résultante ( 0 ; -500 ; 0 )\nModule de la résultante 500 N\nModule du moment nul \n\n";

using Sortie = Sortie_Solidor;

// Runs the command-line entry point with no report writer; erreurs_dans_sortie is passed on for
// the test that wants both outputs in one place.
Sortie Lance(std::vector<std::string> args, bool erreurs_dans_sortie = false) {
    return Lance_Solidor(std::move(args), {}, erreurs_dans_sortie);
}

// A study written to a temporary file as the program writes it.
class Fichier_Temporaire {
public:
    // The process id and a counter shared by all instances keep names distinct between test
    // processes and between files within one run; CloseFile writes the study, and its failure is
    // reported.
    explicit Fichier_Temporaire(const Etude& e)
        : chemin_((fs::temp_directory_path() /
                   ("solidor_test_" + std::to_string(::getpid()) + "_" + std::to_string(compteur_++) + ".sdr"))
                      .string()) {
        EXPECT_TRUE(CloseFile(e, chemin_));
    }
    ~Fichier_Temporaire() { fs::remove(chemin_); }
    const std::string& chemin() const { return chemin_; }

private:
    // Starts at 0 and grows by one for each file made, so no two files in the same process get the
    // same name.
    static inline int compteur_ = 0;
    std::string chemin_;
};

// Plane, three actions, four unknowns: refused.
Etude Etude_Refusee() {
    // S1 and S2 each carry two unknowns, and S3 carries the known load of -10 at x = 2. Moments
    // about A give 1·YB − 2·10 = 0, so YB = 20, and then YA = 10 − 20 = −10, while only XA + XB =
    // 0 is known.
    return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"},
                                  {"S3", "C;2;0;0;", "0;-10;0;"}});
}

}  // namespace

TEST(LigneCommande, SansFenetre) {
    const char* a[] = {"solidor", "etude.sdr"};
    // A bare file name opens the window; only "--resoudre" makes the run windowless.
    EXPECT_FALSE(Sans_Fenetre(2, a));
    const char* b[] = {"solidor", "--resoudre", "etude.sdr"};
    EXPECT_TRUE(Sans_Fenetre(3, b));
}

TEST(LigneCommande, ResoutUnExemple) {
    const Sortie s = Lance({"--resoudre", POUTRE});
    // A solved study exits with 0 and writes nothing on the error output.
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, RESULTATS_POUTRE);
    EXPECT_EQ(s.erreurs, "");
}

TEST(LigneCommande, EquationsEtPoint) {
    // "--point 2" moves the moment equation to B. With A at 0, B at 1000 and the load at 500, it
    // reads −1000·YA + 250000 = 0, which gives YA = 250.
    const Sortie s = Lance({"--resoudre", POUTRE, "--equations", "--point", "2"});
    EXPECT_EQ(s.code, 0);
    const std::string debut =
        "Equations du PFS sur Poutre isolé(e)\n"
        "Théorème de la résultante :\n"
        "     / X :   XA = 0\n"
        "     / Y :   YA +YB -500 = 0\n"
        "     / Z :   0 = 0\n"
        "Théorème du moment résultant en B :\n"
        "     / X :   0 = 0\n"
        "     / Y :   0 = 0\n"
        "     / Z :   -1000.YA +250000 = 0\n"
        "\n";
    EXPECT_EQ(s.sortie, debut + RESULTATS_POUTRE);
    // Lines end in "\n" only.
    EXPECT_EQ(s.sortie.find('\r'), std::string::npos);
}

TEST(LigneCommande, PointHorsLimites) {
    // The beam has three actions, so points run from 0 (the origin) to 3; point 4 is refused with
    // code 2 and the accepted range.
    Sortie s = Lance({"--resoudre", POUTRE, "--point", "4"});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.sortie, "");
    EXPECT_NE(s.erreurs.find("--point 0 à 3"), std::string::npos);
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--point", "-1"}).code, 2);
    // A value with trailing characters is refused, just as a negative one or a missing one is.
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--point", "1x"}).code, 2);
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--point"}).code, 2);
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--point", "3"}).code, 0);
}

TEST(LigneCommande, OptionsIncorrectes) {
    // An unknown option, "--resoudre" without a file, an option without "--resoudre" and
    // "--resoudre" given twice are all usage errors, with code 2.
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--vite"}).code, 2);
    EXPECT_EQ(Lance({"--resoudre"}).code, 2);
    EXPECT_EQ(Lance({"--equations"}).code, 2);
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--resoudre", POUTRE}).code, 2);
    // An option following "--resoudre" is not taken as its file.
    EXPECT_EQ(Lance({"--resoudre", "--equations"}).erreurs,
              "Fichier d'étude manquant après --resoudre.\nVoir : solidor --aide\n");
    const Sortie s = Lance({"--inconnue"});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.erreurs, "Option inconnue : --inconnue\nVoir : solidor --aide\n");
}

TEST(LigneCommande, Aide) {
    const Sortie s = Lance({"--aide"});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, AIDE_LIGNE_COMMANDE);
    // rfind at 0 checks that the help text starts with the usage line.
    EXPECT_EQ(s.sortie.rfind(
                  "Usage : solidor --resoudre FICHIER.sdr... [--point K] [--equations] [--detail] [--diagnostic] [--rapport SORTIE.pdf]\n", 0),
              0u);
}

TEST(LigneCommande, RapportApresLesResultats) {
    struct Appel {
        std::string chemin, fichier, Nom_Ptcalcul, texte;
        bool equations = false;
    };
    std::vector<Appel> appels;
    bool reussit = true;
    // The writer records each call and always sets the message, but returns reussit, so the
    // message only surfaces when reussit is false.
    const Ecrit_Rapport rapport = [&](const Etude& e, const Resultat_Resolution& r, const std::string& chemin,
                                      std::string& erreur) {
        // Keeps the output path, the study's file, the calculation point, the results text and
        // whether equations were supplied.
        appels.push_back({chemin, e.Fichier_Courant, r.point.Nom_Ptcalcul, r.texte_resultats, r.equations.has_value()});
        erreur = "Impossible d'écrire le rapport dans le fichier " + chemin + " !";
        return reussit;
    };
    auto lance = [&](std::vector<std::string> args, std::string& sortie, std::string& erreurs) {
        const Sortie s = Lance_Solidor(std::move(args), rapport);
        sortie = s.sortie;
        erreurs = s.erreurs;
        return s.code;
    };
    std::string sortie, erreurs;
    // The results as without the report; the report with the equations
    // beside the results, at the point asked for.
    EXPECT_EQ(lance({"--resoudre", POUTRE, "--rapport", "r.pdf", "--point", "1"}, sortie, erreurs), 0);
    ASSERT_EQ(appels.size(), 1u);
    // Asking for a report leaves the standard output as it would be without one.
    EXPECT_EQ(sortie, Lance({"--resoudre", POUTRE, "--point", "1"}).sortie);
    EXPECT_EQ(appels[0].chemin, "r.pdf");
    EXPECT_EQ(appels[0].fichier, POUTRE);
    EXPECT_EQ(appels[0].Nom_Ptcalcul, "A");
    // The report gets the equations even without "--equations", and they stay out of the results
    // text that it receives.
    EXPECT_TRUE(appels[0].equations);
    EXPECT_EQ(appels[0].texte.find("Equations du PFS"), std::string::npos);
    // A report that cannot be written: its message and 3.
    reussit = false;
    // A writer that fails gives code 3 and its own message with a newline added.
    EXPECT_EQ(lance({"--resoudre", POUTRE, "--rapport", "/x/r.pdf"}, sortie, erreurs), 3);
    EXPECT_EQ(erreurs, "Impossible d'écrire le rapport dans le fichier /x/r.pdf !\n");
    // Without the program's writer.
    EXPECT_EQ(Lance({"--resoudre", POUTRE, "--rapport", "r.pdf"}).code, 3);
    // A refused study writes no report.
    appels.clear();
    const Fichier_Temporaire f(Etude_Refusee());
    // A refused study exits with 1 before the writer is ever called.
    EXPECT_EQ(lance({"--resoudre", f.chemin(), "--rapport", "r.pdf"}, sortie, erreurs), 1);
    EXPECT_TRUE(appels.empty());
    // One report is one study's.
    EXPECT_EQ(lance({"--resoudre", POUTRE, POUTRE, "--rapport", "r.pdf"}, sortie, erreurs), 2);
    EXPECT_EQ(erreurs, "--rapport s'emploie avec un seul fichier d'étude.\nVoir : solidor --aide\n");
    EXPECT_TRUE(appels.empty());
}

TEST(LigneCommande, HelpEtVersion) {
    // Help and version must be the only argument; with anything else they give code 2, and the
    // message names the help or version option wherever it stands.
    struct Cas { std::vector<std::string> args; int code; std::string sortie, erreurs; };
    const Cas cas[] = {
        {{"--help"}, 0, AIDE_LIGNE_COMMANDE, ""},
        {{"-h"}, 0, AIDE_LIGNE_COMMANDE, ""},
        {{"--version"}, 0, TEXTE_VERSION, ""},
        {{"-V"}, 0, TEXTE_VERSION, ""},
        {{"--version", "--aide"}, 2, "", "--version s'emploie seule.\nVoir : solidor --aide\n"},
        {{"--resoudre", POUTRE, "--help"}, 2, "", "--help s'emploie seule.\nVoir : solidor --aide\n"},
        {{"-h", POUTRE}, 2, "", "-h s'emploie seule.\nVoir : solidor --aide\n"},
    };
    for (const Cas& c : cas) {
        const Sortie s = Lance(c.args);
        // Streaming the first argument names the failing case.
        EXPECT_EQ(s.code, c.code) << c.args[0];
        EXPECT_EQ(s.sortie, c.sortie) << c.args[0];
        EXPECT_EQ(s.erreurs, c.erreurs) << c.args[0];
    }
}

TEST(LigneCommande, FichierIllisible) {
    // A path under the temporary folder that is not expected to exist.
    const std::string chemin = (fs::temp_directory_path() / "solidor_absent_XYZ.sdr").string();
    const Sortie s = Lance({"--resoudre", chemin});
    EXPECT_EQ(s.code, 2);
    // The path stands indented on its own line between the two parts of the message.
    EXPECT_EQ(s.erreurs, "Le fichier \n      " + chemin + "\nn'est pas conforme.\n");
}

TEST(LigneCommande, LeNomSansTitreNEstPasUneEtude) {
    // A file named "Sans titre.sdr" is refused with the same message as an unreadable file.
    const std::string chemin = (fs::temp_directory_path() / "Sans titre.sdr").string();
    const Sortie s = Lance({"--resoudre", chemin});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.erreurs, "Le fichier \n      " + chemin + "\nn'est pas conforme.\n");
}

TEST(LigneCommande, FichierNonConforme) {
    Etude e = Etude_Refusee();
    // With this precision value the file is written but rejected on reading, and the message
    // carries no path.
    e.Param.precision.Affecte("4;");
    const Fichier_Temporaire f(e);
    const Sortie s = Lance({"--resoudre", f.chemin()});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.erreurs, "Le fichier n'est pas conforme.\n");
}

TEST(LigneCommande, ResolutionRefusee) {
    const Fichier_Temporaire f(Etude_Refusee());
    Sortie s = Lance({"--resoudre", f.chemin()});
    // A refused study exits with 1 and writes only on the error output, giving 4 unknowns against
    // 3 equations.
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.sortie, "");
    EXPECT_EQ(s.erreurs,
              "Impossible à résoudre : trop d'inconnues (4) pour le nombre d'équations (3).\n\n"
              "                 Revoir la modélisation des actions mécaniques\n"
              "                 et/ou les équations supplémentaires s'il y a lieu.\n");
    // The equations, shown before the refusal, go to the standard output.
    s = Lance({"--resoudre", f.chemin(), "--equations"});
    EXPECT_EQ(s.code, 1);
    // The equations of system "S" still open the standard output before the refusal.
    EXPECT_EQ(s.sortie.rfind("Equations du PFS sur S isolé(e)\n", 0), 0u);
    EXPECT_NE(s.erreurs.find("trop d'inconnues (4)"), std::string::npos);
}

// "--detail": the detail of the calculation at the point asked, then the
// results (after the equations when they are asked for too).
TEST(LigneCommande, Detail) {
    Etude poutre;
    // The example is opened in this process so that the expected detail can be built with the same
    // functions the program uses.
    ASSERT_EQ(OpenFile(poutre, POUTRE, Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    for (int point : {0, 1, 3}) {
        SCOPED_TRACE(point);
        std::string detail;
        // The detail lines are joined, each one ending with "\n".
        for (const std::string& l : Lignes_Detail(Detaille_Calcul(poutre, point))) detail += l + "\n";
        Sortie s = Lance({"--resoudre", POUTRE, "--detail", "--point", std::to_string(point)});
        EXPECT_EQ(s.code, 0);
        EXPECT_EQ(s.erreurs, "");
        // The output is the detail, a blank line, then the results.
        EXPECT_EQ(s.sortie, detail + "\n" + RESULTATS_POUTRE);
        s = Lance({"--resoudre", POUTRE, "--equations", "--point", std::to_string(point), "--detail"});
        // Wherever "--detail" is placed on the line, the detail comes before the equations.
        EXPECT_EQ(s.sortie.rfind(detail + "\nEquations du PFS sur Poutre isolé(e)\n", 0), 0u);
    }
    const Sortie a = Lance({"--resoudre", POUTRE, "--detail", "--point", "1"});
    EXPECT_EQ(a.sortie.rfind("Détail du calcul au point A\n", 0), 0u);
    // At point A the moment of YB has a lever arm of 1000, which gives 1000.YB.
    EXPECT_NE(a.sortie.find("\n        / Z :   1000 × YB − 0 × 0 = 1000.YB\n"), std::string::npos);
    EXPECT_NE(a.sortie.find("\n     / Z :   1000.YB [2] -250000 [3] = 0\n"), std::string::npos);
}

// "--diagnostic": one line after the results; after a refusal, the whole
// diagnosis under the message; nothing for a file that cannot be read.
TEST(LigneCommande, Diagnostic) {
    Sortie s = Lance({"--resoudre", POUTRE, "--diagnostic"});
    EXPECT_EQ(s.code, 0);
    // A solved study gets one line after its results: isostatic, with h = 0 and m = 0.
    EXPECT_EQ(s.sortie, RESULTATS_POUTRE + "Diagnostic : système isostatique (h = 0, m = 0).\n");
    EXPECT_EQ(s.erreurs, "");

    const Fichier_Temporaire f(Etude_Refusee());
    s = Lance({"--resoudre", f.chemin(), "--diagnostic", "--point", "1"});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.sortie, "");
    // The full diagnosis follows the refusal on the error output: rank 3, so h = 4 − 3 = 1. YA and
    // YB are found, while XA and XB are known only through their sum.
    EXPECT_EQ(s.erreurs,
              "Impossible à résoudre : trop d'inconnues (4) pour le nombre d'équations (3).\n\n"
              "                 Revoir la modélisation des actions mécaniques\n"
              "                 et/ou les équations supplémentaires s'il y a lieu.\n"
              "Diagnostic du système d'équations :\n"
              "4 inconnues, 3 équations, rang 3.\n"
              "Système hyperstatique d'ordre 1 (h = 4 - 3) : la statique ne peut pas séparer toutes les inconnues.\n"
              "Inconnues déterminées : YA = -10 ; YB = 20.\n"
              "Inconnues indéterminées : XA, XB.\n"
              "Seule la somme XA + XB est déterminée : XA + XB = 0.\n");

    const std::string absent = (fs::temp_directory_path() / "solidor_absent_XYZ.sdr").string();
    // A file that cannot be read gives only its message, with no diagnosis.
    s = Lance({"--resoudre", absent, "--diagnostic"});
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.erreurs, "Le fichier \n      " + absent + "\nn'est pas conforme.\n");
}

// A whole class in one run: each study after a line naming it, the worst
// status of all.
TEST(LigneCommande, PlusieursFichiers) {
    const Fichier_Temporaire refus(Etude_Refusee());
    const std::string absent = (fs::temp_directory_path() / "solidor_absent_XYZ.sdr").string();
    const std::string arbre = (fs::path(SOLIDOR_SOURCE) / "exemples" / "arbre_spatial.sdr").string();

    Sortie s = Lance({"--resoudre", POUTRE, arbre, refus.chemin()});
    // The codes are 0, 0 and 1, and the run returns the largest, 1.
    EXPECT_EQ(s.code, 1);
    const std::size_t t1 = s.sortie.find(Titre_Fichier(POUTRE) + "\n");
    const std::size_t t2 = s.sortie.find(Titre_Fichier(arbre) + "\n");
    const std::size_t t3 = s.sortie.find(Titre_Fichier(refus.chemin()) + "\n");
    EXPECT_EQ(t1, 0u);
    ASSERT_NE(t2, std::string::npos);
    ASSERT_NE(t3, std::string::npos);
    // The first section is exactly the beam's title followed by its results.
    EXPECT_EQ(s.sortie.substr(0, t2), Titre_Fichier(POUTRE) + "\n" + RESULTATS_POUTRE);
    EXPECT_LT(t2, t3);
    // The refused study's title is the last thing on the standard output, followed only by its
    // newline.
    EXPECT_EQ(s.sortie.size(), t3 + Titre_Fichier(refus.chemin()).size() + 1);  // a refusal writes nothing there
    // Only the refused study writes on the error output, after its title.
    EXPECT_EQ(s.erreurs.rfind(Titre_Fichier(refus.chemin()) + "\nImpossible à résoudre : trop d'inconnues (4)", 0), 0u);
    // Both outputs in one place: the title once.
    EXPECT_EQ(Lance({"--resoudre", POUTRE, refus.chemin()}, true).erreurs.find("=== Fichier"), std::string::npos);
    EXPECT_EQ(Titre_Fichier("a.sdr"), "=== Fichier a.sdr ===");

    struct Cas {
        std::vector<std::string> fichiers;
        int code;
    };
    // The worst status wins: a refusal (1) beats a success, and an unreadable file (2) beats both.
    for (const Cas& c : {Cas{{POUTRE, arbre}, 0}, Cas{{refus.chemin(), POUTRE}, 1}, Cas{{absent, POUTRE}, 2},
                         Cas{{refus.chemin(), absent}, 2}}) {
        std::vector<std::string> args = {"--resoudre"};
        args.insert(args.end(), c.fichiers.begin(), c.fichiers.end());
        args.push_back("--point");
        args.push_back("1");
        // Streaming both file names identifies the failing case.
        EXPECT_EQ(Lance(args).code, c.code) << c.fichiers[0] << " " << c.fichiers[1];
    }
    // A point that one study lacks: that study only is refused.
    s = Lance({"--resoudre", arbre, POUTRE, "--point", "4"});
    // Point 4 exists in the first study but not in the beam, so only the beam is refused; the
    // first study's results are still printed.
    EXPECT_EQ(s.code, 2);
    EXPECT_NE(s.sortie.find("XA = 0"), std::string::npos);
    EXPECT_NE(s.erreurs.find("--point 0 à 3"), std::string::npos);
}

// What needs the window toolkit: a window, or an option that prints.
TEST(LigneCommande, BesoinDesFenetres) {
    struct Cas {
        std::vector<std::string> args;
        bool fenetres;
    };
    // No arguments, or a file, opens the window; a run that only prints does not need the toolkit.
    // After "--", "-h" is a file, and a report with a PDF path needs the toolkit, while
    // "--rapport" without a value is an error.
    for (const Cas& c : {Cas{{}, true}, Cas{{"etude.sdr"}, true}, Cas{{"--resoudre", "a.sdr", "b.sdr"}, false},
                         Cas{{"--aide"}, false}, Cas{{"-h"}, false}, Cas{{"-V"}, false}, Cas{{"-x"}, false},
                         Cas{{"--", "-h"}, true}, Cas{{"--resoudre", "a.sdr", "--rapport", "a.pdf"}, true},
                         Cas{{"--resoudre", "a.sdr", "--rapport=a.pdf"}, true},
                         Cas{{"--resoudre", "a.sdr", "--rapport"}, false}}) {
        std::vector<const char*> argv = {"solidor"};
        for (const auto& a : c.args) argv.push_back(a.c_str());
        EXPECT_EQ(Besoin_Fenetres(static_cast<int>(argv.size()), argv.data()), c.fenetres) << argv.size();
    }
}

// As GNU programs read their arguments: options and files in any order,
// "--option=valeur", "--" before files whose name begins with "-", short
// options; an option is never taken for a file.
TEST(LigneCommande, LectureALaGnu) {
    struct Cas {
        std::vector<std::string> args;
        std::vector<Option> options;
        std::vector<std::string> valeurs, fichiers;
        std::string erreur;
    };
    // "--" ends the options, so "--point" after it is a file, and a lone "-" is a file. Short
    // options cannot be grouped as in "-hV", and a value given with "=" may begin with "-". After
    // "-x" is refused, a.sdr is still read as a file.
    const Cas cas[] = {
        {{"--resoudre", "a.sdr", "--point", "2"}, {Option::Resoudre, Option::Point}, {"", "2"}, {"a.sdr"}, ""},
        {{"--point=2", "a.sdr", "--resoudre"}, {Option::Point, Option::Resoudre}, {"2", ""}, {"a.sdr"}, ""},
        {{"--resoudre", "--", "-bizarre.sdr", "--point"}, {Option::Resoudre}, {""}, {"-bizarre.sdr", "--point"}, ""},
        {{"--rapport=-r.pdf"}, {Option::Rapport}, {"-r.pdf"}, {}, ""},
        {{"-h"}, {Option::Aide}, {""}, {}, ""},
        {{"-V"}, {Option::Version}, {""}, {}, ""},
        {{"-"}, {}, {}, {"-"}, ""},
        {{"-x", "a.sdr"}, {}, {}, {"a.sdr"}, "Option inconnue : -x"},
        {{"-hV"}, {}, {}, {}, "Option inconnue : -hV"},
        {{"--resoudre=a.sdr"}, {Option::Resoudre}, {""}, {}, "L'option --resoudre ne prend pas de valeur."},
        {{"--point", "--equations"}, {Option::Point, Option::Equations}, {"", ""}, {},
         "--point attend un numéro de point (0 pour l'origine O)."},
        {{"--rapport="}, {Option::Rapport}, {""}, {}, "Fichier PDF manquant après --rapport."},
        {{"--rapport", "-h"}, {Option::Rapport, Option::Aide}, {"", ""}, {}, "Fichier PDF manquant après --rapport."},
    };
    for (const Cas& c : cas) {
        std::vector<const char*> argv = {"solidor"};
        for (const auto& a : c.args) argv.push_back(a.c_str());
        const Ligne_Commande l = Lit_Ligne_Commande(static_cast<int>(argv.size()), argv.data());
        // The printed arguments name the failing case.
        const std::string nom = ::testing::PrintToString(c.args);
        std::vector<Option> options;
        std::vector<std::string> valeurs;
        for (const Option_Lue& o : l.options) {
            options.push_back(o.option);
            valeurs.push_back(o.valeur);
        }
        EXPECT_EQ(options, c.options) << nom;
        EXPECT_EQ(valeurs, c.valeurs) << nom;
        EXPECT_EQ(l.fichiers, c.fichiers) << nom;
        EXPECT_EQ(l.erreur, c.erreur) << nom;
    }
}

// The GNU forms solve as their plain forms do; a study whose name begins
// with "-" is solved after "--".
TEST(LigneCommande, FormesGnuCommeLesFormesSimples) {
    // The plain form gives the reference output for every other form.
    const std::string attendu = Lance({"--resoudre", POUTRE, "--point", "2", "--equations"}).sortie;
    ASSERT_FALSE(attendu.empty());
    // The example is copied under a name that begins with "-" into a temporary folder.
    Dossier_Test d("solidor_tiret");
    const std::string bizarre = d.Chemin("-bizarre.sdr");
    fs::copy_file(POUTRE, bizarre);
    const std::vector<std::vector<std::string>> formes = {
        {"--resoudre", POUTRE, "--point=2", "--equations"},
        {"--equations", "--point", "2", "--resoudre", POUTRE},
        {POUTRE, "--equations", "--resoudre", "--point=2"},
        {"--resoudre", "--point=2", "--equations", "--", POUTRE},
    };
    for (const auto& f : formes) {
        const Sortie s = Lance(f);
        EXPECT_EQ(s.code, 0) << ::testing::PrintToString(f) << s.erreurs;
        EXPECT_EQ(s.sortie, attendu) << ::testing::PrintToString(f);
    }
    // The study "-bizarre.sdr", named as it is, from its folder.
    const fs::path ici = fs::current_path();
    // From inside the folder the bare name is passed; the previous folder is restored right after
    // the run, before any check.
    fs::current_path(d.chemin());
    const Sortie s = Lance({"--resoudre", "--point=2", "--equations", "--", "-bizarre.sdr"});
    fs::current_path(ici);
    EXPECT_EQ(s.code, 0) << s.erreurs;
    EXPECT_EQ(s.sortie, attendu);
    // Without "--" the name is read as an unknown short option, with code 2.
    const Sortie sans_tirets = Lance({"--resoudre", "-bizarre.sdr"});
    EXPECT_EQ(sans_tirets.code, 2);
    EXPECT_EQ(sans_tirets.erreurs, "Option inconnue : -bizarre.sdr\nVoir : solidor --aide\n");
}

TEST(LigneCommande, EtudeDeLaFenetre) {
    struct Cas {
        std::vector<std::string> args;
        std::string etude;
    };
    // Separate words are joined with a space into one path, so "mes" and "etudes/a.sdr" give "mes
    // etudes/a.sdr"; after "--" a name beginning with "-" is kept.
    for (const Cas& c : {Cas{{}, ""}, Cas{{"a.sdr"}, "a.sdr"}, Cas{{"--", "-reverse"}, "-reverse"},
                         Cas{{"mes", "etudes/a.sdr"}, "mes etudes/a.sdr"}}) {
        std::vector<const char*> argv = {"solidor"};
        for (const auto& a : c.args) argv.push_back(a.c_str());
        EXPECT_EQ(Etude_De_La_Fenetre(static_cast<int>(argv.size()), argv.data()), c.etude);
    }
}

TEST(LigneCommande, AffichageDisponible) {
    struct Cas {
        std::map<std::string, std::string> env;
        bool disponible;
    };
    // Empty variables count as unset. "offscreen" is enough on its own, while "xcb" needs DISPLAY
    // and "wayland-egl" with only DISPLAY does not work. In a ";" list one usable entry is enough,
    // options after ":" are ignored, and an empty platform falls back to DISPLAY.
    const Cas cas[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":1"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, true},
    };
    for (const Cas& c : cas) {
        // Returning nullopt for an absent name keeps an unset variable apart from an empty one.
        const auto lit = [&c](const std::string& n) -> std::optional<std::string> {
            const auto i = c.env.find(n);
            return i == c.env.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        EXPECT_EQ(Affichage_Disponible(lit), c.disponible) << ::testing::PrintToString(c.env);
    }
}

// Every option that the usage text names is documented in the manual page,
// and so is every exit status.
TEST(LigneCommande, LaPageDeManuelDocumenteChaqueOption) {
    std::string page = Lis_Fichier(fs::path(SOLIDOR_SOURCE) / "resources" / "solidor.1");
    ASSERT_FALSE(page.empty());
    // roff writes "-" as "\-".
    for (std::size_t i = 0; (i = page.find("\\-", i)) != std::string::npos;) page.erase(i, 1);
    const std::string aide = AIDE_LIGNE_COMMANDE;
    // Group 2 takes an option such as "-h" or "--resoudre" when it comes at the start of a line,
    // after white space, "[", "|" or ",".
    const std::regex option(R"((^|[\s\[|,])(--?[A-Za-z][a-z]*))");
    int vues = 0;
    for (auto i = std::sregex_iterator(aide.begin(), aide.end(), option); i != std::sregex_iterator(); ++i) {
        const std::string o = (*i)[2];
        ++vues;
        // In the page the option must stand alone, with no dash or letter before it and no
        // lowercase letter after it.
        EXPECT_TRUE(std::regex_search(page, std::regex("(^|[^-A-Za-z])" + o + "([^a-z]|$)"))) << o;
    }
    // At least 10 matches guard against a pattern that finds nothing and passes trivially.
    EXPECT_GE(vues, 10);
    // Each option the parser defines is named in the help text, and its short form is written as
    // "-c,".
    for (const Definition_Option& d : Options_Ligne_Commande()) {
        EXPECT_NE(aide.find(d.nom), std::string::npos) << d.nom;
        if (d.courte) {
            EXPECT_NE(aide.find(std::string("-") + d.courte + ","), std::string::npos) << d.nom;
        }
    }
    // Each status from 0 through CODE_SANS_AFFICHAGE needs a ".B n" line in the page.
    for (int code = 0; code <= CODE_SANS_AFFICHAGE; ++code)
        EXPECT_NE(page.find(".B " + std::to_string(code) + "\n"), std::string::npos) << "code " << code;
}

TEST(LigneCommande, ChaqueExempleSeResout) {
    int nb = 0;
    // Files other than ".sdr" are skipped; at least 4 examples must be found, so an empty or moved
    // folder fails the test.
    for (const auto& f : fs::directory_iterator(fs::path(SOLIDOR_SOURCE) / "exemples")) {
        if (f.path().extension() != ".sdr") continue;
        ++nb;
        const Sortie s = Lance({"--resoudre", f.path().string(), "--equations"});
        EXPECT_EQ(s.code, 0) << f.path() << s.erreurs;
        EXPECT_NE(s.sortie.find("Composantes inconnues des actions mécaniques :\n"), std::string::npos);
    }
    EXPECT_GE(nb, 4);
}

namespace {

// Runs a command; its standard output and exit code.
Sortie Execute(const std::string& commande) {
    // Only the standard output is captured, so callers redirect the error output in the shell
    // command. The code stays −1 if popen fails or if the child does not exit normally.
    Sortie s{-1, "", ""};
    FILE* p = ::popen(commande.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> tampon;
    std::size_t n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), p)) > 0) s.sortie.append(tampon.data(), n);
    const int statut = ::pclose(p);
    s.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return s;
}

}  // namespace

TEST(Programme, ResoutSansAffichage) {
    if (!fs::exists(SOLIDOR_PROGRAMME)) GTEST_SKIP() << "programme non construit (SOLIDOR_GUI=OFF)";
    // No display at all: the run must not need one.
    const Sortie s = Execute("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" + std::string(SOLIDOR_PROGRAMME) +
                             "' --resoudre '" + POUTRE + "' 2>/dev/null");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, RESULTATS_POUTRE);
}

// "solidor --resoudre" over a class: three labelled outputs, the worst
// status; and not one library of the window toolkit loaded.
TEST(Programme, ClasseEntiereSansQt) {
    if (!fs::exists(SOLIDOR_PROGRAMME)) GTEST_SKIP() << "programme non construit";
    const Fichier_Temporaire refus(Etude_Refusee());
    const std::string arbre = (fs::path(SOLIDOR_SOURCE) / "exemples" / "arbre_spatial.sdr").string();
    const std::string commande = "'" + std::string(SOLIDOR_PROGRAMME) + "' --resoudre '" + POUTRE + "' '" + arbre +
                                 "' '" + refus.chemin() + "'";
    // With the error output discarded, the standard output holds two full results and ends with
    // the refused study's bare title.
    Sortie s = Execute("env -u DISPLAY -u WAYLAND_DISPLAY " + commande + " 2>/dev/null");
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.sortie.rfind(Titre_Fichier(POUTRE) + "\n" + RESULTATS_POUTRE + Titre_Fichier(arbre) + "\n", 0), 0u);
    EXPECT_TRUE(s.sortie.ends_with(Titre_Fichier(refus.chemin()) + "\n")) << s.sortie;
    // Both outputs to one pipe: each message after its own title, once.
    s = Execute(commande + " 2>&1");
    EXPECT_TRUE(s.sortie.ends_with(Titre_Fichier(refus.chemin()) + "\nImpossible à résoudre : trop d'inconnues (4) "
                                   "pour le nombre d'équations (3).\n\n"
                                   "                 Revoir la modélisation des actions mécaniques\n"
                                   "                 et/ou les équations supplémentaires s'il y a lieu.\n"))
        << s.sortie;
    // The dynamic loader lists every library it loads.
    s = Execute("LD_DEBUG=files " + commande + " 2>&1 >/dev/null");
    EXPECT_EQ(s.code, 1);
    // Finding libstdc++ shows that the trace was active, so the absence of the toolkit's libraries
    // below is meaningful.
    EXPECT_NE(s.sortie.find("libstdc++"), std::string::npos) << "LD_DEBUG sans effet";
    EXPECT_EQ(s.sortie.find("libQt"), std::string::npos);
    EXPECT_EQ(s.sortie.find(NOM_MODULE_FENETRES), std::string::npos);
}

// The windows' module of the program loads, with its entry point.
TEST(Programme, ModuleDesFenetres) {
    const fs::path programme = SOLIDOR_PROGRAMME;
    if (!fs::exists(programme.parent_path() / NOM_MODULE_FENETRES)) GTEST_SKIP() << "fenêtres non construites";
    // The module is looked for next to the given program path.
    const Module_Fenetres m = Charge_Module_Fenetres(programme);
    EXPECT_NE(m.entree, nullptr) << m.erreur;
    EXPECT_EQ(m.erreur, "");
    // Missing: the reasons name the places looked at.
    const Module_Fenetres absent = Charge_Module_Fenetres("/nulle/part/bin/solidor");
    EXPECT_EQ(absent.entree, nullptr);
    EXPECT_NE(absent.erreur.find("/nulle/part/bin/solidor_fenetres.so absent"), std::string::npos) << absent.erreur;
}

// A report printed to PDF needs the window toolkit: "solidor" hands it to
// the windows' module, without any display.
TEST(Programme, RapportParLeModule) {
    const fs::path programme = SOLIDOR_PROGRAMME;
    if (!fs::exists(programme.parent_path() / NOM_MODULE_FENETRES)) GTEST_SKIP() << "fenêtres non construites";
    const std::string pdf =
        (fs::temp_directory_path() / ("solidor_rapport_" + std::to_string(::getpid()) + ".pdf")).string();
    // The loader's trace must show the module loaded at run time, and the file must begin with the
    // "%PDF" signature.
    const Sortie s = Execute("env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files '" + programme.string() +
                             "' --resoudre '" + POUTRE + "' --rapport '" + pdf + "' 2>&1 >/dev/null");
    EXPECT_EQ(s.code, 0);
    EXPECT_NE(s.sortie.find(std::string(NOM_MODULE_FENETRES) + " [0];  dynamically loaded"), std::string::npos);
    std::ifstream f(pdf, std::ios::binary);
    std::string debut(4, '\0');
    f.read(debut.data(), 4);
    EXPECT_EQ(debut, "%PDF");
    fs::remove(pdf);
}

TEST(Programme, CheminsDuModule) {
    // The first place is next to the program; the second is the relative folder resolved from the
    // program's folder, so "/usr/bin" with "../lib/…" gives "/usr/lib/…". An empty relative folder
    // adds nothing.
    EXPECT_EQ(Chemins_Module_Fenetres("/usr/bin/solidor", "../lib/x86_64-linux-gnu/solidor"),
              (std::vector<fs::path>{"/usr/bin/solidor_fenetres.so", "/usr/lib/x86_64-linux-gnu/solidor/solidor_fenetres.so"}));
    EXPECT_EQ(Chemins_Module_Fenetres("/opt/s/bin/solidor", ""), (std::vector<fs::path>{"/opt/s/bin/solidor_fenetres.so"}));
}

// The window without any display: a French message and a status of its
// own, where the toolkit would abort; "-h" and "-V" never open it.
TEST(Programme, FenetreSansAffichage) {
    if (!fs::exists(SOLIDOR_PROGRAMME)) GTEST_SKIP() << "programme non construit";
    // All three variables are removed, so the toolkit has no platform to use.
    const std::string prog =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(SOLIDOR_PROGRAMME) + "'";
    // A file argument asks for the window, which gives the dedicated status and message instead of
    // an abort.
    Sortie s = Execute(prog + " '" + POUTRE + "' 2>&1");
    EXPECT_EQ(s.code, CODE_SANS_AFFICHAGE);
    EXPECT_EQ(s.sortie, MSG_SANS_AFFICHAGE);
    s = Execute(prog + " 2>&1");
    EXPECT_EQ(s.code, CODE_SANS_AFFICHAGE);
    s = Execute(prog + " -h");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, AIDE_LIGNE_COMMANDE);
    s = Execute(prog + " -V");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, TEXTE_VERSION);
}

TEST(Programme, RefusEtErreurs) {
    if (!fs::exists(SOLIDOR_PROGRAMME)) GTEST_SKIP() << "programme non construit (SOLIDOR_GUI=OFF)";
    const Fichier_Temporaire f(Etude_Refusee());
    const std::string prog = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(SOLIDOR_PROGRAMME) + "'";
    // The error output goes to the pipe and the standard output is dropped, so the message must
    // come first.
    Sortie s = Execute(prog + " --resoudre '" + f.chemin() + "' 2>&1 >/dev/null");
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.sortie.rfind("Impossible à résoudre : trop d'inconnues (4)", 0), 0u);
    // Point 9 is out of range for the beam, which gives code 2.
    EXPECT_EQ(Execute(prog + " --resoudre '" + POUTRE + "' --point 9 2>/dev/null").code, 2);
    s = Execute(prog + " --aide");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.sortie, AIDE_LIGNE_COMMANDE);
}
