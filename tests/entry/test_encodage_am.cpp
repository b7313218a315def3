/*
 * Checks the text form of a mechanical action entry. An empty field is stored as NUL_SAISIE and
 * read back by Texte_Boite. Encode_Info builds a "type|menu;description;" record, and Lit_Indices,
 * Description_Lue and Text_Cde_Lu take such a record apart again. The last suite checks that
 * Suffixe_Inconnue renames an unknown after a point, making the same change to its displayed text
 * and its exact text.
 */
#include <gtest/gtest.h>

#include "core/etude.h"
#include "entry/encodage_am.h"

using namespace solidor;

TEST(Encodage, UneValeurAbsenteSEcritNul) {
    // Blank input counts as absent, so spaces alone are stored as NUL_SAISIE, while a literal zero
    // is a real value and is not missing.
    EXPECT_EQ(Valeur_Champ(""), NUL_SAISIE);
    EXPECT_EQ(Valeur_Champ("  "), NUL_SAISIE);
    EXPECT_EQ(Valeur_Champ("XA"), "XA");
    EXPECT_EQ(Texte_Boite(NUL_SAISIE), "");
    EXPECT_EQ(Texte_Boite("12,5"), "12,5");
    EXPECT_TRUE(Champ_Manquant(NUL_SAISIE));
    EXPECT_TRUE(Champ_Manquant(""));
    EXPECT_TRUE(Champ_Manquant(" "));
    EXPECT_FALSE(Champ_Manquant("0"));
}

TEST(Encodage, InfoParTypeDAction) {
    // For type 0 only the two indices and the description are written; the fourth and last
    // arguments are dropped, even when the description is empty.
    EXPECT_EQ(Encode_Info(0, 0, "", "", "x"), "0|0;;");
    EXPECT_EQ(Encode_Info(0, 0, "Pivot d'axe Z", "reste", ""), "0|0;Pivot d'axe Z;");
    // Semicolons inside a description are written as they are, so a record can hold more ";" than
    // fields; the Description_Lue cases below read such a record back whole.
    EXPECT_EQ(Encode_Info(1, 1, "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )", "", ""),
              "1|1;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );");
    // Only a gear entry, type 4, appends its parameter text after the description.
    EXPECT_EQ(Encode_Info(4, 10, "Pignon conique", "20;3;1;", ""), "4|10;Pignon conique;20;3;1;");
    // For type 5 and for a negative type no record is built: the last argument comes back
    // unchanged.
    EXPECT_EQ(Encode_Info(5, 0, "x", "", "3|0;Action particulière;"), "3|0;Action particulière;");
    EXPECT_EQ(Encode_Info(-1, 0, "x", "", "garde"), "garde");
}

TEST(Encodage, IndicesLus) {
    // The type is the number before "|" and the menu the number between "|" and ";"; an empty
    // record or a part that is not a number reads as 0, and the type is still read when the menu
    // is not a number.
    EXPECT_EQ(Lit_Indices("1|11;desc;").ind_type, 1);
    EXPECT_EQ(Lit_Indices("1|11;desc;").ind_menu, 11);
    EXPECT_EQ(Lit_Indices("").ind_type, 0);
    EXPECT_EQ(Lit_Indices("a|b;").ind_menu, 0);
    EXPECT_EQ(Lit_Indices("4|x;").ind_type, 4);
    EXPECT_EQ(Lit_Indices("sans point virgule").ind_type, 0);
}

struct CasDescription {
    const char* info;
    int ind_type;
    const char* attendu;
};

// gtest calls this PrintTo to show a failing parameter in its output.
void PrintTo(const CasDescription& c, std::ostream* os) { *os << '"' << c.info << "\" type " << c.ind_type; }

class Description : public ::testing::TestWithParam<CasDescription> {};

TEST_P(Description, LueSelonLeType) {
    const auto& c = GetParam();
    // The third argument is what comes back when the type gives no description to read, as type 7
    // shows.
    EXPECT_EQ(Description_Lue(c.info, c.ind_type, "ancienne"), c.attendu) << c.info;
}

