// The action that a mating gear exerts, at the contact point, on an isolated
// gear: the ten kinds of teeth, the tangential, radial and axial parts of
// the contact force, the resultant it gives (numbers when the tangential
// force T is known, coefficients of one unknown otherwise), and the command
// text that keeps every answer of the gear dialog.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vecteur.h"

namespace solidor {

// One kind of teeth, as the catalogue opens the gear dialog with it.
struct Fiche_Denture {
    std::string Typ_Dent;     // "pigdrtext", ...
    std::string legende;      // the dialog's caption
    std::string description;  // written into the editor's description
    int Ind_Menu = 0;         // 1 to 10 (picture 300 + Ind_Menu)
    std::string famille;      // "0" straight bevel, "1" cylindrical and worm, "2" racks, "3" helical bevel
    std::string sujet_aide;   // help topic
};

// The ten kinds, in Ind_Menu order.
const std::vector<Fiche_Denture>& Fiches_Denture();
// The kind named `typ_dent`, or nullptr.
const Fiche_Denture* Fiche_De(std::string_view typ_dent);
// The kind whose Ind_Menu is `ind_menu`, or nullptr.
const Fiche_Denture* Fiche_De_Menu(int ind_menu);

bool Est_Cremaillere(std::string_view typ_dent);
bool Est_Conique(std::string_view typ_dent);     // straight or helical bevel pinion
bool Est_Roue_Interieure(std::string_view typ_dent);

// The answers of the gear dialog, read as numbers. Indices as the dialog's
// options: `axe` 0 "X +", 1 "Y +", 2 "Z +", 3 "X -", 4 "Y -", 5 "Z -";
// `moteur` 0 driving, 1 driven; `sens` the hand of the helix (0 "Gauche",
// 1 "Droite"), the direction of the cone (0 "Sens +", 1 "Sens -") or of a
// rack's teeth (0 to 3); `helice_pignon` the hand of the pinion meshing with
// a helical rack (0 "Gauche", 1 "Droite").
struct Donnees_Denture {
    std::string Typ_Dent;
    bool T_connu = true;
    double T = 0;                // the known tangential force
    int axe = -1, moteur = -1, sens = -1, helice_pignon = -1;
    double alpha = 20;           // pressure angle, degrees
    double beta = 0;             // helix angle, or pitch-cone angle of a bevel pinion, degrees
    double helice_conique = 0;   // signed helix angle of the helical bevel pinion, degrees
    std::array<double, 3> point{};
};

// Tangential, radial and axial parts of the contact force.
struct Efforts_Denture {
    double T = 0, Fr = 0, Fa = 0;
    int Branche_Conique = 0;  // which formula of the helical bevel pinion was used
};
// T is the known force, or 10000 when the force is unknown (only the
// directions matter then).
Efforts_Denture Efforts(const Donnees_Denture& d);

struct Action_Denture {
    bool sur_axe = false;                     // the point lies on the rotation axis: nothing written
    std::array<Composante_Texte, 3> resultante;  // X, Y, Z: exact and displayed texts
    std::array<double, 3> force{};            // the force as computed (before the unknown's direction)
    Efforts_Denture efforts;
};

// The resultant of the contact force. `lettre` and `point` name the unknown
// when the force is unknown ("F" and "B" give "...FB"); a direction cosine
// below `tolerance` is written 0 (not for the racks).
Action_Denture Calcule_Action_Denture(const Donnees_Denture& d, const std::string& lettre,
                                      const std::string& point, double tolerance);

// The command text kept in the action's `info` after the description:
// eleven fields, each followed by ";".
struct Commande_Denture {
    int Choix_Effort = 0;
    int Axe_Dent = 0;
    int Moteur_Dent = 0;
    std::string txtnorme = "0";
    std::string txtangle;
    std::string txtbeta = "0";
    int Sens_Dent = 0;
    std::string famille;
    int Helice_Pignon = 0;
    std::string txtconhel = "0";
    int Branche_Conique = 0;
    bool operator==(const Commande_Denture&) const = default;
};
std::string Ecrit_Text_Cde(const Commande_Denture& c);
// Integers through their decimal value rounded to an integer; a field that
// is not a number reads -1.
Commande_Denture Lit_Text_Cde(const std::string& text_cde);

}  // namespace solidor
