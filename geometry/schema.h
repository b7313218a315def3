// The small schema of the direction and local-frame dialogs, computed as
// numbers: the axes X, Y, Z seen under the view angles, a vector with its
// projections, the arcs of its angles θ (red) and ψ (green), their names
// and the arrow heads. The window only draws the strokes listed here, in
// the schema's own coordinates (-1,2 to 1,2 both ways, y pointing up).
#pragma once

#include <string>
#include <vector>

#include "geometry/vecteur.h"

namespace solidor {

struct Vue_Schema {
    double alpha = -45, beta = -60, gamma = 0;  // degrees
};

struct Point_Ecran {
    double x = 0, y = 0;
};

// The projection of a point of space onto the schema (CoordX, CoordY).
Point_Ecran Projette(const Vecteur& p, const Vue_Schema& vue);

enum class Couleur_Schema { Noir, Gris, Bleu, Rouge, Vert };

struct Trait_Schema {
    Point_Ecran a, b;
    Couleur_Schema couleur = Couleur_Schema::Noir;
    int largeur = 1;
    bool tirets = false;  // dash-dot-dot
};

struct Point_Schema {
    Point_Ecran p;
    Couleur_Schema couleur = Couleur_Schema::Noir;
};

// A circular arc of the flat drawing, centred on the origin; angles in radians.
struct Arc_Schema {
    double rayon = 0, debut = 0, fin = 0;
    Couleur_Schema couleur = Couleur_Schema::Rouge;
};

// A text whose top-left corner is at `p`; `grec` for the names θ and ψ
// (size 10), the axes' names otherwise (size 8).
struct Texte_Schema {
    Point_Ecran p;
    std::string texte;
    Couleur_Schema couleur = Couleur_Schema::Noir;
    bool grec = false;
};

struct Dessin_Schema {
    std::vector<Trait_Schema> traits;
    std::vector<Point_Schema> points;
    std::vector<Arc_Schema> arcs;
    std::vector<Texte_Schema> textes;
};

// How the two dialogs differ in drawing.
enum class Variante_Schema {
    Repere_Local,  // the local-frame dialog
    Direction,     // the direction dialog: no θ head or name when θ = 0, no ψ head or name when ψ = 0
};

// The schema of vector n with its angles θ and ψ (radians); `type_plan` 0
// is the flat drawing of the plane (X,Y).
Dessin_Schema Trace_Schema(const Vecteur& n, double theta, double psi, int type_plan, const Vue_Schema& vue,
                           Variante_Schema variante = Variante_Schema::Repere_Local);

// The axis t added to a schema: its projections and the blue arrow, no arc.
void Ajoute_Axe(Dessin_Schema& d, const Vecteur& t, const Vue_Schema& vue);

// An arrow head (Trace_Fleche) from `origine` to its tip `pointe`, style 1
// to 4: black, blue, red, green. Nothing when the two points coincide.
void Trace_Fleche(Dessin_Schema& d, Point_Ecran origine, Point_Ecran pointe, int style);

// Turning the schema about Z: a left click adds 10°, a right click takes
// 10° away, a middle click goes back to `defaut`; 365 becomes 5, -365 -5.
enum class Bouton_Schema { Gauche, Droit, Milieu };
double Tourne_Vue(double alpha, Bouton_Schema bouton, double defaut);

}  // namespace solidor
