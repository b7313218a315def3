// The local frame of a line contact (frmautrerep) apart from its window:
// the normal n and an axis t of the contact line, each given by two
// points, its coordinates or its angles, their checks and messages, the
// schema, and on "Terminé" the torsor (an unknown force along n, an unknown
// couple about n × t) with its description. "Modifier" rebuilds the frame
// from the stored components.
#pragma once

#include <optional>
#include <string>

#include "geometry/cadre_vecteur.h"

namespace solidor {

inline const std::string TITRE_REPERE_LOCAL = "Définir le repère local de la liaison";
inline const std::string TITRE_CADRE_NORMALE = "Définir la normale par son vecteur unitaire :";
inline const std::string TITRE_CADRE_AXE = "Définir un axe perpendiculaire à la normale :";
inline const std::string SUJET_AIDE_REPERE_LOCAL = "::/Html\\rectiligne.htm>Popup";
inline const std::string MSG_PAS_PERPENDICULAIRES = "Les deux vecteurs unitaires ne sont pas perpendiculaire";

class Repere_Local {
public:
    Repere_Local(Reglages_Geometrie reglages, Dialogue_Geometrie dialogue);

    Reglages_Geometrie reglages;
    Dialogue_Geometrie dialogue;

    std::array<Cadre_Vecteur, 2> cadre{};  // 0: the normal, 1: the axis
    bool Normale_OK = false;
    double Alpha_Vue = -45, Alpha_Defaut = -45, Beta_Vue = -60, Gamma_Vue = 0;
    bool Termine_Actif = false;
    std::string Label9;  // the angle between the two vectors
    bool Label9_visible = false;
    std::string lettre_resultante = "F", lettre_moment = "C";
    Dessin_Schema schema;
    Focus_Geometrie focus;  // set by a refusal: the window gives that field the focus
    std::string point;      // the editor's point name

    Vue_Schema Vue() const { return {Alpha_Vue, Beta_Vue, Gamma_Vue}; }

    // Opening: the example schema; an action made by this dialog and
    // re-opened by "Modifier" gets its frame back.
    void Charge(const Action_Editee& action);
    // A way chosen in a frame (0 the normal, 1 the axis).
    void Choisit(int k, int facon);
    // "Calculer le vecteur unitaire" of each frame.
    void Calcule_Normale();
    void Calcule_Axe();
    // A click on the schema (only when the normal's angles are filled).
    void Tourne(Bouton_Schema bouton);
    // "Terminé": nothing when refused or when the user chose to correct.
    std::optional<Resultat_Geometrie> Termine();

private:
    // "Calculer le vecteur unitaire" of a frame (0 the normal, 1 the axis)
    // up to its norm's check: refused (the message is shown), left without
    // a vector (asked for), or computed and shown.
    enum class Calcul_Cadre { Refuse, Incomplet, Rempli };
    Calcul_Cadre Calcule_Cadre(int k);
    bool Complet(bool normale);
    void Refus(int k, const std::string& texte, int champ = -1, bool selection = false);
    void Affiche(int k);
    void Angle_Entre();
    void Dessine_Normale();
};

}  // namespace solidor
