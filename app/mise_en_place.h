// Rules of the set-up zone of the main window: the number box's keys, the
// button "OK", Valide, de_valide, adding an action and renaming the system.
// The window shows the messages and applies the results to its controls.
#pragma once

#include <string>

#include "core/etude.h"

namespace solidor {

// The number box takes Backspace and the digits "1" to "9" only.
bool Touche_Nombre_Acceptee(char32_t c);
// At most two digits fit the box (12 is the largest count the study holds).
inline constexpr int LONGUEUR_BOITE_NOMBRE = 2;
inline constexpr int LONGUEUR_NOM_SYSTEME = 12;

// The texts of the set-up boxes.
struct Zone_Mise_En_Place {
    std::string nom;   // txtisolement
    std::string nb;    // txtnbeam
};

inline bool Zone_Complete(const Etude& e, const Zone_Mise_En_Place& z) {
    return !z.nom.empty() && !z.nb.empty() && e.Type_Pb != Type_Probleme::Non_Choisi;
}
inline bool Zone_Vide(const Etude& e, const Zone_Mise_En_Place& z) {
    return z.nom.empty() && z.nb.empty() && e.Type_Pb == Type_Probleme::Non_Choisi;
}

struct Issue_Valide {
    bool limite = false;          // more than 12 asked: the limit message, the box shows "12"
    bool valide = false;          // the set-up is confirmed (boxes disabled, columns made)
    int premiere_colonne = 2;     // board columns to create: premiere_colonne to Nbre_AM
};
// Valide: caps the count to the table's bound, then confirms the set-up
// when every box is filled.
Issue_Valide Valide(Etude& etude, Zone_Mise_En_Place& zone);

struct Issue_OK {
    bool une_action = false;      // refused: the equilibrium message, the number box selected
    Issue_Valide valide;
    bool incomplet = false;       // "Renseignez tous les éléments de la zone."
    bool ouvre_editeur = false;   // the set-up is stored, Action_AM Premiere_Saisie
};
Issue_OK Clic_OK(Etude& etude, Zone_Mise_En_Place& zone);

struct Issue_Ajout {
    Issue_Valide valide;
    bool ouvre_editeur = false;
};
// "&Ajouter une action mécanique...".
Issue_Ajout Ajoute_Action(Etude& etude, Zone_Mise_En_Place& zone);

// de_valide: returns the first board column to remove (columns from it to
// the former Nbre_AM go).
int De_Valide(Etude& etude, Zone_Mise_En_Place& zone);

// The renaming answer without ";", cut to 12 characters and trimmed
// ("" = no change).
std::string Nouveau_Nom_Systeme(const std::string& reponse);

// ";" ends a field of the study file: the system's name box refuses it, as
// the action editor does for the solids' names, and a pasted text loses it.
bool Touche_Nom_Systeme_Acceptee(char32_t c);
std::string Sans_Point_Virgule(const std::string& texte);

}  // namespace solidor
