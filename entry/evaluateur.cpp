/*
 * Evaluates calculator text by rewriting it. Valeur hands the text to Evalue. Evalue upper-cases
 * it, checks the parentheses, replaces functions and PI by their values, and rewrites minus signs.
 * It then evaluates the innermost group recursively and splices its value back until no group
 * remains, after which Operations reduces the operators kind by kind. Each computed value
 * re-enters the text through Ecrit_Valeur, with exponent forms expanded by Transf, and each
 * operand is read by Val_Texte. A failure travels as an Evaluation with `echec` set and its
 * message in `texte`, and it ends the whole evaluation.
 */
#include "entry/evaluateur.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

constexpr double PI_CALC = 3.14159265358979;
// Multiplying degrees by this gives radians.
constexpr double DEGRE = 0.017453292519943278;    // PI_CALC / 180
// The radian spacing of the tangent's undefined points, used by the TAN check.
constexpr double DEMI_PI = 1.570796326794895;

// "-" is not an operator here: after Signes it belongs to the operand, so a subtraction is an
// addition of a negative operand.
bool Est_Operateur(char c) { return c == '*' || c == '/' || c == '+' || c == '^'; }

// `texte` holds the value's text, or the failure message when `echec` is set.
struct Evaluation {
    std::string texte;
    bool echec = false;
};

Evaluation Echec(const std::string& message) { return {message, true}; }

// The parenthesis check. `ouvrantes` receives the number of "(" counted.
bool Parentheses_Correctes(const std::string& e, int& ouvrantes) {
    ouvrantes = 0;
    const std::size_t derniere = e.rfind(')');
    // With no ")" the text passes only when it also has no "(".
    if (derniere == std::string::npos) return e.find('(') == std::string::npos;
    int fermantes = 0;
    for (std::size_t k = 0; k <= derniere; ++k) {
        if (e[k] == '(') ++ouvrantes;
        // A ")" that would close more than the "(" seen so far fails at once. Example: "(1))"
        // fails at its second ")".
        if (e[k] == ')' && ++fermantes > ouvrantes) return false;
    }
    return ouvrantes == fermantes;
}

// A computed value as it re-enters the expression: exponent forms through
// Transf; blanks kept (a function's value) or removed (an operation's).
Evaluation Ecrit_Valeur(double v, bool garde_blancs) {
    // NaN reports a bad argument, and an infinity reports an overflow.
    if (std::isnan(v)) return Echec(MSG_CALC_ARGUMENT);
    if (std::isinf(v)) return Echec(MSG_CALC_DEPASSEMENT);
    std::string t = Texte_Valeur(v);
    // An exponent form is expanded because its "+" would otherwise be split by Operations as an
    // addition.
    if (t.find('E') != std::string::npos) {
        t = Transf(t);
        if (Est_Echec_Calcul(t)) return Echec(t);
    }
    // Texte_Valeur puts a space in place of a positive sign. That space is kept for a function's
    // value and removed for an operation's result.
    return {garde_blancs ? t : Sans_Espaces(t), false};
}

// Declared ahead because function arguments are evaluated recursively.
Evaluation Evalue(std::string e, bool degres);

