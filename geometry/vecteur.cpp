/*
 * Implements the vector arithmetic and the conversions between vectors, their angles in degrees
 * and the texts the dialogs write. Vecteur_Angles and Angles_Vecteur go opposite ways, and both
 * round so that a vector typed, shown and read back keeps its digits. The component helpers build
 * the "coefficient.unknown" texts that Coefficient_Stocke later reads back.
 */
#include "geometry/vecteur.h"

#include <cmath>

#include "core/constantes.h"
#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

Vecteur operator-(const Vecteur& a, const Vecteur& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vecteur operator*(double k, const Vecteur& v) { return {k * v.x, k * v.y, k * v.z}; }
double Produit_Scalaire(const Vecteur& a, const Vecteur& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vecteur Produit_Vectoriel(const Vecteur& a, const Vecteur& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Norme(const Vecteur& v) { return std::sqrt(Produit_Scalaire(v, v)); }

Vecteur Unitaire(const Vecteur& v) {
    const double n = Norme(v);
    // The null vector comes back unchanged instead of being divided by zero, so
    // Vecteur_Deux_Points gives (0,0,0) for two equal points.
    return n == 0 ? v : (1 / n) * v;
}

Vecteur Nettoye(const Vecteur& v, double tolerance) {
    auto n = [tolerance](double c) { return std::fabs(c) < tolerance ? 0.0 : c; };
    return {n(v.x), n(v.y), n(v.z)};
}

Vecteur Vecteur_Deux_Points(const Vecteur& p1, const Vecteur& p2) { return Unitaire(p2 - p1); }

double Degres(double radians) { return radians * 180 / PI; }
double Radians(double degres) { return degres * PI / 180; }

Vecteur Vecteur_Angles(double theta, double psi) {
    // tan ψ has no value at ±90, hence the two exact cases.
    if (psi == 90) return {0, 0, 1};
    if (psi == -90) return {0, 0, -1};
    const double t = Radians(theta);
    // For |ψ| < 90, (cos θ, sin θ, tan ψ) has length 1/cos ψ, so once made unit it is (cos θ cos
    // ψ, sin θ cos ψ, sin ψ).
    const Vecteur v = Unitaire({std::cos(t), std::sin(t), std::tan(Radians(psi))});
    // Twelve decimals: the angles' own rounding stays out of the texts.
    auto arrondi = [](double c) { return std::round(c * 1e12) / 1e12 + 0.0; };
    // Example θ = 90, ψ = 0: cos gives about 6e-17, which rounds to 0. Adding 0.0 in arrondi turns
    // any -0 into 0.
    return {arrondi(v.x), arrondi(v.y), arrondi(v.z)};
}

Angles_Texte Angles_Vecteur(const Vecteur& v) {
    Angles_Texte a;
    const double x = v.x, y = v.y, z = v.z;
    // atan alone covers only -90 to 90, so 180 is added for x < 0 and 360 for x > 0 with y < 0.
    // Example (0,6 ; -0,8 ; 0): atan(-1,333) = -53,13, giving 306,87.
    if (x > 0 && y >= 0)
        a.theta = Texte_Plein(Degres(std::atan(y / x)));
    else if (x < 0)
        a.theta = Texte_Plein(180 + Degres(std::atan(y / x)));
    else if (x > 0)
        a.theta = Texte_Plein(360 + Degres(std::atan(y / x)));
    else if (y < 0)
        a.theta = "270";
    else if (y > 0)
        a.theta = "90";
    else
        a.theta = "0";
    // ψ comes from z alone, as asin z written with atan, so it is the elevation only for a unit
    // vector. A rounded |z| of 1 or more gives ±90 instead of a square root of a negative number.
    if (z == 1)
        a.psi = "90";
    else if (z == -1)
        a.psi = "-90";
    else if (1 - z * z <= 0)
        a.psi = z > 0 ? "90" : "-90";
    else
        a.psi = Texte_Plein(Degres(std::atan(z / std::sqrt(1 - z * z))));
    return a;
}

std::string Texte_Plein(double x) {
    // Zero and any non-finite value are both written "0".
    if (!std::isfinite(x) || x == 0) return "0";
    const Decimal d = Decimal_15(x);
    if (d.Est_Zero()) return "0";
    std::string t = d.Texte_Fixe(0, d.exposant < 0 ? -d.exposant : 0);
    // A rounding that leaves "-0" is written "0".
    if (t == "-0") t = "0";
    return t;
}

std::optional<double> Valeur_Champ_Texte(const std::string& texte) {
    // A blank field gives nothing, without calling Lire_Nombre.
    if (Sans_Espaces(texte).empty()) return std::nullopt;
    return Lire_Nombre(texte);
}

Composante_Texte Composante_Coefficient(double coefficient, const std::string& inconnue) {
    const std::string t = Texte_Plein(coefficient);
    return {t + "." + inconnue, Format_Compo(t) + "." + inconnue};
}

Composante_Texte Composante_Zero() { return {"0", "0"}; }

Composante_Texte Composante_Ou_Zero(double coefficient, const std::string& inconnue) {
    return coefficient == 0 ? Composante_Zero() : Composante_Coefficient(coefficient, inconnue);
}

std::string Coefficient_Stocke(const std::string& composante) {
    // Example: "0,6.FA" gives "0,6"; a component with nothing before its "." gives "0".
    const std::string c = Sans_Espaces(Extrait_Champ(composante, '.', 1));
    return c.empty() ? "0" : c;
}

}  // namespace solidor
