// The history of the study's changes, for undo and redo. Each change is the
// study as its file would be written before and after it, with the French
// words that name it in the menu "Édition" ("Annuler la suppression de
// l'action de S2 en B").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solidor {

// What changed the study.
enum class Changement_Etude {
    Mise_En_Place,              // "OK" of the set-up zone, then the first entry of the actions
    Ajout_Action,               // an action added through the editor
    Modification_Actions,       // "Terminé" of the editor on the existing actions
    Suppression_Action,         // by the menu or by the board
    Equations_Supplementaires,  // "Terminé" of the supplementary equations
    Unites,                     // units and precision (the units dialog or the preferences)
    Nom_Systeme,                // the isolated system renamed
};

// The study as a change leaves it: the text of its file, the count of
// unknowns shown with it (none: counted again as opening the file does),
// and the number of actions typed in the set-up zone before its "OK"
// (the file does not hold it).
struct Etat_Etude {
    std::string texte;
    std::optional<std::int16_t> Nb_Inconnues;
    std::string nombre_saisi;
    bool operator==(const Etat_Etude&) const = default;
};

// One change: the states before and after it, and its name.
struct Pas_Etude {
    Etat_Etude avant, apres;
    std::string libelle;
};

// What names a change: "la mise en place de l'étude", "la suppression de
// l'action de S2 en B" (action `action` of the study `avant`, the file text
// before the deletion; "d'une action mécanique" when it cannot be read)...
std::string Libelle_Changement(Changement_Etude quoi, std::string_view avant = {}, int action = 0);

// The change from `avant` to `apres`, none when the file text is the same.
std::optional<Pas_Etude> Pas_Entre(Etat_Etude avant, Etat_Etude apres, Changement_Etude quoi, int action = 0);

// The entries of the menu "Édition": "&Annuler " and "&Rétablir " followed
// by the change's name (its "&" doubled, so that a name typed by the user
// makes no shortcut), or alone when there is nothing to undo or redo.
std::string Texte_Annuler(std::string_view libelle);
std::string Texte_Retablir(std::string_view libelle);

// The modification counter after a change, an undo, a redo or a save: 0
// when the history stands at the state last saved or opened, at least 1
// otherwise.
std::int16_t Compteur_Selon_Historique(std::int16_t compteur, bool enregistree);

}  // namespace solidor
