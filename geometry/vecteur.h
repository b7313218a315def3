// Vectors of the geometry dialogs: the arithmetic of three coordinates, a
// unit vector from two points or from its two angles, the angles of a
// vector, and the texts a computed number or coefficient is written with.
#pragma once

#include <optional>
#include <string>

namespace solidor {

struct Vecteur {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vecteur&) const = default;
};

Vecteur operator-(const Vecteur& a, const Vecteur& b);
Vecteur operator*(double k, const Vecteur& v);
double Produit_Scalaire(const Vecteur& a, const Vecteur& b);
Vecteur Produit_Vectoriel(const Vecteur& a, const Vecteur& b);
double Norme(const Vecteur& v);
// v / |v|; the null vector stays null.
Vecteur Unitaire(const Vecteur& v);
// The coordinates of v whose magnitude is below `tolerance` become 0.
Vecteur Nettoye(const Vecteur& v, double tolerance);

// The unit vector from p1 to p2 (the points must differ).
Vecteur Vecteur_Deux_Points(const Vecteur& p1, const Vecteur& p2);

// The unit vector of azimuth θ (in the plane (X,Y), from X towards Y) and
// elevation ψ, in degrees: (0, 0, ±1) for ψ = ±90, else (cos θ, sin θ, tan ψ)
// made unit, rounded to 12 decimals: what the rounding of a sine, a cosine
// or of an angle's text leaves over goes, so that 90° gives an exact 0 and
// the angles read back from (0,6 ; 0,8 ; 0) give 0,6 and 0,8 again.
Vecteur Vecteur_Angles(double theta_degres, double psi_degres);

// θ (0 to 360) and ψ (-90 to 90) of a vector, in degrees, written as the
// dialogs show them: the quadrant rules give "0", "90", "270" for a vector
// in the plane (Y,Z), "90" and "-90" for z = ±1, and the full-precision
// text otherwise.
struct Angles_Texte {
    std::string theta, psi;
};
Angles_Texte Angles_Vecteur(const Vecteur& v);

double Degres(double radians);
double Radians(double degres);

// The full-precision text of a number: its 15 significant digits in plain
// decimal form with "," ("0,346188...", "-0,8", "0"), never an exponent.
std::string Texte_Plein(double x);

// The number a field holds ("," decimal separator); nothing for a text
// that is no number.
std::optional<double> Valeur_Champ_Texte(const std::string& texte);

// A component written as a coefficient of an unknown: `exacte` is the
// full-precision text, `affichee` its display (Format_Compo of the
// coefficient), both followed by "." and the unknown's name (letter then
// point): "0,6.FA". A component written as zero is "0" in both.
struct Composante_Texte {
    std::string exacte, affichee;
    bool operator==(const Composante_Texte&) const = default;
};
Composante_Texte Composante_Coefficient(double coefficient, const std::string& inconnue);
Composante_Texte Composante_Zero();
// "0" when the coefficient is 0, else its coefficient form.
Composante_Texte Composante_Ou_Zero(double coefficient, const std::string& inconnue);

// The coefficient of a stored component, as "Modifier" reads it back: the
// text before its first ".", trimmed, or "0" when there is none.
std::string Coefficient_Stocke(const std::string& composante);

}  // namespace solidor
