#include "core/texte.h"

#include <charconv>
#include <climits>
#include <vector>

#include "core/nombre.h"

namespace solidor {

std::string_view Champ_Vue(std::string_view texte, char delimiteur, int n) {
    // The fields are short: a plain loop beats a library search per field.
    if (n < 1) return {};
    const char* const debut_texte = texte.data();
    const char* const fin_texte = debut_texte + texte.size();
    const char* debut = debut_texte;
    const char* p = debut_texte;
    int champ = 1;
    bool delimite = false;
    for (; p != fin_texte; ++p) {
        if (*p != delimiteur) continue;
        if (champ == n) return {debut, static_cast<std::size_t>(p - debut)};
        delimite = true;
        ++champ;
        debut = p + 1;
    }
    // The last field runs to the end of a text that holds the delimiter.
    if (champ == n && delimite) return {debut, static_cast<std::size_t>(fin_texte - debut)};
    return {};
}

std::string Extrait_Champ(std::string_view texte, char delimiteur, int n) {
    return std::string(Champ_Vue(texte, delimiteur, n));
}

namespace {

bool Debut_Numerique(const std::string& t) {
    return !t.empty() && static_cast<unsigned char>(t[0]) < 58;
}

// A value too small for four decimals, in exponent form with at most four
// significant digits: "1,5E-05", "-2,346E-07".
std::string Format_Petit(const Decimal& d) {
    const int tete = d.exposant + static_cast<int>(d.chiffres.size()) - 1;
    const Decimal r = d.Arrondi(3 - tete);
    std::string m = r.chiffres;
    while (m.size() > 1 && m.back() == '0') m.pop_back();
    const int exposant = r.exposant + static_cast<int>(r.chiffres.size()) - 1;
    std::string t = r.negatif ? "-" : "";
    t += m[0];
    if (m.size() > 1) t += "," + m.substr(1);
    const std::string e = std::to_string(exposant < 0 ? -exposant : exposant);
    return t + (exposant < 0 ? "E-" : "E+") + (e.size() < 2 ? "0" : "") + e;
}

// A number text through "#####0.####", or "#####0.0000" when more than four
// digits follow its ","; a text that is not a number is left as it is. A
// value that is not zero is never shown as zero: below what four decimals
// show, it keeps four significant digits in exponent form.
std::string Format_Nombre(const std::string& t) {
    const std::size_t virgule = t.find(',');
    if (virgule == std::string::npos) return t;
    auto d = Decimal::Depuis_Texte(t);
    if (!d) return t;
    // Beyond the doubles (more than 309 digits before the ","), the text is no
    // value the program computes with: it is shown as it is written, not as
    // the thousands of digits of its fixed form.
    if (d->exposant + static_cast<int>(d->chiffres.size()) > 309) return t;
    const bool fixe = t.size() - virgule - 1 > 4;
    if (!d->Est_Zero() && d->Arrondi(4).Est_Zero()) return Format_Petit(*d);
    return Format_Motif(*d, 4, fixe);
}

}  // namespace

std::string Format_Compo(const std::string& texte) {
    if (texte.empty() || !Debut_Numerique(texte)) return texte;
    if (texte.find('.') == std::string::npos) return Format_Nombre(texte);
    const std::string coef = Extrait_Champ(texte, '.', 1);
    if (coef.find(',') == std::string::npos) return texte;
    return Format_Nombre(coef) + "." + Extrait_Champ(texte, '.', 2);
}

std::string Formate_Equation(const std::string& texte) {
    auto est_chiffre = [](char c) { return c >= '0' && c <= '9'; };
    // Positions (0-based) of the signs that separate two terms.
    std::vector<bool> separe(texte.size(), false);
    bool signe_apres_premier = false;
    for (std::size_t i = 1; i < texte.size(); ++i) {
        if (texte[i] != '+' && texte[i] != '-') continue;
        signe_apres_premier = true;
        separe[i] = !(i >= 2 && est_chiffre(texte[i - 2]));
    }
    std::size_t nb_points = 0;
    for (char c : texte) nb_points += (c == '.');
    if (nb_points <= 1 && !signe_apres_premier) return Format_Compo(texte) + " = 0";

    std::vector<std::string> termes(1);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (separe[i]) {
            termes.emplace_back();
            if (texte[i] == '-') termes.back() += '-';
            continue;
        }
        termes.back() += texte[i];
    }
    std::string r;
    for (std::size_t k = 0; k < termes.size(); ++k) {
        std::string terme = Format_Compo(termes[k]);
        if (k == 0) {
            if (!terme.empty() && terme[0] == '+') terme.erase(0, 1);
            r = terme;
            continue;
        }
        r += ' ';
        if (terme.empty() || (terme[0] != '+' && terme[0] != '-')) r += '+';
        r += terme;
    }
    return r + " = 0";
}

std::string Texte_Fixe(std::string_view champ) {
    const std::size_t nul = champ.find('\0');
    if (nul != std::string_view::npos) return std::string(champ.substr(0, nul));
    return Sans_Espaces(champ);
}

long Valeur_Entiere(std::string_view t) {
    std::size_t p = 0;
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
    bool neg = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        neg = t[p] == '-';
        ++p;
    }
    long v = 0;
    for (; p < t.size() && t[p] >= '0' && t[p] <= '9'; ++p) {
        if (v > (LONG_MAX - 9) / 10) return neg ? LONG_MIN : LONG_MAX;
        v = v * 10 + (t[p] - '0');
    }
    return neg ? -v : v;
}

namespace {

std::optional<double> Lire_Nombre_Long(std::string_view texte) {
    const auto d = Decimal::Depuis_Texte(texte);
    if (!d) return std::nullopt;
    return d->En_Double();
}

}  // namespace

