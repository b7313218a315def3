#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "core/trace.h"
#include "tests/outils/fichiers_test.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

TEST(Trace, EcritQuandActive) {
    const Dossier_Test d("solidor_trace");
    const fs::path& dossier = d.chemin();
    Trace t(true, dossier.string());
    t.Ecrit("FrmSolidor, Load");
    t.Fin();
    EXPECT_EQ(Lis_Fichier(dossier / "Solidor_debug.txt"), "FrmSolidor, Load\r\nEnd\r\n\r\n\r\n\r\n");
}

TEST(Trace, RienQuandInactive) {
    const Dossier_Test d("solidor_trace");
    const fs::path& dossier = d.chemin();
    Trace t(false, dossier.string());
    t.Ecrit("x");
    EXPECT_FALSE(fs::exists(dossier / "Solidor_debug.txt"));
    Trace dossier_absent(true, (dossier / "absent").string());
    dossier_absent.Ecrit("x");  // a failure is silent
}

TEST(Trace, BorneParExecution) {
    EXPECT_EQ(Trace::TAILLE_MAX_TRACE, 10u * 1024u * 1024u);
    const Dossier_Test d("solidor_trace");
    const fs::path& dossier = d.chemin();
    const fs::path fichier = dossier / "Solidor_debug.txt";
    const std::string coupure = std::string(Trace::LIGNE_COUPURE) + "\r\n";
    // Three lines of 10 characters (12 with CR LF) fit, with the room kept
    // for the line that says the trace was cut.
    const std::uintmax_t borne = 36 + coupure.size();
    Trace t(true, dossier.string(), borne);
    for (int i = 0; i < 3; ++i) t.Ecrit("0123456789");
    EXPECT_TRUE(t.Ecrit_Encore());
    t.Ecrit("0123456789");
    EXPECT_TRUE(t.Coupee());
    EXPECT_TRUE(t.Actif());
    EXPECT_FALSE(t.Ecrit_Encore());
    const std::string attendu = "0123456789\r\n0123456789\r\n0123456789\r\n" + coupure;
    EXPECT_EQ(Lis_Fichier(fichier), attendu);
    EXPECT_EQ(attendu.size(), borne);
    // The file stops growing, "End" included.
    for (int i = 0; i < 100; ++i) t.Ecrit("encore");
    t.Fin();
    EXPECT_EQ(Lis_Fichier(fichier), attendu);
    // The next start writes again; the full file moves aside first.
    t.Configure(true, dossier.string(), borne);
    t.Ecrit("nouveau");
    EXPECT_EQ(Lis_Fichier(fichier), "nouveau\r\n");
    EXPECT_EQ(Lis_Fichier(dossier / "Solidor_debug_precedent.txt"), attendu);
}

// Over many starts, the trace and the one file set aside never hold more
// than twice the bound, and the newest lines are always kept.
TEST(Trace, BorneeDUneExecutionALAutre) {
    const Dossier_Test d("solidor_trace");
    const fs::path& dossier = d.chemin();
    constexpr std::uintmax_t borne = 1000;
    struct Cas { int lignes; std::size_t longueur; };
    const Cas cas[] = {{5, 10}, {200, 10}, {3, 400}, {1, 900}, {50, 40}, {0, 0}, {80, 1}};
    Trace t;
    int execution = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(execution);
        t.Configure(true, dossier.string(), borne);
        const std::string derniere = "run " + std::to_string(execution++);
        for (int i = 0; i < c.lignes; ++i) t.Ecrit(std::string(c.longueur, 'x'));
        t.Ecrit(derniere);
        const std::string courant = Lis_Fichier(dossier / Trace::NOM_FICHIER);
        const std::string precedent = Lis_Fichier(dossier / Trace::NOM_FICHIER_PRECEDENT);
        EXPECT_LE(courant.size(), borne);
        EXPECT_LE(precedent.size(), borne);
        EXPECT_TRUE(courant.ends_with(derniere + "\r\n") ||
                    courant.ends_with(std::string(Trace::LIGNE_COUPURE) + "\r\n"));
    }
    // A file already over the bound (left by an older version) moves aside
    // at the first line of the next start.
    std::ofstream(dossier / Trace::NOM_FICHIER, std::ios::binary) << std::string(5000, 'v');
    t.Configure(true, dossier.string(), borne);
    t.Ecrit("FrmSolidor, Load");
    EXPECT_EQ(Lis_Fichier(dossier / Trace::NOM_FICHIER), "FrmSolidor, Load\r\n");
}

// A FIFO where the trace goes: nothing waits for a reader, nothing replaces it.
TEST(Trace, UnFichierQuiNEstPasOrdinaireNEstJamaisEcrit) {
    const Dossier_Test d("solidor_trace");
    const fs::path fichier = d.chemin() / Trace::NOM_FICHIER;
    ASSERT_EQ(::mkfifo(fichier.c_str(), 0600), 0);
    Trace t(true, d.chemin().string(), 100);
    for (int i = 0; i < 20; ++i) t.Ecrit("0123456789");
    EXPECT_TRUE(fs::is_fifo(fichier));
    EXPECT_FALSE(fs::exists(d.chemin() / Trace::NOM_FICHIER_PRECEDENT));
}