// Step of the functions SIN, COS, TAN, ATN (each occurrence from the left),
// then PI.
Evaluation Remplace_Fonctions(std::string& e, bool degres) {
    static const char* const noms[] = {"SIN", "COS", "TAN", "ATN"};
    // ATN divides by `c`, so its result comes back in degrees when `degres` is set.
    const double c = degres ? DEGRE : 1.0;
    for (const char* nom : noms) {
        const std::string n(nom);
        // Each pass finds the leftmost remaining occurrence of the name and replaces it.
        for (std::size_t p; (p = e.find(n)) != std::string::npos;) {
            const std::size_t po = e.find('(', p + n.size());
            // The argument is the text between the "(" after the name and the next ")".
            const std::size_t pf = po == std::string::npos ? po : e.find(')', po + 1);
            if (pf == std::string::npos) return Echec(MSG_CALC_ARGUMENT);
            // The argument is a full expression in its own right, and its failure becomes the
            // whole result.
            const Evaluation arg = Evalue(e.substr(po + 1, pf - po - 1), degres);
            if (arg.echec) return arg;
            const double a = Val_Texte(arg.texte);
            if (!std::isfinite(a)) return Echec(MSG_CALC_DEPASSEMENT);
            double v = 0;
            if (n == "SIN") {
                v = std::sin(a * c);
            } else if (n == "COS") {
                v = std::cos(a * c);
            } else if (n == "TAN") {
                // Example in degrees: TAN(270) gives q = 3, an odd multiple, so the result is
                // "Valeur indéfinie !". Only odd k up to 99 are tested.
                const double q = a / (degres ? 90.0 : DEMI_PI);
                for (int k = 1; k <= 99; k += 2)
                    if (q == k) return Echec(MSG_CALC_INDEFINIE);
                v = std::tan(a * c);
            } else {
                v = std::atan(a) / c;
            }
            const Evaluation t = Ecrit_Valeur(v, true);
            if (t.echec) return t;
            // The name, its parentheses and its argument are replaced by the value's text.
            e.replace(p, pf - p + 1, t.texte);
        }
    }
    // PI is replaced only after the functions.
    for (std::size_t p; (p = e.find("PI")) != std::string::npos;) e.replace(p, 2, Texte_Valeur(PI_CALC));
    return {};
}

// Every "--" becomes "+"; every other "-" that does not start the text nor
// follow "(", "*", "+", "/", "^" or "-" becomes "+-".
std::string Signes(const std::string& entree) {
    std::string e;
    for (std::size_t k = 0; k < entree.size(); ++k) {
        // First pass: "3--2" becomes "3+2".
        if (entree[k] == '-' && k + 1 < entree.size() && entree[k + 1] == '-') {
            e += '+';
            ++k;
        } else {
            e += entree[k];
        }
    }
    std::string r;
    for (std::size_t k = 0; k < e.size(); ++k) {
        // Second pass: "3-2" becomes "3+-2". "2*-3", "(-1" and a leading "-" are left alone.
        if (e[k] == '-' && k > 0) {
            const char avant = e[k - 1];
            if (avant != '(' && avant != '-' && !Est_Operateur(avant)) r += '+';
        }
        r += e[k];
    }
    return r;
}

// The two-operand operators, by kind: every "*", then "/", then "+", then "^".
Evaluation Operations(std::string e) {
    // Each kind is finished before the next, leftmost first. Example: for "8/2*2", "2*2" gives 4
    // first, then "8/4" gives 2.
    for (char op : {'*', '/', '+', '^'}) {
        for (std::size_t p; (p = e.find(op)) != std::string::npos;) {
            std::size_t debut = 0;
            // The left operand runs back to the previous operator, or to the start of the text.
            for (std::size_t k = p; k-- > 0;)
                if (Est_Operateur(e[k])) {
                    debut = k + 1;
                    break;
                }
            // An operator at the end of the text, or followed by another operator, gives "Erreur".
            if (p + 1 >= e.size() || Est_Operateur(e[p + 1])) return Echec(MSG_CALC_ERREUR);
            std::size_t fin = e.size();
            for (std::size_t k = p + 1; k < e.size(); ++k)
                if (Est_Operateur(e[k])) {
                    fin = k;
                    break;
                }
            // An empty operand reads as 0 through Val_Texte.
            const double a = Val_Texte(e.substr(debut, p - debut));
            const double b = Val_Texte(e.substr(p + 1, fin - p - 1));
            if (!std::isfinite(a) || !std::isfinite(b)) return Echec(MSG_CALC_DEPASSEMENT);
            double v = 0;
            switch (op) {
                case '*': v = a * b; break;
                case '/':
                    if (b == 0) return Echec(MSG_CALC_DIVISION);
                    v = a / b;
                    break;
                case '+': v = a + b; break;
                default:
                    // A zero base with a negative exponent is reported as a division by zero. A
                    // negative base with a fractional exponent is a bad argument.
                    if (a == 0 && b < 0) return Echec(MSG_CALC_DIVISION);
                    if (a < 0 && b != std::floor(b)) return Echec(MSG_CALC_ARGUMENT);
                    v = std::pow(a, b);
                    break;
            }
            const Evaluation t = Ecrit_Valeur(v, false);
            if (t.echec) return t;
            // Example: "2+3^2" has no "*" or "/", so "+" makes it "5^2", and "^" then makes it
            // "25".
            e.replace(debut, fin - debut, t.texte);
        }
    }
    // With no operator left, the remaining text is the value, such as "-.5".
    return {e, false};
}

