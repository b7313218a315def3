/*
 * Checks the path helpers: splitting a path into folder and name, the lowercase ".sdr" extension,
 * the file argument of the command line, shortening a path for display and making a path absolute.
 * It also checks the help page lookup and the choice of home folder, which also decides where the
 * trace file goes. Most tests run a table of cases through one function and stream the input, so a
 * failure names its case. Two tests use the real file system under the temp folder; the others use
 * fixed strings or an injected existence test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "core/aide.h"
#include "core/chemins.h"
#include "core/texte.h"
#include "core/trace.h"

using namespace solidor;

TEST(Chemins, DossierEtNom) {
    EXPECT_EQ(Dossier_De("/home/eleve/etudes/poutre.sdr"), "/home/eleve/etudes/");
    EXPECT_EQ(Nom_De("/home/eleve/etudes/poutre.sdr"), "poutre.sdr");
    // A bare name has no folder part, so the folder is the empty string, not "./".
    EXPECT_EQ(Dossier_De("poutre.sdr"), "");
    EXPECT_EQ(Avec_Separateur_Final("/home/eleve"), "/home/eleve/");
    EXPECT_EQ(Avec_Separateur_Final("/home/eleve/"), "/home/eleve/");
}

TEST(Chemins, ExtensionSdrEnPetitesLettresSeulement) {
    EXPECT_TRUE(Extension_Sdr("/a/b.sdr"));
    // Only the lowercase extension counts, so "b.SDR" gets a second ".sdr" appended below.
    EXPECT_FALSE(Extension_Sdr("/a/b.SDR"));
    EXPECT_EQ(Complete_Sdr("/a/Sans titre"), "/a/Sans titre.sdr");
    EXPECT_EQ(Complete_Sdr("/a/b.sdr"), "/a/b.sdr");
    EXPECT_EQ(Complete_Sdr("/a/b.SDR"), "/a/b.SDR.sdr");
}

TEST(Chemins, LigneDeCommande) {
    struct Cas { const char* ligne; const char* attendu; };
    const Cas cas[] = {
        {"/home/e/poutre.sdr", "/home/e/poutre.sdr"},      // unquoted
        {"\"/home/e/poutre.sdr\"", "/home/e/poutre.sdr"},  // quoted
        {"/home/e/poutre.SDR", "/home/e/poutre.SDR"},
        {"\"/home/e/poutre.SDR\"", "/home/e/poutre.SDR"},
        {"/home/e/notes.txt", "/home/e/notes.txt"},       // not quoted: kept whole
        {"", ""},
    };
    // Quotes around a path are stripped; any other line is returned unchanged, whatever its
    // extension.
    for (const auto& c : cas) EXPECT_EQ(Fichier_Ligne_Commande(c.ligne), c.attendu) << c.ligne;
}

TEST(Chemins, RaccourciGardeLeNomDuFichier) {
    // Width is counted in characters here, so an accented letter weighs one, not its two UTF-8
    // bytes.
    auto mesure = [](const std::string& t) { return static_cast<int>(Longueur_Car(t)); };
    const std::string court = "/a/b.sdr";
    EXPECT_EQ(Raccourcit_Chemin(court, 20, mesure), court);
    const std::string long_ = "/home/eleve/Documents/statique/premier semestre/poutre.sdr";
    const std::string r = Raccourcit_Chemin(long_, 30, mesure);
    EXPECT_LE(mesure(r), 30);
    // The middle folders give way to "..." while the leading "/home" and the file name are kept.
    EXPECT_TRUE(Finit_Par(r, ".../poutre.sdr")) << r;
    EXPECT_EQ(r.substr(0, 5), "/home");
    // Accented folders are never cut inside a character.
    const std::string accent = "/home/élève/étéééééééééééééééééééé/poutre.sdr";
    // Every width from 14 to 39 is tried, so some cut points fall just before, on and after the
    // two-byte letters.
    for (int l = 14; l < 40; ++l) {
        const std::string a = Raccourcit_Chemin(accent, l, mesure);
        EXPECT_LE(mesure(a), l);
        EXPECT_EQ(Longueur_Car(a), mesure(a));
    }
    // A name wider than the room keeps its start.
    EXPECT_EQ(Raccourcit_Chemin("/a/tres_long_nom_de_fichier.sdr", 10, mesure), "tres_lo...");
}

TEST(Aide, PagesDesSujets) {
    EXPECT_EQ(Page_Du_Sujet("").page, "index.htm");
    EXPECT_EQ(Page_Du_Sujet(SUJET_ZONE_GENERALE).page, "Html/Zone_generale.htm");
    // The topic loses its leading "::/", its backslash becomes a slash, and it splits at '#' into
    // page and anchor, with the ">Popup" tail dropped.
    const Page_Aide p = Page_Du_Sujet("::/Html\\Cas_frottement.htm#PlanXY>Popup");
    EXPECT_EQ(p.page, "Html/Cas_frottement.htm");
    EXPECT_EQ(p.ancre, "PlanXY");
    EXPECT_EQ(Fichier_Aide_De("/opt/solidor/"), "/opt/solidor/aide/index.htm");
}

TEST(Chemins, DossierPersonnelSansDossierDocuments) {
    namespace fs = std::filesystem;
    const fs::path maison = fs::temp_directory_path() / "solidor_maison";
    fs::remove_all(maison);
    fs::create_directories(maison / "Documents");
    // When the Documents folder exists it is chosen, with a trailing separator added.
    EXPECT_EQ(Dossier_Personnel_De((maison / "Documents").string(), maison.string()),
              (maison / "Documents").string() + "/");
    fs::remove_all(maison / "Documents");
    // Once Documents is removed, or when no Documents path is given, the home folder itself is
    // chosen.
    EXPECT_EQ(Dossier_Personnel_De((maison / "Documents").string(), maison.string()), maison.string() + "/");
    EXPECT_EQ(Dossier_Personnel_De("", maison.string()), maison.string() + "/");
    // The trace then goes to the home folder.
    Trace t(true, Dossier_Personnel_De((maison / "Documents").string(), maison.string()));
    t.Ecrit("FrmSolidor, Load");
    EXPECT_TRUE(fs::exists(maison / "Solidor_debug.txt"));
    // Writing the trace must not create the missing Documents folder again.
    EXPECT_FALSE(fs::exists(maison / "Documents"));
    fs::remove_all(maison);
}

TEST(Aide, FichierAideDansLeDossierDeConstructionOuInstalle) {
    struct Cas { const char* nom; std::vector<std::string> presents; const char* attendu; };
    const Cas cas[] = {
        {"à côté du programme", {"/p/bin/aide/index.htm", "/p/share/solidor/aide/index.htm"}, "/p/bin/aide/index.htm"},
        {"installé", {"/p/share/solidor/aide/index.htm"}, "/p/share/solidor/aide/index.htm"},
        {"nulle part : celui du message", {}, "/p/bin/aide/index.htm"},
    };
    for (const Cas& c : cas) {
        // Stands in for the file system: only the listed paths exist.
        const auto existe = [&c](const std::string& f) {
            return std::find(c.presents.begin(), c.presents.end(), f) != c.presents.end();
        };
        // The program folder's "aide" is tried before "../share/solidor/aide". When neither
        // exists, the program-folder path is still returned for the message.
        EXPECT_EQ(Fichier_Aide_Trouve("/p/bin/", existe), c.attendu) << c.nom;
    }
}

TEST(Chemins, CheminAbsoluDepuisLeDossierDeLancement) {
    struct Cas { const char* chemin; const char* attendu; };
    const Cas cas[] = {
        {"etude.sdr", "/home/eleve/td/etude.sdr"},
        {"./etude.sdr", "/home/eleve/td/etude.sdr"},
        {"../tp/etude.sdr", "/home/eleve/tp/etude.sdr"},
        {"/srv/cours/etude.sdr", "/srv/cours/etude.sdr"},
        {"", ""},
    };
    // "." and ".." are resolved against the launch folder "/home/eleve/td"; absolute and empty
    // paths come back as they are.
    for (const Cas& c : cas) EXPECT_EQ(Chemin_Absolu(c.chemin, "/home/eleve/td"), c.attendu) << c.chemin;
}
