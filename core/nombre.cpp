/*
 * Holds numbers as exact decimal digit strings with a power of ten, so parsing, rounding and
 * formatting never pass through binary fractions. Text with a ',' separator and doubles enter
 * through Depuis_Texte and Depuis_Double, which both end in Normalise. Arrondi and Arrondi_Pair
 * share Tronque, which cuts the digits and lets a rule decide the carry. Texte_Fixe lays out an
 * already rounded value, and Format_Motif chains rounding then layout.
 */
#include "core/nombre.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace solidor {

namespace {

// Strips leading zeros and moves trailing zeros into the exponent: "00120" with exposant -3
// becomes "12" with -2. An all-zero string becomes the single form of zero with its sign cleared,
// so Est_Zero and equality see one zero.
void Normalise(Decimal& d) {
    std::size_t debut = d.chiffres.find_first_not_of('0');
    if (debut == std::string::npos) {
        d.chiffres.clear();
        d.exposant = 0;
        d.negatif = false;
        return;
    }
    d.chiffres.erase(0, debut);
    std::size_t fin = d.chiffres.find_last_not_of('0');
    d.exposant += static_cast<int>(d.chiffres.size() - 1 - fin);
    d.chiffres.erase(fin + 1);
}

// Adds one unit to the last digit of a digit string (carry included).
void Incremente(std::string& chiffres) {
    // Walks from the right, turning 9s into 0s until a digit can rise: "199" gives "200". "999"
    // runs out of digits and gains a leading 1, giving "1000".
    for (std::size_t i = chiffres.size(); i-- > 0;) {
        if (chiffres[i] == '9') {
            chiffres[i] = '0';
        } else {
            ++chiffres[i];
            return;
        }
    }
    chiffres.insert(chiffres.begin(), '1');
}

// Keeps the digits above 10^puissance; `arrondir_haut` decides from the
// digits dropped whether to add one unit.
template <class Decide>
Decimal Tronque(const Decimal& d, int puissance, Decide arrondir_haut) {
    // A value that is already that coarse is returned unchanged. Example: Arrondi(1) on 2.45
    // (digits "245", exposant -2) gives puissance -1, so one digit goes: "24" is kept, "5" is
    // dropped and rounds up, giving "25" at exposant -1, that is 2.5.
    if (d.Est_Zero() || d.exposant >= puissance) return d;
    const int a_retirer = puissance - d.exposant;
    Decimal r;
    r.negatif = d.negatif;
    std::string gardes;
    std::string retires;
    // Every digit is dropped, and zeros pad the dropped part to its full width. 0.0006 rounded to
    // two places drops "06", and the leading 0 forbids rounding up. 0.006 drops "6", and rounding
    // up from an empty kept part gives "1", that is 0.01.
    if (a_retirer >= static_cast<int>(d.chiffres.size())) {
        retires = std::string(a_retirer - d.chiffres.size(), '0') + d.chiffres;
    } else {
        gardes = d.chiffres.substr(0, d.chiffres.size() - a_retirer);
        retires = d.chiffres.substr(d.chiffres.size() - a_retirer);
    }
    // With nothing kept, the last kept digit counts as 0, which Arrondi_Pair treats as even.
    const char dernier_garde = gardes.empty() ? '0' : gardes.back();
    if (arrondir_haut(retires, dernier_garde)) {
        if (gardes.empty()) gardes = "0";
        Incremente(gardes);
    }
    r.chiffres = gardes;
    r.exposant = puissance;
    // Trims the zeros a carry leaves behind, and turns a result with no digits into zero without a
    // sign.
    Normalise(r);
    return r;
}

}  // namespace

std::optional<Decimal> Decimal::Depuis_Texte(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::size_t fin = t.size();
    while (fin > i && t[fin - 1] == ' ') --fin;
    // Only spaces are trimmed at both ends; any other outer character makes the final end-of-text
    // check fail.
    t = t.substr(i, fin - i);
    Decimal d;
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        d.negatif = t[p] == '-';
        ++p;
    }
    bool un_chiffre = false;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
        d.chiffres += t[p++];
        un_chiffre = true;
    }
    if (p < t.size() && t[p] == ',') {
        ++p;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
            d.chiffres += t[p++];
            // Each fraction digit lowers the exponent by one: "12,50" gives the digits "1250" with
            // exposant -2.
            --d.exposant;
            un_chiffre = true;
        }
    }
    // A lone sign or a lone "," has no digit and is refused; ",5" and "5," are accepted.
    if (!un_chiffre) return std::nullopt;
    if (p < t.size() && (t[p] == 'E' || t[p] == 'e')) {
        ++p;
        bool neg = false;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
            neg = t[p] == '-';
            ++p;
        }
        // An exponent marker that ends the text, alone or followed only by its sign, is refused.
        if (p >= t.size()) return std::nullopt;
        long e = 0;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
            // Accumulation stops at 100000 so that a long run of digits cannot overflow; such
            // exponents are then refused.
            if (e < 100000) e = e * 10 + (t[p] - '0');
            ++p;
        }
        if (e >= 100000) return std::nullopt;
        d.exposant += static_cast<int>(neg ? -e : e);
    }
    if (p != t.size()) return std::nullopt;
    // " -12,50E3 " gives the digits "1250" with exposant -2 + 3 = 1, which normalise to "125" with
    // 2, that is -12500.
    Normalise(d);
    return d;
}

