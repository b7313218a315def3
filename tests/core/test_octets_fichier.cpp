// Reading and writing a file's bytes: the saves keep what the old file was
// and leave nothing behind when they fail; reading refuses what is not a
// study-sized plain file and any read error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "core/fichier_sdr.h"
#include "core/octets_fichier.h"
#include "tests/outils/fichiers_test.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

namespace {

class Octets : public ::testing::Test {
protected:
    void TearDown() override { Lecture_Courante() = lecture_; }
    std::string Chemin(const std::string& nom) const { return dossier_.Chemin(nom); }
    static mode_t Mode(const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Names in the folder other than those given.
    std::vector<std::string> Autres(std::initializer_list<std::string> attendus) const {
        std::vector<std::string> r;
        for (const auto& f : fs::directory_iterator(dossier_.chemin())) {
            const std::string nom = f.path().filename().string();
            if (std::find(attendus.begin(), attendus.end(), nom) == attendus.end()) r.push_back(nom);
        }
        return r;
    }
    const test::Dossier_Test dossier_{"solidor_octets"};
    Lecture_Systeme lecture_ = Lecture_Courante();
};

}  // namespace

TEST_F(Octets, LeModeEtLeGroupeSontGardes) {
    for (mode_t mode : {0600, 0640, 0604, 0660}) {
        SCOPED_TRACE(mode);
        const std::string p = Chemin("e.sdr");
        Ecris_Fichier(p, "ancien");
        ::chmod(p.c_str(), mode);
        struct stat avant {};
        ::stat(p.c_str(), &avant);
        ASSERT_TRUE(Ecrit_Atomique(p, "nouveau"));
        EXPECT_EQ(Lis_Fichier(p), "nouveau");
        EXPECT_EQ(Mode(p), mode);
        struct stat apres {};
        ::stat(p.c_str(), &apres);
        EXPECT_EQ(apres.st_gid, avant.st_gid);
        EXPECT_EQ(apres.st_uid, avant.st_uid);
    }
}

TEST_F(Octets, UnNouveauFichierSuitLeMasqueDeCreation) {
    const mode_t masque = ::umask(022);
    ASSERT_TRUE(Ecrit_Atomique(Chemin("neuf.sdr"), "x"));
    ::umask(masque);
    EXPECT_EQ(Mode(Chemin("neuf.sdr")), 0644u);
    EXPECT_TRUE(Autres({"neuf.sdr"}).empty());
}

TEST_F(Octets, UnLienSymboliqueResteUnLienEtSaCibleEstEcrite) {
    fs::create_directories(Chemin("vrai"));
    Ecris_Fichier(Chemin("vrai/etude.sdr"), "ancien");
    ::chmod(Chemin("vrai/etude.sdr").c_str(), 0600);
    fs::create_symlink("vrai/etude.sdr", Chemin("relatif.sdr"));
    fs::create_symlink(Chemin("relatif.sdr"), Chemin("chaine.sdr"));
    for (const char* lien : {"relatif.sdr", "chaine.sdr"}) {
        SCOPED_TRACE(lien);
        ASSERT_TRUE(Ecrit_Atomique(Chemin(lien), std::string("par ") + lien));
        EXPECT_TRUE(fs::is_symlink(Chemin(lien)));
        EXPECT_EQ(Lis_Fichier(Chemin("vrai/etude.sdr")), std::string("par ") + lien);
        EXPECT_EQ(Mode(Chemin("vrai/etude.sdr")), 0600u);
    }
    // The new file was made beside the target, and nothing is left.
    EXPECT_TRUE(Autres({"vrai", "relatif.sdr", "chaine.sdr"}).empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(Chemin("vrai")), fs::directory_iterator()), 1);
    // A link to a file not yet made: the file is made where it points.
    fs::create_symlink("vrai/plus_tard.sdr", Chemin("pendant.sdr"));
    ASSERT_TRUE(Ecrit_Atomique(Chemin("pendant.sdr"), "cree"));
    EXPECT_EQ(Lis_Fichier(Chemin("vrai/plus_tard.sdr")), "cree");
    // A loop of links is refused.
    fs::create_symlink(Chemin("boucle2.sdr"), Chemin("boucle1.sdr"));
    fs::create_symlink(Chemin("boucle1.sdr"), Chemin("boucle2.sdr"));
    EXPECT_FALSE(Ecrit_Atomique(Chemin("boucle1.sdr"), "x"));
}

TEST_F(Octets, UneSauvegardeRateeLaisseLAncienFichierEtRienDAutre) {
    for (Etape_Ecriture etape : {Etape_Ecriture::Creation, Etape_Ecriture::Ecriture, Etape_Ecriture::Droits,
                                 Etape_Ecriture::Synchronisation, Etape_Ecriture::Renommage}) {
        SCOPED_TRACE(static_cast<int>(etape));
        Ecris_Fichier(Chemin("garde.sdr"), "ancien");
        EXPECT_FALSE(Ecrit_Atomique(Chemin("garde.sdr"), "nouveau", etape));
        EXPECT_EQ(Lis_Fichier(Chemin("garde.sdr")), "ancien");
        EXPECT_TRUE(Autres({"garde.sdr"}).empty());
        // Without a previous file, nothing at all is made.
        EXPECT_FALSE(Ecrit_Atomique(Chemin("jamais.sdr"), "nouveau", etape));
        EXPECT_TRUE(Autres({"garde.sdr"}).empty());
    }
    // Targets that cannot be files.
    EXPECT_FALSE(Ecrit_Atomique(Chemin("absent/x.sdr"), "x"));
    fs::create_directories(Chemin("d.sdr"));
    EXPECT_FALSE(Ecrit_Atomique(Chemin("d.sdr"), "x"));
    EXPECT_FALSE(Ecrit_Atomique("", "x"));
}

