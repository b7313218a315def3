#include "solver/pivot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/trace.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

void Trace_Lignes(const Lignes& a, const std::vector<double>& b, int lignes, int colonnes) {
    if (!Trace_Programme().Actif()) return;
    for (int i = 0; i < lignes; ++i) {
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

bool Pivot_Gauss(const Lignes& a, const std::vector<double>& b, int n, double tolerance,
                 std::vector<double>& Solution) {
    Trace_Lignes(a, b, n, n);
    Lignes w(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n && j < static_cast<int>(a[i].size()); ++j) w[i][j] = a[i][j];
    Solution.assign(b.begin(), b.begin() + n);
    std::vector<int> colonne_echangee(n, -1);

    for (int i = 0; i < n; ++i) {
        int p = i, q = i;
        double pivot = w[i][i];
        for (int j = i; j < n; ++j)
            for (int k = i; k < n; ++k)
                if (std::abs(w[j][k]) > std::abs(pivot)) {
                    pivot = w[j][k];
                    p = j;
                    q = k;
                }
        if (!(std::abs(pivot) >= tolerance)) {
            Trace_Debug("Pivot : " + Texte_Nombre(pivot));
            Trace_Debug("");
            return false;
        }
        if (p != i) {
            std::swap(w[i], w[p]);
            std::swap(Solution[i], Solution[p]);
        }
        if (q != i) {
            for (auto& ligne : w) std::swap(ligne[i], ligne[q]);
            colonne_echangee[i] = q;
        }
        for (double& v : w[i]) v /= pivot;
        Solution[i] /= pivot;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double f = w[j][i];
            if (f == 0) continue;
            for (int k = 0; k < n; ++k) w[j][k] -= f * w[i][k];
            Solution[j] -= f * Solution[i];
        }
    }
    for (int i = n - 1; i >= 0; --i)
        if (colonne_echangee[i] >= 0) std::swap(Solution[i], Solution[colonne_echangee[i]]);
    return true;
}

Issue_Elimination Resout_Avec_Rotations(Lignes_Utiles& utiles, int n, double tolerance) {
    Issue_Elimination r;
    Trace_Debug("Btc_Resoudre Tente resolution");
    if (Pivot_Gauss(utiles.Matrice_Utile, utiles.Second_Membre_Utile, n, tolerance, r.Solution)) {
        r.resolu = true;
        return r;
    }
    const int u = utiles.u;
    for (int k = 1; k <= u - 1; ++k) {
        std::rotate(utiles.Matrice_Utile.begin(), utiles.Matrice_Utile.begin() + (u - 1), utiles.Matrice_Utile.begin() + u);
        std::rotate(utiles.Second_Membre_Utile.begin(), utiles.Second_Membre_Utile.begin() + (u - 1),
                    utiles.Second_Membre_Utile.begin() + u);
        if (Trace_Programme().Actif()) {
            Trace_Debug("Btc_Resoudre Permutation : " + std::to_string(k));
            Trace_Lignes(utiles.Matrice_Utile, utiles.Second_Membre_Utile, u, u);
        }
        Trace_Debug("Btc_Resoudre Tente resolution");
        if (Pivot_Gauss(utiles.Matrice_Utile, utiles.Second_Membre_Utile, n, tolerance, r.Solution)) {
            r.resolu = true;
            r.rotation = k;
            return r;
        }
    }
    r.Solution.clear();
    return r;
}

int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance) {
    Trace_Debug("Btc_Resoudre Verifie resultats (à " + Texte_Nombre(tolerance) + " près)");
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int j = 0; j < sys.n && j < static_cast<int>(Solution.size()); ++j)
            if (sys.Matrice[i][j] != 0) s += sys.Matrice[i][j] * Solution[j];
        if (!(std::abs(s - sys.Second_Membre[i]) < tolerance)) return i + 1;
    }
    return 0;
}

}  // namespace solidor
