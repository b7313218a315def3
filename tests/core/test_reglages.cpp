/*
 * Checks the settings kept in a Magasin_Memoire. Ecrit_Defauts_Si_Besoin writes every default
 * under CLE_SOLIDOR on a first run and returns true; when "ver" already exists it returns false
 * and only brings "ver" up to date. Ruche_Reglages picks the machine hive when "lim" is set there,
 * unless its second argument is true. Lit_Reglages turns the stored strings into typed values,
 * with fallbacks for absent or unreadable ones. Torsor notation, link names, key erasure and
 * absent integers are covered as well.
 */
#include <gtest/gtest.h>

#include "core/reglages.h"

using namespace solidor;

TEST(Reglages, PremierLancementEcritLesDefauts) {
    Magasin_Memoire m;
    EXPECT_TRUE(Ecrit_Defauts_Si_Besoin(m));
    const std::pair<const char*, const char*> attendus[] = {
        {"ver", "4.2"}, {"splash", "0"}, {"tsrtype", "0"}, {"nlimodif", "0"}, {"unitedef", "N;mm"},
        {"precisiondef", "2"}, {"editeur", ""}, {"repdef", ""}, {"max", "5"}, {"sep", "0"},
        {"rectamtl", "1"}, {"incleq", "1"}, {"son", "0;chord.wav"}};
    // Each default must exist and hold exactly this value. Empty ones such as "editeur" must exist
    // too, which Existe tells apart from an absent value.
    for (auto [nom, val] : attendus) {
        EXPECT_TRUE(m.Existe(Ruche::Utilisateur, CLE_SOLIDOR, nom)) << nom;
        EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, nom), val) << nom;
    }
    // "debug" and "verif" are not among the defaults. Lit_Reglages still gives a tolerance of 1e-6
    // when "verif" is absent.
    EXPECT_FALSE(m.Existe(Ruche::Utilisateur, CLE_SOLIDOR, "debug"));
    EXPECT_FALSE(m.Existe(Ruche::Utilisateur, CLE_SOLIDOR, "verif"));
    // A second call finds the defaults already in place and returns false.
    EXPECT_FALSE(Ecrit_Defauts_Si_Besoin(m));
}

TEST(Reglages, AutreVersionNeReecritQueVer) {
    Magasin_Memoire m;
    // A store written by another version gets "ver" rewritten to 4.2. Its other values are kept,
    // and missing defaults such as "splash" are not added.
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.1");
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max", "3");
    EXPECT_FALSE(Ecrit_Defauts_Si_Besoin(m));
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver"), "4.2");
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "3");
    EXPECT_FALSE(m.Existe(Ruche::Utilisateur, CLE_SOLIDOR, "splash"));
}

TEST(Reglages, RucheVerrouillee) {
    Magasin_Memoire m;
    EXPECT_EQ(Ruche_Reglages(m, false), Ruche::Utilisateur);
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim", "1");
    // Once "lim" is set in the machine hive, settings come from there. A true second argument
    // still sends them to the user hive.
    EXPECT_EQ(Ruche_Reglages(m, false), Ruche::Machine);
    EXPECT_EQ(Ruche_Reglages(m, true), Ruche::Utilisateur);
}

