// Where the action editor's controls stand, in pixels, from what the font
// and the widgets measure: the column of solids on the left, the torsor in
// the notation chosen, the point and its coordinates, the buttons and the
// status bar. The window only measures, then places.
#pragma once

#include <array>

#include "core/reglages.h"

namespace solidor {

// A control's place in its parent, in pixels.
struct Emplacement {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    int Droite() const { return x + largeur - 1; }  // the last column inside
    int Bas() const { return y + hauteur - 1; }     // the last row inside
    int Centre_X() const { return (x + Droite()) / 2; }
    bool operator==(const Emplacement&) const = default;
};

// What the window measures before placing.
struct Mesures_Editeur {
    int nombre_actions = 0;  // rows of the left column (0 to 12)
    Notation_Torseur notation = Notation_Torseur::Point_A_Gauche;
    int hauteur_boite = 22;         // an entry box (at least 22)
    int hauteur_texte = 16;         // a line of the font
    int hauteur_menus = 0;          // the menu bar
    int hauteur_barre = 0;          // the status bar
    int largeur_volet1 = 0;         // the status bar's first text
    int largeur_volet2 = 0;         // its second text
    int largeur_action_de = 0;      // "Action de"
    int largeur_dix_chiffres = 0;   // "0000000000"
    int largeur_virgule_r = 0;      // ", R" in bold
    int largeur_point_application = 0;  // "Point d'application :"
    int largeur_x = 0;              // "x : "
};

struct Disposition_Editeur {
    int largeur = 0, hauteur = 0;  // the window's fixed size
    int volet1 = 0;                // the status bar's first pane ends there
    Emplacement menus, barre, fond;      // fond: the raised frame behind everything
    // Left: the solids (index 1 to nombre_actions) and the arrows.
    Emplacement cadre_solides;
    std::array<Emplacement, 13> libelle_action{}, nom_solide{};
    Emplacement precedent, suivant;
    // Right: the torsor (components 1 to 6), its delimiters and the point.
    Emplacement cadre_torseur;
    Emplacement image1, image2, image3;  // image3 only in the notation with vectors
    std::array<Emplacement, 7> composante{};
    std::array<Emplacement, 4> coordonnee{}, libelle_coordonnee{};  // 0: the point's name
    Emplacement libelle_point;            // Label2: the point's name by the torsor
    bool libelle_point_a_droite = false;  // aligned right (the notation with vectors)
    Emplacement legende_point;            // Label1
    Emplacement cadre_memo, memo;
    Emplacement image_liaison, description, terminer, modifier;
};

Disposition_Editeur Dispose_Editeur(const Mesures_Editeur& m);

}  // namespace solidor
