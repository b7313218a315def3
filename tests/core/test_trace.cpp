#include <gtest/gtest.h>

#include <filesystem>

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
    // A bound of 40 bytes: three lines of 10 characters (12 with CR LF) fit.
    Trace t(true, dossier.string(), 40);
    for (int i = 0; i < 3; ++i) t.Ecrit("0123456789");
    EXPECT_TRUE(t.Ecrit_Encore());
    t.Ecrit("0123456789");
    EXPECT_TRUE(t.Coupee());
    EXPECT_TRUE(t.Actif());
    EXPECT_FALSE(t.Ecrit_Encore());
    const std::string attendu = "0123456789\r\n0123456789\r\n0123456789\r\n" + std::string(Trace::LIGNE_COUPURE) + "\r\n";
    EXPECT_EQ(Lis_Fichier(fichier), attendu);
    // The file stops growing, "End" included.
    for (int i = 0; i < 100; ++i) t.Ecrit("encore");
    t.Fin();
    EXPECT_EQ(Lis_Fichier(fichier), attendu);
    // The next start writes again, after what is there.
    t.Configure(true, dossier.string(), 40);
    t.Ecrit("nouveau");
    EXPECT_EQ(Lis_Fichier(fichier), attendu + "nouveau\r\n");
}