TEST(Reglages, LectureAuDemarrage) {
    Magasin_Memoire m;
    Ecrit_Defauts_Si_Besoin(m);
    Reglages_Lus r = Lit_Reglages(m, Ruche::Utilisateur);
    EXPECT_EQ(r.Unites_Defaut, "N;mm");
    EXPECT_EQ(r.Precision_Defaut, 2);
    // The tolerance is 1e-6 because "verif" is absent. "son" holds a mute flag and a file name
    // separated by ";", so "0;chord.wav" means not muted, with chord.wav as the file.
    EXPECT_DOUBLE_EQ(r.Tolerance_Verif, 1e-6);
    EXPECT_FALSE(r.son_coupe);
    EXPECT_EQ(r.fichier_son, "chord.wav");
    EXPECT_EQ(r.incleq, 1);
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "verif", "0,001");
    // "0,001" is read with a comma decimal mark. "1;" mutes the sound, and the empty file field
    // gives chord.wav again. The text "abc" is not a number, so the tolerance falls back to 1e-6.
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "son", "1;");
    r = Lit_Reglages(m, Ruche::Utilisateur);
    EXPECT_DOUBLE_EQ(r.Tolerance_Verif, 0.001);
    EXPECT_TRUE(r.son_coupe);
    EXPECT_EQ(r.fichier_son, "chord.wav");
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "verif", "abc");
    EXPECT_DOUBLE_EQ(Lit_Reglages(m, Ruche::Utilisateur).Tolerance_Verif, 1e-6);
}

// Default units missing or cut short: new studies still get both units.
TEST(Reglages, UnitesParDefautIncompletes) {
    // "unitedef" is used only when both its force field and its length field are non-empty.
    // Otherwise it is "N;mm", as it is when the value is absent.
    const std::pair<std::string, std::string> table[] = {
        {"kN;m", "kN;m"}, {"daN;cm;", "daN;cm;"}, {"", "N;mm"}, {";", "N;mm"}, {"kN", "N;mm"}, {";m", "N;mm"}};
    for (const auto& [lu, attendu] : table) {
        Magasin_Memoire m;
        m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "unitedef", lu);
        EXPECT_EQ(Lit_Reglages(m, Ruche::Utilisateur).Unites_Defaut, attendu) << lu;
    }
    Magasin_Memoire sans_cle;
    sans_cle.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    EXPECT_EQ(Lit_Reglages(sans_cle, Ruche::Utilisateur).Unites_Defaut, "N;mm");
}

// The setting "tsrtype" and the notation of torsors: each value and back;
// any other number reads as the first notation.
TEST(Reglages, NotationDesTorseurs) {
    const std::pair<Notation_Torseur, std::string> table[] = {{Notation_Torseur::Point_A_Gauche, "0"},
                                                              {Notation_Torseur::Point_Avec_R, "1"},
                                                              {Notation_Torseur::Vecteurs, "2"}};
    for (const auto& [notation, valeur] : table) {
        EXPECT_EQ(Reglage_De_Notation(notation), valeur);
        EXPECT_EQ(Notation_Du_Reglage(std::stol(valeur)), notation);
    }
    for (long autre : {-1L, 3L, 7L, 100L}) EXPECT_EQ(Notation_Du_Reglage(autre), Notation_Torseur::Point_A_Gauche) << autre;
}

TEST(Reglages, NomsDesLiaisons) {
    Magasin_Memoire m;
    // The third argument decides whether stored names count. With 0, the stored "l8" is ignored
    // and entry 8 is "Pivot". With 1 it is used, while entry 0, not stored, keeps its default.
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_LIAISONS, "l8", "Pivot perso");
    EXPECT_EQ(Lit_Liaisons_Noms(m, Ruche::Utilisateur, 0)[8], "Pivot");
    EXPECT_EQ(Lit_Liaisons_Noms(m, Ruche::Utilisateur, 1)[8], "Pivot perso");
    EXPECT_EQ(Lit_Liaisons_Noms(m, Ruche::Utilisateur, 1)[0], "Sphère-plan");
}

TEST(Reglages, EffaceCleEtValeurAbsente) {
    Magasin_Memoire m;
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "a");
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max", "5");
    // Efface_Cle removes only the values under that key; CLE_SOLIDOR is untouched. Lit_Entier
    // reads an absent value as 0.
    m.Efface_Cle(Ruche::Utilisateur, CLE_RECENT);
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "");
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "5");
    EXPECT_EQ(Lit_Entier(m, Ruche::Utilisateur, CLE_SOLIDOR, "absent"), 0);
}
