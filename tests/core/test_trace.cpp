#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/trace.h"

using namespace solidor;
namespace fs = std::filesystem;

namespace {
std::string Lis(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
}  // namespace

TEST(Trace, EcritQuandActive) {
    const fs::path dossier = fs::temp_directory_path() / "solidor_trace_test";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    Trace t(true, dossier.string());
    t.Ecrit("FrmSolidor, Load");
    t.Fin();
    EXPECT_EQ(Lis(dossier / "Solidor_debug.txt"), "FrmSolidor, Load\r\nEnd\r\n\r\n\r\n\r\n");
    fs::remove_all(dossier);
}

TEST(Trace, RienQuandInactive) {
    const fs::path dossier = fs::temp_directory_path() / "solidor_trace_test2";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    Trace t(false, dossier.string());
    t.Ecrit("x");
    EXPECT_FALSE(fs::exists(dossier / "Solidor_debug.txt"));
    Trace dossier_absent(true, (dossier / "absent").string());
    dossier_absent.Ecrit("x");  // a failure is silent
    fs::remove_all(dossier);
}

TEST(Trace, BorneParExecution) {
    EXPECT_EQ(Trace::TAILLE_MAX_TRACE, 10u * 1024u * 1024u);
    const fs::path dossier = fs::temp_directory_path() / "solidor_trace_borne";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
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
    EXPECT_EQ(Lis(fichier), attendu);
    // The file stops growing, "End" included.
    for (int i = 0; i < 100; ++i) t.Ecrit("encore");
    t.Fin();
    EXPECT_EQ(Lis(fichier), attendu);
    // The next start writes again, after what is there.
    t.Configure(true, dossier.string(), 40);
    t.Ecrit("nouveau");
    EXPECT_EQ(Lis(fichier), attendu + "nouveau\r\n");
    fs::remove_all(dossier);
}
