/*
 * Picks and solves the usable rows of a statics system. Selectionne_Lignes_Utiles drops rows that
 * carry nothing or repeat a one-unknown row, and stops on one that cannot hold.
 * Resout_Lignes_Utiles runs Gauss-Jordan elimination with complete pivoting on the equilibrated
 * useful rows, retrying once on all of them. Ligne_Contradictoire names an unsatisfied redundant
 * row, and Verifie_Solution checks each row's residual, all under one tolerance and set of scales.
 */
#include "solver/pivot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/trace.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

// Each row is written as tab-separated coefficients, then " # " and its right-hand side;
// coefficients past a row's stored size are written 0, and writing stops once the trace accepts no
// more.
void Trace_Lignes(const Lignes& a, const std::vector<double>& b, int lignes, int colonnes) {
    if (!Trace_Programme().Ecrit_Encore()) return;
    for (int i = 0; i < lignes && Trace_Programme().Ecrit_Encore(); ++i) {
        std::string t;
        for (int j = 0; j < colonnes; ++j) t += Texte_Nombre(j < static_cast<int>(a[i].size()) ? a[i][j] : 0) + "\t";
        Trace_Debug(t + " # " + Texte_Nombre(b[i]));
    }
}

}  // namespace

Lignes_Utiles Selectionne_Lignes_Utiles(const Systeme& sys, const Echelles& echelles, double tolerance) {
    Lignes_Utiles r;
    const int der = sys.Der_Ligne;
    // Coefficients are examined over columns 0 to Der_Ligne.
    const int colonnes = std::min(sys.colonnes, der + 1);
    std::vector<double> taille(der + 1);
    std::vector<bool> constante(der + 1);  // a constant that is not zero
    // The coefficients that are not zero, and for a row with exactly one of
    // them and no constant its column.
    std::vector<int> compte(der + 1, 0), seule(der + 1, -1);
    for (int i = 0; i <= der; ++i) {
        taille[i] = echelles.Ligne(sys, i);
        // The constant is weighed at scale 1 against the row's size, a coefficient against its
        // column's scale.
        constante[i] = !Negligeable(sys.Second_Membre[i], 1, taille[i], tolerance);
        for (int j = 0; j < colonnes; ++j)
            if (sys.Matrice[i][j] != 0 && !Negligeable(sys.Matrice[i][j], echelles.Colonne(j), taille[i], tolerance)) {
                ++compte[i];
                seule[i] = j;
            }
        // Only a row with exactly one significant coefficient and no constant keeps its column
        // here.
        if (compte[i] != 1 || constante[i]) seule[i] = -1;
    }
    // Such a row is doubled when an earlier one is on the same column.
    std::vector<bool> vue(sys.colonnes, false);
    std::vector<bool> double_(der + 1, false);
    for (int i = 0; i <= der; ++i) {
        if (seule[i] < 0) continue;
        // Example: rows 2 and 7 both reduce to YA = 0; row 7 is marked doubled and dropped, row 2
        // stays.
        if (vue[seule[i]]) double_[i] = true;
        vue[seule[i]] = true;
    }
    for (int i = 0; i <= der; ++i) {
        // Doubled rows have no constant, so only a row without significant coefficients can stop
        // here: it reads 0 = c, returned 1-based.
        if (compte[i] == 0 || double_[i]) {
            if (constante[i]) {
                r.equation_non_verifiee = i + 1;
                return r;
            }
            continue;
        }
        r.Matrice_Utile.push_back(sys.Matrice[i]);
        r.Second_Membre_Utile.push_back(sys.Second_Membre[i]);
        r.lignes.push_back(i);
        ++r.u;
        if (r.u > sys.n) ++r.surplus;
    }
    return r;
}

