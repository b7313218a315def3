/*
 * Tests the association of study files with the program on a desktop that follows the XDG folder
 * rules. Emplacements_De turns an environment reader and a home folder into the paths that every
 * later call takes: the user's desktop entry, type file and mimeapps.list, and the system data and
 * configuration folders. Mimeapps_Modifie and Texte_Entree_Bureau are checked as plain text. The
 * fixture then builds user and system folders under one test folder. There, Cree_Association,
 * Lit_Etat_Association and Supprime_Association are run, including an entry under its former
 * names, a linked mimeapps.list and a failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/association.h"
#include "app/preferences.h"
#include "tests/outils/fichiers_test.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

// Each case reaches Emplacements_De only through lit, which returns nullopt for a name missing
// from the case's map, so the real environment is never read. With nothing set, /home/e gives
// /home/e/.local/share for the entry and /home/e/.config for mimeapps.list. The system lists then
// fall back to /usr/local/share, /usr/share and /etc/xdg. Each variable that is set replaces only
// its own default, and a colon list keeps its order.
TEST(Association, EmplacementsSelonLEnvironnement) {
    struct Cas {
        std::map<std::string, std::string> env;
        const char* entree;
        const char* mimeapps;
        std::vector<std::string> donnees_systeme, config_systeme;
    };
    const std::vector<std::string> donnees_defaut = {"/usr/local/share", "/usr/share"}, config_defaut = {"/etc/xdg"};
    const Cas cas[] = {
        {{}, "/home/e/.local/share/applications/fr.solidor.Solidor.desktop", "/home/e/.config/mimeapps.list",
         donnees_defaut, config_defaut},
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_DIRS", "/opt/s:/usr/share"},
          {"XDG_CONFIG_DIRS", "/etc/ecole:/etc/xdg"}},
         "/d/applications/fr.solidor.Solidor.desktop", "/c/mimeapps.list", {"/opt/s", "/usr/share"},
         {"/etc/ecole", "/etc/xdg"}},
        // Relative folders are not used; a list of them only gives the default.
        {{{"XDG_DATA_HOME", "relatif"}, {"XDG_DATA_DIRS", "relatif:"}},
         "/home/e/.local/share/applications/fr.solidor.Solidor.desktop", "/home/e/.config/mimeapps.list",
         donnees_defaut, config_defaut},
    };
    for (const Cas& c : cas) {
        const auto lit = [&c](const std::string& n) -> std::optional<std::string> {
            const auto i = c.env.find(n);
            return i == c.env.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        const Emplacements_Association e = Emplacements_De(lit, "/home/e");
        EXPECT_EQ(e.entree, c.entree);
        EXPECT_EQ(e.mimeapps, c.mimeapps);
        EXPECT_EQ(e.donnees_systeme, c.donnees_systeme);
        EXPECT_EQ(e.config_systeme, c.config_systeme);
    }
}

// Mimeapps_Modifie works on the text alone. The study type's line goes into [Default
// Applications], which is created when the text is empty. In the second case the line lands after
// the blank line, just before [Added Associations], whose lines stay untouched. An existing line
// for the type is replaced rather than doubled, and associe false removes only that line.
TEST(Association, MimeappsGardeLesAutresLignes) {
    struct Cas { const char* nom; const char* avant; bool associe; const char* apres; };
    const Cas cas[] = {
        {"fichier vide", "", true, "[Default Applications]\napplication/x-solidor-sdr=fr.solidor.Solidor.desktop\n"},
        {"autres types gardés",
         "[Default Applications]\ntext/plain=gedit.desktop\n\n[Added Associations]\nimage/png=gimp.desktop\n", true,
         "[Default Applications]\ntext/plain=gedit.desktop\n\napplication/x-solidor-sdr=fr.solidor.Solidor.desktop\n"
         "[Added Associations]\nimage/png=gimp.desktop\n"},
        {"déjà là, remplacé", "[Default Applications]\napplication/x-solidor-sdr=autre.desktop\n", true,
         "[Default Applications]\napplication/x-solidor-sdr=fr.solidor.Solidor.desktop\n"},
        {"supprimé", "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-solidor-sdr=fr.solidor.Solidor.desktop\n",
         false, "[Default Applications]\ntext/plain=gedit.desktop\n"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Mimeapps_Modifie(c.avant, c.associe), c.apres) << c.nom;
}

TEST(Association, EntreeDeBureauAvecUnCheminQuelconque) {
    // The path is quoted in Exec. In the second check, each '"' and '$' is preceded by a backslash
    // that is itself doubled in the written text, and '%' becomes '%%', so only the final %f
    // remains a field code.
    EXPECT_NE(Texte_Entree_Bureau("/usr/bin/solidor").find("Exec=\"/usr/bin/solidor\" %f\n"), std::string::npos);
    // Spaces, quotes, "$" and "%" stay one argument, never a command.
    EXPECT_NE(Texte_Entree_Bureau("/opt/mes outils/so\"l$i%dor").find("Exec=\"/opt/mes outils/so\\\\\"l\\\\$i%%dor\" %f\n"),
              std::string::npos);
}

// A user's folders and a system's, all under one test folder: the user's
// data and configuration, a system data folder (with its program in
// sys/bin) and a system configuration folder.
class AssociationDossiers : public ::testing::Test {
protected:
    // Declared first, because sys, programme_systeme and e are built from it and members are
    // initialised in declaration order.
    Dossier_Test d{"solidor_association"};
    fs::path sys = d.chemin() / "sys" / "share";
    std::string programme_systeme = (d.chemin() / "sys" / "bin" / "solidor").string();
    // Each XDG variable is answered with a folder inside the test folder, with one folder in each
    // system list; any other name reads as unset. The lambda captures this, so it relies on d and
    // sys being built before e.
    Emplacements_Association e = Emplacements_De(
        [this](const std::string& n) -> std::optional<std::string> {
            if (n == "XDG_DATA_HOME") return (d.chemin() / "donnees").string();
            if (n == "XDG_CONFIG_HOME") return (d.chemin() / "config").string();
            if (n == "XDG_DATA_DIRS") return sys.string();
            if (n == "XDG_CONFIG_DIRS") return (d.chemin() / "etc").string();
            return std::nullopt;
        },
        "/nulle/part");

    // Creates the parent folders first, since the fixture writes into folders that do not exist
    // yet.
    static void Ecrit(const fs::path& p, const std::string& texte) {
        fs::create_directories(p.parent_path());
        Ecris_Fichier(p, texte);
    }
    // Solidor installed for every user, as its package does.
    void Installe_Systeme() {
        // The system's entry runs the bare name solidor, while the program file itself sits under
        // sys/bin beside the data folder.
        Ecrit(sys / "applications" / ENTREE_BUREAU, Texte_Entree_Bureau("solidor"));
        Ecrit(sys / "mime" / "packages" / PAQUET_TYPE_SDR, Texte_Type_Sdr());
        Ecrit(programme_systeme, "programme");
    }
    // id may be a ';' list, as in the case that names an absent application before Solidor's.
    static std::string Defaut(const std::string& id) {
        return std::string("[Default Applications]\n") + TYPE_MIME_SDR + "=" + id + "\n";
    }
};

TEST_F(AssociationDossiers, CreeePuisSupprimeeChezLUtilisateur) {
    // The user's list holds only another type's choice, so the state is not used before creation
    // and the gedit line must survive both steps.
    Ecrit(e.mimeapps, "[Default Applications]\ntext/plain=gedit.desktop\n");
    EXPECT_FALSE(Lit_Etat_Association(e).utilisee);
    const Issue_Association creee = Cree_Association(e, "/opt/solidor/bin/solidor");
    EXPECT_TRUE(creee.reussie);
    EXPECT_EQ(creee.message, MSG_ASSOCIATION_CREEE);
    EXPECT_NE(Lis_Fichier(e.entree).find("Exec=\"/opt/solidor/bin/solidor\" %f"), std::string::npos);
    EXPECT_EQ(Lis_Fichier(e.type), Texte_Type_Sdr());
    EXPECT_EQ(Lis_Fichier(e.mimeapps),
              "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-solidor-sdr=fr.solidor.Solidor.desktop\n");
    const Etat_Association etat = Lit_Etat_Association(e);
    EXPECT_TRUE(etat.utilisee);
    // The association comes from the user's own files, not from the system's.
    EXPECT_FALSE(etat.par_le_systeme);

    // Removal takes away the entry and the type file, and only the study type's line from
    // mimeapps.list.
    const Issue_Association supprimee = Supprime_Association(e);
    EXPECT_TRUE(supprimee.reussie);
    EXPECT_EQ(supprimee.message, MSG_ASSOCIATION_SUPPRIMEE);
    EXPECT_FALSE(fs::exists(e.entree));
    EXPECT_FALSE(fs::exists(e.type));
    EXPECT_EQ(Lis_Fichier(e.mimeapps), "[Default Applications]\ntext/plain=gedit.desktop\n");
    EXPECT_FALSE(Lit_Etat_Association(e).utilisee);
}

// Installed for every user and chosen by the system: the box is ticked;
// ticking again writes no copy that would hide the system's entry;
// unticking says that the system's association remains.
TEST_F(AssociationDossiers, InstalleePourTousLesUtilisateurs) {
    Installe_Systeme();
    Etat_Association etat = Lit_Etat_Association(e);
    EXPECT_TRUE(etat.utilisee);
    EXPECT_TRUE(etat.par_le_systeme);

    // The path given is the installed program itself; the checks are that no user-level entry or
    // type file appears.
    ASSERT_TRUE(Cree_Association(e, programme_systeme).reussie);
    EXPECT_FALSE(fs::exists(e.entree));
    EXPECT_FALSE(fs::exists(e.type));
    const Issue_Association supprimee = Supprime_Association(e);
    EXPECT_TRUE(supprimee.reussie);
    // Removal succeeds but reports that the system's association remains, and the state still
    // reads as used.
    EXPECT_EQ(supprimee.message, MSG_ASSOCIATION_SYSTEME);
    EXPECT_TRUE(Lit_Etat_Association(e).utilisee);
}

// What the desktop chooses: the first default application installed, the
// user's mimeapps.list before the system's; without any, the installed
// entry that takes the type.
TEST_F(AssociationDossiers, LEtatSuitLeChoixDuBureau) {
    Installe_Systeme();
    // An installed entry with no MimeType, used only as a named default in the cases below.
    Ecrit(sys / "applications" / "autre.desktop", "[Desktop Entry]\n");
    struct Cas {
        const char* nom;
        std::string utilisateur, systeme;
        bool utilisee, par_le_systeme;
    };
    // With no choice anywhere, the system's entry that takes the type is used. The user's choice
    // wins over the system's. An absent application in a list is skipped, and the next one,
    // Solidor's, is taken.
    const Cas cas[] = {
        {"aucun choix", "", "", true, true},
        {"le système choisit une autre application", "", Defaut("autre.desktop"), false, false},
        {"l'utilisateur choisit Solidor", Defaut(ENTREE_BUREAU), Defaut("autre.desktop"), true, false},
        {"l'utilisateur choisit une autre application", Defaut("autre.desktop"), "", false, true},
        {"choix d'une application absente, puis de Solidor", Defaut("absente.desktop;fr.solidor.Solidor.desktop"),
         Defaut("autre.desktop"), true, false},
    };
    for (const Cas& c : cas) {
        // Both lists are removed before each case so that none carries over; removing a missing
        // file is not an error.
        fs::remove(e.mimeapps);
        fs::remove(d.chemin() / "etc" / "mimeapps.list");
        if (!c.utilisateur.empty()) Ecrit(e.mimeapps, c.utilisateur);
        if (!c.systeme.empty()) Ecrit(d.chemin() / "etc" / "mimeapps.list", c.systeme);
        const Etat_Association etat = Lit_Etat_Association(e);
        EXPECT_EQ(etat.utilisee, c.utilisee) << c.nom;
        EXPECT_EQ(etat.par_le_systeme, c.par_le_systeme) << c.nom;
    }
    // Without the type known anywhere, nothing opens the files as studies.
    fs::remove(sys / "mime" / "packages" / PAQUET_TYPE_SDR);
    fs::remove(e.mimeapps);
    // The system's desktop entry is still installed; only the type file is gone.
    EXPECT_FALSE(Lit_Etat_Association(e).utilisee);
}

// An association made by an earlier version (its entry and type under
// their former names) is Solidor's: the box shows it, unticking removes it.
TEST_F(AssociationDossiers, LAncienneAssociationEstReconnueEtSupprimee) {
    const fs::path donnees = d.chemin() / "donnees";
    const fs::path ancienne = donnees / "applications" / "solidor.desktop";
    // The former entry takes the study type and the user's default names it, so the state reads as
    // used before removal.
    Ecrit(ancienne, "[Desktop Entry]\nExec=solidor %f\nMimeType=application/x-solidor-sdr;\n");
    Ecrit(donnees / "mime" / "packages" / "solidor-sdr.xml", Texte_Type_Sdr());
    // Another application's entry in the same folder, which removal must leave in place.
    Ecrit(donnees / "applications" / "autre.desktop", "[Desktop Entry]\nMimeType=text/plain;\n");
    Ecrit(e.mimeapps, "[Default Applications]\napplication/x-solidor-sdr=solidor.desktop\n");
    EXPECT_TRUE(Lit_Etat_Association(e).utilisee);
    const Issue_Association supprimee = Supprime_Association(e);
    EXPECT_EQ(supprimee.message, MSG_ASSOCIATION_SUPPRIMEE);
    EXPECT_FALSE(fs::exists(ancienne));
    EXPECT_FALSE(fs::exists(donnees / "mime" / "packages" / "solidor-sdr.xml"));
    EXPECT_TRUE(fs::exists(donnees / "applications" / "autre.desktop"));
    EXPECT_FALSE(Lit_Etat_Association(e).utilisee);
}

// A mimeapps.list kept elsewhere (a link to a folder of dotfiles) stays a
// link; its target gets the new line beside the user's other choices.
TEST_F(AssociationDossiers, LeLienVersMimeappsResteUnLien) {
    const fs::path cible = d.chemin() / "dotfiles" / "mimeapps.list";
    Ecrit(cible, "[Default Applications]\nimage/png=gimp.desktop\n");
    // The folder of mimeapps.list must exist before the link can be made in it.
    fs::create_directories(fs::path(e.mimeapps).parent_path());
    fs::create_symlink(cible, e.mimeapps);
    ASSERT_TRUE(Cree_Association(e, "/opt/solidor").reussie);
    EXPECT_TRUE(fs::is_symlink(e.mimeapps));
    // The target gains the study type's line after the user's existing line.
    EXPECT_EQ(Lis_Fichier(cible), "[Default Applications]\nimage/png=gimp.desktop\n"
                                  "application/x-solidor-sdr=fr.solidor.Solidor.desktop\n");
}

// A file that cannot be written: a French message naming it, the files
// made by this attempt removed, the user's mimeapps.list as it was.
TEST_F(AssociationDossiers, EchecDitEnFrancaisEtNeLaisseRien) {
    struct Cas {
        const char* nom;
        fs::path bloque;  // a plain file where a folder is needed
        std::string fichier_nomme;
    };
    const Cas cas[] = {
        {"dossier des entrées", fs::path(e.entree).parent_path(), e.entree},
        {"dossier de mimeapps.list", fs::path(e.mimeapps).parent_path(), e.mimeapps},
    };
    for (const Cas& c : cas) {
        // Both user folders are cleared so that the previous case's blocking file does not remain.
        fs::remove_all(d.chemin() / "donnees");
        fs::remove_all(d.chemin() / "config");
        // A plain file where the folder is needed makes every write under that folder fail.
        Ecrit(c.bloque, "pas un dossier");
        const Issue_Association issue = Cree_Association(e, "/opt/solidor");
        EXPECT_FALSE(issue.reussie) << c.nom;
        // The message names the file that could not be written: the entry in the first case,
        // mimeapps.list in the second.
        EXPECT_EQ(issue.message, Msg_Association_Impossible(c.fichier_nomme, true)) << c.nom;
        // Neither the entry nor the type file is left behind as a regular file.
        EXPECT_FALSE(fs::is_regular_file(e.entree)) << c.nom;
        EXPECT_FALSE(fs::is_regular_file(e.type)) << c.nom;
        EXPECT_EQ(Lis_Fichier(c.bloque), "pas un dossier") << c.nom;
    }
    // With its second argument true, the message puts the path on its own indented line and ends
    // by saying that the association was not created.
    EXPECT_EQ(Msg_Association_Impossible("/x/mimeapps.list", true),
              "Le fichier\n      /x/mimeapps.list\nne peut pas être écrit.\n\nL'association n'a pas été créée.");
}
