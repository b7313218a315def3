// The special action (frmparticuliere) apart from its window: a torsor
// defined component by component, each one an independent unknown, a
// constant, or a coefficient times the unknown of one of the six components
// at the same point. It writes into the action editor: the exact values as
// the components are recorded, and the boxes, the description and
// Ind_Type 3 at "Terminé"; closing the window otherwise gives the editor's
// components back.
#pragma once

#include <array>
#include <string>

#include "core/etude.h"
#include "entry/editeur_am.h"

namespace solidor {

// A key typed into a value box: as in the editor's number boxes, except
// that Escape is refused.
Decision_Touche Touche_Valeur(const std::string& texte, char32_t touche);

inline const std::string TITRE_PARTICULIERE = " Définition d'une action mécanique particulière";
inline const std::string DESCRIPTION_PARTICULIERE = "Action particulière";
inline const std::string SUJET_AIDE_PARTICULIERE = "::/Html\\Cas_vis.htm>Popup";
inline const std::string TEXTE_CONSTANTE = "Constante";

// The option of a component: -1 not defined, 0 independent unknown,
// 1 constant, 2 to 7 coefficient times X, Y, Z, L, M, N of the point,
// OPTION_CONSERVEE a coefficient times another unknown ("0,5.FB"), read
// back by "Modifier" and kept as written (`texte` is the whole component)
// unless another option is chosen.
inline constexpr int OPTION_CONSERVEE = 8;
struct Choix_Composante {
    int option = -1;
    std::string texte = TEXTE_CONSTANTE;
    bool operator==(const Choix_Composante&) const = default;
};

class Action_Particuliere {
public:
    // `plane_entry`: opened by the plane catalogue's entry, which shows the
    // plane's zeros in the torsor before the window appears.
    Action_Particuliere(Editeur_AM& editeur, double tolerance, bool entree_plane = false);

    Editeur_AM& ed;
    const double tolerance;

    std::string P;                               // the point's name
    std::array<Choix_Composante, 7> Choix_Compo{};  // 1 to 6
    int Compo_Courante = 1;
    int Option_Courante = -1;                    // the option last clicked
    int Option_Cochee = -1;                      // the option button selected, -1 none
    Torseur Torseur_Avant{};
    std::array<std::string, 7> lbltorseur{};     // 1 to 6: the torsor being built
    std::array<std::string, 8> Text1{};          // 0 "indep" (hidden), 1 to 7 the value boxes
    std::array<bool, 8> Text1_actif{};
    std::array<std::string, 8> Label3{};         // 0 "Indépendante", 2 to 7 ". X" + point...
    std::array<bool, 8> Label3_actif{};
    std::string lblcompo;                        // the current component's letter
    int Focus = -1;                              // the value box to give the focus to (with its text selected)

    static std::string Lettre(int composante);   // "X" ... "N"

    // An option clicked.
    void Selectionne(int k);
    // The text of value box k changed: the preview in the torsor.
    void Texte_Change(int k, const std::string& texte);
    // "Suivante" / "Précédente".
    void Deplace(bool suivante);
    // The component that follows `c` in the problem's cycle.
    int Suivante(int c, bool avant) const;
    // "Terminé": writes into the editor.
    void Termine();
    // The window closed by the user: the editor's components come back.
    void Ferme_Sans_Terminer();
    // The torsor's layout by "tsrtype": the caption after the braces and
    // the point's name under them.
    std::string Legende_Repere(Notation_Torseur tsrtype) const;

private:
    void MajTorseur();
    void Enregistre_Courante();
    void Efface_Options();
};

}  // namespace solidor
