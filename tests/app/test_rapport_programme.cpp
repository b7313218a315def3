// "solidor --resoudre ... --rapport" run as a program: what it refuses to
// write over, what it says on the terminal, and what a kill leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/chargement_fenetres.h"
#include "tests/outils/fichiers_test.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

namespace {

const fs::path PROGRAMME = SOLIDOR_PROGRAMME;
const std::string POUTRE = (fs::path(SOLIDOR_SOURCE) / "exemples" / "poutre_plane.sdr").string();

bool Fenetres_Construites() { return fs::exists(PROGRAMME.parent_path() / NOM_MODULE_FENETRES); }

// The program started with `args`, without a display nor a session bus,
// its error output in `erreurs`.
pid_t Demarre(const std::vector<std::string>& args, const fs::path& erreurs) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int e = ::open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nul = ::open("/dev/null", O_RDWR);
    ::dup2(nul, 0);
    ::dup2(nul, 1);
    ::dup2(e, 2);
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"}) ::unsetenv(v);
    std::vector<char*> argv;
    std::string nom = PROGRAMME.string();
    argv.push_back(nom.data());
    std::vector<std::string> copie = args;
    for (std::string& a : copie) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(nom.c_str(), argv.data());
    ::_exit(127);
}

struct Fin {
    int code = -1;
    std::string erreurs;
};

Fin Lance(const std::vector<std::string>& args, const fs::path& dossier_erreurs) {
    const fs::path erreurs = dossier_erreurs / "erreurs.txt";
    const pid_t pid = Demarre(args, erreurs);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    Fin f;
    f.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    f.erreurs = Lis_Fichier(erreurs);
    fs::remove(erreurs);
    return f;
}

std::vector<std::string> Noms(const fs::path& dossier) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dossier)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

class Rapport_Programme : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Fenetres_Construites()) GTEST_SKIP() << "fenêtres non construites";
        fs::create_directories(sorties_);
        fs::copy_file(POUTRE, Chemin("poutre.sdr"));
    }
    std::string Chemin(const std::string& nom) const { return (dossier_.chemin() / "etudes" / nom).string(); }
    const Dossier_Test dossier_{"solidor_rapport_programme"};
    const fs::path sorties_ = dossier_.chemin() / "etudes";
};

}  // namespace

