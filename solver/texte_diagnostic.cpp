/*
 * Turns a Diagnostic into French text in three forms: Lignes_Diagnostic builds the full list of
 * lines (counts, hyperstatism, determined and undetermined unknowns, determined combinations,
 * redundant equations, mobility and each motion), Texte_Diagnostic joins them with CR LF, and
 * Bilan_Diagnostic gives a single summary line. The helpers in the unnamed namespace format
 * numbers, plurals, lists, directions and motions for those lines. Designation_Equation is shared
 * with the other files and names an equation from its number alone.
 */
#include "solver/texte_diagnostic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "solver/message_solveur.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

// `x` rounded to `chiffres` significant digits, in the program's writing.
std::string Arrondi(double x, int chiffres) {
    // Zero and non-finite values give "0" directly, so printf never writes "nan" or "inf" into the
    // text.
    if (x == 0 || !std::isfinite(x)) return "0";
    char tampon[64];
    // "%.*e" with chiffres - 1 decimals keeps chiffres significant digits: 1234.567 at 6 gives
    // "1.23457e+03", read back as 1234.57 and then written by Texte_Nombre.
    std::snprintf(tampon, sizeof tampon, "%.*e", chiffres - 1, x);
    return Texte_Nombre(std::strtod(tampon, nullptr));
}

std::string Valeur(double x, const std::string& precision) {
    // An empty text from FormatRsts falls back to six significant digits.
    const std::string t = FormatRsts(x, precision);
    return t.empty() ? Arrondi(x, 6) : t;
}

std::string Pluriel(int nombre, const std::string& mot) {
    // Only counts from 2 up take the "s": 0 and 1 stay singular ("0 inconnue", "1 inconnue").
    return std::to_string(nombre) + " " + mot + (nombre >= 2 ? "s" : "");
}

std::string Liste(const std::vector<std::string>& elements, const std::string& separateur) {
    std::string t;
    // The separator goes before every element but the first; an empty vector gives "".
    for (std::size_t i = 0; i < elements.size(); ++i) t += (i ? separateur : "") + elements[i];
    return t;
}

