/*
 * Computes the schema as lists of strokes, dots, arcs and texts in schema units, and draws nothing
 * itself. Every point of space goes through Projette under the view angles. Trace_Schema lays the
 * parts down in a fixed order: the axes, the vector with its projections, the θ arc and name, and,
 * in space, the ψ arc. Ajoute_Axe appends a second vector to a drawing already built. Tourne_Vue
 * only changes the azimuth that later calls to Projette use.
 */
#include "geometry/schema.h"

#include <cmath>

#include "core/constantes.h"

namespace solidor {

// Turns the point about Z by alpha, then about the viewing axis by gamma, then tilts it by beta.
// Example with the default view (-45, -60, 0): X (1,0,0) lands at (0,707 ; -0,354), down to the
// right, and Z (0,0,1) at (0 ; 0,866), straight up.
Point_Ecran Projette(const Vecteur& p, const Vue_Schema& vue) {
    const double a = Radians(vue.alpha), b = Radians(vue.beta), g = Radians(vue.gamma);
    const double u = p.x * std::cos(a) - p.y * std::sin(a);
    return {u * std::cos(g) + p.z * std::sin(g),
            (p.x * std::sin(a) + p.y * std::cos(a)) * std::cos(b) - (u * std::sin(g) + p.z * std::cos(g)) * std::sin(b)};
}

// Adds only the two barbs at the tip and never the shaft. Each barb starts at `f` and goes back
// towards `o` by k, with a sideways offset of k/3, so it sits about 18° off the shaft.
void Trace_Fleche(Dessin_Schema& d, Point_Ecran o, Point_Ecran f, int style) {
    const double l = std::hypot(f.x - o.x, f.y - o.y);
    // A zero length would divide by zero in the unit vector below.
    if (l == 0) return;
    static const Couleur_Schema couleurs[] = {Couleur_Schema::Noir, Couleur_Schema::Noir, Couleur_Schema::Bleu,
                                              Couleur_Schema::Rouge, Couleur_Schema::Vert};
    // Index 0 is never used: a style outside 1 to 4 falls back to style 1, black.
    const Couleur_Schema c = couleurs[(style >= 1 && style <= 4) ? style : 1];
    const int largeur = style == 1 ? 1 : 2;
    // Barb length in schema units: 0,125 for the blue style, 0,1 for the others.
    const double k = style == 2 ? 1.0 / 8 : 1.0 / 10;
    const double ux = (o.x - f.x) / l, uy = (o.y - f.y) / l;
    d.traits.push_back({f, {f.x + k * ux - k * uy / 3, f.y + k * uy + k * ux / 3}, c, largeur, false});
    d.traits.push_back({f, {f.x + k * ux + k * uy / 3, f.y + k * uy - k * ux / 3}, c, largeur, false});
}

namespace {

void Axes(Dessin_Schema& d, int type_plan, const Vue_Schema& vue) {
    const Point_Ecran o{0, 0};
    for (int axe = 0; axe < 3; ++axe) {
        auto bout = [axe](double l) {
            return Vecteur{axe == 0 ? l : 0, axe == 1 ? l : 0, axe == 2 ? l : 0};
        };
        // The first length, 0,5 then 0,1, 0,2..., whose end reaches the edge.
        float l = 0.5f;
        Point_Ecran e = Projette(bout(l), vue);
        // An axis that projects onto the origin leaves Axes at once, so the axes after it are not
        // drawn either.
        if (e.x == 0 && e.y == 0) return;  // seen end-on
        float essai = 0;
        int tours = 0;
        // Lengths 0,1, 0,2, … are tried until the end reaches |x| ≥ 1 or |y| ≥ 1,1, with at most
        // 100 tries. Example, default view, X axis: the end first passes x = 1 near length 1,5, at
        // about (1,06 ; -0,53).
        while (!(std::fabs(e.x) >= 1 || std::fabs(e.y) >= 1.1) && tours < 100) {
            essai += 0.1f;
            l = essai;
            e = Projette(bout(l), vue);
            ++tours;
        }
        if (std::fabs(e.x) < 1e-12 && std::fabs(e.y) < 1e-12) return;
        // Both halves of the axis are drawn; the negative one mirrors the end through the origin.
        d.traits.push_back({o, e});
        d.traits.push_back({o, {-e.x, -e.y}});
        // In space all three axes get a name and an arrow. The flat drawing names and arrows only
        // X and Y, and its Z strokes stay bare.
        if (type_plan != 0) {
            if (axe == 0)
                d.textes.push_back({{e.x, e.y < 1 ? e.y + 0.3 : e.y}, "X"});
            else if (axe == 1)
                d.textes.push_back({{e.x, e.y > -1 ? e.y - 0.05 : -0.75}, "Y"});
            else
                d.textes.push_back({{e.x + 0.075, e.y + 0.05}, "Z"});
            Trace_Fleche(d, o, e, 1);
        } else if (axe == 0) {
            d.textes.push_back({e, "X"});
            Trace_Fleche(d, o, e, 1);
        } else if (axe == 1) {
            d.textes.push_back({{e.x + 0.075, e.y + 0.05}, "Y"});
            Trace_Fleche(d, o, e, 1);
        }
    }
}

// The vector, its projections and its arrow; returns the vector's image.
Point_Ecran Vecteur_Et_Projections(Dessin_Schema& d, const Vecteur& n, int type_plan, const Vue_Schema& vue) {
    const Point_Ecran o{0, 0};
    const Point_Ecran q = Projette(n, vue);
    // The foot of the vector in the plane (X,Y).
    const Point_Ecran base = Projette({n.x, n.y, 0}, vue);
    // In space: a dashed grey stroke from the foot up to the tip, another from the tip across to
    // the Z axis at height z, and a dashed black one from the origin to the foot. In the flat
    // drawing: dashed grey strokes from the tip to the screen's two axes.
    if (type_plan != 0) {
        d.traits.push_back({base, q, Couleur_Schema::Gris, 1, true});
        d.traits.push_back({q, Projette({0, 0, n.z}, vue), Couleur_Schema::Gris, 1, true});
        d.traits.push_back({o, base, Couleur_Schema::Noir, 1, true});
    } else {
        d.traits.push_back({q, {0, q.y}, Couleur_Schema::Gris, 1, true});
        d.traits.push_back({q, {q.x, 0}, Couleur_Schema::Gris, 1, true});
    }
    // The shaft, blue and 2 wide, under its style-2 head.
    d.traits.push_back({o, q, Couleur_Schema::Bleu, 2, false});
    Trace_Fleche(d, o, q, 2);
    return q;
}

// The arc of θ, from X to the vector's base (`q`: the vector's image).
void Arc_Theta(Dessin_Schema& d, Point_Ecran q, const Vecteur& n, double theta, int type_plan, const Vue_Schema& vue,
               bool tete_theta) {
    const Point_Ecran base = Projette({n.x, n.y, 0}, vue);
    if (type_plan != 0) {
        Point_Ecran c = Projette({0.7, 0, 0}, vue);
        int pas = 0;
        // Dots are placed every 0,02 rad on the circle of radius 0,7 in the plane (X,Y), from X to
        // θ. Each step is recomputed as 0,02 × pas, so no running sum drifts, and the 1e-12 keeps
        // the last dot when θ is a multiple of 0,02. Example θ = π/2: 79 dots, the last at 1,56
        // rad.
        for (double x = 0; x <= theta + 1e-12 && pas < 100000; x = 0.02 * ++pas) {
            c = Projette({0.7 * std::cos(x), 0.7 * std::sin(x), 0}, vue);
            d.points.push_back({c, Couleur_Schema::Rouge});
        }
        // `c` is now the last dot, so this dashed stroke joins the vector's foot to the arc's end.
        d.traits.push_back({base, c, Couleur_Schema::Noir, 1, true});
        const double a = Radians(vue.alpha);
        // The head's origin sits one unit back along the circle's tangent, turned by the azimuth
        // alpha, so the head points towards increasing θ.
        if (tete_theta) Trace_Fleche(d, {c.x + std::sin(theta + a), c.y - std::cos(theta + a)}, c, 3);
    } else {
        // The flat drawing uses a true arc; its end point is 0,7 times the vector's image.
        d.arcs.push_back({0.7, 0, theta, Couleur_Schema::Rouge});
        const Point_Ecran c{0.7 * q.x, 0.7 * q.y};
        if (tete_theta) Trace_Fleche(d, {c.x + std::sin(theta), c.y - std::cos(theta)}, c, 3);
    }
}

// Where the name of θ is written.
Point_Ecran Place_Nom_Theta(double theta, int type_plan, const Vue_Schema& vue, bool direction) {
    Point_Ecran p;
    if (direction) {
        // The direction dialog places the name at fixed points of space, picked by θ's quadrant,
        // each with a small z offset.
        Vecteur ou = theta <= PI / 4       ? Vecteur{0.7, -0.01, -0.05}
                     : theta <= PI         ? Vecteur{0.6, 0.7, 0.1}
                     : theta <= 3 * PI / 2 ? Vecteur{-0.7, 0.7, 0.15}
                                           : Vecteur{-0.7, -0.6, 0.2};
        p = Projette(ou, vue);
    } else {
        // The local-frame dialog uses points in the plane (X,Y). In space only, it shifts the
        // image by 0,25 sideways or by 0,1 up or down. Example θ = π/2 in space: the image of (0,7
        // ; 0,7 ; 0), moved 0,25 to the left.
        const double dy = type_plan != 0 ? 0.25 : 0, dz = type_plan != 0 ? 0.1 : 0;
        if (theta <= PI / 4) {
            p = Projette({0.7, -0.01, 0}, vue);
            p.y -= dz;
        } else if (theta <= PI) {
            p = Projette({0.7, 0.7, 0}, vue);
            p.x -= dy;
        } else if (theta <= 3 * PI / 2) {
            p = Projette({-0.8, 0.6, 0}, vue);
            p.y += dz;
        } else {
            p = Projette({-0.7, -0.6, 0}, vue);
            p.x += dz;
        }
    }
    return p;
}

// The arc of ψ, from the base up to the vector, and its name.
void Arc_Psi(Dessin_Schema& d, double theta, double psi, const Vue_Schema& vue, bool direction) {
    // The step takes ψ's sign, so the loop walks from 0 towards ψ whichever its sign.
    const double pas = psi < 0 ? -0.02 : 0.02;
    Point_Ecran c{};
    int k = 0;
    // Dots go on the radius-0,5 arc rising from the plane (X,Y) at azimuth θ; ψ = 0 still leaves
    // the single dot at the foot.
    for (double x = 0; std::fabs(x) <= std::fabs(psi) + 1e-12 && k < 100000; x = pas * ++k) {
        c = Projette({0.5 * std::cos(theta) * std::cos(x), 0.5 * std::sin(theta) * std::cos(x), 0.5 * std::sin(x)},
                     vue);
        d.points.push_back({c, Couleur_Schema::Vert});
    }
    if (!direction || psi != 0) {
        const double s = std::sin(psi), co = std::cos(psi);
        Point_Ecran origine;
        // The head's origin depends on which side of the vertical axis the arc ends on and on ψ's
        // sign.
        if (c.x >= 0)
            origine = psi >= 0 ? Point_Ecran{c.x + s, c.y - co} : Point_Ecran{c.x - s, c.y + co};
        else
            origine = psi >= 0 ? Point_Ecran{c.x - s, c.y - co} : Point_Ecran{c.x + s, c.y + co};
        Trace_Fleche(d, origine, c, 4);
        d.textes.push_back({{c.x - 0.3, c.y + 0.2}, "ψ", Couleur_Schema::Vert, true});
    }
}

}  // namespace

Dessin_Schema Trace_Schema(const Vecteur& n, double theta, double psi, int type_plan, const Vue_Schema& vue,
                           Variante_Schema variante) {
    Dessin_Schema d;
    const bool direction = variante == Variante_Schema::Direction;
    Axes(d, type_plan, vue);
    const Point_Ecran q = Vecteur_Et_Projections(d, n, type_plan, vue);
    // tete_theta is false only in the direction dialog with θ = 0. Then the θ head and name are
    // left out, but the arc itself is still drawn.
    const bool tete_theta = !direction || theta != 0;
    Arc_Theta(d, q, n, theta, type_plan, vue, tete_theta);
    if (tete_theta)
        d.textes.push_back({Place_Nom_Theta(theta, type_plan, vue, direction), "θ", Couleur_Schema::Rouge, true});
    // ψ is drawn in space only.
    if (type_plan != 0) Arc_Psi(d, theta, psi, vue, direction);
    return d;
}

// Draws the same strokes as the space case of the main vector, whatever the plane type, with no
// arc or name.
void Ajoute_Axe(Dessin_Schema& d, const Vecteur& t, const Vue_Schema& vue) {
    const Point_Ecran o{0, 0};
    const Point_Ecran q = Projette(t, vue);
    const Point_Ecran base = Projette({t.x, t.y, 0}, vue);
    d.traits.push_back({base, q, Couleur_Schema::Gris, 1, true});
    d.traits.push_back({q, Projette({0, 0, t.z}, vue), Couleur_Schema::Gris, 1, true});
    d.traits.push_back({o, base, Couleur_Schema::Noir, 1, true});
    d.traits.push_back({o, q, Couleur_Schema::Bleu, 2, false});
    Trace_Fleche(d, o, q, 2);
}

double Tourne_Vue(double alpha, Bouton_Schema bouton, double defaut) {
    switch (bouton) {
        case Bouton_Schema::Gauche: alpha += 10; break;
        case Bouton_Schema::Droit: alpha -= 10; break;
        case Bouton_Schema::Milieu: alpha = defaut; break;
    }
    // Only an exact ±365 wraps. From the default -45, each click keeps alpha at 5 modulo 10, so a
    // left click at 355 gives 365, which becomes 5.
    if (alpha == 365) alpha = 5;
    if (alpha == -365) alpha = -5;
    return alpha;
}

}  // namespace solidor
