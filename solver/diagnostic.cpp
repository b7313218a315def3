#include "solver/diagnostic.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/texte.h"
#include "solver/inconnues.h"
#include "solver/politique_numerique.h"

namespace solidor {

namespace {

using Matrice_E = Eigen::MatrixXd;

// The rows of the system that are equations of this study: the six rows of
// the principle in space; in a plane the three rows of the plane, and any
// other row that is not empty (a file written by hand); then the
// supplementary rows in use.
std::vector<int> Lignes_Du_Probleme(const Etude& etude, const Systeme& s, int nb_sup) {
    static const int plans[3][3] = {{0, 1, 5}, {1, 2, 3}, {0, 2, 4}};
    const bool plan = etude.Type_Pb == Type_Probleme::Plan && Plan_Connu(etude.Type_Plan);
    std::vector<int> lignes;
    for (int k = 0; k < 6; ++k) {
        bool garde = !plan;
        if (plan) {
            for (int q : plans[Numero_Plan(etude.Type_Plan)]) garde = garde || q == k;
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

// Rank of the columns `colonnes` of `base` (an orthonormal basis in rows,
// so that its entries are at most 1): an absolute threshold fits.
bool Colonnes_Independantes(const Matrice_E& base, const std::vector<int>& colonnes, double tolerance) {
    Matrice_E sous(base.rows(), static_cast<Eigen::Index>(colonnes.size()));
    for (std::size_t c = 0; c < colonnes.size(); ++c) sous.col(static_cast<Eigen::Index>(c)) = base.col(colonnes[c]);
    const Eigen::JacobiSVD<Matrice_E> svd(sous);
    const auto& s = svd.singularValues();
    return s.size() == static_cast<Eigen::Index>(colonnes.size()) && s(s.size() - 1) > tolerance;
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
Forme_Reduite Reduit(Matrice_E base, const std::vector<int>& ordre, double tolerance) {
    for (Eigen::Index i = 0; i < base.rows(); ++i)
        for (Eigen::Index j = 0; j < base.cols(); ++j)
            if (std::abs(base(i, j)) < tolerance) base(i, j) = 0;
    Forme_Reduite f;
    const auto k = base.rows();
    f.lignes.resize(0, base.cols());
    if (k == 0) return f;  // the space is {0}: nothing to reduce
    for (int c : ordre) {
        if (static_cast<Eigen::Index>(f.pivots.size()) == k) break;
        std::vector<int> essai = f.pivots;
        essai.push_back(c);
        if (Colonnes_Independantes(base, essai, tolerance)) f.pivots = essai;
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
            if (std::abs(f.lignes(i, j)) < tolerance) f.lignes(i, j) = 0;
        f.lignes(i, f.pivots[i]) = 1;
    }
    return f;
}

// What the diagnosis of one system works with.
struct Contexte {
    const Point_De_Calcul& p;
    double tolerance;
    std::vector<Point3> points;      // the actions' points
    std::vector<std::string> noms;   // their names
    std::vector<int> lignes;         // the rows of the system in the diagnosis
    int nb_pfs = 0;                  // the first nb_pfs of them are the principle's rows
    double L = 1;                    // the characteristic length
    Systeme_Equilibre s;             // those rows on one scale
};

// `x` with what is noise next to `echelle` taken as zero.
double Net(double x, double echelle, double tolerance) { return std::abs(x) <= tolerance * echelle ? 0.0 : x; }

// A unit vector whose first non-zero component is positive.
Point3 Direction(Point3 v, double tolerance) {
    const double nv = Norme(v);
    v = Fois(v, 1 / nv);
    v = {Net(v.x, 1, tolerance), Net(v.y, 1, tolerance), Net(v.z, 1, tolerance)};
    const double premier = v.x != 0 ? v.x : (v.y != 0 ? v.y : v.z);
    if (premier < 0) v = Fois(v, -1);
    return Fois(v, 1 / Norme(v));
}

// A name that stands for one place only: the equations call the origin "O",
// and two actions may give one name to two places.
bool Nom_Sans_Ambiguite(const Contexte& c, const std::string& nom, const Point3& lieu) {
    auto meme = [](const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    if (nom.empty()) return false;
    if (nom == "O" && !meme(lieu, Point3{})) return false;
    for (std::size_t i = 0; i < c.points.size(); ++i)
        if (c.noms[i] == nom && !meme(c.points[i], lieu)) return false;
    return true;
}

// The weights u of a combination of rows in the frame of motions: for the
// principle's rows, the velocity V on the resultant rows and the rotation
// times the characteristic length on the moment rows.
double Poids_Mouvement(const Contexte& c, int i) { return c.s.ligne(i) * c.s.taille(i); }

// The motion whose velocity field has the weights `u` on the principle's
// rows; Equations_Liees when it has none.
Mouvement Mouvement_De(const Contexte& c, const Eigen::VectorXd& u) {
    Mouvement mv;
    Point3 omega, V;  // omega scaled by L
    for (int i = 0; i < c.nb_pfs; ++i) {
        double* cible = nullptr;
        switch (c.lignes[i]) {
            case 0: cible = &V.x; break;
            case 1: cible = &V.y; break;
            case 2: cible = &V.z; break;
            case 3: cible = &omega.x; break;
            case 4: cible = &omega.y; break;
            case 5: cible = &omega.z; break;
            default: break;
        }
        if (cible) *cible = u(i);
    }
    const double L = c.L, tol = c.tolerance;
    if (Norme(omega) > 0) {
        // Velocity field V(M) = V + omega x (M - P): its axis passes
        // through P + omega x V / |omega|^2.
        const double w2 = Scalaire(omega, omega);
        mv.direction = Direction(omega, tol);
        const double pas_relatif = Scalaire(omega, V) / w2;  // pitch / L
        mv.genre = std::abs(pas_relatif) > tol ? Genre_Mouvement::Helicoidal : Genre_Mouvement::Rotation;
        mv.pas = mv.genre == Genre_Mouvement::Helicoidal ? pas_relatif * L : 0;
        const Point3 decalage = Fois(Vectoriel(omega, V), L / w2);
        mv.point = Plus(c.p.point, decalage);
        mv.point = {Net(mv.point.x, L, tol), Net(mv.point.y, L, tol), Net(mv.point.z, L, tol)};
        auto sur_axe = [&](const Point3& m) { return Norme(Vectoriel(Moins(m, mv.point), mv.direction)) <= tol * L; };
        // Named after the first action's point on the axis, else the
        // calculation point (the origin "O") when it is on it, each only
        // when its name is unambiguous.
        for (std::size_t i = 0; i < c.points.size() && mv.nom_point.empty(); ++i)
            if (sur_axe(c.points[i]) && Nom_Sans_Ambiguite(c, c.noms[i], c.points[i])) mv.nom_point = c.noms[i];
        if (mv.nom_point.empty() && sur_axe(c.p.point) && Nom_Sans_Ambiguite(c, c.p.Nom_Ptcalcul, c.p.point))
            mv.nom_point = c.p.Nom_Ptcalcul;
    } else if (Norme(V) > 0) {
        mv.genre = Genre_Mouvement::Translation;
        mv.direction = Direction(V, tol);
    } else {
        mv.genre = Genre_Mouvement::Equations_Liees;
    }
    return mv;
}

// A combination of rows by its non-zero weights (row, weight).
using Combinaison = std::vector<std::pair<int, double>>;

// Whether the known actions work in the combination of rows of weights u
// (in the frame of motions).
bool Actions_Travaillent(const Contexte& c, const Combinaison& u) {
    Combinaison w;
    for (const auto& [i, poids] : u) w.emplace_back(i, poids / Poids_Mouvement(c, i));
    return !Combinaison_Verifiee(c.s, w, c.tolerance);
}

// The weights of the principle's rows, in full.
Eigen::VectorXd Sur_Le_Principe(const Contexte& c, const Combinaison& u) {
    Eigen::VectorXd v = Eigen::VectorXd::Zero(c.nb_pfs);
    for (const auto& [i, poids] : u)
        if (i < c.nb_pfs) v(i) = poids;
    return v;
}

// The motions that no unknown resists: the combinations of the principle's
// rows that follow from the others, read from their reduced form with the
// rotations first (a translation that is free on its own is taken out of
// every rotation).
void Mouvements_Libres(const Contexte& c, const Base_Lignes& base, Diagnostic& d) {
    std::vector<Eigen::VectorXd> combinaisons;
    for (const auto& red : base.redondantes) {
        if (red.ligne >= c.nb_pfs) break;
        Eigen::VectorXd u = Eigen::VectorXd::Zero(c.nb_pfs);
        for (Eigen::Index q = 0; q < red.c.size(); ++q) u(base.pivots[q]) = -red.c(q);
        u(red.ligne) = 1;
        for (int i = 0; i < c.nb_pfs; ++i) u(i) *= Poids_Mouvement(c, i);
        combinaisons.push_back(u);
    }
    if (combinaisons.empty()) return;
    Eigen::MatrixXd W(c.nb_pfs, static_cast<Eigen::Index>(combinaisons.size()));
    for (std::size_t k = 0; k < combinaisons.size(); ++k) W.col(static_cast<Eigen::Index>(k)) = combinaisons[k];
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(W);
    const Eigen::MatrixXd orthonormee =
        qr.householderQ() * Eigen::MatrixXd::Identity(c.nb_pfs, static_cast<Eigen::Index>(combinaisons.size()));
    std::vector<int> ordre;
    for (int prioritaire : {3, 4, 5, 0, 1, 2})
        for (int i = 0; i < c.nb_pfs; ++i)
            if (c.lignes[i] == prioritaire) ordre.push_back(i);
    const Forme_Reduite fm = Reduit(orthonormee.transpose(), ordre, c.tolerance);
    for (Eigen::Index q = 0; q < fm.lignes.rows(); ++q) {
        const Eigen::VectorXd u = fm.lignes.row(q).transpose();
        Mouvement mv = Mouvement_De(c, u);
        mv.equation = c.lignes[fm.pivots[q]] + 1;
        Combinaison poids;
        for (int i = 0; i < c.nb_pfs; ++i)
            if (u(i) != 0) poids.emplace_back(i, u(i));
        mv.actions_travaillent = Actions_Travaillent(c, poids);
        if (mv.actions_travaillent) d.equilibre_possible = false;
        d.mouvements.push_back(mv);
    }
}

// The supplementary equations that follow from the rows before them, each
// with the equations it follows from, and the motion that it leaves free
// when it does so through the principle's rows.
void Equations_Redondantes(const Contexte& c, const Base_Lignes& base, Diagnostic& d) {
    for (const auto& red : base.redondantes) {
        if (red.ligne < c.nb_pfs) continue;
        // The row less the pivot rows it follows from, in the frame of
        // motions, without what is rounding noise next to its largest weight.
        Combinaison u;
        for (Eigen::Index q = 0; q < red.c.size(); ++q) u.emplace_back(base.pivots[q], -red.c(q));
        u.emplace_back(red.ligne, 1.0);
        double plus_grand = 0;
        for (auto& [i, poids] : u) {
            poids *= Poids_Mouvement(c, i);
            plus_grand = std::max(plus_grand, std::abs(poids));
        }
        std::erase_if(u, [&](const auto& t) { return Net(t.second, plus_grand, c.tolerance) == 0; });
        std::sort(u.begin(), u.end());
        Mouvement mv = Mouvement_De(c, Sur_Le_Principe(c, u));
        mv.equation = c.lignes[red.ligne] + 1;
        mv.actions_travaillent = Actions_Travaillent(c, u);
        const int premiere = mv.genre == Genre_Mouvement::Equations_Liees ? 0 : c.nb_pfs;
        for (const auto& [i, poids] : u)
            if (i >= premiere) mv.equations.push_back(c.lignes[i] + 1);
        if (mv.actions_travaillent) d.equilibre_possible = false;
        d.redondances.push_back(std::move(mv));
    }
}

// The unknowns that the null space does not move, with their values; and
// the combinations of the others that are determined all the same (the
// vectors orthogonal to the free directions).
void Inconnues(const Contexte& c, const Base_Lignes& base, const std::vector<std::string>& inconnues, Diagnostic& d) {
    const int n = d.n;
    const Eigen::MatrixXd libres = base.Noyau(n);
    const Eigen::VectorXd dc = c.s.colonnes;
    const Eigen::VectorXd x = dc.cwiseProduct(base.Solution(c.s.b));
    std::vector<int> indetermines;
    for (int j = 0; j < n; ++j) {
        if (libres.cols() > 0 && libres.row(j).norm() > c.tolerance) {
            indetermines.push_back(j);
            d.indeterminees.push_back(inconnues[j]);
        } else {
            Inconnue_Determinee inc{inconnues[j], std::nullopt};
            if (d.equilibre_possible) inc.valeur = x(j);
            d.determinees.push_back(inc);
        }
    }
    const int u = static_cast<int>(indetermines.size());
    if (u <= d.h || d.h == 0) return;
    Eigen::MatrixXd libres_u(u, libres.cols());
    for (int a = 0; a < u; ++a) libres_u.row(a) = libres.row(indetermines[a]);
    Eigen::JacobiSVD<Eigen::MatrixXd> svd(libres_u.transpose(), Eigen::ComputeFullV);
    svd.setThreshold(c.tolerance);
    const int rang = static_cast<int>(svd.rank());
    const Eigen::MatrixXd fixes = svd.matrixV().rightCols(u - rang);
    std::vector<int> ordre_u(u);
    for (int a = 0; a < u; ++a) ordre_u[a] = a;
    const Forme_Reduite fc = Reduit(fixes.transpose(), ordre_u, c.tolerance);
    for (Eigen::Index q = 0; q < fc.lignes.rows(); ++q) {
        // Back to the unknowns' own scale (c_j = c''_j / dc_j), the leading
        // coefficient, the pivot, brought to 1.
        const double tete = fc.lignes(q, fc.pivots[q]) / dc(indetermines[fc.pivots[q]]);
        Combinaison_Determinee comb;
        double valeur = 0;
        for (int a = 0; a < u; ++a) {
            if (fc.lignes(q, a) == 0) continue;
            const int j = indetermines[a];
            const double coef = fc.lignes(q, a) / dc(j) / tete;
            comb.termes.push_back({inconnues[j], coef});
            valeur += coef * x(j);
        }
        if (d.equilibre_possible) comb.valeur = valeur;
        d.combinaisons.push_back(comb);
    }
}

// The diagnosis of the system `s` written at the point `p`, whose unknowns
// are named `inconnues`.
Diagnostic Diagnostique_Systeme(const Etude& etude, const Point_De_Calcul& p, const std::vector<std::string>& inconnues,
                                const Systeme& s, double tolerance) {
    Diagnostic d;
    d.Unit_Longueur = etude.Unit_Longueur;
    d.Nom_Ptcalcul = p.Nom_Ptcalcul;
    Contexte c{p, tolerance, {}, {}, {}, 0, 1, {}};
    const int nb_am = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    for (int i = 1; i <= nb_am; ++i) {
        bool lisible = true;
        c.points.push_back(Point_Action(etude.Tab_AM[i], lisible));
        if (!lisible) return d;
        c.noms.push_back(Extrait_Champ(etude.Tab_AM[i].pt, ';', 1));
    }
    const int nb_sup = std::clamp(std::min<int>(etude.Nb_EqSup, s.Der_Ligne - 5), 0, s.Dimension() - 6);
    c.lignes = Lignes_Du_Probleme(etude, s, nb_sup);
    c.nb_pfs = static_cast<int>(c.lignes.size()) - nb_sup;
    const int n = s.n;
    d.n = n;
    d.e = static_cast<int>(c.lignes.size());
    const Echelles echelles = Echelles_Systeme(s);
    c.L = echelles.longueur;
    c.s = Equilibre(s, c.lignes, n, echelles, tolerance);
    if (!c.s.A.allFinite() || !c.s.b.allFinite()) return d;

    const Base_Lignes base = Decompose_Lignes(c.s, tolerance);
    d.r = base.rang;
    d.h = n - base.rang;
    Mouvements_Libres(c, base, d);
    Equations_Redondantes(c, base, d);
    d.m = d.e - d.r - static_cast<int>(d.redondances.size());
    Inconnues(c, base, inconnues, d);
    d.etabli = true;
    return d;
}

}  // namespace

Diagnostic Sans_Echec(const std::function<Diagnostic()>& calcul, const std::string& Unit_Longueur) {
    try {
        return calcul();
    } catch (const std::exception&) {
        // std::bad_alloc included: the diagnosis is only an explanation.
    }
    Diagnostic d;
    d.Unit_Longueur = Unit_Longueur;
    d.echec = true;
    return d;
}

Diagnostic Diagnostique(const Etude& etude, int Ind_Ptcalcul) {
    return Sans_Echec(
        [&] {
            Diagnostic d;
            d.Unit_Longueur = etude.Unit_Longueur;
            if (Val_Calcul(etude)) return d;
            const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
            if (rec.depasse) return d;
            const Point_De_Calcul p = Choisit_Point(etude, Ind_Ptcalcul);
            if (!p.lisible) return d;
            const Creation_Matrice cm = Cre_Matrice(etude, rec, p.point);
            if (cm.CreMat != -1 || cm.erreur) return d;
            return Diagnostique_Systeme(etude, p, rec.Inconnues, cm.systeme, Tolerance_Effective(0));
        },
        etude.Unit_Longueur);
}

Diagnostic Diagnostique(const Etude& etude, const Resultat_Resolution& resolution) {
    return Sans_Echec(
        [&] {
            Diagnostic d;
            d.Unit_Longueur = etude.Unit_Longueur;
            if (!resolution.systeme) return d;
            return Diagnostique_Systeme(etude, resolution.point, resolution.Inconnues, *resolution.systeme,
                                        resolution.tolerance);
        },
        etude.Unit_Longueur);
}

}  // namespace solidor
