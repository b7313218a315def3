#include <gtest/gtest.h>

#include <locale>

#include "solver/nombres.h"

using namespace solidor;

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

TEST(TexteNombre, QuinzeChiffresSignificatifs) {
    EXPECT_EQ(Texte_Nombre(0.1 + 0.2), "0,3");
    EXPECT_EQ(Texte_Nombre(1.0 / 3), "0,333333333333333");
    EXPECT_EQ(Texte_Nombre(2.0 / 3), "0,666666666666667");
    EXPECT_EQ(Texte_Nombre(249.99999999999997), "250");
    EXPECT_EQ(Texte_Nombre(-1234.5678901234567), "-1234,56789012346");
}

TEST(TexteNombre, FormesExponentielles) {
    EXPECT_EQ(Texte_Nombre(1e-5), "1E-05");
    EXPECT_EQ(Texte_Nombre(1.5e20), "1,5E+20");
    EXPECT_EQ(Texte_Nombre(1e15), "1E+15");
    EXPECT_EQ(Texte_Nombre(-1.5e-7), "-1,5E-07");
    EXPECT_EQ(Texte_Nombre(1e100), "1E+100");
    EXPECT_EQ(Texte_Nombre(2.5e-300), "2,5E-300");
}

TEST(TexteNombre, RienQuiNeSoitUnNombre) {
    EXPECT_EQ(Texte_Nombre(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(Texte_Nombre(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(FormatRsts(std::numeric_limits<double>::infinity(), "2"), "");
}

TEST(FormatRsts, Centiemes) {
    EXPECT_EQ(FormatRsts(2.4999999, "2"), "2,5");
    EXPECT_EQ(FormatRsts(100, "2"), "100");
    EXPECT_EQ(FormatRsts(3.004, "2"), "3");
    EXPECT_EQ(FormatRsts(-1.005, "2"), "-1,01");  // halves away from zero, on the decimal
    EXPECT_EQ(FormatRsts(2.5, "Centième"), "2,5");
    EXPECT_EQ(FormatRsts(-0.001, "2"), "0");
}

TEST(FormatRsts, DixiemesMilliemesEntiers) {
    EXPECT_EQ(FormatRsts(2.36, "1"), "2,4");
    EXPECT_EQ(FormatRsts(2.25, "Dixième"), "2,3");
    EXPECT_EQ(FormatRsts(1.0005, "3"), "1,001");
    EXPECT_EQ(FormatRsts(2.5, "0"), "3");
    EXPECT_EQ(FormatRsts(-2.5, "Entier"), "-3");
    EXPECT_EQ(FormatRsts(0.4, "0"), "0");
    EXPECT_EQ(FormatRsts(1.5e20, "2"), "1,5E+20");
}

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

TEST(FormatRsts, CodeInconnuDonneUnTexteVide) {
    EXPECT_EQ(FormatRsts(12, "4"), "");
    EXPECT_EQ(FormatRsts(12, ""), "");
    EXPECT_EQ(FormatRsts(12, "11"), "");
    EXPECT_EQ(FormatRsts(12, "Millième"), "");
}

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
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(FormatRsts, IndependantDeLaLocaleDuProcessus) {
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Ponctuation_Etrangere));
    EXPECT_EQ(Texte_Nombre(1234567.25), "1234567,25");
    EXPECT_EQ(FormatRsts(1234567.255, "2"), "1234567,26");
    EXPECT_EQ(FormatRsts(12.5, "13"), "1,25E+1");
    std::locale::global(avant);
}
