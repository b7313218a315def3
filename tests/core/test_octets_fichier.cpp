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

// Each test works in its own folder, dossier_. lecture_ saves the read hook when the fixture is
// built, and TearDown puts it back. A test that swaps Lecture_Courante for a fake disk therefore
// cannot leak it into the next test, even when an ASSERT ends that test early.
class Octets : public ::testing::Test {
protected:
    void TearDown() override { Lecture_Courante() = lecture_; }
    std::string Chemin(const std::string& nom) const { return dossier_.Chemin(nom); }
    // The mask 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the
    // file-type bits, so the result compares directly with a chmod mode. If stat fails, st stays
    // zeroed and the result is 0.
    static mode_t Mode(const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Names in the folder other than those given.
    std::vector<std::string> Autres(std::initializer_list<std::string> attendus) const {
        // Any name returned here is a file the save should not have left, such as a temporary one.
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
    // For each mode, Ecrit_Atomique must replace the contents while the file keeps the mode, owner
    // and group it had before.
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
    // With a 022 mask, a file that did not exist before is expected at 0644. The process mask is
    // set back before the mode is checked.
    const mode_t masque = ::umask(022);
    ASSERT_TRUE(Ecrit_Atomique(Chemin("neuf.sdr"), "x"));
    ::umask(masque);
    EXPECT_EQ(Mode(Chemin("neuf.sdr")), 0644u);
    EXPECT_TRUE(Autres({"neuf.sdr"}).empty());
}

TEST_F(Octets, UnLienSymboliqueResteUnLienEtSaCibleEstEcrite) {
    // "relatif.sdr" is a link with a relative target, and "chaine.sdr" is a link to that link.
    // Writing through either one updates vrai/etude.sdr, leaves both names as links and keeps the
    // target at 0600.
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
    // The target's folder holds exactly one entry, which also shows that "plus_tard.sdr" does not
    // exist before the next step.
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
    // The extra argument forces a failure at the given step. For each step the save returns false,
    // the old contents remain, and no stray file is left in the folder.
    for (Etape_Ecriture etape : {Etape_Ecriture::Creation, Etape_Ecriture::Ecriture, Etape_Ecriture::Droits,
                                 Etape_Ecriture::Synchronisation, Etape_Ecriture::Renommage}) {
        SCOPED_TRACE(static_cast<int>(etape));
        Ecris_Fichier(Chemin("garde.sdr"), "ancien");
        EXPECT_FALSE(Ecrit_Atomique(Chemin("garde.sdr"), "nouveau", etape));
        EXPECT_EQ(Lis_Fichier(Chemin("garde.sdr")), "ancien");
        EXPECT_TRUE(Autres({"garde.sdr"}).empty());
        // Without a previous file, nothing at all is made.
        EXPECT_FALSE(Ecrit_Atomique(Chemin("jamais.sdr"), "nouveau", etape));
        // Only "garde.sdr" is in the folder, which also proves "jamais.sdr" was never created.
        EXPECT_TRUE(Autres({"garde.sdr"}).empty());
    }
    // Targets that cannot be files.
    EXPECT_FALSE(Ecrit_Atomique(Chemin("absent/x.sdr"), "x"));
    fs::create_directories(Chemin("d.sdr"));
    EXPECT_FALSE(Ecrit_Atomique(Chemin("d.sdr"), "x"));
    EXPECT_FALSE(Ecrit_Atomique("", "x"));
}

TEST_F(Octets, LectureDesSeulsFichiersOrdinairesDeTailleDEtude) {
    // octets starts as "rien", so the test can see that a refused read leaves the caller's string
    // untouched.
    std::string octets = "rien";
    // Exactly the limit is read; one byte more is refused.
    const std::string p = Chemin("grand.sdr");
    Ecris_Fichier(p, "");
    // resize_file pads the empty file with zero bytes up to exactly the size limit.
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
    // The descriptor's current offset is taken as the count of bytes already read. Reads succeed
    // up to byte 300, and every read after that fails with EIO.
    const off_t deja = ::lseek(d, 0, SEEK_CUR);
    if (deja >= 300) {
        errno = EIO;
        return -1;
    }
    // The request is capped so that no single read crosses byte 300. The failure then always comes
    // on a later call.
    return static_cast<long>(::read(d, tampon, std::min<std::size_t>(taille, 300 - static_cast<std::size_t>(deja))));
}

}  // namespace

TEST_F(Octets, UneErreurDeLectureRefuseLeFichierSansRienChanger) {
    // Builds a three-AM study well over 300 bytes, so the failing disk stops partway through the
    // file.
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
    // e is given a distinct state (5 AMs, one info text, counter 4). The checks below can then see
    // that an open that fails on a read error changes none of it.
    Etude e;
    e.Nbre_AM = 5;
    e.Tab_AM[2].info = "garde";
    e.Compteur_Modif = 4;
    EXPECT_EQ(OpenFile(e, p, Defauts_Etude{}).issue, Issue_Ouverture::Erreur_Lecture);
    EXPECT_EQ(e.Nbre_AM, 5);
    EXPECT_EQ(e.Tab_AM[2].info, "garde");
    EXPECT_EQ(e.Compteur_Modif, 4);
    Lecture_Courante() = lecture_;
    // With the real read back in place, the same file opens. It replaces the info with the line
    // the file holds, which is the same for all three AMs.
    EXPECT_EQ(OpenFile(e, p, Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(e.Tab_AM[2].info, "0|0;Pivot d'axe Z;");
}

namespace {

// A disk that serves `Servi` whatever the file's size said, `Morceau`
// bytes at most per read: a file that grows or shrinks while it is read.
std::string Servi;
// This state is shared by Lecture_Servie and reset by each case: how much of Servi has already
// been handed out, and the largest amount a single read may return.
std::size_t Deja_Servi = 0;
std::size_t Morceau = 0;

long Lecture_Servie(int, void* tampon, std::size_t taille) {
    // n is the smallest of the request, the chunk size and what remains. Once everything is served
    // it returns 0, which ends the read.
    const std::size_t n = std::min({taille, Morceau, Servi.size() - Deja_Servi});
    std::copy_n(Servi.data() + Deja_Servi, n, static_cast<char*>(tampon));
    Deja_Servi += n;
    return static_cast<long>(n);
}

// What the new file looked like while it was written: its mode, and the
// name it had in the folder (empty when it had none).
struct Vu_Pendant {
    // The fields keep the values seen at the most recent write; vu shows that at least one write
    // went through this hook.
    mode_t mode = 0;
    std::string nom;
    bool vu = false;
};
Vu_Pendant vu_pendant;
// This write hook records the state of the file through its descriptor before each real write. It
// reads the mode with fstat and the name from the /proc/self/fd link. A link count of zero means
// the file has no name in any folder, and the name is then recorded as empty.
long Ecriture_Observee(int d, const void* octets, std::size_t taille) {
    struct stat st {};
    ::fstat(d, &st);
    vu_pendant.mode = st.st_mode & 07777;
    char lien[4096] = {};
    const std::string fd = "/proc/self/fd/" + std::to_string(d);
    // readlink writes no terminating NUL, so its return value is used as the length. On failure n
    // is -1 and the target stays empty.
    const ssize_t n = ::readlink(fd.c_str(), lien, sizeof lien - 1);
    const std::string cible = n > 0 ? std::string(lien, static_cast<std::size_t>(n)) : std::string();
    vu_pendant.nom = st.st_nlink == 0 ? std::string() : fs::path(cible).filename().string();
    vu_pendant.vu = true;
    return static_cast<long>(::write(d, octets, taille));
}

}  // namespace

TEST_F(Octets, LesOctetsLusSontCeuxQueLeDisqueDonneJusquALaLimite) {
    const std::string p = Chemin("change.sdr");
    Ecris_Fichier(p, std::string(100, 'a'));
    // The file on disk has 100 bytes, but the fake disk serves taille_servie bytes in chunks of at
    // most morceau. The read must succeed exactly when the served bytes fit within
    // TAILLE_MAX_FICHIER, whatever size stat reported.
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
        // The repeating pattern makes a truncated or shifted copy differ from Servi, which zero
        // bytes would not.
        for (std::size_t i = 0; i < Servi.size(); ++i) Servi[i] = static_cast<char>('0' + i % 43);
        Deja_Servi = 0;
        Morceau = c.morceau;
        // octets starts as "avant" so the refused cases can show the caller's string is left
        // unchanged.
        std::string octets = "avant";
        EXPECT_EQ(Lit_Octets(p, octets), c.lu) << c.taille_servie;
        if (c.lu)
            EXPECT_TRUE(octets == Servi) << c.taille_servie;
        else
            EXPECT_EQ(octets, "avant") << c.taille_servie;
    }
}

TEST_F(Octets, UnDisquePleinLaisseLAncienFichierEtLeDit) {
    // The new contents are larger than every amount in the loop, so in each case the disk runs out
    // partway through the write.
    const std::string nouveau(20000, 'n');
    for (std::size_t place : {std::size_t{0}, std::size_t{5}, std::size_t{4096}, std::size_t{19999}}) {
        SCOPED_TRACE(place);
        Ecris_Fichier(Chemin("plein.sdr"), "ancien");
        ::chmod(Chemin("plein.sdr").c_str(), 0640);
        Echec_Ecriture echec;
        {
            // plein lives only inside this block, so the reads, mode check and listing below run
            // on the ordinary disk.
            const Disque_En_Panne plein(place);
            EXPECT_FALSE(Ecrit_Atomique(Chemin("plein.sdr"), nouveau, echec));
        }
        EXPECT_EQ(echec.etape, Etape_Ecriture::Ecriture);
        EXPECT_EQ(echec.erreur, ENOSPC);
        EXPECT_EQ(Cause_Echec_Ecriture(echec), "le disque est plein");
        EXPECT_EQ(Lis_Fichier(Chemin("plein.sdr")), "ancien");
        EXPECT_EQ(Mode(Chemin("plein.sdr")), 0640u);
        EXPECT_TRUE(Autres({"plein.sdr"}).empty());
    }
}

TEST_F(Octets, LeNouveauFichierNEstLisibleQueParSonProprietaireTantQuIlEstEcrit) {
    // The write hook is saved and restored right after the call, before any ASSERT can end the
    // test with the observer still installed.
    Ecriture_Systeme ecriture = Ecriture_Courante();
    for (mode_t mode : {0600, 0644, 0664}) {
        SCOPED_TRACE(mode);
        Ecris_Fichier(Chemin("secret.sdr"), "ancien");
        ::chmod(Chemin("secret.sdr").c_str(), mode);
        vu_pendant = {};
        Ecriture_Courante() = &Ecriture_Observee;
        const bool ok = Ecrit_Atomique(Chemin("secret.sdr"), "nouveau");
        Ecriture_Courante() = ecriture;
        ASSERT_TRUE(ok);
        ASSERT_TRUE(vu_pendant.vu);
        // No group or other permission bit is set while the contents are written, whatever mode
        // the old file had. The old mode is back on the file afterwards.
        EXPECT_EQ(vu_pendant.mode & 077, 0u);
        // Unnamed while written, or under a short name.
        EXPECT_LE(vu_pendant.nom.size(), 12u) << vu_pendant.nom;
        EXPECT_EQ(Mode(Chemin("secret.sdr")), mode);
        EXPECT_EQ(Lis_Fichier(Chemin("secret.sdr")), "nouveau");
        EXPECT_TRUE(Autres({"secret.sdr"}).empty());
    }
}

TEST_F(Octets, UnNomLongNeGeneAucunFichierTemporaire) {
    // The longest names the folder takes are saved and replaced; one
    // character more is refused for what it is.
    for (std::size_t longueur : {std::size_t{240}, std::size_t{250}, std::size_t{255}}) {
        SCOPED_TRACE(longueur);
        // The names are 240, 250 and 255 characters long including ".sdr", and each is saved
        // twice. This covers both creating the file and replacing an existing one.
        const std::string nom = std::string(longueur - 4, 'e') + ".sdr";
        ASSERT_TRUE(Ecrit_Atomique(Chemin(nom), "premier"));
        ASSERT_TRUE(Ecrit_Atomique(Chemin(nom), "second"));
        EXPECT_EQ(Lis_Fichier(Chemin(nom)), "second");
        EXPECT_TRUE(Autres({nom}).empty());
        fs::remove(Chemin(nom));
    }
    Echec_Ecriture echec;
    // 252 characters plus ".sdr" make 256, one more than the longest name accepted above. The
    // failure must report ENAMETOOLONG and leave the folder empty.
    EXPECT_FALSE(Ecrit_Atomique(Chemin(std::string(252, 'e') + ".sdr"), "x", echec));
    EXPECT_EQ(echec.erreur, ENAMETOOLONG);
    EXPECT_EQ(Cause_Echec_Ecriture(echec), "le nom du fichier est trop long");
    EXPECT_TRUE(Autres({}).empty());
}

TEST_F(Octets, CeQuiNEstPasUnFichierOrdinaireEstRefuseSansEtreTouche) {
    // Builds targets that are not regular files: a FIFO, a link to it, a folder and a loop of
    // links. Each must fail at the Cible step with its own cause text. Afterwards each one must be
    // exactly as it was.
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
    fs::create_symlink(Chemin("tube"), Chemin("lien_tube"));
    fs::create_directories(Chemin("dossier"));
    fs::create_symlink(Chemin("boucle_b"), Chemin("boucle_a"));
    fs::create_symlink(Chemin("boucle_a"), Chemin("boucle_b"));
    struct Cas { const char* nom; std::string cause; };
    const Cas cas[] = {
        {"tube", "ce n'est pas un fichier ordinaire"},
        {"lien_tube", "ce n'est pas un fichier ordinaire"},
        {"dossier", "c'est un dossier"},
        {"boucle_a", "les liens symboliques de ce nom forment une boucle"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Echec_Ecriture echec;
        EXPECT_FALSE(Ecrit_Atomique(Chemin(c.nom), "x", echec));
        EXPECT_EQ(echec.etape, Etape_Ecriture::Cible);
        EXPECT_EQ(Cause_Echec_Ecriture(echec), c.cause);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(Chemin("tube").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(Chemin("lien_tube")));
    EXPECT_TRUE(fs::is_empty(Chemin("dossier")));
    EXPECT_TRUE(Autres({"tube", "lien_tube", "dossier", "boucle_a", "boucle_b"}).empty());
}

TEST_F(Octets, ChaqueEchecDitSaCause) {
    struct Cas { int erreur; const char* cause; };
    // Cause_Echec_Ecriture maps an errno value to a message. EACCES and EPERM share one message,
    // and a code with no message of its own, such as EPROTO, falls back to its number.
    const Cas cas[] = {
        {ENOSPC, "le disque est plein"},
        {EDQUOT, "le quota d'espace disque est atteint"},
        {EACCES, "le dossier n'est pas accessible en écriture"},
        {EPERM, "le dossier n'est pas accessible en écriture"},
        {EROFS, "le disque est en lecture seule"},
        {ENOENT, "le dossier n'existe pas"},
        {EIO, "le disque a signalé une erreur d'écriture"},
        {EPROTO, "erreur du système n° 71"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Cause_Echec_Ecriture({Etape_Ecriture::Ecriture, c.erreur}), c.cause);
    // A missing folder, seen at the creation of the new file.
    Echec_Ecriture echec;
    EXPECT_FALSE(Ecrit_Atomique(Chemin("absent/x.sdr"), "x", echec));
    // A missing folder is reported at the Creation step, with the same message as ENOENT.
    EXPECT_EQ(echec.etape, Etape_Ecriture::Creation);
    EXPECT_EQ(Cause_Echec_Ecriture(echec), "le dossier n'existe pas");
    // The forced failures say which step failed.
    for (Etape_Ecriture etape : {Etape_Ecriture::Creation, Etape_Ecriture::Ecriture, Etape_Ecriture::Droits,
                                 Etape_Ecriture::Synchronisation, Etape_Ecriture::Renommage}) {
        Echec_Ecriture e;
        // A forced failure reports the step that was forced, with EIO as its error.
        EXPECT_FALSE(Ecrit_Atomique(Chemin("force.sdr"), "x", e, etape));
        EXPECT_EQ(e.etape, etape);
        EXPECT_EQ(e.erreur, EIO);
    }
}

TEST_F(Octets, MemeFichierParUnLienOuUnAutreChemin) {
    // Meme_Fichier is true through a symlink, whatever the link's extension, and through a path
    // with a "." component. It is false for a different file and for a path that does not exist.
    Ecris_Fichier(Chemin("a.sdr"), "a");
    Ecris_Fichier(Chemin("b.sdr"), "b");
    fs::create_symlink(Chemin("a.sdr"), Chemin("lien.pdf"));
    EXPECT_TRUE(Meme_Fichier(Chemin("a.sdr"), Chemin("lien.pdf")));
    EXPECT_TRUE(Meme_Fichier(Chemin("a.sdr"), (dossier_.chemin() / "." / "a.sdr").string()));
    EXPECT_FALSE(Meme_Fichier(Chemin("a.sdr"), Chemin("b.sdr")));
    EXPECT_FALSE(Meme_Fichier(Chemin("a.sdr"), Chemin("absent.sdr")));
}
