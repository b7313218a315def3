/*
 * Checks how unit and precision choices are read, shown and applied. Lit_Selection_Unites maps a
 * force, a length and a precision code to list indices. Precision_De_Entree goes back from a list
 * entry to its code and label. Applique_Unites writes the choice into an Etude. The last test
 * holds the box check, the file reader and result formatting to the same reading of each code.
 */
#include <gtest/gtest.h>

#include "app/unites.h"
#include "core/etude.h"
#include "core/precision.h"
#include "solver/nombres.h"

using namespace solidor;

TEST(Unites, SelectionDesCodes) {
    struct Cas { const char* code; int entree; int chiffres; };
    // Codes '1000' to '3' give entries 0 to 6, and 'Entier', 'Dixième' and 'Centième' give the
    // same entries as '0', '1' and '2'. The codes '12', '15' and '19' select entry 8 with 2, 5 and
    // 9 significant digits, and '125' reads as 5.
    const Cas cas[] = {{"1000", 0, 3}, {"100", 1, 3}, {"10", 2, 3}, {"0", 3, 3}, {"Entier", 3, 3},
                       {"1", 4, 3}, {"Dixième", 4, 3}, {"2", 5, 3}, {"Centième", 5, 3}, {"3", 6, 3},
                       {"12", 8, 2}, {"15", 8, 5}, {"19", 8, 9}, {"125", 8, 5}};
    for (const auto& c : cas) {
        const Selection_Unites s = Lit_Selection_Unites("daN", "m", c.code);
        EXPECT_TRUE(s.conforme) << c.code;
        EXPECT_EQ(s.force, 1);
        EXPECT_EQ(s.longueur, 2);
        EXPECT_EQ(s.entree, c.entree) << c.code;
        EXPECT_EQ(s.chiffres, c.chiffres) << c.code;
    }
}

// An unknown unit gives index -1 and clears conforme. 'N' and 'mm' read as index 0, and each code
// in the loop is refused even though the units are read.
TEST(Unites, ValeursAbimeesArretentLaLecture) {
    Selection_Unites s = Lit_Selection_Unites("lbf", "mm", "2");
    EXPECT_FALSE(s.conforme);
    EXPECT_EQ(s.force, -1);
    EXPECT_EQ(s.longueur, -1);
    s = Lit_Selection_Unites("N", "ft", "2");
    EXPECT_FALSE(s.conforme);
    EXPECT_EQ(s.force, 0);
    EXPECT_EQ(s.longueur, -1);
    for (const char* code : {"4", "", "11", "20", "Millier"}) {
        s = Lit_Selection_Unites("N", "mm", code);
        EXPECT_FALSE(s.conforme) << code;
        EXPECT_EQ(s.longueur, 0);
    }
}

TEST(Unites, CodeEtTexteDeLEntree) {
    const char* const codes[] = {"1000", "100", "10", "0", "1", "2", "3"};
    const char* const textes[] = {"Millier", "Centaine", "Dizaine", "Entier", "Dixième", "Centième", "Millième"};
    for (int i = 0; i < 7; ++i) {
        const auto p = Precision_De_Entree(i, 3);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->code, codes[i]);
        EXPECT_EQ(p->texte, std::string("Résultats : ") + textes[i]);
    }
    // The separation entry has no code. The digits entry takes the digit count, so 9 gives '19'.
    EXPECT_FALSE(Precision_De_Entree(ENTREE_SEPARATION, 3));
    const auto neuf = Precision_De_Entree(ENTREE_CHIFFRES, 9);
    ASSERT_TRUE(neuf);
    EXPECT_EQ(neuf->code, "19");
    EXPECT_EQ(neuf->texte, "Résultats : 9 chiffres significatifs");
    EXPECT_EQ(LISTE_PRECISION.size(), 9u);
}

// The units reach Param as 'daN;m;' and the code as '14;', and the study's own fields hold the
// same values.
TEST(Unites, AppliqueALEtude) {
    Etude e;
    Applique_Unites(e, "daN", "m", "14");
    EXPECT_EQ(e.Param.unite.Texte(), "daN;m;");
    EXPECT_EQ(e.Param.precision.Texte(), "14;");
    EXPECT_EQ(e.Unit_Force, "daN");
    EXPECT_EQ(e.Unit_Longueur, "m");
    EXPECT_EQ(e.Precis_Affichage, "14");
}

TEST(Unites, UnCodeDePrecisionLuDeLaMemeFaconParLeFichierLaBoiteEtLesResultats) {
    struct Cas {
        const char* code;
        bool accepte;
        const char* resultat;  // 1234,5 at that precision
    };
    // '125' and '15' both format 1234,5 as 1,2345E+3. Each refused code, such as '12a', '190', '4'
    // or '11', formats to an empty text.
    for (const Cas c : {Cas{"125", true, "1,2345E+3"}, Cas{"15", true, "1,2345E+3"}, Cas{"12", true, "1,2E+3"},
                        Cas{"19", true, "1,23450000E+3"}, Cas{"12a", false, ""}, Cas{"190", false, ""},
                        Cas{"4", false, ""}, Cas{"11", false, ""}, Cas{"2", true, "1234,5"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Texte_Volet_Precision(c.code).has_value(), c.accepte);
        EXPECT_EQ(Lit_Selection_Unites("N", "mm", c.code).conforme, c.accepte);
        EXPECT_EQ(FormatRsts(1234.5, c.code), c.resultat);
    }
}