Evaluation Evalue(std::string e, bool degres) {
    // Upper-casing lets functions and PI be typed in any case.
    e = Majuscules(e);
    int ouvrantes = 0;
    if (!Parentheses_Correctes(e, ouvrantes)) return Echec(MSG_CALC_PARENTHESES);
    if (Evaluation f = Remplace_Fonctions(e, degres); f.echec) return f;
    // Recounted after the functions have taken their own parentheses, so that `ouvrantes` tells
    // whether groups remain.
    if (!Parentheses_Correctes(e, ouvrantes)) return Echec(MSG_CALC_PARENTHESES);
    e = Signes(e);
    if (ouvrantes > 0) {
        while (e.find('(') != std::string::npos) {
            // The innermost group runs from the first ")" back to the nearest "(". Example: in
            // "(1+(2*3))" the group "2*3" is taken first, giving "(1+6)".
            const std::size_t pf = e.find(')');
            const std::size_t po = pf == std::string::npos ? pf : e.rfind('(', pf);
            // A ")" with no "(" before it is reported as a bad argument.
            if (po == std::string::npos) return Echec(MSG_CALC_ARGUMENT);
            const Evaluation groupe = Evalue(e.substr(po + 1, pf - po - 1), degres);
            if (groupe.echec) return groupe;
            e.replace(po, pf - po + 1, groupe.texte);
        }
        // The text, now free of groups, goes through Evalue again so that Signes handles the signs
        // that spliced values brought in.
        return Evalue(e, degres);
    }
    return Operations(e);
}

}  // namespace

std::string Valeur(std::string_view expression, bool degres) {
    // Whatever is typed, the answer is a text: nothing leaves the evaluator
    // by an exception (memory exhausted by a huge entry included).
    try {
        // Any standard exception becomes "Erreur" instead of leaving the calculator.
        return Evalue(std::string(expression), degres).texte;
    } catch (const std::exception&) {
        return MSG_CALC_ERREUR;
    }
}

bool Est_Echec_Calcul(std::string_view t) {
    // Only an exact match with one of the seven messages counts as a failure.
    for (const std::string* m : {&MSG_CALC_PARENTHESES, &MSG_CALC_INDEFINIE, &MSG_CALC_ERREUR, &MSG_CALC_DIVISION,
                                 &MSG_CALC_CAPACITE, &MSG_CALC_DEPASSEMENT, &MSG_CALC_ARGUMENT})
        if (t == *m) return true;
    return false;
}

std::string Texte_Valeur(double valeur) {
    // Non-finite values turn into failure texts, never into number text.
    if (!std::isfinite(valeur)) return std::isnan(valeur) ? MSG_CALC_ARGUMENT : MSG_CALC_DEPASSEMENT;
    // The program's own text of the value, with "." and the evaluator's
    // sign place and missing zero before the separator.
    std::string t = Texte_Nombre(valeur);
    // Any "," from Texte_Nombre becomes ".".
    for (char& c : t)
        if (c == ',') c = '.';
    // Example: "-0,5" becomes "-0.5", then ".5" once the sign and zero are removed, and "-.5" once
    // the sign is restored. Likewise 0.25 becomes " .25".
    const bool negatif = t[0] == '-';
    if (negatif) t.erase(0, 1);
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return (negatif ? "-" : " ") + t;
}

