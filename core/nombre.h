// Decimal formatting of numbers as the program displays them: "," as
// separator whatever the process locale, exact decimal rounding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solidor {

// An exact decimal value: (-1)^negatif x chiffres x 10^exposant.
struct Decimal {
    bool negatif = false;
    std::string chiffres;  // decimal digits, no leading zeros ("" = zero)
    int exposant = 0;

    static std::optional<Decimal> Depuis_Texte(std::string_view texte);  // "," separator
    // The shortest decimal text that reads back as the same double.
    static Decimal Depuis_Double(double valeur);

    bool Est_Zero() const { return chiffres.empty(); }
    // The nearest double; nothing when the value is beyond the doubles.
    std::optional<double> En_Double() const;
    // Rounded to `decimales` digits after the separator, halves away from zero.
    Decimal Arrondi(int decimales) const;
    // Rounded to a multiple of 10^puissance (puissance >= 0), halves to even.
    Decimal Arrondi_Pair(int puissance) const;
    // Fixed notation with `min_dec` to `max_dec` decimals (the value must
    // already be rounded to max_dec); no separator when no decimal is left.
    std::string Texte_Fixe(int min_dec, int max_dec) const;
};

// The double nearest to -1^negatif x chiffres x 10^exposant, `chiffres`
// being decimal digits, when one exact product or quotient gives it: at
// most 15 digits and a power of ten up to 1E+22. Nothing otherwise (the
// conversion of the text is then needed).
std::optional<double> Double_Direct(bool negatif, std::string_view chiffres, long exposant);

// The patterns "#####0.####" (decimales_fixes false) and "#####0.0000"
// (true) with `decimales` = 4: at most / exactly that many decimals,
// rounded half away from zero. A "-" is kept only on a non-zero result.
std::string Format_Motif(const Decimal& valeur, int decimales, bool decimales_fixes);
std::string Format_Motif(double valeur, int decimales, bool decimales_fixes);

}  // namespace solidor
