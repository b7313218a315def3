#include "solver/pivot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/trace.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

void Trace_Lignes(const Lignes& a, const std::vector<double>& b, int lignes, int colonnes) {
    if (!Trace_Programme().Ecrit_Encore()) return;
    for (int i = 0; i < lignes && Trace_Programme().Ecrit_Encore(); ++i) {
        std::string t;
        for (int j = 0; j < colonnes; ++j) t += Texte_Nombre(j < static_cast<int>(a[i].size()) ? a[i][j] : 0) + "\t";
        Trace_Debug(t + " # " + Texte_Nombre(b[i]));
    }
}

}  // namespace

Lignes_Utiles Selectionne_Lignes_Utiles(const Systeme& sys) {
    Lignes_Utiles r;
    const int der = sys.Der_Ligne;
    // Coefficients are examined over columns 0 to Der_Ligne.
    const int colonnes = std::min(sys.colonnes, der + 1);
    // Rows with a zero constant and exactly one coefficient: its column.
    std::vector<int> seule(der + 1, -1);
    for (int i = 0; i <= der; ++i) {
        if (sys.Second_Membre[i] != 0) continue;
        int compte = 0;
        for (int j = 0; j < colonnes; ++j)
            if (sys.Matrice[i][j] != 0) {
                ++compte;
                seule[i] = j;
            }
        if (compte != 1) seule[i] = -1;
    }
    // Such a row is doubled when an earlier one is on the same column.
    std::vector<bool> vue(sys.colonnes, false);
    std::vector<bool> double_(der + 1, false);
    for (int i = 0; i <= der; ++i) {
        if (seule[i] < 0) continue;
        if (vue[seule[i]]) double_[i] = true;
        vue[seule[i]] = true;
    }
    for (int i = 0; i <= der; ++i) {
        double m = 0;
        for (int j = 0; j < colonnes; ++j) m = std::max(m, std::abs(sys.Matrice[i][j]));
        if (m == 0 || double_[i]) {
            if (sys.Second_Membre[i] != 0) {
                r.equation_non_verifiee = i + 1;
                return r;
            }
            continue;
        }
        r.Matrice_Utile.push_back(sys.Matrice[i]);
        r.Second_Membre_Utile.push_back(sys.Second_Membre[i]);
        ++r.u;
        if (r.u > sys.n) ++r.surplus;
    }
    return r;
}