namespace {

struct Elimination {
    int rang = 0;
    double pivot = 0;           // the pivot that was too small, when rang < n
    std::vector<double> x;      // the solution when rang = n
};

// Gauss-Jordan elimination with complete pivoting on rows 0 to lignes - 1
// and columns 0 to n - 1 of the equilibrated system `s`.
Elimination Elimine(const Systeme_Equilibre& s, int lignes, int n, double tolerance) {
    Elimination r;
    Eigen::MatrixXd w = s.A.topLeftCorner(lignes, n);
    Eigen::VectorXd c = s.b.head(lignes);
    // Pivots below tolerance times the largest magnitude count as zero; an empty block gives a
    // threshold of 0.
    const double seuil = tolerance * (w.size() > 0 ? w.cwiseAbs().maxCoeff() : 0.0);
    std::vector<int> colonne(n);  // the column of `s` standing at each place
    for (int j = 0; j < n; ++j) colonne[j] = j;

    for (int i = 0; i < n; ++i) {
        if (i >= lignes) {
            r.rang = i;
            return r;
        }
        int p = i, q = i;
        // Only a strictly larger magnitude replaces the candidate, so ties keep the earliest row,
        // then the earliest column.
        double pivot = w(i, i);
        for (int j = i; j < lignes; ++j)
            for (int k = i; k < n; ++k)
                if (std::abs(w(j, k)) > std::abs(pivot)) {
                    pivot = w(j, k);
                    p = j;
                    q = k;
                }
        // The negated test also refuses a NaN pivot; a zero pivot is refused even at threshold 0.
        if (!(std::abs(pivot) >= seuil) || pivot == 0) {
            r.rang = i;
            r.pivot = pivot;
            return r;
        }
        if (p != i) {
            w.row(i).swap(w.row(p));
            std::swap(c(i), c(p));
        }
        if (q != i) {
            // colonne follows the column swaps so each result returns to its own unknown.
            w.col(i).swap(w.col(q));
            std::swap(colonne[i], colonne[q]);
        }
        w.row(i) /= pivot;
        c(i) /= pivot;
        // Rows above and below are cleared too, so after the loop the block is the identity and c
        // holds the solution in swapped order.
        for (int j = 0; j < lignes; ++j) {
            if (j == i) continue;
            const double f = w(j, i);
            if (f == 0) continue;
            w.row(j) -= f * w.row(i);
            c(j) -= f * c(i);
        }
    }
    r.rang = n;
    r.x.assign(n, 0.0);
    for (int i = 0; i < n; ++i) r.x[colonne[i]] = c(i) * s.colonnes(colonne[i]);
    return r;
}

void Trace_Pivot(double pivot) {
    Trace_Debug("Pivot : " + Texte_Nombre(pivot));
    Trace_Debug("");
}

}  // namespace

bool Pivot_Gauss(const Lignes& a, const std::vector<double>& b, int n, double tolerance,
                 std::vector<double>& Solution) {
    Trace_Lignes(a, b, n, n);
    // Entries missing from a short row stay 0; a and b need at least n rows, and unit factors
    // leave the values as given.
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd v(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n && j < static_cast<int>(a[i].size()); ++j) m(i, j) = a[i][j];
        v(i) = b[i];
    }
    const Elimination e =
        Elimine(Equilibre(std::move(m), std::move(v), Eigen::VectorXd::Ones(n), Eigen::VectorXd::Ones(n), 0), n, n,
                tolerance);
    if (e.rang < n) {
        Trace_Pivot(e.pivot);
        return false;
    }
    Solution = e.x;
    return true;
}