std::string Majuscule_Initiale(std::string t) {
    // Only an ASCII a to z is raised; a leading accented letter is left unchanged.
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

std::string Vecteur(const Point3& v, int chiffres) {
    return "(" + Arrondi(v.x, chiffres) + " ; " + Arrondi(v.y, chiffres) + " ; " + Arrondi(v.z, chiffres) + ")";
}

// "X" for an axis of the frame, else the components of the unit vector.
std::string Nom_Direction(const Point3& u, bool axe) {
    // The comparisons are exact, so only the exact positive unit axes get a letter; (-1, 0, 0) or
    // a nearly unit vector is written as components.
    if (u.x == 1 && u.y == 0 && u.z == 0) return "X";
    if (u.x == 0 && u.y == 1 && u.z == 0) return "Y";
    if (u.x == 0 && u.y == 0 && u.z == 1) return "Z";
    // When `axe` is true the caller already wrote "d'axe ", so "la direction " is left out.
    return std::string(axe ? "" : "la direction ") + Vecteur(u, 4);
}

std::string Texte_Combinaison(const Combinaison_Determinee& c) {
    std::string t;
    for (std::size_t i = 0; i < c.termes.size(); ++i) {
        const Terme_Combinaison& terme = c.termes[i];
        // The magnitude is written at six digits and the sign becomes the separator; a magnitude
        // that rounds to "1" drops the factor. For example, terms +1 XA and -2 YB give "XA -
        // 2.YB".
        const std::string coef = Arrondi(std::abs(terme.coefficient), 6);
        const std::string facteur = coef == "1" ? "" : coef + ".";
        if (i == 0) {
            t += (terme.coefficient < 0 ? "-" : "") + facteur + terme.nom;
        } else {
            t += (terme.coefficient < 0 ? " - " : " + ") + facteur + terme.nom;
        }
    }
    return t;
}

// "somme", "différence" or "combinaison".
std::string Genre_Combinaison(const Combinaison_Determinee& c) {
    // `unites` starts false below two terms, so a single term always falls to "combinaison".
    bool unites = c.termes.size() >= 2, positifs = true;
    for (const auto& t : c.termes) {
        unites = unites && Arrondi(std::abs(t.coefficient), 6) == "1";
        positifs = positifs && t.coefficient > 0;
    }
    if (unites && positifs) return "somme";
    // Two unit terms with at least one minus sign give "différence"; three or more unit terms with
    // a minus sign give "combinaison".
    if (unites && c.termes.size() == 2) return "différence";
    return "combinaison";
}

// "n°7", "n°7 et n°8", "n°7, n°8 et n°9".
std::string Numeros(const std::vector<int>& equations) {
    std::vector<std::string> numeros;
    for (int k : equations) numeros.push_back("n°" + std::to_string(k));
    // No number gives "", one gives itself.
    if (numeros.size() <= 1) return numeros.empty() ? "" : numeros[0];
    // For example, 7, 8, 9 give "n°7, n°8" joined with " et n°9".
    return Liste(std::vector<std::string>(numeros.begin(), numeros.end() - 1), ", ") + " et " + numeros.back();
}

std::string Texte_Equations_Liees(const Diagnostic& d, const Mouvement& mv) {
    std::string t;
    // A single equation here carries no unknown; several are dependent on one another.
    if (mv.equations.size() == 1) {
        t = "l'équation " + Numeros(mv.equations) + " ne porte sur aucune inconnue";
    } else {
        t = "les équations " + Numeros(mv.equations) + " sont liées : l'une se déduit des autres";
    }
    // When the known actions work, a single equation is said to be unverified without naming it
    // again, while several equations cite mv.equation as the one that fails.
    if (mv.actions_travaillent && mv.equations.size() == 1)
        t += " et n'est pas vérifiée.";
    else if (mv.actions_travaillent)
        t += ", et elles se contredisent (" + Designation_Equation(mv.equation, d.Nom_Ptcalcul) + " n'est pas vérifiée).";
    else
        t += ".";
    return Majuscule_Initiale(t);
}

// "translation suivant X", "rotation d'axe Z passant par A", ...
std::string Nom_Mouvement(const Diagnostic& d, const Mouvement& mv) {
    auto passant = [&] {
        // The point's name when it has one, else its coordinates at six digits.
        return " passant par " + (mv.nom_point.empty() ? "le point " + Vecteur(mv.point, 6) : mv.nom_point);
    };
    switch (mv.genre) {
        case Genre_Mouvement::Translation: return "translation suivant " + Nom_Direction(mv.direction, false);
        case Genre_Mouvement::Rotation: return "rotation d'axe " + Nom_Direction(mv.direction, true) + passant();
        case Genre_Mouvement::Helicoidal:
            return "mouvement hélicoïdal d'axe " + Nom_Direction(mv.direction, true) + passant() + ", de pas " +
                   Arrondi(mv.pas, 6) + " " + d.Unit_Longueur + " par radian";
        // Linked equations have their own sentence in Texte_Equations_Liees, so nothing is named
        // here.
        case Genre_Mouvement::Equations_Liees: break;
    }
    return "";
}

std::string Texte_Mouvement(const Diagnostic& d, const Mouvement& mv) {
    if (mv.genre == Genre_Mouvement::Equations_Liees) return Texte_Equations_Liees(d, mv);
    std::string t = Nom_Mouvement(d, mv);
    if (!mv.equations.empty()) {
        // A motion that the supplementary equations leave free.
        const bool feminin = mv.genre != Genre_Mouvement::Helicoidal;
        t += std::string(feminin ? ", permise" : ", permis") + " seulement par " +
             (mv.equations.size() == 1 ? "l'équation supplémentaire " : "les équations supplémentaires ") +
             Numeros(mv.equations);
    }
    if (mv.actions_travaillent)
        t += " : les actions connues y travaillent, l'équilibre est donc impossible (" +
             Designation_Equation(mv.equation, d.Nom_Ptcalcul) + " n'est pas vérifiée).";
    else
        t += " : les actions connues n'y travaillent pas.";
    return Majuscule_Initiale(t);
}

// The redundant supplementary equations, the first ones in detail.
void Lignes_Redondances(const Diagnostic& d, std::vector<std::string>& l) {
    const std::size_t k = d.redondances.size();
    if (k == 0) return;
    // The heading agrees with the count: "elle" for one redundant equation, "chacune" for several.
    l.push_back(k == 1 ? "1 équation supplémentaire redondante (elle se déduit des autres) :"
                       : std::to_string(k) + " équations supplémentaires redondantes (chacune se déduit des autres) :");
    // At most ten motions are detailed and the rest are only counted: 13 redundancies give ten
    // lines and then "et 3 autres.".
    constexpr std::size_t DETAILLEES = 10;
    for (std::size_t i = 0; i < k && i < DETAILLEES; ++i) l.push_back("  - " + Texte_Mouvement(d, d.redondances[i]));
    if (k > DETAILLEES) l.push_back("  - et " + Pluriel(static_cast<int>(k - DETAILLEES), "autre") + ".");
}

}  // namespace

std::string Designation_Equation(int numero, const std::string& Nom_Ptcalcul) {
    static const char* const axes[3] = {"X", "Y", "Z"};
    const std::string n = "n°" + std::to_string(numero);
    // Numbers 1 to 3 are the resultant equations and 4 to 6 the moment equations at Nom_Ptcalcul;
    // any other number, 0 included, is called supplementary.
    if (numero >= 1 && numero <= 3) return "l'équation " + n + " (résultante sur " + axes[numero - 1] + ")";
    if (numero >= 4 && numero <= 6)
        return "l'équation " + n + " (moment en " + Nom_Ptcalcul + " sur " + axes[numero - 4] + ")";
    return "l'équation supplémentaire " + n;
}

