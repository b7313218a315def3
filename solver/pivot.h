// The numeric core of a solve: selection of the useful rows, Gauss-Jordan
// elimination with complete pivoting (Pivot_Gauss), the retries with the
// useful rows rotated, and the verification against the six rows of the
// principle.
#pragma once

#include <vector>

#include "solver/matrice.h"

namespace solidor {

using Lignes = std::vector<std::vector<double>>;

struct Lignes_Utiles {
    Lignes Matrice_Utile;                 // the u useful rows, in their order in Matrice
    std::vector<double> Second_Membre_Utile;
    int u = 0;
    int surplus = 0;                      // useful rows beyond Nb_Inconnues
    // Number (from 1, the six rows first) of the first row with no
    // coefficient but a constant: the system is impossible. 0 otherwise.
    int equation_non_verifiee = 0;
};

// Drops the empty rows and the rows that only say again that the same
// unknown is zero (a row with one coefficient and no constant that an
// earlier such row already gave). Stops at the first empty row whose
// constant is not zero.
Lignes_Utiles Selectionne_Lignes_Utiles(const Systeme& sys);

// Solves rows and columns 0 to n - 1 of `a` with constants `b` into
// `Solution` (in the order of the columns). Fails when a pivot is smaller
// than `tolerance` in absolute value. Ties in the pivot search keep the
// diagonal element, then the earliest row, then the earliest column.
bool Pivot_Gauss(const Lignes& a, const std::vector<double>& b, int n, double tolerance,
                 std::vector<double>& Solution);

struct Issue_Elimination {
    bool resolu = false;
    int rotation = 0;  // number of rotations of the useful rows before success
    std::vector<double> Solution;
};

// Pivot_Gauss on the first n useful rows; on failure, again after moving
// the last useful row to the top, up to u - 1 times. The rows of `utiles`
// are left in the order of the last attempt.
Issue_Elimination Resout_Avec_Rotations(Lignes_Utiles& utiles, int n, double tolerance);

// Residuals of the six rows of the principle: the number (1 to 6) of the
// first row whose residual reaches `tolerance`, or 0.
int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance);

}  // namespace solidor
