// How the solver tells a number from rounding noise and a small number from
// zero: one place for the test of the rows that carry no information, the
// elimination, the verification of the solution and the diagnosis, so that
// they reach the same verdict, in every unit and at every calculation point.
//
// The equations are first brought to one scale. A characteristic length
// (the largest distance between the actions' points and the calculation
// point) and a characteristic force (the largest known force, else 1), both
// rounded to a power of two, give each row its size (a force for the
// resultant rows, a force times the length for the moment rows, for a
// supplementary row the largest of its terms with unknowns of those sizes)
// and each unknown its size (a force, or a force times the length for a
// moment). Rows divided by their size and unknowns by theirs are free of
// the units; each row, then each column, is finally brought by a power of
// two to a largest coefficient between 1 and 2.
//
// One relative tolerance (the setting "verif", 1E-6 by default) then
// decides everything on that scale: a coefficient or a constant below it is
// zero, a pivot below it times the largest coefficient is too small, a row
// whose remaining part is below it is a consequence of the rows before it,
// and an equation holds when its residual is below it times the sum of the
// sizes of its terms and of the row's own size (its backward error).
#pragma once

#include <Eigen/Dense>

#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/matrice.h"

namespace solidor {

// Below this fraction of the terms that made it, a sum is their rounding
// noise: a few hundred units of the last place of a double.
inline constexpr double BRUIT_RELATIF = 1e-13;

// The tolerance of a solve: the setting, or 1E-6 when it is 0, negative or
// not a number.
double Tolerance_Effective(double Tolerance_Verif);

struct Echelles {
    double longueur = 1;            // a power of two
    double force = 1;               // a power of two
    std::vector<double> colonnes;   // per unknown: force, or force x longueur for a moment

    // The size of row k of the system (see above), a power of two.
    double Ligne(const Systeme& sys, int k) const;
    double Colonne(int j) const { return j < static_cast<int>(colonnes.size()) ? colonnes[j] : force; }
};

// The scales of a system written by Cre_Matrice.
Echelles Echelles_Systeme(const Systeme& sys);

// Scales of 1 for every unknown: a system given without its study.
Echelles Echelles_Neutres(int n);

// A power of two within a factor 2 of x (1 for 0 or a value that is not finite).
double Puissance_De_Deux(double x);

// A coefficient (or a constant when `colonne` is 1 and the value is a
// constant of the row) that is zero for the solver: below the tolerance
// times the row's size.
bool Negligeable(double valeur, double echelle_colonne, double taille_ligne, double tolerance);

// An equation holds: |residual| within the tolerance of the sum of the
// sizes of its terms (constant included) and of the row's own size.
bool Residu_Acceptable(double residu, double somme_termes, double taille_ligne, double tolerance);

// Rows of a system on one scale. Unknown j = colonnes(j) x scaled unknown j;
// row i scaled = ligne(i) x row i; taille(i) is the size of the row before
// scaling, so that ligne(i) x taille(i) is its size after.
struct Systeme_Equilibre {
    Eigen::MatrixXd A;
    Eigen::VectorXd b;
    Eigen::VectorXd ligne;
    Eigen::VectorXd taille;
    Eigen::VectorXd colonnes;
};

// Rows `lignes` of `sys` (columns 0 to n - 1) on one scale, the
// coefficients that are negligible for `tolerance` taken as zero (as the
// test of the rows that carry no information takes them).
Systeme_Equilibre Equilibre(const Systeme& sys, const std::vector<int>& lignes, int n, const Echelles& echelles,
                            double tolerance);

// The same for rows given as they are, each of size `taille`, unknowns of
// sizes `colonnes`; coefficients below `negligeable` times the row's size
// taken as zero (none with 0).
Systeme_Equilibre Equilibre(Eigen::MatrixXd A, Eigen::VectorXd b, const Eigen::VectorXd& taille,
                            const Eigen::VectorXd& colonnes, double negligeable);

// The rows of an equilibrated system taken one after the other: each row
// either adds to the rank or follows from the rows before it (within the
// tolerance). Orthogonalisation of the rows (twice, for accuracy), O(e.n²)
// time and O(e.n) memory.
struct Base_Lignes {
    int rang = 0;
    std::vector<int> pivots;       // the rows (indices in A) that raised the rank, in order
    Eigen::MatrixXd Q;             // rang x n, orthonormal rows spanning the rows of A
    Eigen::MatrixXd L;             // rang x rang, lower triangular: A(pivots) = L Q
    // Each row that follows from the rows before it: its index, and the
    // coefficients c with row = sum of c(q) x row pivots[q] (pivots before it).
    struct Redondante {
        int ligne = 0;
        Eigen::VectorXd c;
    };
    std::vector<Redondante> redondantes;

    // The least-norm solution of the pivot rows, in scaled unknowns.
    Eigen::VectorXd Solution(const Eigen::VectorXd& b) const;
    // An orthonormal basis (n x (n - rang)) of the combinations of scaled
    // unknowns that no row fixes.
    Eigen::MatrixXd Noyau(int n) const;
};
Base_Lignes Decompose_Lignes(const Systeme_Equilibre& s, double tolerance);

// Whether the known terms agree with a row that follows from others: the
// combination w (one weight per row of `s`, most of them 0), given by its
// non-zero weights.
bool Combinaison_Verifiee(const Systeme_Equilibre& s, const std::vector<std::pair<int, double>>& w,
                          double tolerance);

}  // namespace solidor
