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
    std::optional<Message_Solveur> message;  // with CreMat = 0 (icon 103)
    std::optional<Erreur_Execution> erreur;  // a component or coordinate that is not a number (13)
};

// Cre_Matrice: the six rows at `point` (known terms moved to the right-hand
// side), then Der_Ligne and the supplementary rows read from their stored
// form ("+0,12.XA-1.YA+5=0;comment;"). Sums that cancel down to rounding
// noise of their terms are exactly zero.
Creation_Matrice Cre_Matrice(const Etude& etude, const Recensement& rec, const Point3& point);

// "L'équation supplémentaire ... Solidor ne peut pas poursuivre le calcul."
Message_Solveur Message_Equation_Incompatible(const std::string& premier_champ);

// The equations as shown to the user.
struct Equations_PFS {
    std::array<std::string, 6> lignes;     // E(0) to E(5), e.g. "YA +YB -50 = 0"
    std::string titre_sup;                 // "", "Equation supplémentaire :" or "Equations supplémentaires :"
    std::vector<std::string> lignes_sup;   // the equations in use, displayed, with "   (comment)"
    std::string texte;                     // Texte_Equations (CR LF line ends)
};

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
