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
