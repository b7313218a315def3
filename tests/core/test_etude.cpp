/*
 * Checks the study's fixed-width fields and records. A field is all NUL until first assigned, then
 * padded with spaces or cut at its width, counted in characters. The solid name keeps at most 14
 * characters plus its ';'. The action table has 13 entries and Reset_Actions clears them. Also
 * checked are the untitled-study rule and the split of an action into its six-part torsor.
 */
#include <gtest/gtest.h>

#include "core/etude.h"
#include "core/texte.h"

using namespace solidor;

TEST(ChampFixe, NulJusquALAffectationPuisComplete) {
    Champ_Fixe c(10);
    EXPECT_EQ(c.Brut(), std::string(10, '\0'));
    EXPECT_EQ(c.Texte(), "");
    c.Affecte("N;mm;");
    // "N;mm;" is 5 characters, padded with 5 spaces to the width of 10.
    EXPECT_EQ(c.Brut(), "N;mm;     ");
    EXPECT_EQ(c.Texte(), "N;mm;");
    c.Affecte("Spatial;3;");
    EXPECT_EQ(c.Brut(), "Spatial;3;");
    c.Affecte("Spatial;3;extra");
    EXPECT_EQ(c.Brut(), "Spatial;3;");
}

TEST(ChampFixe, CoupeEnCaracteresPasEnOctets) {
    Champ_Fixe c(3);
    // Width 3 holds three two-byte letters, 6 bytes, and drops the ';'.
    c.Affecte("éèà;");
    EXPECT_EQ(c.Brut(), "éèà");
    c.Affecte("é");
    EXPECT_EQ(c.Brut(), "é  ");
}

TEST(AMRec, SolideSansNom) {
    AM_Rec am;
    am.sol.Affecte(std::string(1, '\0') + ";");
    EXPECT_EQ(am.sol.Brut().size(), 15u);
    EXPECT_EQ(am.sol.Texte(), "");
}

TEST(AMRec, UnNomTropLongGardeCeQuiTientEtSonPointVirgule) {
    // Names of every length around the width, accented or not: the name
    // read back is its first 14 characters at most, as a shorter name is.
    const std::string noms[] = {"A", "Arbre", "ABCDEFGHIJKLM", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNO",
                                "ABCDEFGHIJKLMNOP", "Pièce détachée n°1", "ÉÈÀÙÂÊÎÔÛËÏÜÇŒÆ", std::string(40, 'x')};
    for (const std::string& nom : noms) {
        // Debut_Car takes the first 14 characters, so "ABCDEFGHIJKLMNOP" expects "ABCDEFGHIJKLMN".
        const std::string attendu = Debut_Car(nom, 14);
        AM_Rec am;
        am.sol.Affecte(nom + ";");
        EXPECT_EQ(Longueur_Car(am.sol.Brut()), 15u) << nom;
        EXPECT_EQ(Extrait_Champ(am.sol.Texte(), ';', 1), attendu) << nom;
        Param_Etude p;
        p.sys_isol.Affecte(nom + ";");
        EXPECT_EQ(Extrait_Champ(p.sys_isol.Texte(), ';', 1), attendu) << nom;
    }
    // A value without its ";" is cut at the width, like any field.
    AM_Rec am;
    am.sol.Affecte(std::string(20, 'y'));
    EXPECT_EQ(am.sol.Brut(), std::string(15, 'y'));
}

TEST(Etude, TableDeTreizeEntrees) {
    Etude e;
    EXPECT_EQ(e.Tab_AM.size(), static_cast<std::size_t>(NB_AM_MAX + 1));
    EXPECT_EQ(NB_AM_MAX, 12);
    e.Tab_AM[12].pt = "A;0;0;0;";
    e.Reset_Actions();
    EXPECT_EQ(e.Tab_AM[12].pt, "");
    // Reset restores the 15 NULs of an unassigned field, not spaces.
    EXPECT_EQ(e.Tab_AM[12].sol.Brut(), std::string(15, '\0'));
}

TEST(Etude, EtudeNommee) {
    EXPECT_FALSE(Etude_Nommee("/home/u/Sans titre.sdr"));
    EXPECT_FALSE(Etude_Nommee("/home/u/SANS TITRE.SDR"));
    EXPECT_TRUE(Etude_Nommee("/home/u/poutre.sdr"));
    // Only the untitled name counts as unnamed, whatever its case; the empty path counts as named.
    EXPECT_TRUE(Etude_Nommee(""));
}

TEST(Etude, TorseurDeLAction) {
    AM_Rec am;
    am.resultante = "XA;YA;0;";
    am.moment = "0;0;NA;";
    Torseur t = Torseur_De(am);
    // The resultante fills t[1] to t[3] and the moment t[4] to t[6], so "NA" lands in t[6].
    EXPECT_EQ(t[1], "XA");
    EXPECT_EQ(t[2], "YA");
    EXPECT_EQ(t[3], "0");
    EXPECT_EQ(t[6], "NA");
}
