// The copies of studies kept for a crash: their bytes, their folder, the
// writer that keeps them, and how a program finds those that another one,
// no longer running, left behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/recuperation.h"
#include "core/octets_fichier.h"

using namespace solidor;
namespace fs = std::filesystem;

namespace {

class Dossier_Temporaire {
public:
    Dossier_Temporaire() {
        std::string modele = (fs::temp_directory_path() / "recuperation-XXXXXX").string();
        chemin_ = ::mkdtemp(modele.data());
        chemin_ += "/";
    }
    ~Dossier_Temporaire() {
        std::error_code e;
        fs::remove_all(chemin_, e);
    }
    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
};

std::vector<std::string> Fichiers(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

Copie_Etude Copie(const std::string& texte, std::int64_t quand = 1765650000) {
    Copie_Etude c;
    c.chemin = "/home/eleve/études/poutre.sdr";
    c.systeme = "Poutre";
    c.modifiee = quand;
    c.texte = texte;
    return c;
}

// A study's text holds NUL characters for values not entered, and CR LF.
const std::string TEXTE = std::string("[parametre]\r\nsys_isol=S;\r\n\r\n[AM1]\r\npt=") + '\0' + ";0;0;0;\r\n\r\n";

}  // namespace

TEST(Recuperation, DossierDEtatDeLUtilisateur) {
    EXPECT_EQ(Dossier_Recuperation("/var/etat", "/home/eleve"), "/var/etat/solidor/recuperation/");
    EXPECT_EQ(Dossier_Recuperation("/var/etat/", "/home/eleve"), "/var/etat/solidor/recuperation/");
    // A relative path is not a state folder.
    EXPECT_EQ(Dossier_Recuperation("etat", "/home/eleve"), "/home/eleve/.local/state/solidor/recuperation/");
    EXPECT_EQ(Dossier_Recuperation(nullptr, "/home/eleve"), "/home/eleve/.local/state/solidor/recuperation/");
    EXPECT_EQ(Dossier_Recuperation("", ""), "");
    EXPECT_EQ(Dossier_Recuperation(nullptr, nullptr), "");
}

TEST(Recuperation, UneCopieSeRelitALIdentique) {
    const char* const chemins[] = {"/home/eleve/poutre.sdr", "/tmp/deux\nlignes\\et\rretour.sdr",
                                   "/tmp/Sans titre.sdr", "/tmp/égal=et;point-virgule.sdr"};
    for (const char* chemin : chemins) {
        Copie_Etude c = Copie(TEXTE);
        c.chemin = chemin;
        c.systeme = std::string("Nom\navec ") + '\0' + " dedans";
        c.pid = 4242;
        const auto lue = Lit_Copie(Octets_Copie(c));
        ASSERT_TRUE(lue) << chemin;
        EXPECT_EQ(*lue, c) << chemin;
    }
}

TEST(Recuperation, CeQuiNEstPasUneCopieEstRefuse) {
    const std::string bonne = Octets_Copie(Copie(TEXTE));
    const std::string cas[] = {
        "",
        TEXTE,
        "Solidor copie 2\nchemin=a\nmodifiee=1\npid=1\n\n",
        "Solidor copie 1\nchemin=a\nmodifiee=1\npid=1\n",      // no end of the header
        "Solidor copie 1\nmodifiee=1\npid=1\n\ntexte",         // no path
        "Solidor copie 1\nchemin=a\nmodifiee=-1\npid=1\n\n",   // not a number
        "Solidor copie 1\nchemin=a\\q\nmodifiee=1\npid=1\n\n", // unknown escape
        "Solidor copie 1\nchemin=a\\\nmodifiee=1\npid=1\n\n",  // cut escape
        "Solidor copie 1\nchemin\nmodifiee=1\npid=1\n\n",
        bonne.substr(0, bonne.find("\n\n")),
    };
    for (const std::string& octets : cas) EXPECT_FALSE(Lit_Copie(octets)) << octets;
    EXPECT_TRUE(Lit_Copie(bonne));
}

TEST(Recuperation, NomEtDateDansLaQuestion) {
    Copie_Etude c = Copie(TEXTE);
    EXPECT_EQ(Nom_Etude_Copie(c), "poutre.sdr");
    c.chemin = "/home/eleve/Documents/Sans titre.sdr";
    EXPECT_EQ(Nom_Etude_Copie(c), "Sans titre (Poutre)");
    c.systeme.clear();
    EXPECT_EQ(Nom_Etude_Copie(c), "Sans titre");
    const char* tz = std::getenv("TZ");
    const std::string ancien = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(Date_Copie(0), "01/01/1970 à 00:00");
    EXPECT_EQ(Date_Copie(1765650000), "13/12/2025 à 18:20");
    if (tz)
        ::setenv("TZ", ancien.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The writer keeps the last copy asked for; removing and the normal end
// leave nothing behind.
TEST(Recuperation, LEcrivainGardeLaDerniereCopie) {
    Dossier_Temporaire d;
    Recuperation r(d.Chemin() + "etat/solidor");
    ASSERT_TRUE(r.Active());
    EXPECT_EQ(fs::status(d.Chemin() + "etat/solidor").permissions() & fs::perms::all, fs::perms::owner_all);
    for (int i = 0; i < 20; ++i) r.Ecrit(Copie(TEXTE + std::to_string(i)));
    r.Attend();
    std::string octets;
    ASSERT_TRUE(Lit_Octets(r.Fichier_Copie(), octets));
    const auto lue = Lit_Copie(octets);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->texte, TEXTE + "19");
    EXPECT_EQ(lue->pid, static_cast<long>(::getpid()));
    r.Efface();
    r.Attend();
    EXPECT_FALSE(fs::exists(r.Fichier_Copie()));
    r.Ecrit(Copie(TEXTE));
    r.Termine();
    EXPECT_TRUE(Fichiers(d.Chemin() + "etat/solidor").empty());
    EXPECT_FALSE(r.Active());
}

// Two programs at once (here two in one process, each with its own lock):
// neither takes the other's copy, even after the other stopped without
// removing it, until its lock is released.
TEST(Recuperation, UnProgrammeQuiTourneGardeSaCopie) {
    Dossier_Temporaire d;
    auto premier = std::make_unique<Recuperation>(d.Chemin());
    Recuperation second(d.Chemin());
    ASSERT_TRUE(premier->Active() && second.Active());
    EXPECT_NE(premier->Fichier_Copie(), second.Fichier_Copie());
    premier->Ecrit(Copie(TEXTE));
    premier->Attend();
    EXPECT_TRUE(second.Orphelines().empty());
    EXPECT_TRUE(premier->Orphelines().empty());  // its own copy
    premier.reset();  // stopped without the normal end: the copy stays
    auto orphelines = second.Orphelines();
    ASSERT_EQ(orphelines.size(), 1u);
    EXPECT_EQ(orphelines[0].Copie().texte, TEXTE);
    // While this program holds it, a third one does not see it.
    Recuperation troisieme(d.Chemin());
    EXPECT_TRUE(troisieme.Orphelines().empty());
}

// A program killed: the system drops its lock, and its copy is offered.
TEST(Recuperation, UnProgrammeTueLaisseSaCopie) {
    Dossier_Temporaire d;
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::close(tube[0]);
        ::alarm(60);  // never left behind by a failing test
        Recuperation r(d.Chemin());
        r.Ecrit(Copie(TEXTE, 100));
        r.Attend();
        const char pret = 'x';
        (void)!::write(tube[1], &pret, 1);
        for (;;) ::pause();
    }
    ::close(tube[1]);
    char pret = 0;
    ASSERT_EQ(::read(tube[0], &pret, 1), 1);
    ::close(tube[0]);
    Recuperation r(d.Chemin());
    EXPECT_TRUE(r.Orphelines().empty());  // it still runs
    ::kill(enfant, SIGKILL);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    auto orphelines = r.Orphelines();
    ASSERT_EQ(orphelines.size(), 1u);
    EXPECT_EQ(orphelines[0].Copie().texte, TEXTE);
    EXPECT_EQ(orphelines[0].Copie().pid, static_cast<long>(enfant));
    // Taken: it becomes this program's copy, and nobody else's orphan.
    const std::string ancienne = orphelines[0].Fichier();
    ASSERT_TRUE(r.Adopte(orphelines[0]));
    EXPECT_FALSE(fs::exists(ancienne));
    std::string octets;
    ASSERT_TRUE(Lit_Octets(r.Fichier_Copie(), octets));
    EXPECT_EQ(Lit_Copie(octets)->texte, TEXTE);
    orphelines.clear();
    EXPECT_TRUE(Recuperation(d.Chemin()).Orphelines().empty());
}

// The process number written in a copy proves nothing (the system gives it
// again): a copy whose lock is free is left behind, whatever its number.
TEST(Recuperation, UnNumeroDeProcessusReprisNeTrompePas) {
    Dossier_Temporaire d;
    Copie_Etude c = Copie(TEXTE);
    c.pid = static_cast<long>(::getpid());  // a process that runs: this one
    const std::string base = d.Chemin() + "solidor-" + std::to_string(::getpid()) + "-0000";
    ASSERT_TRUE(Ecrit_Atomique(base + ".copie", Octets_Copie(c)));
    std::ofstream(base + ".verrou").flush();
    Recuperation r(d.Chemin());
    auto orphelines = r.Orphelines();
    ASSERT_EQ(orphelines.size(), 1u);
    Recuperation::Abandonne(orphelines[0]);
    EXPECT_FALSE(fs::exists(base + ".copie"));
    EXPECT_FALSE(fs::exists(base + ".verrou"));
}

// Newest first; a damaged copy is left alone; a lock without a copy goes.
TEST(Recuperation, PlusieursCopiesLaissees) {
    Dossier_Temporaire d;
    const auto depose = [&](const std::string& nom, const std::string& octets) {
        ASSERT_TRUE(Ecrit_Atomique(d.Chemin() + nom, octets));
    };
    depose("solidor-1-a.copie", Octets_Copie(Copie("ancienne", 100)));
    depose("solidor-2-b.copie", Octets_Copie(Copie("recente", 300)));
    depose("solidor-3-c.copie", Octets_Copie(Copie("milieu", 200)));
    depose("solidor-4-d.copie", "pas une copie");
    depose("solidor-5-e.verrou", "");
    depose("autre.copie", Octets_Copie(Copie("pas de Solidor", 400)));
    Recuperation r(d.Chemin());
    auto orphelines = r.Orphelines();
    ASSERT_EQ(orphelines.size(), 3u);
    EXPECT_EQ(orphelines[0].Copie().texte, "recente");
    EXPECT_EQ(orphelines[1].Copie().texte, "milieu");
    EXPECT_EQ(orphelines[2].Copie().texte, "ancienne");
    EXPECT_TRUE(fs::exists(d.Chemin() + "solidor-4-d.copie"));
    EXPECT_FALSE(fs::exists(d.Chemin() + "solidor-5-e.verrou"));
    EXPECT_TRUE(fs::exists(d.Chemin() + "autre.copie"));
}

// A folder that cannot be made: no copy, and nothing offered.
TEST(Recuperation, DossierImpossible) {
    Dossier_Temporaire d;
    std::ofstream(d.Chemin() + "fichier").flush();
    Recuperation r(d.Chemin() + "fichier/sous");
    EXPECT_FALSE(r.Active());
    r.Ecrit(Copie(TEXTE));
    r.Attend();
    EXPECT_TRUE(r.Orphelines().empty());
    Recuperation vide("");
    EXPECT_FALSE(vide.Active());
}