// The gear case shows that the parameters after the description are not part of it.
INSTANTIATE_TEST_SUITE_P(
    Cas, Description,
    ::testing::Values(
        CasDescription{"0|0;Pivot d'axe Z;", 0, "Pivot d'axe Z"},
        CasDescription{"1|1;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );", 1, "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )"},
        CasDescription{"1|8;Couple d'axe connu;", 1, "Couple d'axe connu"},
        CasDescription{"2|0;Rectiligne de normale ( 1 ; 0 ; 0 ) ,d'axe ( 0 ; 0 ; 1 );", 2,
                       "Rectiligne de normale ( 1 ; 0 ; 0 ) ,d'axe ( 0 ; 0 ; 1 )"},
        CasDescription{"2|0;Rectiligne ( 1 ; 0 ; 0 );", 2, "Rectiligne ( 1 ; 0 ; 0 )"},
        CasDescription{"2|0;Rectiligne;", 2, "Rectiligne"}, CasDescription{"3|0;Action particulière;", 3, "Action particulière"},
        CasDescription{"4|1;Pignon droit;20;3;", 4, "Pignon droit"}, CasDescription{"7|0;x;", 7, "ancienne"},
        CasDescription{"", 0, ""}));

TEST(Encodage, ParametresDUnEngrenage) {
    // The parameter text is everything after the second ";", kept with its final ";"; with no
    // parameters, or no record, the result is empty.
    EXPECT_EQ(Text_Cde_Lu("4|1;Pignon droit;20;3;1;"), "20;3;1;");
    EXPECT_EQ(Text_Cde_Lu("4|10;Vis;p1;p2;"), "p1;p2;");
    EXPECT_EQ(Text_Cde_Lu("4|1;P;a;"), "a;");
    EXPECT_EQ(Text_Cde_Lu("4|1;;cde;"), "cde;");
    EXPECT_EQ(Text_Cde_Lu("4|1;Pignon;"), "");
    EXPECT_EQ(Text_Cde_Lu(""), "");
}

struct CasSuffixe {
    const char* boite;
    const char* exacte;
    const char* point;
    const char* boite_attendue;
    const char* exacte_attendue;
};

void PrintTo(const CasSuffixe& c, std::ostream* os) {
    *os << '"' << c.boite << "\" (\"" << c.exacte << "\") point \"" << c.point << '"';
}

class Suffixe : public ::testing::TestWithParam<CasSuffixe> {};

TEST_P(Suffixe, SuitLeNomDuPoint) {
    const auto& c = GetParam();
    // Copies are needed because Suffixe_Inconnue changes both strings in place.
    std::string b = c.boite, e = c.exacte;
    Suffixe_Inconnue(b, e, c.point);
    EXPECT_EQ(b, c.boite_attendue);
    EXPECT_EQ(e, c.exacte_attendue);
}

// A number, with or without a decimal comma, keeps its text; an empty point name drops the old
// suffix, and an unknown without a suffix gets the point name appended.
INSTANTIATE_TEST_SUITE_P(
    Cas, Suffixe,
    ::testing::Values(CasSuffixe{"XA", "XA", "B", "XB", "XB"},
                      CasSuffixe{"0,5.FA", "0,50.FA", "B", "0,5.FB", "0,50.FB"},
                      CasSuffixe{"12,5", "12,50", "B", "12,5", "12,50"}, CasSuffixe{"0", "0", "B", "0", "0"},
                      // The list order decides, not the place in the text.
                      CasSuffixe{"CF", "CF", "F", "CFF", "CFF"}, CasSuffixe{"CA", "CA", "A", "CA", "CA"},
                      CasSuffixe{"XA", "XA", "", "X", "X"}, CasSuffixe{"X", "X", "C1", "XC1", "XC1"},
                      CasSuffixe{"NA", "NA", "A'", "NA'", "NA'"}, CasSuffixe{"", "", "B", "", ""}));