// A FIFO, a link to one, the study itself and a link to it: refused with
// 3 and a French message alone, nothing changed, nothing left beside.
TEST_F(Rapport_Programme, CibleRefuseeSansRienToucher) {
    ASSERT_EQ(::mkfifo(Chemin("tube.pdf").c_str(), 0600), 0);
    fs::create_symlink(Chemin("tube.pdf"), Chemin("lien_tube.pdf"));
    fs::create_symlink(Chemin("poutre.sdr"), Chemin("lien_etude.pdf"));
    const std::string etude = Lis_Fichier(Chemin("poutre.sdr"));
    const std::vector<std::string> avant = Noms(sorties_);
    struct Cas { std::string sortie, fin; };
    const Cas cas[] = {
        {Chemin("tube.pdf"), " !\nCe n'est pas un fichier ordinaire.\n"},
        {Chemin("lien_tube.pdf"), " !\nCe n'est pas un fichier ordinaire.\n"},
        {Chemin("poutre.sdr"), " !\nC'est le fichier de l'étude.\nLe fichier existant n'a pas été modifié.\n"},
        {Chemin("lien_etude.pdf"), " !\nC'est le fichier de l'étude.\nLe fichier existant n'a pas été modifié.\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortie);
        const Fin f = Lance({"--resoudre", Chemin("poutre.sdr"), "--rapport", c.sortie}, dossier_.chemin());
        EXPECT_EQ(f.code, 3);
        // The message alone: none of the toolkit's own notes.
        EXPECT_EQ(f.erreurs, "Impossible d'écrire le rapport dans le fichier " + c.sortie + c.fin);
        EXPECT_EQ(Lis_Fichier(Chemin("poutre.sdr")), etude);
        struct stat st {};
        ASSERT_EQ(::lstat(Chemin("tube.pdf").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(fs::is_symlink(Chemin("lien_tube.pdf")));
        EXPECT_TRUE(fs::is_symlink(Chemin("lien_etude.pdf")));
        EXPECT_EQ(Noms(sorties_), avant);
    }
}

// A report written without any session: the terminal gets nothing.
TEST_F(Rapport_Programme, RienDuToolkitSurLeTerminal) {
    const Fin f = Lance({"--resoudre", Chemin("poutre.sdr"), "--rapport", Chemin("r.pdf")}, dossier_.chemin());
    EXPECT_EQ(f.code, 0);
    EXPECT_EQ(f.erreurs, "");
    EXPECT_EQ(Lis_Fichier(Chemin("r.pdf")).substr(0, 5), "%PDF-");
}

// Killed at any moment, the run leaves the old report or the whole new
// one, and never a temporary file.
TEST_F(Rapport_Programme, TueAToutMomentLaisseLAncienOuLeNouveauEntier) {
    const std::string ancien = "%PDF-1.4 le rapport d'hier\n%%EOF\n";
    Ecris_Fichier(Chemin("r.pdf"), ancien);
    const std::vector<std::string> avant = Noms(sorties_);
    const std::vector<std::string> args = {"--resoudre", Chemin("poutre.sdr"), "--rapport", Chemin("r.pdf")};
    // How long a whole run takes here, to kill within it.
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_EQ(Lance(args, dossier_.chemin()).code, 0);
    const auto duree = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    const std::string nouveau = Lis_Fichier(Chemin("r.pdf"));
    ASSERT_TRUE(nouveau.ends_with("%%EOF\n"));
    std::mt19937 alea(12345);
    int anciens = 0, nouveaux = 0;
    for (int i = 0; i < 12; ++i) {
        Ecris_Fichier(Chemin("r.pdf"), ancien);
        const pid_t pid = Demarre(args, dossier_.chemin() / "erreurs.txt");
        // From the middle of a run to past its usual end.
        std::this_thread::sleep_for(duree / 2 + std::chrono::microseconds(alea() % (duree.count() + 1)));
        ::kill(pid, SIGKILL);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        const std::string apres = Lis_Fichier(Chemin("r.pdf"));
        // The date in the report is the same within one run of the tests.
        EXPECT_TRUE(apres == ancien || apres.size() == nouveau.size()) << apres.size();
        EXPECT_TRUE(apres == ancien || apres.ends_with("%%EOF\n"));
        (apres == ancien ? anciens : nouveaux)++;
        EXPECT_EQ(Noms(sorties_), avant);
    }
    fs::remove(dossier_.chemin() / "erreurs.txt");
    RecordProperty("anciens", anciens);
    RecordProperty("nouveaux", nouveaux);
}

// A report written over an existing one keeps what that file was: its
// mode, and its owner and group where the system allows it (as root).
TEST_F(Rapport_Programme, LeRapportRemplaceGardeModeEtProprietaire) {
    Ecris_Fichier(Chemin("r.pdf"), "%PDF-1.4 hier\n%%EOF\n");
    ASSERT_EQ(::chmod(Chemin("r.pdf").c_str(), 0640), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(Chemin("r.pdf").c_str(), 1234, 4321), 0);
    }
    struct stat avant {};
    ASSERT_EQ(::stat(Chemin("r.pdf").c_str(), &avant), 0);
    const Fin f = Lance({"--resoudre", Chemin("poutre.sdr"), "--rapport", Chemin("r.pdf")}, dossier_.chemin());
    ASSERT_EQ(f.code, 0) << f.erreurs;
    struct stat apres {};
    ASSERT_EQ(::stat(Chemin("r.pdf").c_str(), &apres), 0);
    EXPECT_EQ(apres.st_mode & 07777, 0640u);
    EXPECT_EQ(apres.st_uid, avant.st_uid);
    EXPECT_EQ(apres.st_gid, avant.st_gid);
    EXPECT_NE(apres.st_ino, avant.st_ino);  // replaced whole, not rewritten in place
    EXPECT_EQ(Lis_Fichier(Chemin("r.pdf")).substr(0, 5), "%PDF-");
}
