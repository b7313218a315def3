// The numeric core of a solve: selection of the useful rows, Gauss-Jordan
// elimination with complete pivoting (Pivot_Gauss) on the first rows, the
// same elimination over all the useful rows when that first choice is
// singular (which finds the rank), and the verification of
// the solution against every row of the system.
//
// Every decision (a row with no coefficient, a pivot too small, a residual
// too large) follows the one numerical policy of solver/politique_numerique.h.
#pragma once

#include <vector>

#include "solver/matrice.h"
#include "solver/politique_numerique.h"

namespace solidor {

using Lignes = std::vector<std::vector<double>>;

struct Lignes_Utiles {
    Lignes Matrice_Utile;                 // the u useful rows, in their order in Matrice
    std::vector<double> Second_Membre_Utile;
    std::vector<int> lignes;              // their rows in Matrice
    int u = 0;
    int surplus = 0;                      // useful rows beyond Nb_Inconnues
    // Number (from 1, the six rows first) of the first row with no
    // coefficient but a constant: the system is impossible. 0 otherwise.
    int equation_non_verifiee = 0;
};

// Drops the empty rows and the rows that only say again that the same
// unknown is zero (a row with one coefficient and no constant that an
// earlier such row already gave). Stops at the first empty row whose
// constant is not zero. A coefficient or a constant is zero when it is
// negligible for the numerical policy.
Lignes_Utiles Selectionne_Lignes_Utiles(const Systeme& sys, const Echelles& echelles, double tolerance);

// Solves rows and columns 0 to n - 1 of `a` with constants `b` into
// `Solution` (in the order of the columns). Fails when a pivot is too
// small (relative to the largest coefficient once rows and columns are
// equilibrated). Ties in the pivot search keep the diagonal element, then
// the earliest row, then the earliest column.
bool Pivot_Gauss(const Lignes& a, const std::vector<double>& b, int n, double tolerance,
                 std::vector<double>& Solution);

struct Issue_Elimination {
    bool resolu = false;
    // 0 when the first n useful rows gave the solution; 1 when other rows
    // had to be taken among all the useful ones.
    int rotation = 0;
    int rang = 0;
    std::vector<double> Solution;
};

// The elimination on the first n useful rows of `sys`; when they are
// singular, the same elimination over all the useful rows, the pivot
// searched in every row not used yet. Fails only when the useful rows have
// a rank below n.
Issue_Elimination Resout_Lignes_Utiles(const Systeme& sys, const Lignes_Utiles& utiles, const Echelles& echelles,
                                       int n, double tolerance);

// The number (from 1, the six rows first) of the first useful row that
// follows from the useful rows before it on the unknowns' side but
// contradicts them (its constant does not follow), or 0: the reason why a
// system that has no single solution has none at all.
int Ligne_Contradictoire(const Systeme& sys, const Lignes_Utiles& utiles, const Echelles& echelles, int n,
                         double tolerance);

// The number (from 1, the six rows first) of the first row of the system,
// supplementary rows included, that the solution does not satisfy, or 0.
// A row is satisfied when its residual is within `tolerance` of the sum of
// the sizes of its terms and of the row's own size (Residu_Acceptable).
int Verifie_Solution(const Systeme& sys, const std::vector<double>& Solution, double tolerance,
                     const Echelles& echelles);

}  // namespace solidor