Issue_Elimination Resout_Lignes_Utiles(const Systeme& sys, const Lignes_Utiles& utiles, const Echelles& echelles,
                                       int n, double tolerance) {
    Issue_Elimination r;
    Trace_Debug("Btc_Resoudre Tente resolution");
    Trace_Lignes(utiles.Matrice_Utile, utiles.Second_Membre_Utile, n, n);
    const std::vector<int> premieres(utiles.lignes.begin(), utiles.lignes.begin() + std::min(n, utiles.u));
    Elimination e = Elimine(Equilibre(sys, premieres, n, echelles, tolerance), static_cast<int>(premieres.size()), n, tolerance);
    if (e.rang == n) {
        r.resolu = true;
        r.rang = n;
        r.Solution = std::move(e.x);
        return r;
    }
    Trace_Pivot(e.pivot);
    // With as many useful rows as unknowns there is no other choice of rows.
    const int u = utiles.u;
    if (u <= n) return r;
    // All the useful rows, the last one moved to the top as a first retry
    // by rotation would put it: the elimination searches its pivots among
    // them all, and rows that tie keep that order.
    std::vector<int> toutes;
    toutes.reserve(u);
    // Example: useful rows 0 to 6 with n = 6 give the order 6, 0, 1, 2, 3, 4, 5.
    toutes.push_back(utiles.lignes[u - 1]);
    toutes.insert(toutes.end(), utiles.lignes.begin(), utiles.lignes.begin() + (u - 1));
    if (Trace_Programme().Ecrit_Encore()) {
        Lignes a;
        std::vector<double> b;
        for (int k : toutes) {
            a.push_back(sys.Matrice[k]);
            b.push_back(sys.Second_Membre[k]);
        }
        Trace_Debug("Btc_Resoudre Permutation : 1");
        Trace_Lignes(a, b, u, u);
    }
    Trace_Debug("Btc_Resoudre Tente resolution");
    e = Elimine(Equilibre(sys, toutes, n, echelles, tolerance), u, n, tolerance);
    // rang reports the rank the retry reached, solved or not; rotation = 1 marks a solve by the
    // retry.
    r.rang = e.rang;
    if (e.rang < n) {
        Trace_Pivot(e.pivot);
        return r;
    }
    r.resolu = true;
    r.rotation = 1;
    r.Solution = std::move(e.x);
    return r;
}

int Ligne_Contradictoire(const Systeme& sys, const Lignes_Utiles& utiles, const Echelles& echelles, int n,
                         double tolerance) {
    // Each redundant row comes with coefficients c over the pivot rows; both index the useful
    // rows.
    const Systeme_Equilibre s = Equilibre(sys, utiles.lignes, n, echelles, tolerance);
    const Base_Lignes base = Decompose_Lignes(s, tolerance);
    for (const auto& red : base.redondantes) {
        std::vector<std::pair<int, double>> w{{red.ligne, 1.0}};
        // Weight 1 on the redundant row and -c(q) on each pivot row cancel the left side; if the
        // right side does not cancel, that row is returned 1-based.
        for (Eigen::Index q = 0; q < red.c.size(); ++q) w.emplace_back(base.pivots[q], -red.c(q));
        if (!Combinaison_Verifiee(s, w, tolerance)) return utiles.lignes[red.ligne] + 1;
    }
    return 0;
}

int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance,
                     const Echelles& echelles) {
    Trace_Debug("Btc_Resoudre Verifie resultats (à " + Texte_Nombre(tolerance) + " près)");
    // Unknowns past either the system or the solution are not summed; the first failing row is
    // returned 1-based.
    const int n = std::min<int>(sys.n, static_cast<int>(Solution.size()));
    for (int i = 0; i <= sys.Der_Ligne && i < sys.Dimension(); ++i) {
        const double b = sys.Second_Membre[i];
        double s = 0, termes = std::abs(b);
        for (int j = 0; j < n; ++j) {
            const double a = sys.Matrice[i][j];
            if (a == 0) continue;
            s += a * Solution[j];
            termes += std::abs(a * Solution[j]);
        }
        // termes sizes the residual: for XA + XB = 10 with 4 and 6, s = 10, residual 0, termes 20.
        if (!Residu_Acceptable(s - b, termes, echelles.Ligne(sys, i), tolerance)) return i + 1;
    }
    return 0;
}

}  // namespace solidor
