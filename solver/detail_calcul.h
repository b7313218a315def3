// The detail of the calculation, as a student writes it by hand: for each
// action its torsor at its own point as entered, the vector from the
// calculation point P to that point, the transport of the moment
// (M(P) = M(A) + PA ∧ R, component by component, each component of the
// cross product first as the difference of two products, then simplified),
// its torsor at P; then the equations of the fundamental principle of
// statics, each written as the list of the actions' terms that sum to it.
//
// Everything comes from the terms the solver sums into its rows
// (Apports_Actions), and every sum is written by the solver's own writer
// (Ecrit_Equation): the equations of the detail are those of the solve.
// The window, the report and the command line show the same lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/inconnues.h"
#include "solver/matrice.h"
#include "solver/message_solveur.h"

namespace solidor {

// A torsor written as the actions board writes it: the three resultant
// components, the three moment components (displayed texts) and its point.
struct Torseur_Ecrit {
    std::array<std::string, 3> resultante, moment;
    std::string point;
};

// One component (X, Y or Z) of the transport of an action's moment.
struct Transport_Composante {
    int axe = 0;                // 0 X, 1 Y, 2 Z
    std::string developpe;      // the cross product: "1000 × YB − 0 × 0"
    std::string produit;        // simplified: "1000.YB"
    std::string moment_action;  // the moment's component at the action's point: "0"
    std::string moment_P;       // their sum, the component at P: "1000.YB"
    // The numbers behind `produit`: per unknown of the census, and the
    // known part (rounding noise taken as zero, as the solver does).
    std::vector<Terme_Inconnue> termes;
    double constante = 0;
};

struct Detail_Action {
    int numero = 0;                // 1 to Nbre_AM
    std::string titre;             // "Action de Sol en B ( 1000 ; 0 ; 0 )"
    Torseur_Ecrit au_point;        // as entered, at its own point
    std::string vecteur;           // "AB"
    std::array<std::string, 3> composantes_vecteur;  // "1000", "0", "0"
    Point3 bras;                   // the same vector as numbers
    std::vector<Transport_Composante> transport;     // X, Y, Z (only the axis normal to a plane)
    Torseur_Ecrit en_P;            // at the calculation point
};

// A term of an equation and the action it comes from.
struct Terme_Detail {
    int action = 0;
    std::string texte;    // as written in the equation: "YB", "-500", "-1.XA", "+2,5.YB"
    std::string nom;      // the unknown, "" for a known term
    double valeur = 0;    // its coefficient, or the known value (left-hand side)
};

struct Equation_Detail {
    int ligne = 0;                     // 0 to 5 (resultant X, Y, Z, moment X, Y, Z)
    std::vector<Terme_Detail> termes;  // unknowns in the census order, then the known terms
    std::string equation;              // the solver's line: "YA +YB -500 = 0"
    // True when the terms, put end to end, are not already the equation
    // (one unknown or the known part brought by several actions).
    bool regroupe = false;
};

struct Detail_Calcul {
    // Why there is no detail (an incomplete study, too many names, a
    // component or coordinate that is not a number); nothing else is set.
    std::optional<std::string> refus;
    std::string systeme;                 // the isolated system's name
    Point_De_Calcul point;               // the calculation point used
    bool plan = false;
    std::vector<Detail_Action> actions;
    // The equations shown: six in space, the three of the plane otherwise.
    std::vector<Equation_Detail> equations;
};

// The detail at the calculation point `Ind_Ptcalcul` (0 the origin, k the
// point of action k; an action that no longer exists gives the origin).
Detail_Calcul Detaille_Calcul(const Etude& etude, int Ind_Ptcalcul);

// The rows an equation list shows: 0 to 5 in space; in the plane (X,Y)
// 0, 1, 5; (Y,Z) 1, 2, 3; (Z,X) 0, 2, 4.
std::vector<int> Lignes_Montrees(const Etude& etude);

// Texts shared by the window, the report and the command line.
std::string Titre_Detail(const std::string& Nom_Ptcalcul);  // "Détail du calcul au point A"
std::string Legende_Detail();                               // how the terms are tagged
std::string Ligne_Vecteur(const Detail_Action& a);           // "Vecteur AB = ( 1000 ; 0 ; 0 )"
std::string Titre_Torseur(const Detail_Action& a, bool au_point_P);  // "Torseur au point B :"
std::string Titre_Produit(const Detail_Action& a);           // "Produit vectoriel AB ∧ R :"
std::string Ligne_Produit(const Transport_Composante& t);    // "/ Z :   1000 × YB − 0 × 0 = 1000.YB"
std::string Titre_Moment(const Detail_Action& a);            // "Moment au point A : M(A) = M(B) + AB ∧ R"
std::string Ligne_Moment(const Transport_Composante& t);     // "/ Z :   0 + 1000.YB = 1000.YB"
std::string Titre_Equations_Detail(const Detail_Calcul& d);  // "Equations du P.F.S. sur S isolé(e) :"
// The heading above equation i ("Théorème de la résultante :", "Théorème
// du moment résultant en A :"), "" when it goes on under the previous one.
std::string Entete_Equation(const Detail_Calcul& d, std::size_t i);
std::string Projection(int ligne);                           // "/ X :"
std::string Ligne_Termes(const Equation_Detail& e);          // "YA [1] +YB [2] -500 [3] = 0"
// Term i as its equation writes it: "+YB", "-500"; the first one without "+".
std::string Terme_Signe(const Equation_Detail& e, std::size_t i);
std::string Ligne_Equation_Detail(const Equation_Detail& e);  // "/ Y :   YA [1] +YB [2] -500 [3] = 0"
std::string Ligne_Regroupee(const Equation_Detail& e);       // "soit   YA +YB -500 = 0"
std::string Titre_Action(const Detail_Action& a);            // "Action 2 : Action de Sol en B ( 1000 ; 0 ; 0 )"
std::string Etiquette(int action);                           // "[1]"

// The whole detail as text lines (torsors with the brace characters
// ⎧ ⎨ ⎩ ⎫ ⎬ ⎭ in columns), for the command line and the clipboard.
std::vector<std::string> Lignes_Detail(const Detail_Calcul& d);
// The three lines of a torsor in braces, its point's name before the
// opening one and "R" after the closing one, as on the actions board.
std::array<std::string, 3> Lignes_Torseur(const Torseur_Ecrit& t);

}  // namespace solidor
