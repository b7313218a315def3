/*
 * Turns a solved study into a flat drawing: Donnees_De reads each action's point and name from its
 * text and pairs them with its resultant and moment components; Vue_Resultats projects these for
 * one of six views, fits a square window around the points, derives the vector scales from that
 * window, and lets zoom, pan and rescale move it. Choisit_Vue fills the screen tables and the
 * limits that Trace, the axes and Fenetre_Dessinable read, and the constructor calls it first.
 * Trace returns segments, arcs and texts in window coordinates; EstCePlan tells which plane a
 * spatial problem actually lies in.
 */
#include "geometry/dessin_resultats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/constantes.h"
#include "core/texte.h"

namespace solidor {

namespace {

// 90 degrees gives π/2.
double Radians(double degres) { return degres * 2 * PI / 360; }
int Signe(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
bool Nul(Point_2D p) { return p.x == 0 && p.y == 0; }

const char* const MESSAGES_PLAN[3] = {"Le problème est plan dans (X,Y)", "Le problème est plan dans (Y,Z)",
                                      "Le problème est plan dans (Z,X)"};

}  // namespace

Donnees_Dessin Donnees_De(const Etude& etude, const Table_Composantes& Res_Resultante,
                          const Table_Composantes& Res_Moment) {
    Donnees_Dessin d;
    for (int k = 1; k <= etude.Nbre_AM; ++k) {
        const std::string& pt = etude.Tab_AM[k].pt;
        Point_3D p{};
        // Field 1 of an action's point text is its name, fields 2 to 4 its coordinates; an
        // unreadable coordinate becomes 0.
        for (int i = 0; i < 3; ++i) p[i] = Lire_Nombre(Extrait_Champ(pt, ';', i + 2)).value_or(0.0);
        d.Pts_3D.push_back(p);
        d.noms.push_back(Extrait_Champ(pt, ';', 1));
    }
    d.Res_Resultante = Res_Resultante;
    d.Res_Moment = Res_Moment;
    // The result tables are padded with zeros or cut to the number of points, so index k is valid
    // for every action.
    d.Res_Resultante.resize(d.Pts_3D.size(), {0, 0, 0});
    d.Res_Moment.resize(d.Pts_3D.size(), {0, 0, 0});
    d.Type_Pb = etude.Type_Pb;
    d.Type_Plan = etude.Type_Plan;
    return d;
}

Plan_Detecte EstCePlan(const Donnees_Dessin& d) {
    // Planes 0, 1 and 2 are (X,Y), (Y,Z) and (Z,X), with codes 3, 4 and 5.
    auto plan = [](int i) { return Plan_Detecte{3 + i, MESSAGES_PLAN[i]}; };
    if (d.Type_Pb == Type_Probleme::Plan) {
        // A declared plane problem uses the study's plane; an unknown plane gives no detection.
        if (Plan_Connu(d.Type_Plan)) return plan(Numero_Plan(d.Type_Plan));
        return {};
    }
    const std::size_t n = d.Pts_3D.size();
    if (n == 0) return {};
    int notee = -1;
    // The first coordinate that all points share, in x, y, z order; -1 when there is none.
    for (int c = 0; c < 3 && notee < 0; ++c) {
        bool meme = true;
        for (const Point_3D& p : d.Pts_3D) meme = meme && p[c] == d.Pts_3D[0][c];
        if (meme) notee = c;
    }
    // For each plane: the resultant component, the two moment components
    // that must be zero, and the coordinate noted.
    struct Regle {
        int r, m1, m2, coordonnee;
    };
    // For (X,Y): the Z resultant and the X and Y moments are zero at every point, and the points
    // share z.
    const Regle regles[3] = {{2, 0, 1, 2}, {0, 1, 2, 0}, {1, 0, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        const Regle& g = regles[i];
        bool nul = true;
        for (std::size_t k = 0; k < n; ++k)
            nul = nul && d.Res_Resultante[k][g.r] == 0 && d.Res_Moment[k][g.m1] == 0 && d.Res_Moment[k][g.m2] == 0;
        // Only the first shared coordinate is compared, so points sharing both x and z can only
        // match plane (Y,Z).
        if (nul && notee == g.coordonnee) return plan(i);
    }
    return {};
}

Angles_Vue Angles_Du_Bouton(int bouton) {
    // Each view holds the screen angles, in degrees, of the X, Y and Z axes, then Mode_Vue: 0 for
    // a 3D view, 1 to 3 for the flat views that drop Z, X and Y.
    static const Angles_Vue vues[6] = {{-35, 15, 0, 0}, {15, 90, 235, 0}, {-270, -35, -75, 0},
                                       {0, 90, 0, 1},   {0, 0, 0, 2},     {-270, 0, -90, 3}};
    // A button outside 0..5 is clamped to the nearest view.
    return vues[std::clamp(bouton, 0, 5)];
}

Vue_Resultats::Vue_Resultats(Donnees_Dessin donnees) : d_(std::move(donnees)) {
    // Padded again, as the data may come from elsewhere than Donnees_De.
    d_.Res_Resultante.resize(d_.Pts_3D.size(), {0, 0, 0});
    d_.Res_Moment.resize(d_.Pts_3D.size(), {0, 0, 0});
    Choisit_Vue(0);
}

void Vue_Resultats::Choisit_Vue(int bouton) {
    bouton_ = std::clamp(bouton, 0, 5);
    angles_ = Angles_Du_Bouton(bouton_);
    ra_ = Radians(angles_.a);
    rb_ = Radians(angles_.b);
    rg_ = Radians(angles_.g);
    // Calcule must come before Normalise, which fits the window to the screen points just
    // computed; a new view also resets any zoom, pan and rescale.
    Calcule();
    Normalise();
}

Point_2D Vue_Resultats::Projette(const Point_3D& p) const {
    // Each axis unit lands at (cos, sin) of its angle, except Z which goes to (-sin g, cos g). For
    // view 0, X (1,0,0) goes to (cos -35°, sin -35°), about (0.819, -0.574).
    return {p[0] * std::cos(ra_) + p[1] * std::cos(rb_) - p[2] * std::sin(rg_),
            p[0] * std::sin(ra_) + p[1] * std::sin(rb_) + p[2] * std::cos(rg_)};
}

Point_3D Vue_Resultats::Dans_Le_Plan(const Point_3D& p) const {
    Point_3D q = p;
    switch (angles_.Mode_Vue) {
        // The flat views drop the coordinate normal to their plane before projecting the point.
        case 1: q[2] = 0; break;
        case 2: q[0] = 0; break;
        case 3: q[1] = 0; break;
        default: break;
    }
    return q;
}

void Vue_Resultats::Calcule() {
    Pts_Ecran.clear();
    Compo_Res_Ecran.clear();
    Compo_Mom_Ecran.clear();
    Module_Res_Ecran.clear();
    Module_Mom_Ecran.clear();
    for (std::size_t k = 0; k < d_.Pts_3D.size(); ++k) {
        Pts_Ecran.push_back(Projette(Dans_Le_Plan(d_.Pts_3D[k])));
        const auto& r = d_.Res_Resultante[k];
        const auto& m = d_.Res_Moment[k];
        // Each action gives three component images in x, y, z order, so image i belongs to action
        // i / 3; the vectors themselves are not flattened.
        for (int i = 0; i < 3; ++i) {
            Point_3D cr{0, 0, 0}, cm{0, 0, 0};
            cr[i] = r[i];
            cm[i] = m[i];
            Compo_Res_Ecran.push_back(Projette(cr));
            Compo_Mom_Ecran.push_back(Projette(cm));
        }
        Module_Res_Ecran.push_back(Projette({r[0], r[1], r[2]}));
        Module_Mom_Ecran.push_back(Projette({m[0], m[1], m[2]}));
    }
}

namespace {

// Where the points fall on the screen.
struct Bornes_Points {
    double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
};

Bornes_Points Bornes_De(const std::vector<Point_2D>& points) {
    Bornes_Points b;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point_2D& p = points[i];
        // The first point sets all four bounds; an empty table leaves them at zero.
        if (i == 0 || p.x > b.xmax) b.xmax = p.x;
        if (i == 0 || p.x < b.xmin) b.xmin = p.x;
        if (i == 0 || p.y > b.ymax) b.ymax = p.y;
        if (i == 0 || p.y < b.ymin) b.ymin = p.y;
    }
    return b;
}

struct Fenetre_Vue {
    double gauche, droite, haut, bas;
};

// The square window that holds the points, with a margin.
Fenetre_Vue Fenetre_Autour(const Bornes_Points& c) {
    double gauche, droite, haut, bas, e;
    // The wider extent is kept; the other side takes the larger bound and is stretched from the
    // origin to match. For x in [0,4] and y in [-1,0.5]: bas = -1, haut = Signe(0.5) × (0 + 4 - 1)
    // = 3, a height of 4 like the width.
    if (c.xmax - c.xmin > c.ymax - c.ymin) {
        droite = c.xmax;
        gauche = c.xmin;
        if (std::abs(c.ymax) > std::abs(c.ymin)) {
            haut = c.ymax;
            bas = Signe(c.ymin) * (std::abs(gauche) + std::abs(droite) - std::abs(haut));
        } else {
            bas = c.ymin;
            haut = Signe(c.ymax) * (std::abs(gauche) + std::abs(droite) - std::abs(bas));
        }
        // The margin is 30 % of the wider extent, 1.2 in that example.
        e = 0.3 * (c.xmax - c.xmin);
    } else {
        haut = c.ymax;
        bas = c.ymin;
        if (std::abs(c.xmax) > std::abs(c.xmin)) {
            droite = c.xmax;
            gauche = Signe(c.xmin) * (std::abs(bas) + std::abs(haut) - std::abs(droite));
        } else {
            gauche = c.xmin;
            droite = Signe(c.xmax) * (std::abs(bas) + std::abs(haut) - std::abs(gauche));
        }
        e = 0.3 * (c.ymax - c.ymin);
    }
    // Points far from the origin can turn the window inside out or leave
    // some of them out (the other side is measured from the origin): the
    // window keeps its sides in order and holds every point.
    gauche = std::min({gauche, droite, c.xmin});
    droite = std::max({droite, c.xmax, gauche});
    bas = std::min({bas, haut, c.ymin});
    haut = std::max({haut, c.ymax, bas});
    // When the points have no extent, the margin comes from the window built so far.
    if (e == 0) e = 0.3 * std::max(droite - gauche, haut - bas);
    gauche -= e;
    haut += e;
    droite += e;
    bas -= e;
    // The shorter side is widened evenly on both ends so the window is square.
    double w = std::abs(droite - gauche), h = std::abs(haut - bas);
    if (w >= h) {
        haut += (w - h) / 2;
        bas -= (w - h) / 2;
    } else {
        droite += (h - w) / 2;
        gauche -= (h - w) / 2;
    }
    // Every point at the same place on the screen (one point, or points on
    // a line seen end-on): a window of two units around them, larger when
    // the points lie far from the origin, so that the axes stay in sight.
    w = std::abs(droite - gauche);
    // The threshold grows with the points' distance from the origin, so far-off points that
    // coincide are still caught.
    if (!(w > 1e-9 * std::max(1.0, std::max(std::abs(c.xmax), std::abs(c.ymax))))) {
        const double cx = (c.xmax + c.xmin) / 2, cy = (c.ymax + c.ymin) / 2;
        // All points at (5,0): demi = max(1, 6.5, 0) = 6.5, a window from -6.5 to 6.5.
        const double demi = std::max({1.0, 1.3 * std::abs(cx), 1.3 * std::abs(cy)});
        gauche = -demi;
        droite = demi;
        bas = -demi;
        haut = demi;
    }
    return {gauche, droite, haut, bas};
}

// The width of a table of vectors along one screen axis, the origin included.
double Etendue(const std::vector<Point_2D>& v, double Point_2D::*c) {
    // Starting from zero keeps the origin in: vectors (2,0) and (3,0) span 3, not 1.
    double mx = 0, mn = 0;
    for (const Point_2D& p : v) {
        mx = std::max(mx, p.*c);
        mn = std::min(mn, p.*c);
    }
    return mx - mn;
}

}  // namespace

void Vue_Resultats::Normalise() {
    const Fenetre_Vue f = Fenetre_Autour(Bornes_De(Pts_Ecran));
    Lim_Gauche = Fen_Gauche = f.gauche;
    Lim_Droite = Fen_Droite = f.droite;
    Lim_Haut = Fen_Haut = f.haut;
    Lim_Bas = Fen_Bas = f.bas;
    // The scale is vector units per window unit along the wider screen axis, times a factor; as
    // Trace divides by it, the widest vectors span 1/2 of the window for resultants and 1/5 for
    // moments.
    auto echelle = [&](const std::vector<Point_2D>& v, double facteur) {
        const double ex = Etendue(v, &Point_2D::x), ey = Etendue(v, &Point_2D::y);
        return ex > ey ? ex / (f.droite - f.gauche) * facteur : ey / (f.haut - f.bas) * facteur;
    };
    Ech_Res = echelle(Compo_Res_Ecran, 2);
    Ech_Mom = echelle(Compo_Mom_Ecran, 5);
    // Arrowheads are 1/35 of the window's width.
    Taille_Fleche = (f.droite - f.gauche) / 35;
}

// Lengthening takes 10 % off the scale (Ech × 0.9) and shortening adds 10 % (Ech × 1.1); Trace
// divides by the scale.
void Vue_Resultats::Echelle_Resultantes(bool plus_long) { Ech_Res += (plus_long ? -Ech_Res : Ech_Res) / 10; }
void Vue_Resultats::Echelle_Moments(bool plus_long) { Ech_Mom += (plus_long ? -Ech_Mom : Ech_Mom) / 10; }

bool Vue_Resultats::Zoom(bool avant) {
    // The step is 1/20 of the window's width; zooming in moves every side inwards by it, zooming
    // out outwards.
    const double s = std::abs(Fen_Gauche - Fen_Droite) / 20 * (avant ? 1 : -1);
    Fen_Gauche += s;
    Fen_Bas += s;
    Fen_Droite -= s;
    Fen_Haut -= s;
    return Fenetre_Dessinable();
}

bool Vue_Resultats::Deplace(Sens_Deplacement sens) {
    // Each direction moves the window 1/20 of its width the opposite way: Haut lowers both top and
    // bottom.
    const double s = std::abs(Fen_Gauche - Fen_Droite) / 20;
    switch (sens) {
        case Sens_Deplacement::Haut: Fen_Haut -= s; Fen_Bas -= s; break;
        case Sens_Deplacement::Gauche: Fen_Gauche += s; Fen_Droite += s; break;
        case Sens_Deplacement::Droite: Fen_Gauche -= s; Fen_Droite -= s; break;
        case Sens_Deplacement::Bas: Fen_Haut += s; Fen_Bas += s; break;
    }
    return Fenetre_Dessinable();
}

bool Vue_Resultats::Fenetre_Dessinable() const {
    const double w = Fen_Droite - Fen_Gauche, h = Fen_Haut - Fen_Bas;
    const double ref = Lim_Droite - Lim_Gauche;
    // Any non-finite side or size is refused at once.
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(Fen_Gauche) || !std::isfinite(Fen_Haut)) return false;
    // A window turned inside out, or far below or beyond what a surface
    // of pixels can show of the drawing.
    if (w <= ref * 1e-6 || h <= ref * 1e-6) return false;
    // Measured against the fitted width: with Lim width 10, widths from 1e-5 to 1e7 are kept.
    if (w >= ref * 1e6 || h >= ref * 1e6) return false;
    // The centre must also stay within a million window widths of the origin.
    const double centre = std::max(std::abs(Fen_Gauche + Fen_Droite), std::abs(Fen_Haut + Fen_Bas)) / 2;
    return centre < w * 1e6;
}

void Fleche(std::vector<Segment>& s, Point_2D O, Point_2D F, double k, Couleur c) {
    const double dx = O.x - F.x, dy = O.y - F.y, n = std::hypot(dx, dy);
    // A zero or NaN length draws no head.
    if (!(n > 0)) return;
    // Two barbs from the tip F back towards O, k along the shaft and k/3 to each side.
    const double ux = dx / n, uy = dy / n, px = -uy, py = ux;
    s.push_back({F.x, F.y, F.x + k * ux + k / 3 * px, F.y + k * uy + k / 3 * py, c, Style_Trait::Plein});
    s.push_back({F.x, F.y, F.x + k * ux - k / 3 * px, F.y + k * uy - k / 3 * py, c, Style_Trait::Plein});
}

Dessin Vue_Resultats::Trace(const Options_Dessin& o) const {
    Dessin dessin;
    dessin.gauche = Fen_Gauche;
    dessin.droite = Fen_Droite;
    dessin.haut = Fen_Haut;
    dessin.bas = Fen_Bas;
    Trace_Axes(dessin);
    if (o.points_visibles)
        for (std::size_t k = 0; k < Pts_Ecran.size(); ++k)
            dessin.textes.push_back({Pts_Ecran[k].x, Pts_Ecran[k].y, d_.noms[k], VIOLET});
    if (o.rappels) Trace_Rappels(dessin);
    if (angles_.Mode_Vue != 0) {
        if (o.compo_mom) Trace_Moments_Plan(dessin);
        if (o.module_mom) Trace_Moments_Plan(dessin);
    } else {
        if (o.compo_mom) Trace_Vecteurs(dessin, Compo_Mom_Ecran, 3, Ech_Mom, ROUGE_FONCE);
        if (o.module_mom) Trace_Vecteurs(dessin, Module_Mom_Ecran, 1, Ech_Mom, ROUGE_FONCE);
    }
    if (o.compo_res) Trace_Vecteurs(dessin, Compo_Res_Ecran, 3, Ech_Res, VERT);
    if (o.module_res) Trace_Vecteurs(dessin, Module_Res_Ecran, 1, Ech_Res, VERT);
    return dessin;
}

void Vue_Resultats::Trace_Axes(Dessin& dessin) const {
    auto& seg = dessin.segments;
    const int mode = angles_.Mode_Vue;
    // Axes, of whole units, to the first length whose end leaves 90 % of
    // the view's window on the side the axis points to.
    static const bool axes_du_mode[4][3] = {{true, true, true}, {true, true, false}, {false, true, true}, {true, false, true}};
    static const char* const noms_axes[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        if (!axes_du_mode[mode][a]) continue;
        Point_3D e{0, 0, 0};
        e[a] = 1;
        const Point_2D u = Projette(e);
        const double lh = u.x < 0 ? Lim_Gauche : Lim_Droite;
        // The window's limits on the side the projected axis points to, horizontally and
        // vertically.
        const double lv = (u.y > 0 || (u.x < 0 && u.y == 0)) ? Lim_Haut : Lim_Bas;
        const double inf = std::numeric_limits<double>::infinity();
        // The shortest whole length whose end passes 90 % of a limit. With u = (0.819, -0.574),
        // Lim_Droite 10 and Lim_Bas -8: kx = ceil(10.99) = 11, ky = ceil(12.54) = 13, so k = 11.
        const double kx = std::abs(u.x) > 1e-12 ? std::ceil(0.9 * std::abs(lh) / std::abs(u.x)) : inf;
        const double ky = std::abs(u.y) > 1e-12 ? std::ceil(0.9 * std::abs(lv) / std::abs(u.y)) : inf;
        double k = std::min(kx, ky);
        // An axis seen end-on, or a limit of zero, falls back to one unit.
        if (!std::isfinite(k) || k < 1) k = 1;
        // An end exactly on the 90 % line is already outside.
        const Point_2D bout{k * u.x, k * u.y};
        seg.push_back({0, 0, bout.x, bout.y, NOIR, Style_Trait::Plein});
        dessin.textes.push_back({bout.x, bout.y, noms_axes[a], NOIR});
    }
}

void Vue_Resultats::Trace_Rappels(Dessin& dessin) const {
    auto& seg = dessin.segments;
    const Point_2D O{0, 0};
    for (std::size_t k = 0; k < Pts_Ecran.size(); ++k) {
        const Point_3D p = Dans_Le_Plan(d_.Pts_3D[k]);
        const double x = p[0], y = p[1], z = p[2];
        const Point_2D P = Pts_Ecran[k];
        // The construction lines run from the point to its feet on the axes, through its image in
        // (x,y) when no coordinate is zero.
        const Point_2D px = Projette({x, 0, 0}), py = Projette({0, y, 0}), pz = Projette({0, 0, z});
        auto rappel = [&](Point_2D a, Point_2D b) {
            seg.push_back({a.x, a.y, b.x, b.y, GRIS_CLAIR, Style_Trait::Tiret_Point_Point});
        };
        const bool nx = x != 0, ny = y != 0, nz = z != 0;
        if (nx && ny && nz) {
            const Point_2D pxy = Projette({x, y, 0});
            rappel(P, pxy);
            rappel(pxy, px);
            rappel(pxy, py);
        } else if (nx && ny) {
            rappel(P, px);
            rappel(P, py);
        } else if (nx && nz) {
            rappel(P, px);
            rappel(P, pz);
        } else if (ny && nz) {
            rappel(P, py);
            rappel(P, pz);
        }
        // The axes are drawn on their positive side only.
        if (x < 0) rappel(px, O);
        if (y < 0) rappel(py, O);
        if (z < 0 && !(nx && ny)) rappel(pz, O);
    }
}

void Vue_Resultats::Trace_Vecteurs(Dessin& dessin, const std::vector<Point_2D>& images, int par_action, double echelle,
                                   Couleur c) const {
    auto& seg = dessin.segments;
    // A zero or non-finite scale draws none of the vectors.
    if (!(echelle != 0) || !std::isfinite(echelle)) return;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Point_2D v = images[i];
        // A zero vector gets neither shaft nor arrowhead.
        if (Nul(v)) continue;
        // par_action is 3 for the component tables and 1 for the whole vectors.
        const Point_2D P = Pts_Ecran[i / par_action];
        // The tip is the point plus the vector divided by the scale.
        const Point_2D F{P.x + v.x / echelle, P.y + v.y / echelle};
        seg.push_back({P.x, P.y, F.x, F.y, c, Style_Trait::Plein});
        Fleche(seg, P, F, Taille_Fleche, c);
    }
}

