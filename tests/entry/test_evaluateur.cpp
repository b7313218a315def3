/*
 * Checks the expression evaluator. Valeur returns either the value as text or one of the MSG_CALC
 * messages, and Est_Echec_Calcul tells the two apart. Texte_Valeur writes a double, Transf expands
 * an exponent form into plain digits, and Val_Texte reads the leading number of a text.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "entry/evaluateur.h"

using namespace solidor;

namespace {

struct Cas {
    const char* expression;
    bool degres;
    std::string attendu;
};

// gtest prints a case through this operator, adding the radians mode when angles are not in
// degrees.
std::ostream& operator<<(std::ostream& o, const Cas& c) {
    return o << '"' << c.expression << '"' << (c.degres ? "" : " radians");
}

// Builds long expected results such as 10^99 written out in full.
std::string Zeros(int n) { return std::string(n, '0'); }

}  // namespace

class Evaluation : public ::testing::TestWithParam<Cas> {};

TEST_P(Evaluation, DonneLaValeurOuLeMessage) {
    const Cas& c = GetParam();
    EXPECT_EQ(Valeur(c.expression, c.degres), c.attendu) << c.expression;
}

// Worked examples: "8/2*2" is 8/(2*2) = 2 and "2+3^2" is (2+3)^2 = 25, while equal operators go
// left to right, so "12/4/3" is (12/4)/3 = 1 and "2^3^2" is (2^3)^2 = 64.
INSTANTIATE_TEST_SUITE_P(
    Priorites, Evaluation,
    ::testing::Values(
        // "*" before "/", "/" before "+", "^" last.
        Cas{"2+3*4", true, "14"}, Cas{"8/2*2", true, "2"}, Cas{"2+3^2", true, "25"}, Cas{"2^3*2", true, "64"},
        Cas{"10-2*3", true, "4"}, Cas{"1-5*2", true, "-9"}, Cas{"2*3-1", true, "5"}, Cas{"12/4/3", true, "1"},
        Cas{"2^3^2", true, "64"}, Cas{"-5+3", true, "-2"}, Cas{"+4", true, "4"}, Cas{"7", true, "7"},
        Cas{"", true, ""}));

INSTANTIATE_TEST_SUITE_P(
    Parentheses, Evaluation,
    ::testing::Values(Cas{"2*(3+4)", true, "14"}, Cas{"(1.5+1.5)/2", true, "1.5"}, Cas{"((2+3)*(1+1))", true, "10"},
                      Cas{"2-(3)", true, "-1"}, Cas{"2*-(1+2)", true, "-6"},
                      Cas{"(1+2", true, MSG_CALC_PARENTHESES}, Cas{"1+2)", true, MSG_CALC_PARENTHESES},
                      Cas{")(", true, MSG_CALC_PARENTHESES}, Cas{"(1))+((2)", true, MSG_CALC_PARENTHESES},
                      // The argument of a function stops at its first ")".
                      Cas{"sin(2*(1+1))", true, MSG_CALC_PARENTHESES},
                      // Passes the check (the last "(" follows the last ")"), fails when evaluated.
                      Cas{"(1+2)*(3", true, MSG_CALC_ARGUMENT}));

// A sign may follow an operator, as "5--3" = 5-(-3) = 8, and a result below one loses its leading
// zero.
INSTANTIATE_TEST_SUITE_P(
    Signes, Evaluation,
    ::testing::Values(Cas{"5*-3", true, "-15"}, Cas{"--4", true, "4"}, Cas{"5--3", true, "8"},
                      Cas{"2^-1", true, ".5"}, Cas{"-2*-2", true, "4"},
                      // A negative group after a subtraction gives two operators in a row.
                      Cas{"3-(-2)", true, MSG_CALC_ERREUR}));

// A result taken straight from a function or pi keeps the leading space Texte_Valeur gives
// positive values, while one from an operation, as "2*pi", has none; tan is undefined at 90, 270
// and 8910, which is 99 times 90.
INSTANTIATE_TEST_SUITE_P(
    Fonctions, Evaluation,
    ::testing::Values(Cas{"sin(30)", true, " .5"}, Cas{"SIN(30)", true, " .5"}, Cas{"atn(1)", true, " 45"},
                      Cas{"cos(0)", false, " 1"}, Cas{"cos(0)", true, " 1"},
                      // Degrees are converted with pi = 3.14159265358979: the last digit shows it.
                      Cas{"cos(60)", true, " .500000000000001"}, Cas{"tan(45)", true, " .999999999999998"},
                      Cas{"atn(1)", false, " .785398163397448"}, Cas{"pi", true, " 3.14159265358979"},
                      Cas{"2*pi", true, "6.28318530717958"}, Cas{"sin(pi/2)", false, " 1"},
                      Cas{"2+sin(30)", true, "2.5"}, Cas{"sin(30)*2", true, "1"}, Cas{"2-sin(30)", true, "1.5"},
                      Cas{"sin()", true, " 0"}, Cas{"tan(90)", true, MSG_CALC_INDEFINIE},
                      Cas{"tan(270)", true, MSG_CALC_INDEFINIE}, Cas{"tan(8910)", true, MSG_CALC_INDEFINIE},
                      Cas{"tan(1.570796326794895)", false, MSG_CALC_INDEFINIE},
                      // The text of a function without its parentheses cannot be read.
                      Cas{"sin30", true, MSG_CALC_ARGUMENT}));

// A trailing operator, or "+" right after "*", is a syntax error; 10^100 is too long to write out
// although 10^99 is not, while 10^200*10^200 exceeds the double range itself.
INSTANTIATE_TEST_SUITE_P(
    Echecs, Evaluation,
    ::testing::Values(Cas{"5*", true, MSG_CALC_ERREUR}, Cas{"12+", true, MSG_CALC_ERREUR},
                      Cas{"5*+3", true, MSG_CALC_ERREUR}, Cas{"1/0", true, MSG_CALC_DIVISION},
                      Cas{"0/0", true, MSG_CALC_DIVISION}, Cas{"0^-1", true, MSG_CALC_DIVISION},
                      // The first failure is the result, even inside a group.
                      Cas{"(1/0)+2", true, MSG_CALC_DIVISION}, Cas{"sin(1/0)", true, MSG_CALC_DIVISION},
                      Cas{"(-8)^.5", true, MSG_CALC_ARGUMENT}, Cas{"10^100", true, MSG_CALC_CAPACITE},
                      Cas{"10^200*10^200", true, MSG_CALC_DEPASSEMENT}));

// Results are written in plain digits rounded to 15 significant digits: 9999999999 squared,
// 99999999980000000001, shows as its first ten digits then ten zeros, and 2/3 ends in 7; unlike
// Texte_Valeur, small results keep "0." in front.
INSTANTIATE_TEST_SUITE_P(
    Grands_Et_Petits, Evaluation,
    ::testing::Values(Cas{"10^20", true, "1" + Zeros(20)}, Cas{"10^99", true, "1" + Zeros(99)},
                      Cas{"9999999999*9999999999", true, "9999999998" + Zeros(10)},
                      Cas{"1/100000", true, "0.00001"}, Cas{"-3/200000", true, "-0.000015"},
                      Cas{"1/3", true, ".333333333333333"}, Cas{"2/3", true, ".666666666666667"},
                      Cas{"123456789012345+0", true, "123456789012345"}));

TEST(Evaluation, TangenteDeMoinsQuatreVingtDixNEstPasArretee) {
    // Unlike 90 and 270, -90 degrees is not caught as undefined: the tangent comes out as a long
    // negative number.
    const std::string r = Valeur("tan(-90)", true);
    EXPECT_FALSE(Est_Echec_Calcul(r)) << r;
    EXPECT_EQ(r.substr(0, 1), "-");
    EXPECT_GT(r.size(), 15u);
}

TEST(Evaluation, ReconnaitSesMessages) {
    for (const std::string& m : {MSG_CALC_PARENTHESES, MSG_CALC_INDEFINIE, MSG_CALC_ERREUR, MSG_CALC_DIVISION,
                                 MSG_CALC_CAPACITE, MSG_CALC_DEPASSEMENT, MSG_CALC_ARGUMENT})
        EXPECT_TRUE(Est_Echec_Calcul(m)) << m;
    EXPECT_FALSE(Est_Echec_Calcul("12"));
    // rfind from position 0 only matches at the start, so this checks a prefix.
    EXPECT_EQ(MSG_CALC_DEPASSEMENT.rfind("Erreur 6. ", 0), 0u);
}

struct CasTexte {
    double valeur;
    const char* attendu;
};

// The shortest text that reads back as the value.
void PrintTo(const CasTexte& c, std::ostream* os) {
    // 32 characters hold the shortest form of any double.
    char t[32];
    *os << std::string_view(t, std::to_chars(t, t + sizeof t, c.valeur).ptr - t);
}

class EcritureValeur : public ::testing::TestWithParam<CasTexte> {};

TEST_P(EcritureValeur, CommeLeProgrammeLEcrit) { EXPECT_EQ(Texte_Valeur(GetParam().valeur), GetParam().attendu); }

// Positive values start with a space and negative ones with "-", a zero before the point is
// dropped and -0.0 prints as 0; 123456789012345 and .0001 are written out, 1e15 and 1e-05 use an
// exponent of at least two digits, and keeping 15 digits makes 0.1+0.2 read .3.
INSTANTIATE_TEST_SUITE_P(
    Cas, EcritureValeur,
    ::testing::Values(CasTexte{0.5, " .5"}, CasTexte{-0.5, "-.5"}, CasTexte{0, " 0"}, CasTexte{-0.0, " 0"},
                      CasTexte{100, " 100"}, CasTexte{-250, "-250"}, CasTexte{12.5, " 12.5"},
                      CasTexte{123456789012345.0, " 123456789012345"}, CasTexte{1e15, " 1E+15"},
                      CasTexte{1e20, " 1E+20"}, CasTexte{-1.5e-5, "-1.5E-05"}, CasTexte{0.0001, " .0001"},
                      CasTexte{0.00001, " 1E-05"}, CasTexte{1e100, " 1E+100"}, CasTexte{1.0 / 3, " .333333333333333"},
                      CasTexte{0.1 + 0.2, " .3"}));

struct CasTransf {
    const char* texte;
    std::string attendu;
};

void PrintTo(const CasTransf& c, std::ostream* os) { *os << '"' << c.texte << '"'; }

class Transformation : public ::testing::TestWithParam<CasTransf> {};

TEST_P(Transformation, EcritEnClair) { EXPECT_EQ(Transf(GetParam().texte), GetParam().attendu); }

// Transf keeps a leading space or sign and drops a point left without decimals; an exponent of 100
// either way, one without a sign, or none at all gives the capacity message, and a bad exponent or
// trailing text gives the error message.
INSTANTIATE_TEST_SUITE_P(
    Cas, Transformation,
    ::testing::Values(CasTransf{"1.5E+20", "15" + std::string(19, '0')}, CasTransf{"-1.5E-05", "-0.000015"},
                      CasTransf{" 1E+20", " 1" + std::string(20, '0')}, CasTransf{"1.23456E+02", "123.456"},
                      CasTransf{"1.25E+02", "125"}, CasTransf{"2E-05", "0.00002"}, CasTransf{"12.5E-01", "1.25"},
                      CasTransf{"1E+100", MSG_CALC_CAPACITE}, CasTransf{"1E-100", MSG_CALC_CAPACITE},
                      CasTransf{"1E20", MSG_CALC_CAPACITE}, CasTransf{"1E", MSG_CALC_CAPACITE},
                      CasTransf{"1E--5", MSG_CALC_ERREUR}, CasTransf{"1E+-5", MSG_CALC_ERREUR},
                      CasTransf{"1E+", MSG_CALC_ERREUR}, CasTransf{"1E-a", MSG_CALC_ERREUR},
                      CasTransf{"-2.5E+5x", MSG_CALC_ERREUR}));

struct CasVal {
    const char* texte;
    double attendu;
};

void PrintTo(const CasVal& c, std::ostream* os) { *os << '"' << c.texte << '"'; }

class Lecture : public ::testing::TestWithParam<CasVal> {};

TEST_P(Lecture, LitCommeLesOperandes) { EXPECT_DOUBLE_EQ(Val_Texte(GetParam().texte), GetParam().attendu); }

// Reading stops at the first character that cannot continue the number, spaces are skipped even
// between sign and digits, and a text with no digits reads as 0.
INSTANTIATE_TEST_SUITE_P(Cas, Lecture,
                         ::testing::Values(CasVal{"1.5.3", 1.5}, CasVal{" - 5", -5}, CasVal{"", 0}, CasVal{"abc", 0},
                                           CasVal{"ERREUR", 0}, CasVal{".5", 0.5}, CasVal{"-.5", -0.5},
                                           CasVal{"1E3", 1000}, CasVal{"12abc", 12}, CasVal{"-", 0},
                                           CasVal{" 3.14159265358979", 3.14159265358979}, CasVal{"5.", 5}));

TEST(Lecture, UnNombreTropGrandDevientInfini) {
    // A number past the double range becomes infinity rather than failing, and Valeur reports it
    // as an overflow once it is used in an operation.
    EXPECT_TRUE(std::isinf(Val_Texte("1" + std::string(400, '0'))));
    EXPECT_EQ(Valeur("1" + std::string(400, '0') + "*1"), MSG_CALC_DEPASSEMENT);
}
