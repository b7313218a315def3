// What the direction and local-frame dialogs share: one frame in which a
// unit vector is given by two points, by its coordinates or by its two
// angles, with its fields, labels and computed results; the messages of
// their refusals; what they read from the action editor and what
// "Terminé" writes back into it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "core/message.h"
#include "geometry/schema.h"
#include "geometry/vecteur.h"

namespace solidor {

// The entry fields of a frame, in the window's order.
enum Champ_Cadre : int {
    PT1_X, PT1_Y, PT1_Z,  // first point
    PT2_X, PT2_Y, PT2_Z,  // second point
    VEC_X, VEC_Y, VEC_Z,  // the unit vector
    THETA, PSI,           // its angles
    NB_CHAMPS_CADRE
};

// The ways of giving the vector.
enum Facon : int { AUCUNE = -1, DEUX_POINTS = 0, COORDONNEES = 1, DEUX_ANGLES = 2 };

struct Cadre_Vecteur {
    int choix = AUCUNE;
    std::array<std::string, NB_CHAMPS_CADRE> champ{};
    std::array<bool, NB_CHAMPS_CADRE> visible{};
    std::array<bool, NB_CHAMPS_CADRE> actif{true, true, true, true, true, true, true, true, true, true, true};
    // lblcoord(1..9): 1 to 3 the vector, 4 to 6 the first point, 7 to 9 the second.
    std::array<bool, 10> lblcoord_visible{};
    std::array<bool, 10> lblcoord_actif{true, true, true, true, true, true, true, true, true, true};
    // lblangle(0..3): θ, its limits, ψ, its limits.
    std::array<std::string, 4> lblangle{"θ :", "entre 0 et 360°", "ψ :", "entre -90 et 90°"};
    std::array<bool, 4> lblangle_visible{};
    std::array<bool, 4> lblangle_actif{true, true, true, true};
    std::array<std::string, 3> option{"avec 2 points", "avec les coordonnées du vecteur unitaire", "avec 2 angles"};
    // The results: the norm (always shown, empty at first), θ and ψ, and the coordinates.
    std::string norme;
    std::string theta, psi;                  // lblAgl(2), lblAgl(4): value and "°"
    std::array<bool, 5> lblagl_visible{};    // lblAgl(0..4): "Norme :", θ, its value, ψ, its value
    std::string coordonnees;                 // Label6 / Label8
    bool coordonnees_visible = false;
    Vecteur vecteur;                         // the last vector computed

    // Chooses a way: its fields and labels shown, the others hidden, every
    // field emptied, the norm emptied. Returns the first field of the way.
    int Choisit(int facon);
    // The value of a field (nothing when it holds no number).
    std::optional<double> Valeur(int champ) const;
    double Valeur_Ou_Zero(int champ) const;
    bool Vecteur_Rempli() const;  // the three vector fields hold a text
    Vecteur Vecteur_Des_Champs() const;
    Vecteur Point(int premier) const;  // PT1_X or PT2_X
    // The fields of one axis (0 = x, 1 = y, 2 = z) in the three points and
    // the vector set to "0" and disabled, with their labels.
    void Bloque_Axe(int axe);
    // The coordinates label, "x : 0,8660", "y : 0,5", "z : 0" joined by
    // `separateur`: written from the vector itself, as the editor's
    // components are, not from the fields' texts already rounded for display.
    std::string Texte_Coordonnees(const std::string& separateur) const;
    // The vector text of the descriptions: "0,6 ; 0 ; 0,8".
    static std::string Texte_Vecteur(const Vecteur& v);
};

// What the dialogs show: a message and its codes (buttons, default
// button, icon); the answer is the index of the button pressed.
// Shows a message and gives the button pressed.
using Dialogue_Geometrie = std::function<Reponse_Msg(const Message&)>;

inline const std::string MSG_INCOMPLET_GEO = "Les données sont incomplètes !";
inline const std::string MSG_LIMITES_ANGLES = "Respectez les limites affichées pour les angles.";
inline const std::string MSG_COORDONNEES =
    "Les coordonnées du vecteur unitaire doivent être comprisent entre -1 et 1.";
inline const std::string MSG_ORIGINE = "Le point origine n'est pas un vecteur unitaire.";
inline const std::string MSG_POINTS_EGAUX = "Les points doivent être différents.";
inline const std::string MSG_CHOISISSEZ = "Choisissez une option !";
// "Erreur de 13% !" for a norm of 0,87.
std::string Msg_Erreur_Norme(const std::string& norme);
// The norm check: |norm - 1| >= 0,01 on the norm's displayed value.
bool Norme_Fausse(const std::string& norme);

// A field to give the focus to after a refusal (frame 0 or 1).
struct Focus_Geometrie {
    int cadre = 0;
    int champ = -1;  // -1: none
    bool selection = false;
};

// What a dialog reads from the action editor.
struct Action_Editee {
    std::string point;        // the editor's point name
    int ind_type = 0;
    int ind_menu = 0;
    bool modification = false;  // "Modifier" is re-opening the action
    Torseur torseur{};        // Torseur_Saisi
};

// What a dialog's "Terminé" writes back into the editor: the components it
// names (exact values and displayed texts), the description, Ind_Type and,
// when it sets one, Ind_Menu.
struct Resultat_Geometrie {
    std::array<bool, 7> ecrit{};  // 1 to 6
    Torseur exactes{};
    Torseur affichees{};
    std::string description;
    int ind_type = 0;
    std::optional<int> ind_menu;

    void Ecrit(int i, const Composante_Texte& c) {
        ecrit[i] = true;
        exactes[i] = c.exacte;
        affichees[i] = c.affichee;
    }
};

// The settings the dialogs read.
struct Reglages_Geometrie {
    double tolerance = 1e-6;                // Tolerance_Verif
    std::vector<std::string> liaisons;      // Liaisons_Noms (0 to 9)
    Type_Probleme type_pb = Type_Probleme::Spatial;
    int type_plan = 3;                      // Numero_Plan of the study's plane
    std::string Liaison(int k) const;
};

// The letters of the unknowns: resultant F, P, R, T; moment C, M, Q (a 4
// leaves the moment's letter as it was).
std::string Lettre_Resultante(int valeur);
std::string Lettre_Moment(int valeur, const std::string& avant);

// The example vector the schema shows at opening: θ 65°, ψ 35°.
inline constexpr Vecteur VECTEUR_EXEMPLE{0.3462, 0.7424, 0.5736};
inline constexpr double THETA_EXEMPLE = 1.1344640137963131;
inline constexpr double PSI_EXEMPLE = 0.6108652381980147;

}  // namespace solidor