void Vue_Resultats::Trace_Moments_Plan(Dessin& dessin) const {
    auto& seg = dessin.segments;
    const double r = 2 * Taille_Fleche;
    for (std::size_t k = 0; k < Pts_Ecran.size(); ++k) {
        const Point_2D m = Module_Mom_Ecran[k];
        if (Nul(m)) continue;
        const Point_2D P = Pts_Ecran[k];
        // The turning direction comes from the flattened moment: its y in mode 1, its x in modes 2
        // and 3.
        const double signe = angles_.Mode_Vue == 1 ? m.y : m.x;
        if (signe == 0) continue;
        if (signe > 0) {
            // Positive: an arc from 7π/4 to 5π/4 with its head at the left; negative: from 0 to
            // 5π/4 with its head at the right. Each head is aimed from a point 5 units above its
            // tip.
            dessin.arcs.push_back({P.x, P.y, r, 7 * PI / 4, 5 * PI / 4, ROUGE_FONCE});
            const Point_2D F{P.x - r, P.y};
            Fleche(seg, {F.x, F.y + 5}, F, Taille_Fleche, ROUGE_FONCE);
        } else {
            dessin.arcs.push_back({P.x, P.y, r, 0, 5 * PI / 4, ROUGE_FONCE});
            const Point_2D F{P.x + r, P.y};
            Fleche(seg, {F.x, F.y + 5}, F, Taille_Fleche, ROUGE_FONCE);
        }
    }
}

}  // namespace solidor
