#include "solver/nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "core/precision.h"

namespace solidor {

namespace {

// A value rounded to 15 significant digits, held without allocation: the
// digits (the first one not zero, no trailing zero) and the power of ten of
// the first one. No digit: zero.
struct Chiffres {
    bool negatif = false;
    int n = 0;
    int tete = 0;
    char c[20] = {};

    bool Zero() const { return n == 0; }
    // The digit at the place 10^p ('0' outside the digits).
    char A(int p) const {
        const int i = tete - p;
        return i >= 0 && i < n ? c[i] : '0';
    }
};

// The digits of a normal double that is the nearest one to m x 10^-k for
// some whole m of at most 15 digits and k up to 6 (the numbers typed in a
// study, and most of their sums): those of m, which are then its rounding to
// 15 digits (any decimal of 15 digits comes back unchanged from the nearest
// double). False for any other value.
bool Chiffres_Decimaux(double x, Chiffres& r) {
    static constexpr double PUISSANCES[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double a = std::abs(x);
    if (a < std::numeric_limits<double>::min()) return false;
    for (int k = 0; k < 7; ++k) {
        const double m = std::nearbyint(a * PUISSANCES[k]);
        if (!(m < 1e15)) return false;
        // m and 10^k are exact: the quotient is the double nearest to m x 10^-k.
        if (m == 0 || m / PUISSANCES[k] != a) continue;
        char chiffres[16] = {};
        int n = 0;
        for (auto e = static_cast<std::uint64_t>(m); e != 0; e /= 10) chiffres[n++] = static_cast<char>('0' + e % 10);
        r.negatif = x < 0;
        r.tete = n - 1 - k;
        int zeros = 0;
        while (chiffres[zeros] == '0') ++zeros;
        r.n = n - zeros;
        for (int i = 0; i < r.n; ++i) r.c[i] = chiffres[n - 1 - i];
        return true;
    }
    return false;
}

Chiffres Chiffres_15(double x) {
    Chiffres r;
    if (!std::isfinite(x) || x == 0) return r;
    if (Chiffres_Decimaux(x, r)) return r;
    char t[32];
    // The shortest digits that read back as a normal double are its
    // rounding to 15 digits when there are no more than 15 of them: any
    // decimal of 15 digits comes back unchanged from the nearest double.
    // Longer ones, and the subnormals, are rounded from the exact value.
    auto fin = std::to_chars(t, t + sizeof t, x, std::chars_format::scientific).ptr;  // "-1.2345e+02"
    if (std::abs(x) < std::numeric_limits<double>::min() || std::find(t, fin, 'e') - t > (x < 0) + 16)
        fin = std::to_chars(t, t + sizeof t, x, std::chars_format::scientific, 14).ptr;  // "-1.23450000000000e+02"
    const char* p = t;
    r.negatif = *p == '-';
    if (r.negatif) ++p;
    for (; *p != 'e'; ++p)
        if (*p != '.') r.c[r.n++] = *p;
    while (r.n > 1 && r.c[r.n - 1] == '0') --r.n;
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, fin, r.tete);
    return r;
}

// Rounded to a multiple of 10^p: halves away from zero, or to the even
// multiple when `pair`.
Chiffres Arrondi(const Chiffres& d, int p, bool pair) {
    const int gardes = d.tete - p + 1;  // digits kept
    if (d.Zero() || gardes >= d.n) return d;
    if (gardes < 0) return Chiffres{};
    const char premier = d.c[gardes];
    bool haut = premier >= '5';
    if (pair && premier == '5' && gardes + 1 == d.n) haut = gardes > 0 && (d.c[gardes - 1] - '0') % 2 == 1;
    Chiffres r = d;
    r.n = gardes;
    if (haut) {
        int i = gardes - 1;
        while (i >= 0 && r.c[i] == '9') --i;
        if (i < 0) {  // 9...9 becomes 1 at the next place
            r.c[0] = '1';
            r.n = 1;
            r.tete = p + gardes;
            return r;
        }
        ++r.c[i];
        r.n = i + 1;
    }
    while (r.n > 0 && r.c[r.n - 1] == '0') --r.n;
    if (r.n == 0) return Chiffres{};
    return r;
}

void Ajoute_Exposant(std::string& t, int e, bool deux_chiffres) {
    t += e < 0 ? "E-" : "E+";
    const int a = std::abs(e);
    if (deux_chiffres && a < 10) t += '0';
    t += std::to_string(a);
}

// The text of Texte_Nombre: plain decimals, or an exponent form below
// 1E-04 and from 1E+15 on.
std::string Texte_Chiffres(const Chiffres& d) {
    if (d.Zero()) return "0";
    std::string t;
    t.reserve(24);
    if (d.negatif) t += '-';
    const int e = d.tete;
    if (e < -4 || e >= 15) {
        t += d.c[0];
        if (d.n > 1) {
            t += ',';
            t.append(d.c + 1, d.n - 1);
        }
        Ajoute_Exposant(t, e, true);
        return t;
    }
    if (e < 0) {
        t += "0,";
        t.append(-e - 1, '0');
        t.append(d.c, d.n);
        return t;
    }
    const int entiers = e + 1;
    if (d.n <= entiers) {
        t.append(d.c, d.n);
        t.append(entiers - d.n, '0');
        return t;
    }
    t.append(d.c, entiers);
    t += ',';
    t.append(d.c + entiers, d.n - entiers);
    return t;
}

// Fixed notation with exactly `decimales` decimals (the value already
// rounded to them); a "-" only on a value that is not zero.
std::string Texte_Decimales(const Chiffres& d, int decimales) {
    std::string t;
    if (d.negatif && !d.Zero()) t += '-';
    if (d.Zero() || d.tete < 0) {
        t += '0';
    } else {
        for (int p = d.tete; p >= 0; --p) t += d.A(p);
    }
    if (decimales > 0) {
        t += ',';
        for (int p = -1; p >= -decimales; --p) t += d.A(p);
    }
    return t;
}

// `voulus` significant digits in exponent form: "1,25E+1" (the value
// already rounded to them).
std::string Texte_Significatif(const Chiffres& r, int voulus) {
    if (r.Zero()) return "0";
    std::string t;
    if (r.negatif) t += '-';
    t += r.A(r.tete);
    t += ',';
    for (int k = 1; k < voulus; ++k) t += r.A(r.tete - k);
    Ajoute_Exposant(t, r.tete, false);
    return t;
}

// The double that the text of the digits reads back as; nothing beyond
// the doubles.
std::optional<double> Valeur(const Chiffres& d) {
    if (d.Zero()) return 0.0;
    if (const auto v = Double_Direct(d.negatif, std::string_view(d.c, d.n), d.tete - d.n + 1)) return v;
    char t[40];
    char* q = t;
    if (d.negatif) *q++ = '-';
    q = std::copy(d.c, d.c + d.n, q);
    *q++ = 'e';
    q = std::to_chars(q, t + sizeof t, d.tete - d.n + 1).ptr;
    double v = 0;
    const auto [fin, ec] = std::from_chars(t, q, v);
    if (ec != std::errc() || fin != q) return std::nullopt;
    return v;
}

// What a precision code asks of FormatRsts.
struct Regle {
    enum class Sorte { Aucune, Multiple, Decimales, Significatifs } sorte = Sorte::Aucune;
    int n = 0;  // power of ten of the multiple, decimals, or significant digits
};

Regle Regle_Du_Code(std::string_view code) {
    using S = Regle::Sorte;
    if (code == "10") return {S::Multiple, 1};
    if (code == "100") return {S::Multiple, 2};
    if (code == "1000") return {S::Multiple, 3};
    if (code == "0" || code == "Entier") return {S::Decimales, 0};
    if (code == "1" || code == "Dixième") return {S::Decimales, 1};
    if (code == "2" || code == "Centième") return {S::Decimales, 2};
    if (code == "3") return {S::Decimales, 3};
    if (const int n = Chiffres_Significatifs(code)) return {S::Significatifs, n};
    return {};
}

// The value at the display precision, and its text.
struct Affiche {
    Chiffres valeur;
    std::string texte;
};

std::optional<Affiche> Affiche_Rsts(double x, const std::string& code) {
    if (!std::isfinite(x)) return std::nullopt;
    const Regle r = Regle_Du_Code(code);
    const Chiffres d = Chiffres_15(x);
    switch (r.sorte) {
        case Regle::Sorte::Multiple: {
            const Chiffres a = Arrondi(d, r.n, true);
            return Affiche{a, Texte_Chiffres(a)};
        }
        case Regle::Sorte::Decimales: {
            const Chiffres a = Arrondi(d, -r.n, false);
            // Integers keep every digit; decimals are written as any number.
            return Affiche{a, r.n == 0 ? Texte_Decimales(a, 0) : Texte_Chiffres(a)};
        }
        case Regle::Sorte::Significatifs: {
            const Chiffres a = d.Zero() ? d : Arrondi(d, d.tete - r.n + 1, false);
            return Affiche{a, Texte_Significatif(a, r.n)};
        }
        case Regle::Sorte::Aucune:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string Texte_Nombre(double x) { return Texte_Chiffres(Chiffres_15(x)); }

double Valeur_Ecrite(double x) { return Valeur(Chiffres_15(x)).value_or(0); }

Decimal Decimal_15(double x) {
    const Chiffres c = Chiffres_15(x);
    Decimal d;
    if (c.Zero()) return d;
    d.negatif = c.negatif;
    d.chiffres.assign(c.c, c.n);
    d.exposant = c.tete - c.n + 1;
    return d;
}

std::string FormatRsts(double x, const std::string& code) {
    auto a = Affiche_Rsts(x, code);
    return a ? std::move(a->texte) : std::string();
}

std::optional<double> Valeur_Affichee(double x, const std::string& code) {
    const auto a = Affiche_Rsts(x, code);
    if (!a) return std::nullopt;
    return Valeur(a->valeur);
}

Nombre_Affiche Affiche_Nombre(double x, const std::string& code) {
    auto a = Affiche_Rsts(x, code);
    if (!a) return {};
    return {std::move(a->texte), Valeur(a->valeur)};
}

std::string Format_Deux_Decimales(double x) { return Texte_Decimales(Arrondi(Chiffres_15(x), -2, false), 2); }

}  // namespace solidor
