// Damaged and hostile study files given to "solidor --resoudre": each one
// gets its exit code and its French message, and none of them hangs the
// command or makes it read without bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ligne_commande.h"
#include "tests/outils/fichiers_test.h"

namespace fs = std::filesystem;

namespace {

const fs::path POUTRE = fs::path(SOLIDOR_SOURCE) / "exemples" / "poutre_plane.sdr";

std::string Poutre() { return solidor::test::Lis_Fichier(POUTRE); }

std::string Remplace(std::string t, const std::string& cherche, const std::string& par) {
    const std::size_t p = t.find(cherche);
    if (p != std::string::npos) t.replace(p, cherche.size(), par);
    return t;
}

void Ecris(const fs::path& p, const std::string& octets) { std::ofstream(p, std::ios::binary) << octets; }

// UTF-16 (little-endian, with its mark) of an ASCII text.
std::string Utf16(const std::string& t) {
    std::string r = "\xFF\xFE";
    for (char c : t) {
        r += c;
        r += '\0';
    }
    return r;
}

const std::string NON_CONFORME = "Le fichier n'est pas conforme.\n";
// A file the program cannot read or whose counts the study cannot hold.
const std::string ILLISIBLE = "Le fichier \n      %\nn'est pas conforme.\n";
const std::string ACTION_INCOMPLETE = "Au moins une action mécanique n'est pas entièrement définie !\n";
const std::string POINT_INCOMPLET = "Au moins une coordonnée d'un point n'est pas définie !\n";
// No action read: a count of three digits or more does not fit its field
// (three characters, ";" included) and reads as no count at all.
const std::string SANS_ACTION =
    "Impossible à résoudre : pas d'inconnues !\n\nRevoir la modélisation des actions mécaniques inconnues.\n";

struct Cas {
    const char* nom;
    // Makes the file at the given path (a path it may also leave missing).
    std::function<void(const fs::path&)> fabrique;
    int code;
    std::string erreurs;  // "%" stands for the path
};

// The case is named after its file; its parameter reads as the exit code.
void PrintTo(const Cas& c, std::ostream* os) { *os << "code " << c.code; }

class FichiersHostiles : public ::testing::TestWithParam<Cas> {
protected:
    const solidor::test::Dossier_Test dossier_{"solidor_hostiles"};
};

TEST_P(FichiersHostiles, CodeEtMessage) {
    const Cas& c = GetParam();
    const fs::path p = dossier_.chemin() / (std::string(c.nom) + ".sdr");
    c.fabrique(p);
    const std::string chemin = p.string();
    const char* argv[] = {"solidor", "--resoudre", chemin.c_str()};
    std::ostringstream sortie, erreurs;
    const int code = solidor::Execute_Ligne_Commande(3, argv, sortie, erreurs);
    EXPECT_EQ(code, c.code);
    std::string attendu = c.erreurs;
    if (const std::size_t pc = attendu.find('%'); pc != std::string::npos) attendu.replace(pc, 1, chemin);
    EXPECT_EQ(erreurs.str(), attendu);
    if (code != 0) {
        EXPECT_EQ(sortie.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersHostiles,
    ::testing::Values(
        Cas{"intact", [](const fs::path& p) { Ecris(p, Poutre()); }, 0, ""},
        Cas{"tronque_dans_une_action",
            [](const fs::path& p) { const std::string t = Poutre(); Ecris(p, t.substr(0, t.find("[AM3]") + 20)); }, 1,
            ACTION_INCOMPLETE},
        Cas{"tronque_dans_les_parametres", [](const fs::path& p) { Ecris(p, Poutre().substr(0, 30)); }, 2,
            NON_CONFORME},
        Cas{"vide", [](const fs::path& p) { Ecris(p, ""); }, 2, NON_CONFORME},
        Cas{"binaire",
            [](const fs::path& p) {
                std::string b;
                for (int i = 0; i < 4096; ++i) b += static_cast<char>((i * 7919 + i / 13) % 256);
                Ecris(p, b);
            },
            2, NON_CONFORME},
        Cas{"utf8", [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "sys_isol=Poutre;", "sys_isol=Bâti Ω;")); }, 0,
            ""},
        Cas{"utf16", [](const fs::path& p) { Ecris(p, Utf16(Poutre())); }, 2, NON_CONFORME},
        Cas{"nul_dans_une_cle",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_AM=", std::string("nb_\0AM=", 7))); }, 1,
            SANS_ACTION},
        Cas{"nul_dans_une_valeur",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "pt=B;1000;", std::string("pt=B;\0;", 7))); }, 1,
            POINT_INCOMPLET},
        Cas{"treize_actions", [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_AM=3;", "nb_AM=13;")); }, 2,
            ILLISIBLE},
        Cas{"nombre_negatif", [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_AM=3;", "nb_AM=-3;")); }, 2,
            ILLISIBLE},
        Cas{"nombre_enorme",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_AM=3;", "nb_AM=99999999999999999999;")); }, 1,
            SANS_ACTION},
        Cas{"equations_enormes",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_EqSup=0;0;", "nb_EqSup=99999999;0;")); }, 2,
            ILLISIBLE},
        Cas{"32767_equations_vides",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "nb_EqSup=0;0;", "nb_EqSup=32767;1;")); }, 1,
            "L'équation supplémentaire \ncontient une donnée ou inconnue incompatible.\n\n"
            "Solidor ne peut pas poursuivre le calcul.\n"},
        Cas{"plus_d_un_mio",
            [](const fs::path& p) { Ecris(p, Poutre() + "[fin]\r\n" + std::string(1 << 20, 'x') + "\r\n"); }, 2,
            ILLISIBLE},
        Cas{"cent_mio_creux",
            [](const fs::path& p) {
                Ecris(p, Poutre());
                fs::resize_file(p, 100u << 20);
            },
            2, ILLISIBLE},
        // Unexpected failures of the solve: what they were, and no word of a
        // debug file, which the command line does not write.
        Cas{"composante_illisible",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "resultante=XA;YA;0;", "resultante=XA;-YA;0;")); }, 1,
            "Désolé, erreur d'exécution 13 (Type incompatible (composante -YA)) : l'étude n'est pas résolue.\n"},
        Cas{"depassement_de_capacite",
            [](const fs::path& p) { Ecris(p, Remplace(Poutre(), "resultante=0;-500;0;", "resultante=0;-1E308;0;")); },
            1, "Désolé, erreur d'exécution 6 (Dépassement de capacité) : l'étude n'est pas résolue.\n"},
        Cas{"absent", [](const fs::path&) {}, 2, ILLISIBLE},
        Cas{"dossier", [](const fs::path& p) { fs::create_directories(p); }, 2, ILLISIBLE},
        Cas{"tube", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, 2, ILLISIBLE},
        Cas{"dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 2, ILLISIBLE},
        Cas{"boucle_de_liens",
            [](const fs::path& p) {
                fs::create_symlink(p.string() + ".autre", p);
                fs::create_symlink(p, p.string() + ".autre");
            },
            2, ILLISIBLE}),
    [](const auto& info) { return std::string(info.param.nom); });

// Root reads every file: a file without read permission is refused only
// for the other users.
TEST(FichierHostile, SansDroitDeLecture) {
    if (::geteuid() == 0) GTEST_SKIP() << "root lit tous les fichiers";
    const fs::path p = fs::temp_directory_path() / ("solidor_illisible_" + std::to_string(::getpid()) + ".sdr");
    Ecris(p, Poutre());
    fs::permissions(p, fs::perms::none);
    const std::string chemin = p.string();
    const char* argv[] = {"solidor", "--resoudre", chemin.c_str()};
    std::ostringstream sortie, erreurs;
    EXPECT_EQ(solidor::Execute_Ligne_Commande(3, argv, sortie, erreurs), 2);
    EXPECT_EQ(erreurs.str(), "Le fichier \n      " + chemin + "\nn'est pas conforme.\n");
    fs::remove(p);
}

}  // namespace
