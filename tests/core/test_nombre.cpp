/*
 * Checks number text and conversions, using a comma as the decimal mark. Format_Motif rounds
 * halves away from zero and drops trailing zeros unless its last argument asks to keep them.
 * Decimal::Arrondi_Pair rounds to a power of ten with ties to even. Decimal::Depuis_Double gives
 * the shortest text that reads back as the same double, and Depuis_Texte refuses malformed or
 * out-of-range text. Double_Direct is compared bit for bit with std::from_chars on random inputs,
 * and must give no value outside the range where one exact double operation suffices.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

#include "core/nombre.h"

using namespace solidor;

TEST(FormatMotif, ArronditLesDemisLoinDeZero) {
    EXPECT_EQ(Format_Motif(0.00005, 4, false), "0,0001");
    EXPECT_EQ(Format_Motif(-0.00005, 4, false), "-0,0001");
    // A half at zero decimals goes away from zero, so 2.5 gives 3 and -2.5 gives -3, not the even
    // 2.
    EXPECT_EQ(Format_Motif(2.5, 0, false), "3");
    EXPECT_EQ(Format_Motif(-2.5, 0, false), "-3");
    EXPECT_EQ(Format_Motif(1.0, 4, true), "1,0000");
    EXPECT_EQ(Format_Motif(1.0, 4, false), "1");
    EXPECT_EQ(Format_Motif(250.0, 2, false), "250");
    // 0.1 + 0.2 is 0.30000000000000004 as a double, yet at four decimals it prints "0,3". 9.99995
    // rounds up to 10,0000, and its zeros are then dropped to "10".
    EXPECT_EQ(Format_Motif(0.1 + 0.2, 4, false), "0,3");
    EXPECT_EQ(Format_Motif(123456789.0, 4, false), "123456789");
    EXPECT_EQ(Format_Motif(9.99995, 4, false), "10");
}

TEST(Decimal, ArrondiPairAuxDizaines) {
    auto d = [](const char* t) { return *Decimal::Depuis_Texte(t); };
    // Arrondi_Pair(n) rounds to the nearest multiple of 10^n, and a tie goes to the even multiple.
    // So 25 gives 20, 35 gives 40, and 2500 gives 2000. 2500,1 is past the tie and gives 3000, and
    // 40 rounded at n=2 gives 0.
    EXPECT_EQ(d("25").Arrondi_Pair(1).Texte_Fixe(0, 0), "20");
    EXPECT_EQ(d("35").Arrondi_Pair(1).Texte_Fixe(0, 0), "40");
    EXPECT_EQ(d("251").Arrondi_Pair(1).Texte_Fixe(0, 0), "250");
    EXPECT_EQ(d("1500").Arrondi_Pair(3).Texte_Fixe(0, 0), "2000");
    EXPECT_EQ(d("2500").Arrondi_Pair(3).Texte_Fixe(0, 0), "2000");
    EXPECT_EQ(d("2500,1").Arrondi_Pair(3).Texte_Fixe(0, 0), "3000");
    EXPECT_EQ(d("-150").Arrondi_Pair(2).Texte_Fixe(0, 0), "-200");
    EXPECT_EQ(d("40").Arrondi_Pair(2).Texte_Fixe(0, 0), "0");
}

TEST(Decimal, DepuisDoubleEstLePlusCourt) {
    EXPECT_EQ(Decimal::Depuis_Double(0.1).Texte_Fixe(0, 20), "0,1");
    EXPECT_EQ(Decimal::Depuis_Double(-1e-5).Texte_Fixe(0, 20), "-0,00001");
    EXPECT_EQ(Decimal::Depuis_Double(1.5e20).Texte_Fixe(0, 0), "150000000000000000000");
    EXPECT_TRUE(Decimal::Depuis_Double(0.0).Est_Zero());
}

TEST(Decimal, TexteInvalideRefuse) {
    EXPECT_FALSE(Decimal::Depuis_Texte("1.5"));
    EXPECT_FALSE(Decimal::Depuis_Texte(","));
    EXPECT_FALSE(Decimal::Depuis_Texte("1E+999999"));
}

TEST(DoubleDirect, LeDoubleQueDonneLaConversionDuTexte) {
    // The fixed seed makes the 100000 cases the same on every run. Each case has 1 to 15 digits,
    // an exponent from -22 to 22 (alea() % 45 - 22) and a random sign. Up to 15 decimal digits and
    // powers of ten up to 10^22 are exact in a double.
    std::mt19937_64 alea(14122026);
    for (int k = 0; k < 100000; ++k) {
        std::string chiffres;
        const int n = 1 + static_cast<int>(alea() % 15);
        for (int i = 0; i < n; ++i) chiffres += static_cast<char>('0' + alea() % 10);
        const long exposant = static_cast<long>(alea() % 45) - 22;
        const bool negatif = alea() % 2;
        const std::string texte = (negatif ? "-" : "") + chiffres + "e" + std::to_string(exposant);
        double attendu = 0;
        std::from_chars(texte.data(), texte.data() + texte.size(), attendu);
        const auto v = Double_Direct(negatif, chiffres, exposant);
        ASSERT_TRUE(v.has_value()) << texte;
        // memcmp compares the bit patterns, so even the sign of a zero result must match
        // from_chars.
        EXPECT_EQ(std::memcmp(&*v, &attendu, sizeof attendu), 0) << texte;
    }
}

TEST(DoubleDirect, RienAuDelaDesOperationsExactes) {
    // Sixteen digits, or a power of ten past 22 in either direction, gives no value.
    EXPECT_FALSE(Double_Direct(false, "1234567890123456", 0));  // 16 digits
    EXPECT_FALSE(Double_Direct(false, "1", 23));
    EXPECT_FALSE(Double_Direct(true, "1", -23));
    // The bounds themselves are still accepted: 15 digits times 1e22, and 5 divided by 1e22.
    EXPECT_EQ(Double_Direct(false, "123456789012345", 22), 123456789012345e22);
    EXPECT_EQ(Double_Direct(true, "5", -22), -5e-22);
}