namespace {

// The power of two that brings a largest coefficient m into [1, 2).
double Echelle(double m) { return (m > 0 && std::isfinite(m)) ? std::ldexp(1.0, -std::ilogb(m)) : 1.0; }

struct Elimination {
    int rang = 0;
    double pivot = 0;           // the pivot that was too small, when rang < n
    std::vector<int> lignes;    // rows of `a` that gave the pivots
    std::vector<double> x;      // the solution when rang = n
};

// Gauss-Jordan elimination with complete pivoting on rows 0 to lignes - 1
// and columns 0 to n - 1 of `a`, after scaling its rows and columns.
Elimination Elimine(const Lignes& a, const std::vector<double>& b, int lignes, int n, double tolerance) {
    Elimination r;
    Lignes w(lignes, std::vector<double>(n, 0.0));
    std::vector<double> c(b.begin(), b.begin() + lignes);
    std::vector<int> origine(lignes);
    for (int i = 0; i < lignes; ++i) {
        origine[i] = i;
        for (int j = 0; j < n && j < static_cast<int>(a[i].size()); ++j) w[i][j] = a[i][j];
    }
    for (int i = 0; i < lignes; ++i) {
        double m = 0;
        for (double v : w[i]) m = std::max(m, std::abs(v));
        const double f = Echelle(m);
        for (double& v : w[i]) v *= f;
        c[i] *= f;
    }
    std::vector<double> g(n, 1.0);
    double plus_grand = 0;
    for (int j = 0; j < n; ++j) {
        double m = 0;
        for (int i = 0; i < lignes; ++i) m = std::max(m, std::abs(w[i][j]));
        g[j] = Echelle(m);
        for (int i = 0; i < lignes; ++i) {
            w[i][j] *= g[j];
            plus_grand = std::max(plus_grand, std::abs(w[i][j]));
        }
    }
    const double seuil = tolerance * plus_grand;
    std::vector<int> colonne(n);  // the column of `a` standing at each place
    for (int j = 0; j < n; ++j) colonne[j] = j;

    for (int i = 0; i < n; ++i) {
        if (i >= lignes) {
            r.rang = i;
            return r;
        }
        int p = i, q = i;
        double pivot = w[i][i];
        for (int j = i; j < lignes; ++j)
            for (int k = i; k < n; ++k)
                if (std::abs(w[j][k]) > std::abs(pivot)) {
                    pivot = w[j][k];
                    p = j;
                    q = k;
                }
        if (!(std::abs(pivot) >= seuil) || pivot == 0) {
            r.rang = i;
            r.pivot = pivot;
            return r;
        }
        if (p != i) {
            std::swap(w[i], w[p]);
            std::swap(c[i], c[p]);
            std::swap(origine[i], origine[p]);
        }
        if (q != i) {
            for (auto& ligne : w) std::swap(ligne[i], ligne[q]);
            std::swap(colonne[i], colonne[q]);
        }
        for (double& v : w[i]) v /= pivot;
        c[i] /= pivot;
        for (int j = 0; j < lignes; ++j) {
            if (j == i) continue;
            const double f = w[j][i];
            if (f == 0) continue;
            for (int k = 0; k < n; ++k) w[j][k] -= f * w[i][k];
            c[j] -= f * c[i];
        }
    }
    r.rang = n;
    r.x.assign(n, 0.0);
    for (int i = 0; i < n; ++i) r.x[colonne[i]] = c[i] * g[colonne[i]];
    r.lignes.assign(origine.begin(), origine.begin() + n);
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
    Elimination e = Elimine(a, b, n, n, tolerance);
    if (e.rang < n) {
        Trace_Pivot(e.pivot);
        return false;
    }
    Solution = std::move(e.x);
    return true;
}

Rang_Lignes Elimine_Lignes(const Lignes& a, const std::vector<double>& b, int lignes, int n, double tolerance) {
    Elimination e = Elimine(a, b, lignes, n, tolerance);
    if (e.rang < n) Trace_Pivot(e.pivot);
    Rang_Lignes r;
    r.rang = e.rang;
    r.lignes_pivots = std::move(e.lignes);
    r.Solution = std::move(e.x);
    return r;
}

Issue_Elimination Resout_Lignes_Utiles(const Lignes_Utiles& utiles, int n, double tolerance) {
    Issue_Elimination r;
    Trace_Debug("Btc_Resoudre Tente resolution");
    if (Pivot_Gauss(utiles.Matrice_Utile, utiles.Second_Membre_Utile, n, tolerance, r.Solution)) {
        r.resolu = true;
        r.rang = n;
        return r;
    }
    r.Solution.clear();
    // With as many useful rows as unknowns there is no other choice of rows.
    const int u = utiles.u;
    if (u <= n) return r;
    // All the useful rows, the last one moved to the top as a first retry
    // by rotation would put it: the elimination searches its pivots among
    // them all, and rows that tie keep that order.
    Lignes a;
    a.reserve(u);
    std::vector<double> b;
    b.reserve(u);
    a.push_back(utiles.Matrice_Utile[u - 1]);
    b.push_back(utiles.Second_Membre_Utile[u - 1]);
    for (int i = 0; i < u - 1; ++i) {
        a.push_back(utiles.Matrice_Utile[i]);
        b.push_back(utiles.Second_Membre_Utile[i]);
    }
    if (Trace_Programme().Ecrit_Encore()) {
        Trace_Debug("Btc_Resoudre Permutation : 1");
        Trace_Lignes(a, b, u, u);
    }
    Trace_Debug("Btc_Resoudre Tente resolution");
    Rang_Lignes e = Elimine_Lignes(a, b, u, n, tolerance);
    r.rang = e.rang;
    if (e.rang < n) return r;
    r.resolu = true;
    r.rotation = 1;
    r.Solution = std::move(e.Solution);
    return r;
}

int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance) {
    Trace_Debug("Btc_Resoudre Verifie resultats (à " + Texte_Nombre(tolerance) + " près)");
    const int n = std::min<int>(sys.n, static_cast<int>(Solution.size()));
    double plus_grande_valeur = 0;
    for (int j = 0; j < n; ++j) plus_grande_valeur = std::max(plus_grande_valeur, std::abs(Solution[j]));
    for (int i = 0; i <= sys.Der_Ligne && i < sys.Dimension(); ++i) {
        const double b = sys.Second_Membre[i];
        double s = 0, taille = std::abs(b), coefficient = 0;
        for (int j = 0; j < n; ++j) {
            const double a = sys.Matrice[i][j];
            if (a == 0) continue;
            s += a * Solution[j];
            taille = std::max(taille, std::abs(a * Solution[j]));
            coefficient = std::max(coefficient, std::abs(a));
        }
        taille = std::max(taille, coefficient * plus_grande_valeur);
        const double residu = std::abs(s - b);
        if (residu != 0 && !(residu < tolerance * taille)) return i + 1;
    }
    return 0;
}

}  // namespace solidor
