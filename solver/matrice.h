// The linear system of a solve: the six rows of the fundamental principle
// of statics (resultant on X, Y, Z, then moment at the calculation point
// on X, Y, Z), followed by the supplementary equations in use; and the text
// in which these equations are shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/inconnues.h"
#include "solver/message_solveur.h"

namespace solidor {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// Point_Calcul and Nom_Ptcalcul for the choice Ind_Ptcalcul (0 = the origin
// "O", k = the point of action k). A choice outside 0 to Nbre_AM (an action
// deleted since it was made) falls back on the origin.
struct Point_De_Calcul {
    int Ind_Ptcalcul = 0;     // the choice actually used
    bool remplace = false;    // true when the choice asked for did not exist
    std::string Nom_Ptcalcul = "O";
    Point3 point;
    bool lisible = true;      // false when a coordinate is not a number
};
Point_De_Calcul Choisit_Point(const Etude& etude, int Ind_Ptcalcul);

// Sum over j of Matrice(r, j) x unknown j = Second_Membre(r). The storage is
// square in principle (Dimension() rows and columns); only the columns that
// can carry an unknown are held, the others read as zero.
struct Systeme {
    int n = 0;          // Nb_Inconnues: columns 0 to n - 1 are the unknowns
    int Der_Ligne = 0;  // the system is rows 0 to Der_Ligne
    int colonnes = 6;   // columns held: max(n, 6)
    std::vector<std::vector<double>> Matrice;  // Dimension() rows of `colonnes`
    std::vector<double> Second_Membre;         // Dimension() entries

    // What the numerical policy sizes the system by
    // (solver/politique_numerique.h): the largest distance between an
    // action's point and the point where the moments are written, the
    // largest known force and known moment components, and per unknown
    // whether it stands for moment components only.
    double distance_max = 0;
    double force_connue_max = 0;
    double moment_connu_max = 0;
    std::vector<bool> moment;

    int Dimension() const { return static_cast<int>(Matrice.size()); }
    double Coef(int r, int c) const { return c < colonnes ? Matrice[r][c] : 0.0; }
};

struct Creation_Matrice {
    int CreMat = -1;  // -1 built; 0 stopped on a supplementary equation that cannot be used
    Systeme systeme;  // discarded (empty) when CreMat = 0 or on an error
    std::optional<Message> message;  // with CreMat = 0 (error icon)
    std::optional<Erreur_Execution> erreur;  // a component or coordinate that is not a number (13)
};

// One term that action `action` brings to one of the six rows: `facteur`
// times its component `composante` (1 to 6 = X, Y, Z, L, M, N) read as
// `terme`. A resultant component brings itself to its resultant row and
// its two transport terms (lever arms from the calculation point) to the
// moment rows; a moment component brings itself to its moment row.
struct Apport_PFS {
    int action = 0;                // 1 to Nbre_AM
    int ligne = 0;                 // 0 to 5
    int composante = 0;            // 1 to 6
    double facteur = 1;            // 1, or a lever arm (0 brings nothing)
    double ampleur_facteur = 1;    // size of the coordinates behind `facteur`
    Terme terme;
};
struct Apports_PFS {
    std::vector<Apport_PFS> apports;    // in the order the rows are summed
    std::vector<Point3> bras;           // entry i - 1: the point of action i minus the calculation point
    std::optional<Erreur_Execution> erreur;  // a component or coordinate that is not a number (13)
};
// Every action's terms of the six rows at `point`, actions in order, and
// within one: X, Y, Z (each with its transport terms), then L, M, N. The
// rows of Cre_Matrice are their sums.
Apports_PFS Apports_Actions(const Etude& etude, const Point3& point);

// The six rows summed from the terms: coef[r][j] x unknown j = second_membre[r]
// (the known terms moved to the right-hand side), sums that cancel down
// to the rounding noise of their terms being exactly zero.
struct Lignes_PFS {
    std::array<std::vector<double>, 6> coef;  // `colonnes` entries each
    std::array<double, 6> second_membre{};
};
Lignes_PFS Somme_Apports(const std::vector<Apport_PFS>& apports, const Recensement& rec, int colonnes);

// True when `v`, a sum of terms of total size `ampleur`, is only their
// rounding noise: it is then taken as exactly zero.
bool Bruit_D_Arrondi(double v, double ampleur);

// Cre_Matrice: the six rows at `point` (known terms moved to the right-hand
// side), then Der_Ligne and the supplementary rows read from their stored
// form ("+0,12.XA-1.YA+5=0;comment;"). Sums that cancel down to rounding
// noise of their terms are exactly zero.
Creation_Matrice Cre_Matrice(const Etude& etude, const Recensement& rec, const Point3& point);

// "L'équation supplémentaire ... Solidor ne peut pas poursuivre le calcul."
Message Message_Equation_Incompatible(const std::string& premier_champ);

// The equations as shown to the user.
struct Equations_PFS {
    std::array<std::string, 6> lignes;     // E(0) to E(5), e.g. "YA +YB -50 = 0"
    std::string titre_sup;                 // "", "Equation supplémentaire :" or "Equations supplémentaires :"
    std::vector<std::string> lignes_sup;   // the equations in use, displayed, with "   (comment)"
    std::string texte;                     // Texte_Equations (CR LF line ends)
};

// An equation or a sum as shown: the unknowns' terms in the order given
// (coefficient 0, and the name "0", left out; 1 written "+XA", -1 "-1.XA"),
// then the known term as it stands on the left-hand side.
struct Terme_Inconnue {
    double coefficient = 0;
    std::string nom;
};
// "YA +YB -50 = 0", or "0 = 0" when nothing is left.
std::string Ecrit_Equation(const std::vector<Terme_Inconnue>& termes, double constante);
// The same as a sum, without " = 0" and without a leading "+": "YA +YB -50",
// "400", or "0".
std::string Ecrit_Somme(const std::vector<Terme_Inconnue>& termes, double constante);

// Displayed form of a stored supplementary equation (its first field,
// "=0" left out): "-1.XA +2,5.YB +10 = 0".
std::string Forme_Affichee(const std::string& forme_stockee);

// How many supplementary equations are in use and shown: all of them with
// Toutes_EqSup = 1, else the number of unknowns the principle leaves open
// (n - 6 in space, n - 3 in a plane), at most Nb_EqSup; 0 when none.
int Nb_EqSup_Utilisees(const Etude& etude, int n);

Equations_PFS Ecrit_Equations(const Etude& etude, const Recensement& rec, const Systeme& sys,
                              const std::string& Nom_Ptcalcul);

}  // namespace solidor
