#include "solver/diagnostic.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "solver/inconnues.h"

namespace solidor {

namespace {

using Matrice_E = Eigen::MatrixXd;
using Vecteur_E = Eigen::VectorXd;

// A singular value below this fraction of the largest one counts as zero:
// far above the rounding noise of data given to 15 digits, far below any
// real difference of scale between equations once they are balanced.
constexpr double SEUIL_RANG = 1e-9;
// An entry of an orthonormal basis (or of its reduced form) below this is
// rounding noise.
constexpr double SEUIL_BASE = 1e-8;

// The rows of the system that are equations of this study: the six rows of
// the principle in space; in a plane the three rows of the plane, and any
// other row that is not empty (a file written by hand); then the
// supplementary rows in use.
std::vector<int> Lignes_Du_Probleme(const Etude& etude, const Systeme& s, int nb_sup) {
    static const int plans[3][3] = {{0, 1, 5}, {1, 2, 3}, {0, 2, 4}};
    const bool plan = etude.Type_Pb == "Plan" && etude.Type_Plan >= 0 && etude.Type_Plan <= 2;
    std::vector<int> lignes;
    for (int k = 0; k < 6; ++k) {
        bool garde = !plan;
        if (plan) {
            for (int q : plans[etude.Type_Plan]) garde = garde || q == k;
            for (int j = 0; j < s.n && !garde; ++j) garde = s.Coef(k, j) != 0;
            garde = garde || s.Second_Membre[k] != 0;
        }
        if (garde) lignes.push_back(k);
    }
    for (int i = 0; i < nb_sup; ++i) lignes.push_back(6 + i);
    return lignes;
}

Point3 Point_Action(const AM_Rec& am, bool& lisible) {
    auto coord = [&](int champ) {
        const auto v = Lire_Nombre(Extrait_Champ(am.pt, ';', champ));
        if (!v || !std::isfinite(*v)) lisible = false;
        return v.value_or(0);
    };
    return {coord(2), coord(3), coord(4)};
}

Point3 Moins(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 Plus(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 Fois(const Point3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Scalaire(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 Vectoriel(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norme(const Point3& a) { return std::sqrt(Scalaire(a, a)); }

// `x` with what is rounding noise next to `echelle` taken as zero.
double Net(double x, double echelle) { return std::abs(x) <= SEUIL_RANG * echelle ? 0.0 : x; }

// A unit vector whose first non-zero component is positive.
Point3 Direction(Point3 v) {
    const double nv = Norme(v);
    v = Fois(v, 1 / nv);
    v = {Net(v.x, 1), Net(v.y, 1), Net(v.z, 1)};
    const double premier = v.x != 0 ? v.x : (v.y != 0 ? v.y : v.z);
    if (premier < 0) v = Fois(v, -1);
    return v;
}

// Rank of the columns `colonnes` of `base` (an orthonormal basis in rows,
// so that its entries are at most 1): an absolute threshold fits.
bool Colonnes_Independantes(const Matrice_E& base, const std::vector<int>& colonnes) {
    Matrice_E sous(base.rows(), static_cast<Eigen::Index>(colonnes.size()));
    for (std::size_t c = 0; c < colonnes.size(); ++c) sous.col(static_cast<Eigen::Index>(c)) = base.col(colonnes[c]);
    const Eigen::JacobiSVD<Matrice_E> svd(sous);
    const auto& s = svd.singularValues();
    return s.size() == static_cast<Eigen::Index>(colonnes.size()) && s(s.size() - 1) > SEUIL_BASE;
}

struct Forme_Reduite {
    Matrice_E lignes;         // one row per vector of the space
    std::vector<int> pivots;  // the pivot column of each row
};

// The reduced row echelon form of the space spanned by the rows of `base`
// (independent, orthonormal), pivots taken in the column order `ordre`:
// each row has 1 in its pivot column and 0 in the other rows' pivots. It
// depends only on the space, so its rows read the same whatever basis the
// decomposition returned.
Forme_Reduite Reduit(Matrice_E base, const std::vector<int>& ordre) {
    for (Eigen::Index i = 0; i < base.rows(); ++i)
        for (Eigen::Index j = 0; j < base.cols(); ++j)
            if (std::abs(base(i, j)) < SEUIL_BASE) base(i, j) = 0;
    Forme_Reduite f;
    const auto k = base.rows();
    f.lignes.resize(0, base.cols());
    if (k == 0) return f;  // the space is {0}: nothing to reduce
    for (int c : ordre) {
        if (static_cast<Eigen::Index>(f.pivots.size()) == k) break;
        std::vector<int> essai = f.pivots;
        essai.push_back(c);
        if (Colonnes_Independantes(base, essai)) f.pivots = essai;
    }
    if (static_cast<Eigen::Index>(f.pivots.size()) < k) {
        f.pivots.clear();
        return f;
    }
    Matrice_E pivots(k, k);
    for (Eigen::Index c = 0; c < k; ++c) pivots.col(c) = base.col(f.pivots[c]);
    f.lignes = pivots.fullPivLu().solve(base);
    for (Eigen::Index i = 0; i < k; ++i) {
        for (Eigen::Index j = 0; j < f.lignes.cols(); ++j)
            if (std::abs(f.lignes(i, j)) < SEUIL_BASE) f.lignes(i, j) = 0;
        f.lignes(i, f.pivots[i]) = 1;
    }
    return f;
}

// The diagnosis of the system `s` written at the point `p`, whose unknowns
// are named `inconnues`.
Diagnostic Diagnostique_Systeme(const Etude& etude, const Point_De_Calcul& p, const std::vector<std::string>& inconnues,
                                const Systeme& s) {
    Diagnostic d;
    d.Unit_Longueur = etude.Unit_Longueur;
    d.Nom_Ptcalcul = p.Nom_Ptcalcul;

    // The points of the actions, and a length that sets the scale of the
    // moments.
    const int nb_am = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    std::vector<Point3> points;
    std::vector<std::string> noms;
    double L = 0;
    for (int i = 1; i <= nb_am; ++i) {
        bool lisible = true;
        const Point3 pi = Point_Action(etude.Tab_AM[i], lisible);
        if (!lisible) return d;
        points.push_back(pi);
        noms.push_back(Extrait_Champ(etude.Tab_AM[i].pt, ';', 1));
        const Point3 v = Moins(pi, p.point);
        L = std::max({L, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    }
    if (!(L > 0) || !std::isfinite(L)) L = 1;

    const int nb_sup = std::clamp(std::min<int>(etude.Nb_EqSup, s.Der_Ligne - 5), 0, s.Dimension() - 6);
    const std::vector<int> lignes = Lignes_Du_Probleme(etude, s, nb_sup);
    const int n = s.n;
    const int e = static_cast<int>(lignes.size());
    d.n = n;
    d.e = e;

    // Rows brought to one scale: moments divided by the length, each
    // supplementary equation by its largest coefficient; then each column
    // by its largest entry.
    Matrice_E A(e, n);
    Vecteur_E b(e), dr(e), dc = Vecteur_E::Ones(n);
    for (int i = 0; i < e; ++i) {
        const int k = lignes[i];
        double echelle = 1;
        if (k >= 3 && k < 6) {
            echelle = 1 / L;
        } else if (k >= 6) {
            double plus_grand = 0;
            for (int j = 0; j < n; ++j) plus_grand = std::max(plus_grand, std::abs(s.Coef(k, j)));
            if (plus_grand == 0) plus_grand = std::abs(s.Second_Membre[k]);
            if (plus_grand > 0) echelle = 1 / plus_grand;
        }
        dr(i) = echelle;
        for (int j = 0; j < n; ++j) A(i, j) = echelle * s.Coef(k, j);
        b(i) = echelle * s.Second_Membre[k];
    }
    for (int j = 0; j < n; ++j) {
        const double plus_grand = A.col(j).cwiseAbs().maxCoeff();
        if (plus_grand > 0) dc(j) = 1 / plus_grand;
        A.col(j) *= dc(j);
    }
    if (!A.allFinite() || !b.allFinite()) return d;

    // Rank, null space (combinations of unknowns left free) and left null
    // space (motions that no unknown resists).
    Matrice_E libres(n, 0), mouvements = Matrice_E::Identity(e, e);
    Vecteur_E y = Vecteur_E::Zero(n);
    int r = 0;
    if (n > 0) {
        Eigen::JacobiSVD<Matrice_E> svd(A, Eigen::ComputeFullU | Eigen::ComputeFullV);
        svd.setThreshold(SEUIL_RANG);
        r = static_cast<int>(svd.rank());
        libres = svd.matrixV().rightCols(n - r);
        mouvements = svd.matrixU().rightCols(e - r);
        y = svd.solve(b);
    }
    d.r = r;
    d.h = n - r;
    d.m = e - r;

    // The motions, read from the reduced form of the left null space with
    // the rotations first: a translation that is free on its own is taken
    // out of every rotation.
    const double b_max = b.size() ? b.cwiseAbs().maxCoeff() : 0.0;
    std::vector<int> ordre;
    for (int prioritaire : {3, 4, 5, 0, 1, 2})
        for (int i = 0; i < e; ++i)
            if (lignes[i] == prioritaire) ordre.push_back(i);
    for (int i = 0; i < e; ++i)
        if (lignes[i] >= 6) ordre.push_back(i);
    const Forme_Reduite fm = Reduit(mouvements.transpose(), ordre);
    for (Eigen::Index q = 0; q < fm.lignes.rows(); ++q) {
        const Vecteur_E w = fm.lignes.row(q).transpose();
        Mouvement mv;
        mv.equation = lignes[fm.pivots[q]] + 1;
        mv.actions_travaillent = std::abs(w.dot(b)) > SEUIL_RANG * w.lpNorm<1>() * b_max;
        Point3 omega, V;  // omega scaled by L
        for (int i = 0; i < e; ++i) {
            const int k = lignes[i];
            double* cible = nullptr;
            switch (k) {
                case 0: cible = &V.x; break;
                case 1: cible = &V.y; break;
                case 2: cible = &V.z; break;
                case 3: cible = &omega.x; break;
                case 4: cible = &omega.y; break;
                case 5: cible = &omega.z; break;
                default: break;
            }
            if (cible) *cible = w(i);
        }
        if (Norme(omega) > 0) {
            // Velocity field V(M) = V + omega x (M - P): its axis passes
            // through P + omega x V / |omega|^2.
            const double w2 = Scalaire(omega, omega);
            mv.direction = Direction(omega);
            const double pas_relatif = Scalaire(omega, V) / w2;  // pitch / L
            mv.genre = std::abs(pas_relatif) > 1e-7 ? Genre_Mouvement::Helicoidal : Genre_Mouvement::Rotation;
            mv.pas = mv.genre == Genre_Mouvement::Helicoidal ? pas_relatif * L : 0;
            const Point3 decalage = Fois(Vectoriel(omega, V), L / w2);
            mv.point = Plus(p.point, decalage);
            mv.point = {Net(mv.point.x, L), Net(mv.point.y, L), Net(mv.point.z, L)};
            auto sur_axe = [&](const Point3& m) {
                return Norme(Vectoriel(Moins(m, mv.point), mv.direction)) <= 1e-7 * L;
            };
            // Named after the first action's point on the axis, else the
            // calculation point (the origin "O") when it is on it.
            for (std::size_t i = 0; i < points.size() && mv.nom_point.empty(); ++i)
                if (sur_axe(points[i]) && !noms[i].empty()) mv.nom_point = noms[i];
            if (mv.nom_point.empty() && sur_axe(p.point)) mv.nom_point = p.Nom_Ptcalcul;
        } else if (Norme(V) > 0) {
            mv.genre = Genre_Mouvement::Translation;
            mv.direction = Direction(V);
        } else {
            mv.genre = Genre_Mouvement::Equations_Liees;
            for (int i = 0; i < e; ++i)
                if (w(i) != 0) mv.equations.push_back(lignes[i] + 1);
        }
        if (mv.actions_travaillent) d.equilibre_possible = false;
        d.mouvements.push_back(mv);
    }

    // The unknowns: determined when the null space does not move them.
    const Vecteur_E x = dc.cwiseProduct(y);
    std::vector<int> indetermines;
    for (int j = 0; j < n; ++j) {
        const bool libre = libres.cols() > 0 && libres.row(j).norm() > SEUIL_BASE;
        if (libre) {
            indetermines.push_back(j);
            d.indeterminees.push_back(inconnues[j]);
        } else {
            Inconnue_Determinee inc{inconnues[j], std::nullopt};
            if (d.equilibre_possible) inc.valeur = x(j);
            d.determinees.push_back(inc);
        }
    }

    // Combinations of the undetermined unknowns that are determined all
    // the same: the vectors orthogonal to the free directions.
    const int u = static_cast<int>(indetermines.size());
    if (u > d.h && d.h > 0) {
        Matrice_E libres_u(u, libres.cols());
        for (int a = 0; a < u; ++a) libres_u.row(a) = libres.row(indetermines[a]);
        Eigen::JacobiSVD<Matrice_E> svd(libres_u.transpose(), Eigen::ComputeFullV);
        svd.setThreshold(SEUIL_RANG);
        const int rang = static_cast<int>(svd.rank());
        const Matrice_E fixes = svd.matrixV().rightCols(u - rang);
        std::vector<int> ordre_u(u);
        for (int a = 0; a < u; ++a) ordre_u[a] = a;
        const Forme_Reduite fc = Reduit(fixes.transpose(), ordre_u);
        for (Eigen::Index q = 0; q < fc.lignes.rows(); ++q) {
            // Back to the unknowns' own scale (c_j = c''_j / dc_j), the
            // leading coefficient, the pivot, brought to 1.
            const double tete = fc.lignes(q, fc.pivots[q]) / dc(indetermines[fc.pivots[q]]);
            Combinaison_Determinee c;
            double valeur = 0;
            for (int a = 0; a < u; ++a) {
                if (fc.lignes(q, a) == 0) continue;
                const int j = indetermines[a];
                const double coef = fc.lignes(q, a) / dc(j) / tete;
                c.termes.push_back({inconnues[j], coef});
                valeur += coef * x(j);
            }
            if (d.equilibre_possible) c.valeur = valeur;
            d.combinaisons.push_back(c);
        }
    }
    d.etabli = true;
    return d;
}

}  // namespace

Diagnostic Diagnostique(const Etude& etude, int Ind_Ptcalcul) {
    Diagnostic d;
    d.Unit_Longueur = etude.Unit_Longueur;
    if (Val_Calcul(etude)) return d;
    const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
    if (rec.depasse) return d;
    const Point_De_Calcul p = Choisit_Point(etude, Ind_Ptcalcul);
    if (!p.lisible) return d;
    const Creation_Matrice cm = Cre_Matrice(etude, rec, p.point);
    if (cm.CreMat != -1 || cm.erreur) return d;
    return Diagnostique_Systeme(etude, p, rec.Inconnues, cm.systeme);
}

Diagnostic Diagnostique(const Etude& etude, const Resultat_Resolution& resolution) {
    if (!resolution.systeme) {
        Diagnostic d;
        d.Unit_Longueur = etude.Unit_Longueur;
        return d;
    }
    return Diagnostique_Systeme(etude, resolution.point, resolution.Inconnues, *resolution.systeme);
}

}  // namespace solidor
