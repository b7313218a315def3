/*
 * Checks how solver numbers become French-style text. Texte_Nombre writes a double with at most 15
 * significant digits and a comma decimal. FormatRsts rounds by a precision code: fixed decimals,
 * tens to thousands with halves to even, or a count of significant digits in exponent form.
 * Format_Deux_Decimales keeps two decimals. Hand-picked cases and a table of awkward values pin
 * the exact strings. A seeded random sweep then compares the texts with the program's own Decimal
 * rounding, and checks that Valeur_Ecrite, Valeur_Affichee and Affiche_Nombre give exactly the
 * double that their text reads back as through Lire_Nombre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/texte.h"
#include "solver/nombres.h"

using namespace solidor;

// The decimal separator is a comma and trailing zeros are dropped. Negative zero prints without a
// sign. A 15-digit integer such as 123456789012345 still prints without exponent.
TEST(TexteNombre, FormesSimples) {
    EXPECT_EQ(Texte_Nombre(0.5), "0,5");
    EXPECT_EQ(Texte_Nombre(-2), "-2");
    EXPECT_EQ(Texte_Nombre(100), "100");
    EXPECT_EQ(Texte_Nombre(0), "0");
    EXPECT_EQ(Texte_Nombre(-0.0), "0");
    EXPECT_EQ(Texte_Nombre(12.5), "12,5");
    EXPECT_EQ(Texte_Nombre(-250), "-250");
    EXPECT_EQ(Texte_Nombre(0.0001), "0,0001");
    EXPECT_EQ(Texte_Nombre(123456789012345.0), "123456789012345");
}

// Only 15 significant digits are kept, so binary noise vanishes. 0.1 + 0.2 is 0.30000000000000004,
// whose 15-digit form 0,300000000000000 prints as "0,3". 249.99999999999997 rounds at the 15th
// digit to 250.000000000000.
TEST(TexteNombre, QuinzeChiffresSignificatifs) {
    EXPECT_EQ(Texte_Nombre(0.1 + 0.2), "0,3");
    EXPECT_EQ(Texte_Nombre(1.0 / 3), "0,333333333333333");
    EXPECT_EQ(Texte_Nombre(2.0 / 3), "0,666666666666667");
    EXPECT_EQ(Texte_Nombre(249.99999999999997), "250");
    // The value keeps 4 integer and 11 decimal digits: ...8901234|567 rounds up at the cut to
    // ...89012346.
    EXPECT_EQ(Texte_Nombre(-1234.5678901234567), "-1234,56789012346");
}

// Exponent form has a sign and at least two exponent digits. It takes over from 1E+15 upward and
// below 0,0001: 1e-5 is "1E-05", while 0.0001 and 999999999999999 stay plain.
TEST(TexteNombre, FormesExponentielles) {
    EXPECT_EQ(Texte_Nombre(1e-5), "1E-05");
    EXPECT_EQ(Texte_Nombre(1.5e20), "1,5E+20");
    EXPECT_EQ(Texte_Nombre(1e15), "1E+15");
    EXPECT_EQ(Texte_Nombre(-1.5e-7), "-1,5E-07");
    EXPECT_EQ(Texte_Nombre(1e100), "1E+100");
    EXPECT_EQ(Texte_Nombre(2.5e-300), "2,5E-300");
}

// Infinity and NaN write as "0" through Texte_Nombre, but as an empty text through FormatRsts.
TEST(TexteNombre, RienQuiNeSoitUnNombre) {
    EXPECT_EQ(Texte_Nombre(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(Texte_Nombre(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(FormatRsts(std::numeric_limits<double>::infinity(), "2"), "");
}

// Codes "2" and "Centième" round to hundredths. 2.4999999 becomes 2,50 and then loses its trailing
// zero. -0.001 rounds to zero and loses its sign.
TEST(FormatRsts, Centiemes) {
    EXPECT_EQ(FormatRsts(2.4999999, "2"), "2,5");
    EXPECT_EQ(FormatRsts(100, "2"), "100");
    EXPECT_EQ(FormatRsts(3.004, "2"), "3");
    EXPECT_EQ(FormatRsts(-1.005, "2"), "-1,01");  // halves away from zero, on the decimal
    EXPECT_EQ(FormatRsts(2.5, "Centième"), "2,5");
    EXPECT_EQ(FormatRsts(-0.001, "2"), "0");
}

// Codes "1"/"Dixième", "3" and "0"/"Entier" round to tenths, thousandths and units with halves
// away from zero, so 2.5 gives 3 and -2.5 gives -3.
TEST(FormatRsts, DixiemesMilliemesEntiers) {
    EXPECT_EQ(FormatRsts(2.36, "1"), "2,4");
    EXPECT_EQ(FormatRsts(2.25, "Dixième"), "2,3");
    EXPECT_EQ(FormatRsts(1.0005, "3"), "1,001");
    EXPECT_EQ(FormatRsts(2.5, "0"), "3");
    EXPECT_EQ(FormatRsts(-2.5, "Entier"), "-3");
    EXPECT_EQ(FormatRsts(0.4, "0"), "0");
    // At a fixed-decimal code, a value of 1E+15 or more keeps the exponent form that Texte_Nombre
    // gives.
    EXPECT_EQ(FormatRsts(1.5e20, "2"), "1,5E+20");
}

// Codes "10", "100" and "1000" round to tens, hundreds and thousands with halves to the even
// multiple. 250 lies halfway between 200 and 300 and goes to 200, while 350 goes to 400. 2501 is
// past the half and goes to 3000.
TEST(FormatRsts, DizainesCentainesMilliersAuPair) {
    EXPECT_EQ(FormatRsts(149, "100"), "100");
    EXPECT_EQ(FormatRsts(250, "100"), "200");
    EXPECT_EQ(FormatRsts(350, "100"), "400");
    EXPECT_EQ(FormatRsts(25, "10"), "20");
    EXPECT_EQ(FormatRsts(35, "10"), "40");
    EXPECT_EQ(FormatRsts(-15, "10"), "-20");
    EXPECT_EQ(FormatRsts(1500, "1000"), "2000");
    EXPECT_EQ(FormatRsts(2500, "1000"), "2000");
    EXPECT_EQ(FormatRsts(2501, "1000"), "3000");
    EXPECT_EQ(FormatRsts(40, "100"), "0");
    // Rounding noise of a solve does not move a half.
    EXPECT_EQ(FormatRsts(149.99999999999997, "100"), "200");
}

// Codes "12" to "19" keep (code - 10) significant digits, written as d,ddE±n with trailing zeros
// and an unpadded exponent. With "13", 12.5 keeps three digits: 1,25E+1. 9.996 rounds to 10,0 and
// carries into the exponent as 1,00E+1. Zero prints as plain "0".
TEST(FormatRsts, ChiffresSignificatifs) {
    EXPECT_EQ(FormatRsts(12.5, "13"), "1,25E+1");
    EXPECT_EQ(FormatRsts(-0.45, "13"), "-4,50E-1");
    EXPECT_EQ(FormatRsts(0, "15"), "0");
    EXPECT_EQ(FormatRsts(12345.678, "15"), "1,2346E+4");
    EXPECT_EQ(FormatRsts(250, "15"), "2,5000E+2");
    EXPECT_EQ(FormatRsts(9.996, "13"), "1,00E+1");
    EXPECT_EQ(FormatRsts(0.000123456, "12"), "1,2E-4");
    EXPECT_EQ(FormatRsts(1e10, "12"), "1,0E+10");
    EXPECT_EQ(FormatRsts(123456789, "19"), "1,23456789E+8");
    EXPECT_EQ(FormatRsts(2.5, "12"), "2,5E+0");
}

namespace {

const double MAX = std::numeric_limits<double>::max();
const double MIN = std::numeric_limits<double>::min();
const double SOUS_NORMAL = std::numeric_limits<double>::denorm_min();
// The largest double written without exponent: its 15 significant digits.
const std::string ENTIER_MAX = "179769313486232" + std::string(294, '0');

// The precision codes, in the order of the texts of each case below.
const char* const CODES[] = {"1000", "100", "10", "0", "Entier", "1", "Dixième", "2", "Centième", "3",
                             "12", "13", "14", "15", "16", "17", "18", "19", "4", ""};
// There are 20 codes. Each row of CAS_NOMBRES holds one text more than that, for Texte_Nombre.
constexpr std::size_t NB_CODES = std::size(CODES);

struct Cas_Nombre {
    double valeur;
    // Texte_Nombre, then FormatRsts at each code of CODES.
    std::vector<std::string> textes;
};

// Awkward values: exact and inexact halves at every rounding place, values
// that carry into a new digit (9,9995), the edge of the exponent form
// (1E+15), both zeros, the largest, smallest and subnormal doubles.
const std::vector<Cas_Nombre> CAS_NOMBRES = {
    {0.0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", ""}},
    {-0.0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", ""}},
    {0.5, {"0,5", "0", "0", "0", "1", "1", "0,5", "0,5", "0,5", "0,5", "0,5", "5,0E-1", "5,00E-1", "5,000E-1", "5,0000E-1", "5,00000E-1", "5,000000E-1", "5,0000000E-1", "5,00000000E-1", "", ""}},
    {-0.5, {"-0,5", "0", "0", "0", "-1", "-1", "-0,5", "-0,5", "-0,5", "-0,5", "-0,5", "-5,0E-1", "-5,00E-1", "-5,000E-1", "-5,0000E-1", "-5,00000E-1", "-5,000000E-1", "-5,0000000E-1", "-5,00000000E-1", "", ""}},
    {1.5, {"1,5", "0", "0", "0", "2", "2", "1,5", "1,5", "1,5", "1,5", "1,5", "1,5E+0", "1,50E+0", "1,500E+0", "1,5000E+0", "1,50000E+0", "1,500000E+0", "1,5000000E+0", "1,50000000E+0", "", ""}},
    {2.5, {"2,5", "0", "0", "0", "3", "3", "2,5", "2,5", "2,5", "2,5", "2,5", "2,5E+0", "2,50E+0", "2,500E+0", "2,5000E+0", "2,50000E+0", "2,500000E+0", "2,5000000E+0", "2,50000000E+0", "", ""}},
    {-2.5, {"-2,5", "0", "0", "0", "-3", "-3", "-2,5", "-2,5", "-2,5", "-2,5", "-2,5", "-2,5E+0", "-2,50E+0", "-2,500E+0", "-2,5000E+0", "-2,50000E+0", "-2,500000E+0", "-2,5000000E+0", "-2,50000000E+0", "", ""}},
    {0.05, {"0,05", "0", "0", "0", "0", "0", "0,1", "0,1", "0,05", "0,05", "0,05", "5,0E-2", "5,00E-2", "5,000E-2", "5,0000E-2", "5,00000E-2", "5,000000E-2", "5,0000000E-2", "5,00000000E-2", "", ""}},
    {0.125, {"0,125", "0", "0", "0", "0", "0", "0,1", "0,1", "0,13", "0,13", "0,125", "1,3E-1", "1,25E-1", "1,250E-1", "1,2500E-1", "1,25000E-1", "1,250000E-1", "1,2500000E-1", "1,25000000E-1", "", ""}},
    {0.0005, {"0,0005", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0,001", "5,0E-4", "5,00E-4", "5,000E-4", "5,0000E-4", "5,00000E-4", "5,000000E-4", "5,0000000E-4", "5,00000000E-4", "", ""}},
    {-0.0005, {"-0,0005", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-0,001", "-5,0E-4", "-5,00E-4", "-5,000E-4", "-5,0000E-4", "-5,00000E-4", "-5,000000E-4", "-5,0000000E-4", "-5,00000000E-4", "", ""}},
    {1.005, {"1,005", "0", "0", "0", "1", "1", "1", "1", "1,01", "1,01", "1,005", "1,0E+0", "1,01E+0", "1,005E+0", "1,0050E+0", "1,00500E+0", "1,005000E+0", "1,0050000E+0", "1,00500000E+0", "", ""}},
    {2.675, {"2,675", "0", "0", "0", "3", "3", "2,7", "2,7", "2,68", "2,68", "2,675", "2,7E+0", "2,68E+0", "2,675E+0", "2,6750E+0", "2,67500E+0", "2,675000E+0", "2,6750000E+0", "2,67500000E+0", "", ""}},
    {0.45, {"0,45", "0", "0", "0", "0", "0", "0,5", "0,5", "0,45", "0,45", "0,45", "4,5E-1", "4,50E-1", "4,500E-1", "4,5000E-1", "4,50000E-1", "4,500000E-1", "4,5000000E-1", "4,50000000E-1", "", ""}},
    {-0.45, {"-0,45", "0", "0", "0", "0", "0", "-0,5", "-0,5", "-0,45", "-0,45", "-0,45", "-4,5E-1", "-4,50E-1", "-4,500E-1", "-4,5000E-1", "-4,50000E-1", "-4,500000E-1", "-4,5000000E-1", "-4,50000000E-1", "", ""}},
    {5.0, {"5", "0", "0", "0", "5", "5", "5", "5", "5", "5", "5", "5,0E+0", "5,00E+0", "5,000E+0", "5,0000E+0", "5,00000E+0", "5,000000E+0", "5,0000000E+0", "5,00000000E+0", "", ""}},
    {15.0, {"15", "0", "0", "20", "15", "15", "15", "15", "15", "15", "15", "1,5E+1", "1,50E+1", "1,500E+1", "1,5000E+1", "1,50000E+1", "1,500000E+1", "1,5000000E+1", "1,50000000E+1", "", ""}},
    {25.0, {"25", "0", "0", "20", "25", "25", "25", "25", "25", "25", "25", "2,5E+1", "2,50E+1", "2,500E+1", "2,5000E+1", "2,50000E+1", "2,500000E+1", "2,5000000E+1", "2,50000000E+1", "", ""}},
    {-25.0, {"-25", "0", "0", "-20", "-25", "-25", "-25", "-25", "-25", "-25", "-25", "-2,5E+1", "-2,50E+1", "-2,500E+1", "-2,5000E+1", "-2,50000E+1", "-2,500000E+1", "-2,5000000E+1", "-2,50000000E+1", "", ""}},
    {150.0, {"150", "0", "200", "150", "150", "150", "150", "150", "150", "150", "150", "1,5E+2", "1,50E+2", "1,500E+2", "1,5000E+2", "1,50000E+2", "1,500000E+2", "1,5000000E+2", "1,50000000E+2", "", ""}},
    {250.0, {"250", "0", "200", "250", "250", "250", "250", "250", "250", "250", "250", "2,5E+2", "2,50E+2", "2,500E+2", "2,5000E+2", "2,50000E+2", "2,500000E+2", "2,5000000E+2", "2,50000000E+2", "", ""}},
    {1500.0, {"1500", "2000", "1500", "1500", "1500", "1500", "1500", "1500", "1500", "1500", "1500", "1,5E+3", "1,50E+3", "1,500E+3", "1,5000E+3", "1,50000E+3", "1,500000E+3", "1,5000000E+3", "1,50000000E+3", "", ""}},
    {2500.0, {"2500", "2000", "2500", "2500", "2500", "2500", "2500", "2500", "2500", "2500", "2500", "2,5E+3", "2,50E+3", "2,500E+3", "2,5000E+3", "2,50000E+3", "2,500000E+3", "2,5000000E+3", "2,50000000E+3", "", ""}},
    {-2500.0, {"-2500", "-2000", "-2500", "-2500", "-2500", "-2500", "-2500", "-2500", "-2500", "-2500", "-2500", "-2,5E+3", "-2,50E+3", "-2,500E+3", "-2,5000E+3", "-2,50000E+3", "-2,500000E+3", "-2,5000000E+3", "-2,50000000E+3", "", ""}},
    {9.9995, {"9,9995", "0", "0", "10", "10", "10", "10", "10", "10", "10", "10", "1,0E+1", "1,00E+1", "1,000E+1", "9,9995E+0", "9,99950E+0", "9,999500E+0", "9,9995000E+0", "9,99950000E+0", "", ""}},
    {-9.9995, {"-9,9995", "0", "0", "-10", "-10", "-10", "-10", "-10", "-10", "-10", "-10", "-1,0E+1", "-1,00E+1", "-1,000E+1", "-9,9995E+0", "-9,99950E+0", "-9,999500E+0", "-9,9995000E+0", "-9,99950000E+0", "", ""}},
    {9.995, {"9,995", "0", "0", "10", "10", "10", "10", "10", "10", "10", "9,995", "1,0E+1", "1,00E+1", "9,995E+0", "9,9950E+0", "9,99500E+0", "9,995000E+0", "9,9950000E+0", "9,99500000E+0", "", ""}},
    {99.95, {"99,95", "0", "100", "100", "100", "100", "100", "100", "99,95", "99,95", "99,95", "1,0E+2", "1,00E+2", "9,995E+1", "9,9950E+1", "9,99500E+1", "9,995000E+1", "9,9950000E+1", "9,99500000E+1", "", ""}},
    {999.5, {"999,5", "1000", "1000", "1000", "1000", "1000", "999,5", "999,5", "999,5", "999,5", "999,5", "1,0E+3", "1,00E+3", "9,995E+2", "9,9950E+2", "9,99500E+2", "9,995000E+2", "9,9950000E+2", "9,99500000E+2", "", ""}},
    {9999.5, {"9999,5", "10000", "10000", "10000", "10000", "10000", "9999,5", "9999,5", "9999,5", "9999,5", "9999,5", "1,0E+4", "1,00E+4", "1,000E+4", "9,9995E+3", "9,99950E+3", "9,999500E+3", "9,9995000E+3", "9,99950000E+3", "", ""}},
    {1e15, {"1E+15", "1E+15", "1E+15", "1E+15", "1000000000000000", "1000000000000000", "1E+15", "1E+15", "1E+15", "1E+15", "1E+15", "1,0E+15", "1,00E+15", "1,000E+15", "1,0000E+15", "1,00000E+15", "1,000000E+15", "1,0000000E+15", "1,00000000E+15", "", ""}},
    {-1e15, {"-1E+15", "-1E+15", "-1E+15", "-1E+15", "-1000000000000000", "-1000000000000000", "-1E+15", "-1E+15", "-1E+15", "-1E+15", "-1E+15", "-1,0E+15", "-1,00E+15", "-1,000E+15", "-1,0000E+15", "-1,00000E+15", "-1,000000E+15", "-1,0000000E+15", "-1,00000000E+15", "", ""}},
    {999999999999999.0, {"999999999999999", "1E+15", "1E+15", "1E+15", "999999999999999", "999999999999999", "999999999999999", "999999999999999", "999999999999999", "999999999999999", "999999999999999", "1,0E+15", "1,00E+15", "1,000E+15", "1,0000E+15", "1,00000E+15", "1,000000E+15", "1,0000000E+15", "1,00000000E+15", "", ""}},
    {1e16, {"1E+16", "1E+16", "1E+16", "1E+16", "10000000000000000", "10000000000000000", "1E+16", "1E+16", "1E+16", "1E+16", "1E+16", "1,0E+16", "1,00E+16", "1,000E+16", "1,0000E+16", "1,00000E+16", "1,000000E+16", "1,0000000E+16", "1,00000000E+16", "", ""}},
    {1.5e20, {"1,5E+20", "1,5E+20", "1,5E+20", "1,5E+20", "150000000000000000000", "150000000000000000000", "1,5E+20", "1,5E+20", "1,5E+20", "1,5E+20", "1,5E+20", "1,5E+20", "1,50E+20", "1,500E+20", "1,5000E+20", "1,50000E+20", "1,500000E+20", "1,5000000E+20", "1,50000000E+20", "", ""}},
    {123456789012345678.0, {"1,23456789012346E+17", "1,23456789012346E+17", "1,23456789012346E+17", "1,23456789012346E+17", "123456789012346000", "123456789012346000", "1,23456789012346E+17", "1,23456789012346E+17", "1,23456789012346E+17", "1,23456789012346E+17", "1,23456789012346E+17", "1,2E+17", "1,23E+17", "1,235E+17", "1,2346E+17", "1,23457E+17", "1,234568E+17", "1,2345679E+17", "1,23456789E+17", "", ""}},
    {0.0001, {"0,0001", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,0E-4", "1,00E-4", "1,000E-4", "1,0000E-4", "1,00000E-4", "1,000000E-4", "1,0000000E-4", "1,00000000E-4", "", ""}},
    {0.00001, {"1E-05", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,0E-5", "1,00E-5", "1,000E-5", "1,0000E-5", "1,00000E-5", "1,000000E-5", "1,0000000E-5", "1,00000000E-5", "", ""}},
    {1e-300, {"1E-300", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1,0E-300", "1,00E-300", "1,000E-300", "1,0000E-300", "1,00000E-300", "1,000000E-300", "1,0000000E-300", "1,00000000E-300", "", ""}},
    {1.0 / 3, {"0,333333333333333", "0", "0", "0", "0", "0", "0,3", "0,3", "0,33", "0,33", "0,333", "3,3E-1", "3,33E-1", "3,333E-1", "3,3333E-1", "3,33333E-1", "3,333333E-1", "3,3333333E-1", "3,33333333E-1", "", ""}},
    {-2.0 / 3, {"-0,666666666666667", "0", "0", "0", "-1", "-1", "-0,7", "-0,7", "-0,67", "-0,67", "-0,667", "-6,7E-1", "-6,67E-1", "-6,667E-1", "-6,6667E-1", "-6,66667E-1", "-6,666667E-1", "-6,6666667E-1", "-6,66666667E-1", "", ""}},
    {0.1 + 0.2, {"0,3", "0", "0", "0", "0", "0", "0,3", "0,3", "0,3", "0,3", "0,3", "3,0E-1", "3,00E-1", "3,000E-1", "3,0000E-1", "3,00000E-1", "3,000000E-1", "3,0000000E-1", "3,00000000E-1", "", ""}},
    {249.99999999999997, {"250", "0", "200", "250", "250", "250", "250", "250", "250", "250", "250", "2,5E+2", "2,50E+2", "2,500E+2", "2,5000E+2", "2,50000E+2", "2,500000E+2", "2,5000000E+2", "2,50000000E+2", "", ""}},
    {149.99999999999997, {"150", "0", "200", "150", "150", "150", "150", "150", "150", "150", "150", "1,5E+2", "1,50E+2", "1,500E+2", "1,5000E+2", "1,50000E+2", "1,500000E+2", "1,5000000E+2", "1,50000000E+2", "", ""}},
    {12345.678, {"12345,678", "12000", "12300", "12350", "12346", "12346", "12345,7", "12345,7", "12345,68", "12345,68", "12345,678", "1,2E+4", "1,23E+4", "1,235E+4", "1,2346E+4", "1,23457E+4", "1,234568E+4", "1,2345678E+4", "1,23456780E+4", "", ""}},
    {5480413.925, {"5480413,925", "5480000", "5480400", "5480410", "5480414", "5480414", "5480413,9", "5480413,9", "5480413,93", "5480413,93", "5480413,925", "5,5E+6", "5,48E+6", "5,480E+6", "5,4804E+6", "5,48041E+6", "5,480414E+6", "5,4804139E+6", "5,48041393E+6", "", ""}},
    {MAX, {"1,79769313486232E+308", "1,79769313486232E+308", "1,79769313486232E+308", "1,79769313486232E+308", ENTIER_MAX, ENTIER_MAX, "1,79769313486232E+308", "1,79769313486232E+308", "1,79769313486232E+308", "1,79769313486232E+308", "1,79769313486232E+308", "1,8E+308", "1,80E+308", "1,798E+308", "1,7977E+308", "1,79769E+308", "1,797693E+308", "1,7976931E+308", "1,79769313E+308", "", ""}},
    {-MAX, {"-1,79769313486232E+308", "-1,79769313486232E+308", "-1,79769313486232E+308", "-1,79769313486232E+308", "-" + ENTIER_MAX, "-" + ENTIER_MAX, "-1,79769313486232E+308", "-1,79769313486232E+308", "-1,79769313486232E+308", "-1,79769313486232E+308", "-1,79769313486232E+308", "-1,8E+308", "-1,80E+308", "-1,798E+308", "-1,7977E+308", "-1,79769E+308", "-1,797693E+308", "-1,7976931E+308", "-1,79769313E+308", "", ""}},
    {MIN, {"2,2250738585072E-308", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2,2E-308", "2,23E-308", "2,225E-308", "2,2251E-308", "2,22507E-308", "2,225074E-308", "2,2250739E-308", "2,22507386E-308", "", ""}},
    {-MIN, {"-2,2250738585072E-308", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-2,2E-308", "-2,23E-308", "-2,225E-308", "-2,2251E-308", "-2,22507E-308", "-2,225074E-308", "-2,2250739E-308", "-2,22507386E-308", "", ""}},
    {SOUS_NORMAL, {"4,94065645841247E-324", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4,9E-324", "4,94E-324", "4,941E-324", "4,9407E-324", "4,94066E-324", "4,940656E-324", "4,9406565E-324", "4,94065646E-324", "", ""}},
    {-SOUS_NORMAL, {"-4,94065645841247E-324", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-4,9E-324", "-4,94E-324", "-4,941E-324", "-4,9407E-324", "-4,94066E-324", "-4,940656E-324", "-4,9406565E-324", "-4,94065646E-324", "", ""}},
};

}  // namespace

// Walks every row of the table, checking Texte_Nombre first and then FormatRsts at each code. The
// failure message names the value and the code.
TEST(FormatRsts, TableDesCodesEtDesValeursDelicates) {
    for (const Cas_Nombre& c : CAS_NOMBRES) {
        // ASSERT stops the test on a row whose texts are out of step with CODES, before textes[k +
        // 1] can run past its end.
        ASSERT_EQ(c.textes.size(), NB_CODES + 1);
        EXPECT_EQ(Texte_Nombre(c.valeur), c.textes[0]) << c.valeur;
        // The last two codes, "4" and "", are not precision codes and expect an empty text for
        // every value. Codes "0" and "Entier" write even the largest double in full: its 15 digits
        // followed by 294 zeros.
        for (std::size_t k = 0; k < NB_CODES; ++k)
            EXPECT_EQ(FormatRsts(c.valeur, CODES[k]), c.textes[k + 1]) << c.valeur << " code " << CODES[k];
    }
}

// "4", "11", an empty code and an unlisted word all give an empty text, even for a plain value
// like 12.
TEST(FormatRsts, CodeInconnuDonneUnTexteVide) {
    EXPECT_EQ(FormatRsts(12, "4"), "");
    EXPECT_EQ(FormatRsts(12, ""), "");
    EXPECT_EQ(FormatRsts(12, "11"), "");
    EXPECT_EQ(FormatRsts(12, "Millième"), "");
}

// Format_Deux_Decimales keeps exactly two decimals, trailing zeros included. 45 gives "45,00" and
// 26.565051... gives 26,57.
TEST(FormatRsts, DeuxDecimalesDesAngles) {
    EXPECT_EQ(Format_Deux_Decimales(45), "45,00");
    EXPECT_EQ(Format_Deux_Decimales(26.565051177077986), "26,57");
    EXPECT_EQ(Format_Deux_Decimales(-63.43494882292201), "-63,43");
}

namespace {

// A number punctuation that writes "." and groups thousands with "'".
struct Ponctuation_Etrangere : std::numpunct<char> {
    char do_decimal_point() const override { return '.'; }
    char do_thousands_sep() const override { return '\''; }
    // Groups digits by three, so a formatter that read the locale would write 1'234'567.25.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

// Makes that foreign punctuation the global locale and checks the texts still use a comma and no
// grouping, so these results do not depend on the process locale.
TEST(FormatRsts, IndependantDeLaLocaleDuProcessus) {
    // std::locale::global returns the previous global locale, which is kept for the restore below.
    // The new locale takes ownership of the facet.
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Ponctuation_Etrangere));
    EXPECT_EQ(Texte_Nombre(1234567.25), "1234567,25");
    // 1234567.255 read at 15 digits is 1234567.25500000, an exact half at the hundredth, so it
    // rounds away from zero to ,26.
    EXPECT_EQ(FormatRsts(1234567.255, "2"), "1234567,26");
    EXPECT_EQ(FormatRsts(12.5, "13"), "1,25E+1");
    // EXPECT rather than ASSERT above lets a failure still reach this line, so later tests run
    // under the locale they started with.
    std::locale::global(avant);
}

namespace {

// Doubles of every kind: decimals of a few digits and their halves at
// every place, values near the powers of ten, any bit pattern that is a
// finite double; both signs.
std::vector<double> Valeurs_Au_Hasard() {
    // A fixed seed makes the sweep the same on every run. The table's values go in first.
    std::mt19937_64 alea(20261213);
    std::vector<double> v;
    for (const Cas_Nombre& c : CAS_NOMBRES) v.push_back(c.valeur);
    for (int i = 0; i < 4000; ++i) {
        // place runs from -4 to 7.
        const int place = static_cast<int>(alea() % 12) - 4;
        const double entier = static_cast<double>(alea() % 2000000);
        // (entier + 0.5) x 10^(place - 1) lies halfway between two multiples of 10^(place - 1).
        // For example, place 2 and entier 1234 give 12345, a tie between 12340 and 12350.
        const double decimal = (entier + 0.5) * std::pow(10.0, place - 1);  // a half at some place
        const double signe = alea() % 2 ? -1 : 1;
        v.push_back(signe * decimal);
        // The neighbour one step toward zero is just below the tie in magnitude. It checks whether
        // noise in the last binary place changes the rounding once the value is read at 15 digits.
        v.push_back(signe * std::nextafter(decimal, 0.0));
        // A power of ten from 1E-10 to 1E+29, shrunk by 0 to 7 times 1E-16. It lies at or just
        // under the power, where rounding may carry into a new digit.
        v.push_back(signe * std::pow(10.0, static_cast<int>(alea() % 40) - 10) * (1 - 1e-16 * (alea() % 8)));
        double brut = 0;
        // 64 random bits reinterpreted as a double reach every exponent, subnormals included.
        // Infinities and NaNs are skipped.
        const std::uint64_t bits = alea();
        std::memcpy(&brut, &bits, sizeof brut);
        if (std::isfinite(brut)) v.push_back(brut);
    }
    return v;
}

// The decimal of 15 significant digits of a value, from its text.
Decimal Decimal_Du_Texte(double x) {
    char t[64];
    // Scientific form with 14 digits after the point is 15 significant digits, the precision
    // Texte_Nombre keeps. The longest such text, a sign plus 16 characters of mantissa and
    // "e+308", fits the 64-byte buffer.
    const auto fin = std::to_chars(t, t + sizeof t, x, std::chars_format::scientific, 14).ptr;
    std::string s(t, fin);
    // Depuis_Texte is given the comma-decimal form that the program's own texts use.
    std::replace(s.begin(), s.end(), '.', ',');
    // A text that fails to parse falls back to a default-constructed Decimal.
    return Decimal::Depuis_Texte(s).value_or(Decimal{});
}

// Two optionals match when both are empty, when both hold the same bits, or when both hold a zero,
// so 0.0 and -0.0 count as the same value.
bool Meme_Double(std::optional<double> a, std::optional<double> b) {
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0 ||
                                               (*a == 0 && *b == 0));
}

}  // namespace

TEST(FormatRsts, LesTextesSontCeuxDuCalculDecimal) {
    // The texts against the rounding of the decimal digits by the decimal
    // arithmetic of the program, read back as a double and written again.
    for (const double x : Valeurs_Au_Hasard()) {
        // The 15-digit Decimal of x is built once and rounded in several ways below.
        const Decimal d = Decimal_Du_Texte(x);
        // ecrit converts a rounded Decimal back to a double and writes it with Texte_Nombre. If
        // the conversion yields nothing, it writes x itself.
        auto ecrit = [&](const Decimal& arrondi) { return Texte_Nombre(arrondi.En_Double().value_or(x)); };
        // Codes "10", "100" and "1000" must match Arrondi_Pair at 1, 2 and 3 places. Codes "1" to
        // "3" must match Arrondi at 1 to 3 decimals.
        EXPECT_EQ(FormatRsts(x, "10"), ecrit(d.Arrondi_Pair(1))) << x;
        EXPECT_EQ(FormatRsts(x, "100"), ecrit(d.Arrondi_Pair(2))) << x;
        EXPECT_EQ(FormatRsts(x, "1000"), ecrit(d.Arrondi_Pair(3))) << x;
        // Code "0" is compared with Format_Motif rather than ecrit, because it writes large
        // integers in full where Texte_Nombre would switch to exponent form.
        EXPECT_EQ(FormatRsts(x, "0"), Format_Motif(d, 0, true)) << x;
        EXPECT_EQ(FormatRsts(x, "1"), ecrit(d.Arrondi(1))) << x;
        EXPECT_EQ(FormatRsts(x, "2"), ecrit(d.Arrondi(2))) << x;
        EXPECT_EQ(FormatRsts(x, "3"), ecrit(d.Arrondi(3))) << x;
        EXPECT_EQ(Format_Deux_Decimales(x), Format_Motif(d, 2, true)) << x;
        // Texte_Nombre's text must read back as the Decimal's double. A failed read on either side
        // counts as 0.
        EXPECT_EQ(Lire_Nombre(Texte_Nombre(x)).value_or(0), d.En_Double().value_or(0)) << x;
    }
}

TEST(FormatRsts, LesValeursGardeesSontCellesQueLesTextesDisent) {
    // What the results keep of a number is what their text reads back as.
    for (const double x : Valeurs_Au_Hasard()) {
        // Valeur_Ecrite must be what Texte_Nombre's text reads back as, bit for bit apart from the
        // sign of zero.
        EXPECT_TRUE(Meme_Double(Valeur_Ecrite(x), Lire_Nombre(Texte_Nombre(x)).value_or(0))) << x;
        for (const char* code : CODES) {
            // Valeur_Affichee must equal the reading of the FormatRsts text, emptiness included:
            // an empty optional on one side only fails.
            EXPECT_TRUE(Meme_Double(Valeur_Affichee(x, code), Lire_Nombre(FormatRsts(x, code)))) << x << " " << code;
            const Nombre_Affiche a = Affiche_Nombre(x, code);
            // Affiche_Nombre returns the text and the value together, and each must equal its
            // separate call.
            EXPECT_EQ(a.texte, FormatRsts(x, code)) << x << " " << code;
            EXPECT_TRUE(Meme_Double(a.valeur, Valeur_Affichee(x, code))) << x << " " << code;
        }
    }
    // At every code, a value that is not finite has no displayed value.
    for (const char* code : CODES) {
        EXPECT_FALSE(Valeur_Affichee(std::numeric_limits<double>::infinity(), code));
        EXPECT_FALSE(Valeur_Affichee(std::numeric_limits<double>::quiet_NaN(), code));
        EXPECT_FALSE(Affiche_Nombre(std::numeric_limits<double>::infinity(), code).valeur);
    }
    // A NaN's written value is 0, matching its text "0".
    EXPECT_EQ(Valeur_Ecrite(std::numeric_limits<double>::quiet_NaN()), 0);
}