std::optional<double> Lire_Nombre(std::string_view texte) {
    // The usual numbers (a few dozen digits) are read in place: the digits
    // and the exponent go straight to the conversion. Longer ones take the
    // exact decimal.
    constexpr std::size_t MAX_CHIFFRES = 64;
    std::size_t i = 0, fin = texte.size();
    while (i < fin && texte[i] == ' ') ++i;
    while (fin > i && texte[fin - 1] == ' ') --fin;
    char tampon[MAX_CHIFFRES + 16];
    std::size_t n = 0;
    bool negatif = false;
    if (i < fin && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    if (negatif) tampon[n++] = '-';
    bool un_chiffre = false, non_nul = false;
    long exposant = 0;
    auto chiffre = [&](char c, bool fraction) {
        un_chiffre = true;
        if (c == '0' && !non_nul) {
            if (fraction) --exposant;  // leading zeros count only as places
            return true;
        }
        non_nul = true;
        if (n >= MAX_CHIFFRES) return false;
        tampon[n++] = c;
        if (fraction) --exposant;
        return true;
    };
    for (; i < fin && texte[i] >= '0' && texte[i] <= '9'; ++i)
        if (!chiffre(texte[i], false)) return Lire_Nombre_Long(texte);
    if (i < fin && texte[i] == ',') {
        for (++i; i < fin && texte[i] >= '0' && texte[i] <= '9'; ++i)
            if (!chiffre(texte[i], true)) return Lire_Nombre_Long(texte);
    }
    if (!un_chiffre) return std::nullopt;
    if (i < fin && (texte[i] == 'E' || texte[i] == 'e')) {
        ++i;
        bool neg = false;
        if (i < fin && (texte[i] == '+' || texte[i] == '-')) neg = texte[i++] == '-';
        if (i >= fin) return std::nullopt;
        long e = 0;
        for (; i < fin && texte[i] >= '0' && texte[i] <= '9'; ++i)
            if (e < 100000) e = e * 10 + (texte[i] - '0');
        if (e >= 100000) return std::nullopt;
        exposant += neg ? -e : e;
    }
    if (i != fin) return std::nullopt;
    if (!non_nul) return 0.0;  // every zero, whatever its sign
    const std::size_t signe = negatif ? 1 : 0;
    if (const auto v = Double_Direct(negatif, std::string_view(tampon + signe, n - signe), exposant)) return v;
    tampon[n++] = 'e';
    const char* const bout = std::to_chars(tampon + n, tampon + sizeof tampon, exposant).ptr;
    double v = 0;
    const auto [lu, ec] = std::from_chars(tampon, bout, v);
    if (ec != std::errc() || lu != bout) return std::nullopt;
    return v;
}

std::size_t Longueur_Car(std::string_view texte) {
    std::size_t n = 0;
    for (unsigned char c : texte) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Debut_Car(std::string_view texte, std::size_t n) {
    std::size_t compte = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
            if (compte == n) return std::string(texte.substr(0, i));
            ++compte;
        }
    }
    return std::string(texte);
}

namespace {

// Applies `ascii` to ASCII letters and changes the case of the two-byte
// UTF-8 letters of Windows-1252: Latin-1 (U+00C0 to U+00FE, capitals and
// small letters 0x20 apart), and the pairs Œ/œ, Š/š, Ž/ž, Ÿ/ÿ.
template <class F>
std::string Change_Casse(std::string_view texte, bool vers_majuscules, F ascii) {
    std::string r(texte);
    for (std::size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        if (c < 0x80) {
            r[i] = ascii(r[i]);
            continue;
        }
        if ((c != 0xC3 && c != 0xC5) || i + 1 >= r.size()) continue;
        unsigned char s = static_cast<unsigned char>(r[i + 1]);
        if (c == 0xC3) {
            // U+00C0..U+00DE <-> U+00E0..U+00FE, except U+00D7 / U+00F7.
            if (vers_majuscules && s >= 0xA0 && s <= 0xBE && s != 0xB7) r[i + 1] = char(s - 0x20);
            if (!vers_majuscules && s >= 0x80 && s <= 0x9E && s != 0x97) r[i + 1] = char(s + 0x20);
            // ÿ (U+00FF) <-> Ÿ (U+0178)
            if (vers_majuscules && s == 0xBF) r[i] = char(0xC5), r[i + 1] = char(0xB8);
        } else if (c == 0xC5) {
            // Œ U+0152 / œ U+0153, Š U+0160 / š U+0161, Ž U+017D / ž U+017E.
            if (vers_majuscules && (s == 0x93 || s == 0xA1 || s == 0xBE)) r[i + 1] = char(s - 1);
            if (!vers_majuscules && (s == 0x92 || s == 0xA0 || s == 0xBD)) r[i + 1] = char(s + 1);
            if (!vers_majuscules && s == 0xB8) r[i] = char(0xC3), r[i + 1] = char(0xBF);
        }
        ++i;
    }
    return r;
}

}  // namespace

std::string Majuscules(std::string_view texte) {
    return Change_Casse(texte, true, [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; });
}

std::string Minuscules(std::string_view texte) {
    return Change_Casse(texte, false, [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; });
}

bool Egal_Sans_Casse(std::string_view a, std::string_view b) { return Majuscules(a) == Majuscules(b); }

std::string Sans_Espaces(std::string_view texte) {
    std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    std::size_t fin = texte.find_last_not_of(' ');
    return std::string(texte.substr(debut, fin - debut + 1));
}

bool Finit_Par(std::string_view texte, std::string_view fin) {
    return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

}  // namespace solidor
