// A known direction or axis (frmautreaxe) apart from its window: one unit
// vector given by two points, its coordinates or its angles, the
// restrictions of the plane problems and of the line contacts of normal X,
// Y or Z, the checks and messages, the schema, and on "Terminé" the torsor
// and description of the case the catalogue entry asked for (Text_Cas).
// "Modifier" rebuilds the vector from the stored components.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "geometry/cadre_vecteur.h"

namespace solidor {

// One case of the dialog, as a catalogue entry opens it.
struct Cas_Direction {
    std::string text_cas;          // "ponc_pl", ... "coup_sp"
    std::string titre;             // the window's caption
    bool lettre_resultante = true; // the letter chooser kept visible (the other is hidden)
    int ind_menu = 0;              // returned with Ind_Type 1
};

// The case a catalogue entry opens ("mnuponautre", "mnuartconnuYZ"...);
// nothing for another entry.
std::optional<Cas_Direction> Cas_De_L_Entree(const std::string& entree);
// The case of a text ("rec_prz"); nothing for an unknown text.
std::optional<Cas_Direction> Cas_Du_Texte(const std::string& text_cas);

class Direction_Axe {
public:
    Direction_Axe(Reglages_Geometrie reglages, Dialogue_Geometrie dialogue);

    Reglages_Geometrie reglages;
    Dialogue_Geometrie dialogue;

    std::string Text_Cas;
    std::string titre;
    Cadre_Vecteur cadre;
    bool lettre_resultante_visible = true, lettre_moment_visible = true;
    double Alpha_Vue = -45, Alpha_Defaut = -45, Beta_Vue = -60, Gamma_Vue = 0;
    bool Termine_Actif = false;
    std::string lettre_resultante = "F", lettre_moment = "C";
    Dessin_Schema schema;
    Focus_Geometrie focus;
    std::string point;

    bool Plan() const { return reglages.type_pb == Type_Probleme::Plan; }
    Vue_Schema Vue() const { return {Alpha_Vue, Beta_Vue, Gamma_Vue}; }

    // Opening: the plane's restrictions and its schema; an action made by
    // this dialog re-opened by "Modifier" gets its vector back.
    void Charge(const Action_Editee& action);
    // What the opener sets afterwards: the case, the caption, the hidden
    // letter chooser and the third way's caption.
    void Applique_Cas(const Cas_Direction& cas);
    void Choisit(int facon);
    // "Calculer le vecteur unitaire".
    void Calcule();
    // A click on the schema (not in the plane (X,Y); only with both angles).
    void Tourne(Bouton_Schema bouton);
    std::optional<Resultat_Geometrie> Termine();
    // The help topic of the case.
    std::string Sujet_Aide() const;

private:
    void Prepare_Plan_Et_Schema();
    // "Modifier": the stored vector back in the fields, with its shortest angles.
    void Reprend_Vecteur(const Action_Editee& action);
    // The vector's coordinates from the stored components; the line contacts
    // of normal X, Y or Z set their angle captions on the way.
    std::array<std::string, 3> Vecteur_Stocke(const Action_Editee& action);
    void Ecrit_Angles_Courts();
    // The steps of Calcule(); false when a message refused the fields.
    bool Champs_Valides();
    bool Vecteur_Du_Choix();
    bool Par_Deux_Angles();
    bool Par_Coordonnees();
    bool Par_Deux_Points();
    void Restrictions();
    void Refus(const std::string& texte, int champ = -1, bool selection = false);
    void Affiche();
    bool Cas(const char* c) const { return Text_Cas == c; }
};

}  // namespace solidor
