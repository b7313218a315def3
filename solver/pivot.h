// The numeric core of a solve: selection of the useful rows, Gauss-Jordan
// elimination with complete pivoting (Pivot_Gauss) on the first rows, the
// same elimination over all the useful rows when that first choice is
// singular (Elimine_Lignes, which finds the rank), and the verification of
// the solution against every row of the system.
//
// Tolerances follow the size of the numbers: every row, then every column,
// is scaled by a power of two that brings its largest coefficient between 1
// and 2 (exact, and the same for a study written in other units or at
// another calculation point), and a pivot is too small when it is below
// `tolerance` times the largest scaled coefficient. A residual is too large
// when it reaches `tolerance` times the size of the row's terms.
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
// `Solution` (in the order of the columns). Fails when a pivot is too
// small (relative to the largest coefficient, see above). Ties in the pivot
// search keep the diagonal element, then the earliest row, then the
// earliest column.
bool Pivot_Gauss(const Lignes& a, const std::vector<double>& b, int n, double tolerance,
                 std::vector<double>& Solution);

struct Rang_Lignes {
    int rang = 0;                   // rank of the rows (at most n)
    std::vector<int> lignes_pivots; // the rows (indices in `a`) that gave the pivots, in order
    std::vector<double> Solution;   // set when rang = n, in the order of the columns
};

// The same elimination with complete pivoting, over the `lignes` rows and n
// columns of `a`: the pivot is searched in every row not used yet. It stops
// at the first pivot that is too small; the rank is the number of pivots
// taken. When it is n, the n pivot rows determine every unknown.
Rang_Lignes Elimine_Lignes(const Lignes& a, const std::vector<double>& b, int lignes, int n, double tolerance);

struct Issue_Elimination {
    bool resolu = false;
    // 0 when the first n useful rows gave the solution; 1 when other rows
    // had to be taken among all the useful ones.
    int rotation = 0;
    int rang = 0;
    std::vector<double> Solution;
};

// Pivot_Gauss on the first n useful rows; when they are singular,
// Elimine_Lignes over all the useful rows. Fails only when the useful rows
// have a rank below n.
Issue_Elimination Resout_Lignes_Utiles(const Lignes_Utiles& utiles, int n, double tolerance);

// The number (from 1, the six rows first) of the first row of the system,
// supplementary rows included, that the solution does not satisfy, or 0.
// A row is not satisfied when its residual reaches `tolerance` times the
// largest of its constant, of its terms and of its largest coefficient
// times the largest value of the solution.
int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance);

}  // namespace solidor
