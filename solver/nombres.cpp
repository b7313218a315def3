#include "solver/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/precision.h"
#include "core/texte.h"

namespace solidor {

namespace {

// Mantissa digits (no trailing zeros, at least one) and decimal exponent of
// the value rounded to 15 significant digits; false for zero.
bool Chiffres_15(double x, bool& negatif, std::string& chiffres, int& exposant) {
    if (!std::isfinite(x) || x == 0) return false;
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 14);
    const std::string t(tampon, r.ptr);  // "-1.23450000000000e+02"
    std::size_t p = 0;
    negatif = t[0] == '-';
    if (negatif) p = 1;
    const std::size_t e = t.find('e');
    chiffres.clear();
    for (std::size_t i = p; i < e; ++i)
        if (t[i] != '.') chiffres += t[i];
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
    exposant = std::atoi(t.c_str() + e + 1);
    return true;
}

std::string Format_Significatif(double x, int chiffres_voulus) {
    if (x == 0) return "0";
    const Decimal d = Decimal_15(x);
    if (d.Est_Zero()) return "0";
    const int tete = d.exposant + static_cast<int>(d.chiffres.size()) - 1;
    const Decimal r = d.Arrondi(chiffres_voulus - 1 - tete);
    const int exposant = r.exposant + static_cast<int>(r.chiffres.size()) - 1;
    std::string m = r.chiffres;
    m.resize(chiffres_voulus, '0');
    std::string t = r.negatif ? "-" : "";
    t += m[0];
    t += ',';
    t += m.substr(1);
    t += exposant < 0 ? "E-" : "E+";
    t += std::to_string(std::abs(exposant));
    return t;
}

}  // namespace

std::string Texte_Nombre(double x) {
    bool negatif = false;
    std::string c;
    int e = 0;
    if (!Chiffres_15(x, negatif, c, e)) return "0";
    std::string t = negatif ? "-" : "";
    if (e < -4 || e >= 15) {
        t += c[0];
        if (c.size() > 1) t += "," + c.substr(1);
        const std::string ex = std::to_string(std::abs(e));
        t += e < 0 ? "E-" : "E+";
        if (ex.size() < 2) t += '0';
        return t + ex;
    }
    if (e < 0) return t + "0," + std::string(-e - 1, '0') + c;
    const std::size_t entiers = static_cast<std::size_t>(e) + 1;
    if (c.size() <= entiers) return t + c + std::string(entiers - c.size(), '0');
    return t + c.substr(0, entiers) + "," + c.substr(entiers);
}

Decimal Decimal_15(double x) {
    Decimal d;
    int e = 0;
    if (!Chiffres_15(x, d.negatif, d.chiffres, e)) return Decimal{};
    d.exposant = e - static_cast<int>(d.chiffres.size()) + 1;
    return d;
}

std::string FormatRsts(double x, const std::string& code) {
    if (!std::isfinite(x)) return "";
    const Decimal d = Decimal_15(x);
    int puissance = -1;
    if (code == "10") puissance = 1;
    if (code == "100") puissance = 2;
    if (code == "1000") puissance = 3;
    if (puissance > 0) return Texte_Nombre(d.Arrondi_Pair(puissance).En_Double().value_or(x));
    if (code == "0" || code == "Entier") return Format_Motif(d, 0, true);
    int decimales = -1;
    if (code == "1" || code == "Dixième") decimales = 1;
    if (code == "2" || code == "Centième") decimales = 2;
    if (code == "3") decimales = 3;
    if (decimales > 0) return Texte_Nombre(d.Arrondi(decimales).En_Double().value_or(x));
    if (const int n = Chiffres_Significatifs(code)) return Format_Significatif(x, n);
    return "";
}

std::string Format_Deux_Decimales(double x) { return Format_Motif(Decimal_15(x), 2, true); }

}  // namespace solidor
