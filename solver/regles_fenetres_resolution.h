// Rules of the solve's small windows, as plain computation: the choice of
// the calculation point, the equations window's height and its remembered
// place.
#pragma once

#include <string>

#include "core/etude.h"

namespace solidor {

// The choice of the calculation point, kept from one solve to the next.
struct Choix_Point_Calcul {
    int Ind_Ptcalcul = 0;       // 0 = origin O, k = the point of action k
    std::string Nom_Ptcalcul;   // "O" or the point's name ("" before any choice)
    int Aff_Equat = 1;          // 1 = show the equations
};

// The caption of option i (1 = the origin, i = action i - 1) and the name a
// click on it gives.
std::string Legende_Option_Point(const Etude& etude, int i);
std::string Nom_Du_Point(const std::string& legende, int i);

// Height of the equations window, in twips, for s supplementary equations shown.
int Hauteur_Fenetre_Equations(int s);

// A remembered window place ("fen_equat"): on top (0 or 1) ";" top ";"
// left, in twips.
struct Place_Fenetre {
    bool dessus = false;
    int haut = 0, gauche = 0;
};
Place_Fenetre Lit_Place_Fenetre(const std::string& valeur);
std::string Ecrit_Place_Fenetre(const Place_Fenetre& p);

}  // namespace solidor