std::string Transf(std::string_view texte) {
    const std::size_t pe = texte.find('E');
    // Text without "E" is returned unchanged.
    if (pe == std::string_view::npos) return std::string(texte);
    std::string mantisse(texte.substr(0, pe));
    const std::string exposant(texte.substr(pe + 1));
    // A sign and at most two digits are accepted; three exponent digits already make four
    // characters.
    if (exposant.size() >= 4 || exposant.empty() || (exposant[0] != '+' && exposant[0] != '-'))
        return MSG_CALC_CAPACITE;
    // After its sign the exponent is digits only ("1E--5" is no number).
    if (exposant.size() < 2 || exposant.find_first_not_of("0123456789", 1) != std::string::npos)
        return MSG_CALC_ERREUR;
    std::string r;
    // A leading space or sign of the mantissa is copied ahead of the result.
    if (!mantisse.empty() && (mantisse[0] == ' ' || mantisse[0] == '-' || mantisse[0] == '+')) {
        r += mantisse[0];
        mantisse.erase(0, 1);
    }
    const std::size_t point = mantisse.find('.');
    const std::string I = mantisse.substr(0, point);
    const std::string F = point == std::string::npos ? std::string() : mantisse.substr(point + 1);
    const std::size_t n = static_cast<std::size_t>(std::atoi(exposant.c_str() + 1));
    if (exposant[0] == '+') {
        // The point moves n places right. Example: "1.2345E+02" has F = "2345", longer than 2,
        // which gives "123.45". A shorter F is padded with zeros.
        if (F.size() > n) return r + I + F.substr(0, n) + "." + F.substr(n);
        return r + I + F + std::string(n - F.size(), '0');
    }
    // Example: "-1.5E-05" has I = "1" and n = 5, which gives "-0." + "0000" + "15".
    if (I.size() < n) return r + "0." + std::string(n - I.size(), '0') + I + F;
    const std::size_t coupe = I.size() - n;
    return r + (coupe == 0 ? std::string("0") : I.substr(0, coupe)) + "." + I.substr(coupe) + F;
}

double Val_Texte(std::string_view texte) {
    std::string s;
    // Whitespace is dropped everywhere before reading, so "1 2" reads as 12.
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    std::size_t p = 0;
    std::string lu;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) {
        // A "+" is dropped because std::from_chars does not accept a leading plus sign.
        if (s[p] == '-') lu += '-';
        ++p;
    }
    bool chiffre = false;
    int entiers = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        lu += s[p++];
        chiffre = true;
        ++entiers;
    }
    if (p < s.size() && s[p] == '.') {
        lu += s[p++];
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            lu += s[p++];
            chiffre = true;
        }
    }
    // Text with no digit, such as "", "." or "-", reads as 0.
    if (!chiffre) return 0;
    long exposant = 0;
    // "D" is accepted as an exponent marker as well as "E", and an exponent with no digits is
    // ignored.
    if (p < s.size() && (s[p] == 'E' || s[p] == 'e' || s[p] == 'D' || s[p] == 'd')) {
        std::size_t q = p + 1;
        std::string e = "e";
        if (q < s.size() && (s[q] == '-' || s[q] == '+')) e += s[q++];
        std::size_t debut = q;
        while (q < s.size() && s[q] >= '0' && s[q] <= '9') ++q;
        if (q > debut) {
            // At most six exponent digits are kept.
            lu += e + s.substr(debut, std::min<std::size_t>(q - debut, 6));
            exposant = std::strtol(s.substr(debut, std::min<std::size_t>(q - debut, 6)).c_str(), nullptr, 10);
            if (e.size() > 1 && e[1] == '-') exposant = -exposant;
        }
    }
    if (!lu.empty() && lu.back() == '.') lu.pop_back();
    if (lu.empty() || lu == "-") return 0;
    double v = 0;
    // std::from_chars reads "." whatever the locale.
    const auto res = std::from_chars(lu.data(), lu.data() + lu.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // The magnitude is judged by integer digits plus exponent. Example: "1e400" gives 1 + 400
        // > 0, so infinity; "1e-400" gives 1 - 400 < 0, so 0.
        const bool grand = entiers + exposant > 0;
        const bool negatif = lu[0] == '-';
        return grand ? (negatif ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    return v;
}

}  // namespace solidor