Decimal Decimal::Depuis_Double(double valeur) {
    char tampon[64];
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur,
                                   std::chars_format::scientific);
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // such as "1.25e+02". On failure the text is left empty.
    std::string t(tampon, ec == std::errc() ? fin : tampon);
    Decimal d;
    // NaN and the infinities are spelled with 'n' or 'i', and like an empty text they give zero.
    if (t.empty() || t.find_first_of("ni") != std::string::npos) return d;
    std::size_t p = 0;
    if (t[p] == '-') {
        d.negatif = true;
        ++p;
    }
    int decimales = 0;
    bool apres_point = false;
    for (; p < t.size() && t[p] != 'e'; ++p) {
        if (t[p] == '.') {
            apres_point = true;
            continue;
        }
        d.chiffres += t[p];
        if (apres_point) ++decimales;
    }
    int e = (p < t.size()) ? std::atoi(t.c_str() + p + 1) : 0;
    // Digits after the point lower the exponent: "1.25e+02" gives "125" with 2 - 2 = 0.
    d.exposant = e - decimales;
    Normalise(d);
    return d;
}

std::optional<double> Double_Direct(bool negatif, std::string_view chiffres, long exposant) {
    // Both operands are exact doubles, and one operation rounds to nearest.
    static constexpr double PUISSANCES[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Fifteen digits stay below 2^53, so m converts exactly. 10^22 is the largest power of ten in
    // the table. Beyond either bound the caller needs a full conversion of the text.
    if (chiffres.size() > 15 || exposant < -22 || exposant > 22) return std::nullopt;
    std::int64_t m = 0;
    for (const char c : chiffres) m = m * 10 + (c - '0');
    const double v = exposant >= 0 ? static_cast<double>(m) * PUISSANCES[exposant]
                                   : static_cast<double>(m) / PUISSANCES[-exposant];
    return negatif ? -v : v;
}

std::optional<double> Decimal::En_Double() const {
    if (Est_Zero()) return 0.0;
    // Digits and exponent reach from_chars as scientific text, such as "-125e2". A result out of
    // range, or text that does not parse to its end, gives nothing.
    const std::string t = (negatif ? "-" : "") + chiffres + "e" + std::to_string(exposant);
    double v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

Decimal Decimal::Arrondi(int decimales) const {
    return Tronque(*this, -decimales, [](const std::string& retires, char) {
        // Only the first dropped digit matters: 5 or more rounds the magnitude up, so halves go
        // away from zero whatever the sign.
        return !retires.empty() && retires[0] >= '5';
    });
}

Decimal Decimal::Arrondi_Pair(int puissance) const {
    return Tronque(*this, puissance, [](const std::string& retires, char dernier) {
        // An exact half (a 5 followed only by zeros) goes to an even kept digit: 2.5 gives 2, 3.5
        // gives 4, and 2.51 gives 3.
        if (retires.empty() || retires[0] < '5') return false;
        if (retires[0] > '5') return true;
        if (retires.find_first_not_of('0', 1) != std::string::npos) return true;
        return ((dernier - '0') % 2) == 1;
    });
}

std::string Decimal::Texte_Fixe(int min_dec, int max_dec) const {
    std::string entier;
    std::string fraction;
    if (!Est_Zero()) {
        if (exposant >= 0) {
            entier = chiffres + std::string(exposant, '0');
        } else {
            const int nb_frac = -exposant;
            // For a value below one, zeros pad the front of the fraction: 125 with exposant -4
            // gives "0,0125".
            if (nb_frac >= static_cast<int>(chiffres.size())) {
                fraction = std::string(nb_frac - chiffres.size(), '0') + chiffres;
            } else {
                entier = chiffres.substr(0, chiffres.size() - nb_frac);
                fraction = chiffres.substr(chiffres.size() - nb_frac);
            }
        }
    }
    if (entier.empty()) entier = "0";
    // Extra decimals are cut without rounding. Zeros are then trimmed down to min_dec or padded up
    // to it: 1.5 with 2 to 4 decimals gives "1,50".
    if (static_cast<int>(fraction.size()) > max_dec) fraction.resize(max_dec);
    while (static_cast<int>(fraction.size()) > min_dec && fraction.back() == '0')
        fraction.pop_back();
    while (static_cast<int>(fraction.size()) < min_dec) fraction += '0';
    // A zero is printed without "-".
    std::string r = (negatif && !Est_Zero()) ? "-" : "";
    r += entier;
    if (!fraction.empty()) r += "," + fraction;
    return r;
}

std::string Format_Motif(const Decimal& valeur, int decimales, bool decimales_fixes) {
    Decimal r = valeur.Arrondi(decimales);
    // In fixed mode the text is padded to exactly `decimales`; otherwise trailing zeros go. With 4
    // decimals, 1.2 gives "1,2000" or "1,2".
    return r.Texte_Fixe(decimales_fixes ? decimales : 0, decimales);
}

std::string Format_Motif(double valeur, int decimales, bool decimales_fixes) {
    return Format_Motif(Decimal::Depuis_Double(valeur), decimales, decimales_fixes);
}

}  // namespace solidor