std::vector<std::string> Lignes_Diagnostic(const Diagnostic& d, const std::string& precision) {
    std::vector<std::string> l;
    // A failure is checked before `etabli`, so it always yields the heading and its single
    // message.
    if (d.echec) return {TITRE_DIAGNOSTIC, MSG_DIAGNOSTIC_IMPOSSIBLE};
    // With no system written, the list stays empty and nothing is shown.
    if (!d.etabli) return l;
    l.push_back(TITRE_DIAGNOSTIC);
    l.push_back(Pluriel(d.n, "inconnue") + ", " + Pluriel(d.e, "équation") + ", rang " + std::to_string(d.r) + ".");
    // The cases are tried in order: no unknown, then hyperstatic (h > 0), then isostatic with a
    // possible equilibrium, then h = 0 without equilibrium.
    if (d.n == 0) {
        l.push_back("Aucune inconnue : la statique n'a rien à déterminer.");
    } else if (d.h > 0) {
        l.push_back("Système hyperstatique d'ordre " + std::to_string(d.h) + " (h = " + std::to_string(d.n) + " - " +
                    std::to_string(d.r) + ") : la statique ne peut pas séparer toutes les inconnues.");
        if (d.determinees.empty()) {
            l.push_back("Aucune inconnue n'est déterminée.");
        } else {
            std::vector<std::string> noms;
            // Values are shown only when every determined unknown has one, joined by " ; ";
            // otherwise only the names are listed, joined by ", ".
            bool valeurs = true;
            for (const auto& inc : d.determinees) valeurs = valeurs && inc.valeur.has_value();
            for (const auto& inc : d.determinees)
                noms.push_back(valeurs ? inc.nom + " = " + Valeur(*inc.valeur, precision) : inc.nom);
            l.push_back(std::string(d.determinees.size() >= 2 ? "Inconnues déterminées : " : "Inconnue déterminée : ") +
                        Liste(noms, valeurs ? " ; " : ", ") + ".");
        }
        l.push_back(std::string(d.indeterminees.size() >= 2 ? "Inconnues indéterminées : " : "Inconnue indéterminée : ") +
                    Liste(d.indeterminees, ", ") + ".");
        for (const auto& c : d.combinaisons) {
            const std::string texte = Texte_Combinaison(c);
            // "Seule la" is used when there is exactly one combination, "La" for each of several.
            std::string ligne = (d.combinaisons.size() == 1 ? "Seule la " : "La ") + Genre_Combinaison(c) + " " + texte +
                                " est déterminée";
            if (c.valeur) ligne += " : " + texte + " = " + Valeur(*c.valeur, precision);
            l.push_back(ligne + ".");
        }
    } else if (d.equilibre_possible) {
        l.push_back("Système isostatique (h = 0) : toutes les inconnues sont déterminées.");
    } else {
        l.push_back("Aucune inconnue en trop (h = 0), mais l'équilibre est impossible.");
    }
    // Redundancies are listed in every established case, before the mobility.
    Lignes_Redondances(d, l);
    if (d.m > 0) {
        // When there are redundant equations, their count appears as a third term of the printed
        // formula: e = 8, r = 5 and 1 redundancy print "m = 8 - 5 - 1".
        const std::string redondantes = d.redondances.empty() ? "" : " - " + std::to_string(d.redondances.size());
        l.push_back("Mobilité " + std::to_string(d.m) + " (m = " + std::to_string(d.e) + " - " + std::to_string(d.r) +
                    redondantes + ") : " +
                    (d.m >= 2 ? "mouvements qu'aucune inconnue n'empêche :" : "mouvement qu'aucune inconnue n'empêche :"));
        for (const auto& mv : d.mouvements) l.push_back("  - " + Texte_Mouvement(d, mv));
    }
    return l;
}

std::string Texte_Diagnostic(const Diagnostic& d, const std::string& precision) {
    std::string t;
    // Every line ends with CR LF, the last one included.
    for (const auto& ligne : Lignes_Diagnostic(d, precision)) t += ligne + CRLF;
    return t;
}

std::string Bilan_Diagnostic(const Diagnostic& d) {
    if (d.echec) return "Diagnostic : il n'a pas pu être établi (calcul interrompu).";
    if (!d.etabli) return "";
    if (d.n == 0) return "Diagnostic : aucune inconnue.";
    // After the failure, no-system and no-unknown cases, isostatic without mobility is tested
    // before isostatic with mobility, then hyperstatic, then h = 0 without equilibrium.
    if (d.Isostatique() && d.m == 0) return "Diagnostic : système isostatique (h = 0, m = 0).";
    if (d.Isostatique())
        return "Diagnostic : système isostatique (h = 0) ; mobilité " + std::to_string(d.m) +
               " sans travail des actions connues.";
    if (d.h > 0)
        return "Diagnostic : système hyperstatique d'ordre " + std::to_string(d.h) +
               " ; le P.F.S. seul ne détermine pas toutes les inconnues.";
    return "Diagnostic : aucune inconnue en trop (h = 0), mais les actions connues ne sont pas en équilibre.";
}

}  // namespace solidor
