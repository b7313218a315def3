#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/association.h"

using namespace solidor;
namespace fs = std::filesystem;

TEST(Association, EmplacementsSelonLEnvironnement) {
    struct Cas { std::map<std::string, std::string> env; const char* entree; const char* mimeapps; };
    const Cas cas[] = {
        {{}, "/home/e/.local/share/applications/solidor.desktop", "/home/e/.config/mimeapps.list"},
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "/d/applications/solidor.desktop", "/c/mimeapps.list"},
        {{{"XDG_DATA_HOME", "relatif"}}, "/home/e/.local/share/applications/solidor.desktop", "/home/e/.config/mimeapps.list"},
    };
    for (const Cas& c : cas) {
        const auto lit = [&c](const std::string& n) -> std::optional<std::string> {
            const auto i = c.env.find(n);
            return i == c.env.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        const Emplacements_Association e = Emplacements_De(lit, "/home/e");
        EXPECT_EQ(e.entree, c.entree);
        EXPECT_EQ(e.mimeapps, c.mimeapps);
    }
}

TEST(Association, MimeappsGardeLesAutresLignes) {
    struct Cas { const char* nom; const char* avant; bool associe; const char* apres; };
    const Cas cas[] = {
        {"fichier vide", "", true, "[Default Applications]\napplication/x-solidor-sdr=solidor.desktop\n"},
        {"autres types gardés",
         "[Default Applications]\ntext/plain=gedit.desktop\n\n[Added Associations]\nimage/png=gimp.desktop\n", true,
         "[Default Applications]\ntext/plain=gedit.desktop\n\napplication/x-solidor-sdr=solidor.desktop\n"
         "[Added Associations]\nimage/png=gimp.desktop\n"},
        {"déjà là, remplacé", "[Default Applications]\napplication/x-solidor-sdr=autre.desktop\n", true,
         "[Default Applications]\napplication/x-solidor-sdr=solidor.desktop\n"},
        {"supprimé", "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-solidor-sdr=solidor.desktop\n",
         false, "[Default Applications]\ntext/plain=gedit.desktop\n"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Mimeapps_Modifie(c.avant, c.associe), c.apres) << c.nom;
}

TEST(Association, EntreeDeBureauAvecUnCheminQuelconque) {
    EXPECT_NE(Texte_Entree_Bureau("/usr/bin/solidor").find("Exec=\"/usr/bin/solidor\" %f\n"), std::string::npos);
    // Spaces, quotes, "$" and "%" stay one argument, never a command.
    EXPECT_NE(Texte_Entree_Bureau("/opt/mes outils/so\"l$i%dor").find("Exec=\"/opt/mes outils/so\\\\\"l\\\\$i%%dor\" %f\n"),
              std::string::npos);
}

TEST(Association, CreeePuisSupprimee) {
    const fs::path d = fs::temp_directory_path() / "solidor_association_test";
    fs::remove_all(d);
    const auto lit = [&d](const std::string& n) -> std::optional<std::string> {
        if (n == "XDG_DATA_HOME") return (d / "donnees").string();
        if (n == "XDG_CONFIG_HOME") return (d / "config").string();
        return std::nullopt;
    };
    const Emplacements_Association e = Emplacements_De(lit, "/nulle/part");
    EXPECT_FALSE(Association_Existe(e));
    ASSERT_TRUE(Cree_Association(e, "/usr/bin/solidor"));
    EXPECT_TRUE(Association_Existe(e));
    std::ifstream m(e.mimeapps);
    std::string contenu((std::istreambuf_iterator<char>(m)), std::istreambuf_iterator<char>());
    EXPECT_NE(contenu.find("application/x-solidor-sdr=solidor.desktop"), std::string::npos);
    ASSERT_TRUE(Supprime_Association(e));
    EXPECT_FALSE(Association_Existe(e));
    EXPECT_FALSE(fs::exists(e.type));
    fs::remove_all(d);
}