TEST_F(Octets, LectureDesSeulsFichiersOrdinairesDeTailleDEtude) {
    std::string octets = "rien";
    // Exactly the limit is read; one byte more is refused.
    const std::string p = Chemin("grand.sdr");
    Ecris_Fichier(p, "");
    fs::resize_file(p, TAILLE_MAX_FICHIER);
    ASSERT_TRUE(Lit_Octets(p, octets));
    EXPECT_EQ(octets.size(), TAILLE_MAX_FICHIER);
    fs::resize_file(p, TAILLE_MAX_FICHIER + 1);
    octets = "rien";
    EXPECT_FALSE(Lit_Octets(p, octets));
    EXPECT_EQ(octets, "rien");
    // A FIFO is refused without waiting for a writer; so are devices and folders.
    ASSERT_EQ(::mkfifo(Chemin("tube.sdr").c_str(), 0600), 0);
    EXPECT_FALSE(Lit_Octets(Chemin("tube.sdr"), octets));
    EXPECT_FALSE(Lit_Octets("/dev/zero", octets));
    EXPECT_FALSE(Lit_Octets(dossier_.chemin().string(), octets));
    EXPECT_FALSE(Lit_Octets(Chemin("absent.sdr"), octets));
    Ecris_Fichier(Chemin("vide.sdr"), "");
    ASSERT_TRUE(Lit_Octets(Chemin("vide.sdr"), octets));
    EXPECT_EQ(octets, "");
}

namespace {

// A disk that fails after 300 bytes.
long Lecture_En_Panne(int d, void* tampon, std::size_t taille) {
    const off_t deja = ::lseek(d, 0, SEEK_CUR);
    if (deja >= 300) {
        errno = EIO;
        return -1;
    }
    return static_cast<long>(::read(d, tampon, std::min<std::size_t>(taille, 300 - static_cast<std::size_t>(deja))));
}

}  // namespace

TEST_F(Octets, UneErreurDeLectureRefuseLeFichierSansRienChanger) {
    std::string etude = "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=S;\r\nnb_AM=3;\r\ntype=Plan;0;\r\n"
                        "nb_EqSup=0;0;\r\n";
    for (int i = 1; i <= 3; ++i)
        etude += "\r\n[AM" + std::to_string(i) + "]\r\nsol=S" + std::to_string(i) +
                 ";\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\nmoment=0;0;0;\r\ninfo=0|0;Pivot d'axe Z;\r\n";
    ASSERT_GT(etude.size(), 300u);
    const std::string p = Chemin("panne.sdr");
    Ecris_Fichier(p, etude);
    Lecture_Courante() = &Lecture_En_Panne;
    std::string octets;
    EXPECT_FALSE(Lit_Octets(p, octets));
    Etude e;
    e.Nbre_AM = 5;
    e.Tab_AM[2].info = "garde";
    e.Compteur_Modif = 4;
    EXPECT_EQ(OpenFile(e, p, Defauts_Etude{}).issue, Issue_Ouverture::Erreur_Lecture);
    EXPECT_EQ(e.Nbre_AM, 5);
    EXPECT_EQ(e.Tab_AM[2].info, "garde");
    EXPECT_EQ(e.Compteur_Modif, 4);
    Lecture_Courante() = lecture_;
    EXPECT_EQ(OpenFile(e, p, Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(e.Tab_AM[2].info, "0|0;Pivot d'axe Z;");
}

namespace {

// A disk that serves `Servi` whatever the file's size said, `Morceau`
// bytes at most per read: a file that grows or shrinks while it is read.
std::string Servi;
std::size_t Deja_Servi = 0;
std::size_t Morceau = 0;

long Lecture_Servie(int, void* tampon, std::size_t taille) {
    const std::size_t n = std::min({taille, Morceau, Servi.size() - Deja_Servi});
    std::copy_n(Servi.data() + Deja_Servi, n, static_cast<char*>(tampon));
    Deja_Servi += n;
    return static_cast<long>(n);
}

}  // namespace

TEST_F(Octets, LesOctetsLusSontCeuxQueLeDisqueDonneJusquALaLimite) {
    const std::string p = Chemin("change.sdr");
    Ecris_Fichier(p, std::string(100, 'a'));
    struct Cas {
        std::size_t taille_servie;
        std::size_t morceau;
        bool lu;
    };
    const Cas cas[] = {
        {100, 4096, true},                       // the size the file had
        {0, 4096, true},                         // emptied meanwhile
        {37, 1, true},                           // shrunk, one byte per read
        {101, 4096, true},                       // one byte more than its size
        {100 * 1000 + 7, 4096, true},            // grown far beyond its size
        {TAILLE_MAX_FICHIER, 1 << 20, true},     // grown to the limit
        {TAILLE_MAX_FICHIER + 1, 1 << 20, false},// beyond the limit
        {TAILLE_MAX_FICHIER + 1, 999, false},
    };
    Lecture_Courante() = &Lecture_Servie;
    for (const Cas& c : cas) {
        Servi.assign(c.taille_servie, '\0');
        for (std::size_t i = 0; i < Servi.size(); ++i) Servi[i] = static_cast<char>('0' + i % 43);
        Deja_Servi = 0;
        Morceau = c.morceau;
        std::string octets = "avant";
        EXPECT_EQ(Lit_Octets(p, octets), c.lu) << c.taille_servie;
        if (c.lu)
            EXPECT_TRUE(octets == Servi) << c.taille_servie;
        else
            EXPECT_EQ(octets, "avant") << c.taille_servie;
    }
}
