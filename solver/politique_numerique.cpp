/*
 * Implements the one numerical policy of the solver. Echelles_Systeme rounds the characteristic
 * length and force to powers of two and derives each unknown's size; Echelles::Ligne gives each
 * row's size. The first Equilibre copies the chosen rows with those sizes and hands them to the
 * matrix Equilibre, which scales them. Decompose_Lignes then sorts the scaled rows into pivots
 * that raise the rank and redundant rows with their coefficients. Base_Lignes::Solution, Noyau and
 * Combinaison_Verifiee read that decomposition, and Negligeable and Residu_Acceptable apply the
 * same tolerance to single values.
 */
#include "solver/politique_numerique.h"

#include <algorithm>
#include <cmath>


namespace solidor {

double Tolerance_Effective(double Tolerance_Verif) {
    // 0, a negative value, NaN and infinity all fall back to 1e-6.
    return (std::isfinite(Tolerance_Verif) && Tolerance_Verif > 0) ? Tolerance_Verif : 1e-6;
}

double Puissance_De_Deux(double x) {
    x = std::abs(x);
    if (!(x > 0) || !std::isfinite(x)) return 1;
    // ilogb gives the binary exponent of x, so the result is the largest power of two not above x:
    // 10 gives 8, 0.3 gives 0.25.
    return std::ldexp(1.0, std::ilogb(x));
}

Echelles Echelles_Systeme(const Systeme& sys) {
    Echelles e;
    e.longueur = Puissance_De_Deux(sys.distance_max);
    // A known couple counts as the force that gives it at the
    // characteristic length.
    e.force = Puissance_De_Deux(std::max(sys.force_connue_max, sys.moment_connu_max / e.longueur));
    // A negative unknown count gives no columns instead of a failed resize.
    e.colonnes.resize(std::max(sys.n, 0));
    for (int j = 0; j < sys.n; ++j)
        e.colonnes[j] = j < static_cast<int>(sys.moment.size()) && sys.moment[j] ? e.force * e.longueur : e.force;
    return e;
}

Echelles Echelles_Neutres(int n) {
    Echelles e;
    e.colonnes.assign(std::max(n, 0), 1.0);
    return e;
}

double Echelles::Ligne(const Systeme& sys, int k) const {
    // Rows 0 to 2 are resultant rows and rows 3 to 5 moment rows, so their sizes are fixed; from
    // row 6 on the row is a supplementary one.
    if (k < 3) return force;
    if (k < 6) return force * longueur;
    double t = 0;
    for (int j = 0; j < sys.n; ++j) t = std::max(t, std::abs(sys.Coef(k, j)) * Colonne(j));
    // The size of the largest term, each coefficient weighted by its unknown's size.
    if (t > 0 && std::isfinite(t)) return Puissance_De_Deux(t);
    const double b = std::abs(sys.Second_Membre[k]);
    // A row with no coefficient takes the size of its constant, and with no constant either, the
    // force.
    return b > 0 && std::isfinite(b) ? Puissance_De_Deux(b) : force;
}

bool Negligeable(double valeur, double echelle_colonne, double taille_ligne, double tolerance) {
    // The row's size multiplies the tolerance instead of dividing the value, so a row of size 0
    // makes only an exact zero negligible.
    return std::abs(valeur) * echelle_colonne <= tolerance * taille_ligne;
}

bool Residu_Acceptable(double residu, double somme_termes, double taille_ligne, double tolerance) {
    return std::abs(residu) <= tolerance * (somme_termes + taille_ligne);
}

Systeme_Equilibre Equilibre(Eigen::MatrixXd A, Eigen::VectorXd b, const Eigen::VectorXd& taille,
                            const Eigen::VectorXd& colonnes, double negligeable) {
    Systeme_Equilibre s;
    const Eigen::Index e = A.rows(), n = A.cols();
    s.taille = taille;
    s.ligne.resize(e);
    s.colonnes = colonnes;
    // Coefficients are first put in scaled unknowns: unknown j is colonnes(j) times scaled unknown
    // j.
    for (Eigen::Index j = 0; j < n; ++j) A.col(j) *= colonnes(j);
    for (Eigen::Index i = 0; i < e; ++i) {
        // A size that is 0, negative or not finite is taken as 1.
        const double t = taille(i) > 0 && std::isfinite(taille(i)) ? taille(i) : 1.0;
        for (Eigen::Index j = 0; j < n; ++j)
            if (std::abs(A(i, j)) <= negligeable * t) A(i, j) = 0;
        // The row on the scale of its size, then its largest coefficient
        // brought between 1 and 2.
        const double m = n > 0 ? A.row(i).cwiseAbs().maxCoeff() / t : 0.0;
        // Example: size t = 8 and largest coefficient 24 give m = 3, Puissance_De_Deux(m) = 2 and
        // f = 1/16, so the largest coefficient becomes 1.5. Since ligne(i) = f, ligne(i) x
        // taille(i) = 1/2 is the row's size after scaling.
        const double f = (1 / Puissance_De_Deux(m)) / t;
        if (n > 0) A.row(i) *= f;  // no row to take from a system without unknowns
        // The constant takes the same factor as its row, even when there are no unknowns.
        b(i) *= f;
        s.ligne(i) = f;
    }
    for (Eigen::Index j = 0; j < n; ++j) {
        // This runs after the rows are scaled, so each column ends with its largest coefficient
        // between 1 and 2; an all-zero column has m = 0 and keeps g = 1.
        const double m = e > 0 ? A.col(j).cwiseAbs().maxCoeff() : 0.0;
        const double g = 1 / Puissance_De_Deux(m);
        A.col(j) *= g;
        s.colonnes(j) *= g;
    }
    s.A = std::move(A);
    s.b = std::move(b);
    return s;
}

Systeme_Equilibre Equilibre(const Systeme& sys, const std::vector<int>& lignes, int n, const Echelles& echelles,
                            double tolerance) {
    const Eigen::Index e = static_cast<Eigen::Index>(lignes.size());
    Eigen::MatrixXd A(e, n);
    Eigen::VectorXd b(e), taille(e), colonnes(n);
    for (Eigen::Index i = 0; i < e; ++i) {
        const int k = lignes[i];
        for (int j = 0; j < n; ++j) A(i, j) = sys.Coef(k, j);
        b(i) = sys.Second_Membre[k];
        taille(i) = echelles.Ligne(sys, k);
    }
    for (int j = 0; j < n; ++j) colonnes(j) = echelles.Colonne(j);
    // The tolerance is also the threshold for negligible coefficients.
    return Equilibre(std::move(A), std::move(b), taille, colonnes, tolerance);
}

Base_Lignes Decompose_Lignes(const Systeme_Equilibre& s, double tolerance) {
    Base_Lignes r;
    const Eigen::Index e = s.A.rows(), n = s.A.cols();
    r.Q.setZero(n, n);
    r.L.setZero(n, n);
    Eigen::VectorXd a(n), reste(n), t(n), t2(n);
    for (Eigen::Index i = 0; i < e; ++i) {
        if (n > 0) a = s.A.row(i).transpose();  // else every row is empty, and redundant
        const int k = r.rang;
        auto Q = r.Q.topRows(k);
        // First projection of the row on the k rows already taken: t = Q a and reste = a - Q' t.
        t.head(k).noalias() = Q * a;
        reste = a;
        reste.noalias() -= Q.transpose() * t.head(k);
        // Once more: what the first pass left of the rows already taken.
        t2.head(k).noalias() = Q * reste;
        reste.noalias() -= Q.transpose() * t2.head(k);
        t.head(k) += t2.head(k);
        const double norme = reste.norm();
        // A row, including an all-zero row, that keeps no more than the tolerance times its own
        // norm is redundant, as is any row once the rank reaches n.
        if (k < n && norme > tolerance * a.norm()) {
            r.Q.row(k) = (reste / norme).transpose();
            r.L.row(k).head(k) = t.head(k).transpose();
            // With this row of L, a = sum of t(q) Q(q) + norme Q(k), which keeps A(pivots) = L Q.
            r.L(k, k) = norme;
            r.pivots.push_back(static_cast<int>(i));
            ++r.rang;
            continue;
        }
        // a = t' Q = t' L^-1 A(pivots): the coefficients c = L^-T t.
        Base_Lignes::Redondante red;
        red.ligne = static_cast<int>(i);
        // c has one entry per pivot taken before this row, and is empty while the rank is 0.
        red.c = r.L.topLeftCorner(k, k).transpose().triangularView<Eigen::Upper>().solve(t.head(k));
        r.redondantes.push_back(std::move(red));
    }
    // Q and L were allocated for rank n and are cut to the rank found.
    r.Q.conservativeResize(r.rang, n);
    r.L.conservativeResize(r.rang, r.rang);
    return r;
}

Eigen::VectorXd Base_Lignes::Solution(const Eigen::VectorXd& b) const {
    Eigen::VectorXd bp(rang);
    for (int q = 0; q < rang; ++q) bp(q) = b(pivots[q]);
    // Solving L z = b(pivots) and then x = Q' z gives A(pivots) x = L Q Q' z = L z, since the rows
    // of Q are orthonormal. x lies in the span of the rows, which makes it the least-norm
    // solution.
    const Eigen::VectorXd z = L.triangularView<Eigen::Lower>().solve(bp);
    return Q.transpose() * z;
}

Eigen::MatrixXd Base_Lignes::Noyau(int n) const {
    if (rang == 0) return Eigen::MatrixXd::Identity(n, n);
    if (rang >= n) return Eigen::MatrixXd(n, 0);
    // The last n - rang columns of the full orthogonal factor of Q' are orthogonal to every row of
    // Q.
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(Q.transpose());
    const Eigen::MatrixXd complet = qr.householderQ();
    return complet.rightCols(n - rang);
}

bool Combinaison_Verifiee(const Systeme_Equilibre& s, const std::vector<std::pair<int, double>>& w,
                          double tolerance) {
    double residu = 0, termes = 0, taille = 0;
    for (const auto& [i, poids] : w) {
        // The combination is zero on the unknowns' side, so its constants must sum to zero within
        // the tolerance. The size of each term uses ligne(i) x taille(i), the row's size after
        // scaling.
        residu += poids * s.b(i);
        termes += std::abs(poids * s.b(i));
        taille += std::abs(poids) * s.ligne(i) * s.taille(i);
    }
    return Residu_Acceptable(residu, termes, taille, tolerance);
}

}  // namespace solidor
