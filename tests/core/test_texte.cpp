/*
 * Checks the text helpers, all of which use a comma as the decimal mark. Field extraction by
 * delimiter comes in three forms that must agree. Format_Compo and Formate_Equation produce the
 * text shown for numbers and equations, and Texte_Fixe trims fixed-width fields. Valeur_Entiere
 * and Lire_Nombre parse numbers, and the case functions handle accented letters. Lire_Nombre is
 * compared bit for bit with the exact Decimal reading on chosen and random texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/nombre.h"
#include "core/texte.h"

using namespace solidor;

// Holds one extraction case: the text, the delimiter, a field number counted from 1, and the
// expected field.
struct CasChamp {
    const char* texte;
    char delim;
    int n;
    const char* attendu;
};

// The case's arguments, so that each case reads by its input in test names.
void PrintTo(const CasChamp& c, std::ostream* os) { *os << '"' << c.texte << "\" '" << c.delim << "' " << c.n; }

class ExtraitChamp : public ::testing::TestWithParam<CasChamp> {};

TEST_P(ExtraitChamp, DonneLeChamp) {
    const auto& c = GetParam();
    EXPECT_EQ(Extrait_Champ(c.texte, c.delim, c.n), c.attendu) << c.texte << " n=" << c.n;
    EXPECT_EQ(Champ_Vue(c.texte, c.delim, c.n), c.attendu) << c.texte << " n=" << c.n;
    // Champs_Vues<4> splits out four fields at once, so it is compared only when n is between 1
    // and 4.
    const auto champs = Champs_Vues<4>(c.texte, c.delim);
    if (c.n >= 1 && c.n <= 4) EXPECT_EQ(champs[c.n - 1], c.attendu) << c.texte << " n=" << c.n;
}

// A text with no delimiter gives an empty field even for n=1. The part after the last delimiter
// does count as a field ("a;;b", field 3, is "b"). An n of zero or less gives an empty field.
INSTANTIATE_TEST_SUITE_P(
    Cas, ExtraitChamp,
    ::testing::Values(CasChamp{"N;mm;", ';', 1, "N"}, CasChamp{"N;mm;", ';', 2, "mm"},
                      CasChamp{"N;mm;", ';', 3, ""}, CasChamp{"N;mm;", ';', 4, ""},
                      CasChamp{"0,3.YB", '.', 2, "YB"}, CasChamp{"0,3.YB", '.', 1, "0,3"},
                      CasChamp{"", ';', 1, ""}, CasChamp{"abc", ';', 1, ""}, CasChamp{"abc", ';', 2, ""},
                      CasChamp{";a;b", ';', 1, ""}, CasChamp{";a;b", ';', 2, "a"},
                      CasChamp{"a;;b", ';', 3, "b"}, CasChamp{"a;b", ';', 0, ""},
                      CasChamp{"a;b", ';', -1, ""}, CasChamp{"0|2;Pivot d'axe Z;", '|', 1, "0"}));

struct CasFormat {
    const char* texte;
    const char* attendu;
};

void PrintTo(const CasFormat& c, std::ostream* os) { *os << '"' << c.texte << '"'; }

class FormatCompo : public ::testing::TestWithParam<CasFormat> {};

TEST_P(FormatCompo, DonneLaFormeAffichee) {
    EXPECT_EQ(Format_Compo(GetParam().texte), GetParam().attendu) << GetParam().texte;
}

// A number is cut to at most four decimals with halves rounded away from zero, and trailing zeros
// usually dropped ("2,50" gives "2,5"). A ".XA" suffix is kept, and unreadable text is returned as
// written. A value that four decimals would show as zero switches to E notation (0,00001234567
// gives 1,235E-05).
INSTANTIATE_TEST_SUITE_P(
    Cas, FormatCompo,
    ::testing::Values(CasFormat{"2,50", "2,5"}, CasFormat{"3,0", "3"}, CasFormat{"0,50.YB", "0,5.YB"},
                      CasFormat{"XA", "XA"}, CasFormat{"5,", "5"}, CasFormat{"-250", "-250"},
                      CasFormat{"12", "12"}, CasFormat{"", ""}, CasFormat{"1,123456", "1,1235"},
                      CasFormat{"1,00004", "1,0000"}, CasFormat{"2,00005", "2,0001"},
                      CasFormat{"-2,00005", "-2,0001"}, CasFormat{"0,12345", "0,1235"},
                      CasFormat{"0,1234", "0,1234"}, CasFormat{"-0,5.XA", "-0,5.XA"},
                      CasFormat{"3.XA", "3.XA"}, CasFormat{"1,123456.NB", "1,1235.NB"},
                      CasFormat{"1,5E+20", "150000000000000000000,0000"}, CasFormat{"12,5abc", "12,5abc"},
                      // A value that four decimals would show as zero keeps
                      // four significant digits.
                      CasFormat{"-0,00001", "-1E-05"}, CasFormat{"1,5E-05", "1,5E-05"},
                      CasFormat{"0,000015.XA", "1,5E-05.XA"}, CasFormat{"0,00001234567", "1,235E-05"},
                      CasFormat{"0,00005", "0,0001"}, CasFormat{"0,0000", "0"},
                      CasFormat{"-0,00000", "0,0000"}, CasFormat{"1,5E-300.XA", "1,5E-300.XA"},
                      // Beyond the doubles: as written, not as its digits.
                      CasFormat{"1,E99999.XA", "1,E99999.XA"}, CasFormat{"-2,5E400", "-2,5E400"},
                      CasFormat{"1,7E308", "170000000000000000000000000000000000000000000000000000000000000000000000000"
                                           "000000000000000000000000000000000000000000000000000000000000000000000000000"
                                           "000000000000000000000000000000000000000000000000000000000000000000000000000"
                                           "000000000000000000000000000000000000000000000000000000000000000000000000000"
                                           "000000000,0000"}));

// A text of one NUL character must come back unchanged.
TEST(FormatCompo, LaisseLeNulInchange) {
    const std::string nul(1, '\0');
    EXPECT_EQ(Format_Compo(nul), nul);
}

class FormateEquation : public ::testing::TestWithParam<CasFormat> {};

TEST_P(FormateEquation, DonneLaFormeAffichee) {
    EXPECT_EQ(Formate_Equation(GetParam().texte), GetParam().attendu) << GetParam().texte;
}

// Each + or - term gets a space before it, a leading + is dropped, and " = 0" is appended.
// Coefficients are shortened as Format_Compo does ("0,50" gives "0,5", "0,00002" gives "2E-05").
INSTANTIATE_TEST_SUITE_P(
    Cas, FormateEquation,
    ::testing::Values(CasFormat{"XA-0,50.YB+12,3", "XA -0,5.YB +12,3 = 0"}, CasFormat{"XA+F", "XA +F = 0"},
                      CasFormat{"XA", "XA = 0"}, CasFormat{"-XA", "-XA = 0"},
                      CasFormat{"0,3.YA-1.XA", "0,3.YA -1.XA = 0"}, CasFormat{"+XA-YB", "XA -YB = 0"},
                      CasFormat{"1E-05+XA", "1E-05+XA = 0"}, CasFormat{"XA+1E-05", "XA +1E-05 = 0"}, CasFormat{"2,50", "2,5 = 0"},
                      CasFormat{"-1,5.XA+YB", "-1,5.XA +YB = 0"},
                      CasFormat{"0,5.XA+0,25.YB", "0,5.XA +0,25.YB = 0"},
                      CasFormat{"1,5E-05.XA-2.YB+0,00002", "1,5E-05.XA -2.YB +2E-05 = 0"}));

TEST(TexteFixe, CasDuChampFixe) {
    // The field is cut at its first NUL and trimmed of spaces. A leading NUL therefore gives an
    // empty text even when characters follow it.
    EXPECT_EQ(Texte_Fixe(std::string(10, '\0')), "");
    EXPECT_EQ(Texte_Fixe(std::string("S;") + std::string(3, '\0')), "S;");
    EXPECT_EQ(Texte_Fixe("  S;   "), "S;");
    EXPECT_EQ(Texte_Fixe(std::string("\0;            ", 15)), "");
}

TEST(ValeurEntiere, LitCommeLeProgramme) {
    // Leading spaces are skipped and digits are read up to the first other character, the comma
    // included. When no digit is found the result is 0.
    EXPECT_EQ(Valeur_Entiere("3"), 3);
    EXPECT_EQ(Valeur_Entiere(" -12abc"), -12);
    EXPECT_EQ(Valeur_Entiere(""), 0);
    EXPECT_EQ(Valeur_Entiere("abc"), 0);
    EXPECT_EQ(Valeur_Entiere("2,5"), 2);
}

TEST(LireNombre, VirguleEtExposant) {
    // Accepts a comma decimal mark, an optional E exponent and surrounding spaces. A dot, letters,
    // a lone sign or an E with no digits gives no value.
    EXPECT_DOUBLE_EQ(*Lire_Nombre("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(*Lire_Nombre("-250"), -250);
    EXPECT_DOUBLE_EQ(*Lire_Nombre("1E-05"), 1e-5);
    EXPECT_DOUBLE_EQ(*Lire_Nombre("1,5E+20"), 1.5e20);
    EXPECT_DOUBLE_EQ(*Lire_Nombre(" 0,3 "), 0.3);
    EXPECT_FALSE(Lire_Nombre("12.5"));
    EXPECT_FALSE(Lire_Nombre("XA"));
    EXPECT_FALSE(Lire_Nombre(""));
    EXPECT_FALSE(Lire_Nombre("-"));
    EXPECT_FALSE(Lire_Nombre("1E"));
}

namespace {

// The reading of a text by the exact decimal arithmetic: digits, then the
// nearest double.
std::optional<double> Lecture_Decimale(const std::string& t) {
    // This is the reference reading: the text as an exact Decimal, then the nearest double. Text
    // that Depuis_Texte refuses gives no value.
    const auto d = Decimal::Depuis_Texte(t);
    return d ? d->En_Double() : std::nullopt;
}

void Verifie_Lecture(const std::string& t) {
    const auto lu = Lire_Nombre(t);
    const auto attendu = Lecture_Decimale(t);
    // Both readings must first agree on whether the text is a number at all, then on the exact
    // bits, including the sign of zero.
    ASSERT_EQ(lu.has_value(), attendu.has_value()) << '"' << t << '"';
    if (!lu) return;
    EXPECT_EQ(std::memcmp(&*lu, &*attendu, sizeof(double)), 0) << '"' << t << "\" " << *lu << " " << *attendu;
}

}  // namespace

TEST(LireNombre, CommeLArithmetiqueDecimaleExacte) {
    // The fixed cases include extremes. One pair of texts sits just below and just above the
    // largest double. Another pair straddles half the smallest positive double. There are also
    // digit strings far longer than a double holds, and exponents far past its range.
    const std::vector<std::string> textes = {
        "0", "-0", "+0", "0,000", "-0,0E+5", "000012,5000", ",5", "5,", ",", "+", "-,", " - 1", "1 2", "1,2,3",
        "1E5", "1e5", "1E+", "1E-", "1E+x", "1Ex", "E5", "1E99999", "1E100000", "0E100000", "1E-99999",
        "9,99999999999999999999E+307", "1,7976931348623157E+308", "1,7976931348623159E+308",
        "2,4703282292062327E-324", "2,4703282292062328E-324", "4,9406564584124654E-324", "1E-400",
        "0,1", "0,30000000000000004", "123456789012345678901234567890", "  7  ", "\t7", "7\t", "1.5", "1,5.XA",
        "0,00000000000000000000000000000000000000000000000000000000000000000000000000001",
        "1" + std::string(70, '0'), "1" + std::string(70, '0') + ",5", "0," + std::string(70, '3'),
        std::string(100, '9') + "E-100", "-" + std::string(65, '1') + "E+3"};
    for (const std::string& t : textes) Verifie_Lecture(t);
    // Texts made of the characters a number is written with, at random.
    std::mt19937 alea(13122026);
    const char alphabet[] = "0000123456789,,EE+- ";
    for (int k = 0; k < 20000; ++k) {
        std::string t;
        const int longueur = 1 + static_cast<int>(alea() % 24);
        // sizeof counts the terminating NUL, hence the -1, so that character is never picked.
        for (int i = 0; i < longueur; ++i) t += alphabet[alea() % (sizeof alphabet - 1)];
        Verifie_Lecture(t);
    }
}

TEST(Casse, LettresAccentuees) {
    EXPECT_EQ(Majuscules("sans titre.sdr"), "SANS TITRE.SDR");
    // Accented small letters must turn into their capitals, not be left alone.
    EXPECT_EQ(Majuscules("étude à ça"), "ÉTUDE À ÇA");
    // The other letters of Windows-1252 that have a capital.
    EXPECT_EQ(Majuscules("cœur šž ÿ €x"), "CŒUR ŠŽ Ÿ €X");
    EXPECT_EQ(Minuscules("CŒUR ŠŽ Ÿ"), "cœur šž ÿ");
    // The comparison ignores case, accented letters included, so "É" and "é" match.
    EXPECT_TRUE(Egal_Sans_Casse("/home/É/a.sdr", "/HOME/é/A.SDR"));
    EXPECT_FALSE(Egal_Sans_Casse("a.sdr", "b.sdr"));
}

TEST(Caracteres, CompteEtCoupeSansCasserUnAccent) {
    // Counts characters rather than bytes. Debut_Car keeps the first n characters without
    // splitting "è", and an n past the end returns the whole text.
    EXPECT_EQ(Longueur_Car("Pièce"), 5u);
    EXPECT_EQ(Debut_Car("Pièce", 3), "Piè");
    EXPECT_EQ(Debut_Car("ab", 5), "ab");
}
