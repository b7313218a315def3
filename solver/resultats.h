// The results of a solve: the text of the results box, the solved
// components of every action at the display precision (Res_Resultante,
// Res_Moment) and the gear force moduli.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/inconnues.h"

namespace solidor {

// Per action (index k - 1 for action k): X, Y, Z or L, M, N.
using Table_Composantes = std::vector<std::array<double, 3>>;

// Radial, axial and tangential force moduli of a gear action, from its
// `info` (command text of the gear dialog) and the modulus F of its
// resultant.
struct Modules_Denture {
    bool engrenage = false;  // "4|..." in the first field of `info`
    double T = 0, Fa = 0, Fr = 0;
    bool lisible = true;     // false when a needed field is not a number (moduli left at 0)
};
Modules_Denture Calcule_Modules_Denture(const std::string& info, double F);

struct Affichage_Resultats {
    std::string texte;           // the results box (CR LF line ends)
    Table_Composantes Res_Resultante, Res_Moment;
    bool Meme_Support = false;
    // A step of the display that could not be done and was skipped
    // (an unknown missing from the census, a field that is not a number).
    bool etape_sautee = false;
};

// The results display after the matrix solve: `u` useful rows, `rotation`
// the number of rotations that the solve needed, `Texte_Equations` the
// equations written first ("" when not asked for), `Meme_Support` the flag
// as it stood before.
Affichage_Resultats Affiche_Resultats(const Etude& etude, const Recensement& rec,
                                      const std::vector<double>& Solution, int u, int rotation,
                                      const std::string& Texte_Equations, int Aff_Equat, bool Meme_Support);

// Pieces shared with the two-action solver.
namespace resultats {

// The six solved components of an action (X, Y, Z, L, M, N at indices 0 to
// 5): a known number as written, an unknown term as coefficient x its
// value, through Texte_Nombre as the display writes it. Names are searched
// among the first `limite` entries of the census; a missing one gives 0 and
// sets `etape_sautee`.
std::array<double, 6> Composantes_Resolues(const AM_Rec& am, const Recensement& rec,
                                           const std::vector<double>& Solution, int limite, bool& etape_sautee);

// "ACTION DE S1 / S EN A : "
std::string En_Tete(const Etude& etude, int action);

// Modulus of three components.
double Module(double a, double b, double c);

// The six components at the display precision: their texts, and the
// Res_Resultante / Res_Moment entries, what these texts read back as.
using Textes_Composantes = std::array<std::string, 6>;
Textes_Composantes Arrondit_Composantes(const Etude& etude, const std::array<double, 6>& c,
                                        std::array<double, 3>& resultante, std::array<double, 3>& moment,
                                        bool& etape_sautee);

// The two lines of a non-zero resultant or moment, from the components'
// texts: "Composantes de la résultante ( X ; Y ; Z )", "Module de la
// résultante M N".
std::string Lignes_Resultante(const Etude& etude, const Textes_Composantes& textes, double module);
std::string Lignes_Moment(const Etude& etude, const Textes_Composantes& textes, double module);

// The three lines of the note on the common support of two actions.
std::string Note_Meme_Support(const Etude& etude, double inclinaison);

}  // namespace resultats

}  // namespace solidor
