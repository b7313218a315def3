// The actions board of the main window as plain rules: the texts of each
// column, the layout of the columns (Dimensione), the sizing of the window
// around the board (ReTaille) and its scrolling. Lengths are in twips.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/placement.h"
#include "core/etude.h"
#include "core/reglages.h"

namespace solidor {

// Texts of one column, as MiseAjour writes them.
struct Textes_Colonne {
    std::string nom;                    // "Action de " + solid
    std::string X, Y, Z, L, M, N;       // through Format_Compo
    std::string pt;                     // "en " + point
    std::string pt_bis;                 // the point's name
    std::string PTX, PTY, PTZ;          // formatted coordinates
    bool description_lue = false;       // false: the box keeps its text
    std::string description;
};

// The description shown on the board for an action's `info`: the whole
// description for Ind_Type 0, 3 and 4; up to its first ")" for 1; up to its
// second ")" for 2; nothing read for another Ind_Type.
bool Description_Tableau(const std::string& info, std::string& description);
Textes_Colonne Textes_Action(const AM_Rec& am);

// Fixed places of the board (twips from the window's top).
namespace tableau {
inline constexpr int LARGEUR_COLONNE_DESIGN = 1920;
inline constexpr int HAUT_NOM = 1080;
inline constexpr int HAUT_COMPO[3] = {1320, 1620, 1920};
inline constexpr int HAUT_DELIM = 1320, HAUTEUR_DELIM = 795;
inline constexpr int HAUT_R = 1965;
inline constexpr int HAUT_PT_BIS = 1965, HAUT_PT_BIS_NOTATION2 = 1600;
inline constexpr int HAUT_PT = 2400;
inline constexpr int HAUT_COORD[3] = {2175, 2415, 2655};
inline constexpr int LIGNE3_HAUT = 2160, LIGNE3_BAS = 2853;
inline constexpr int HAUT_LS = 3000, HAUTEUR_LS = 435;
inline constexpr int HAUT_ETC = 3300, HAUTEUR_ETC = 195;
inline constexpr int SEPARATEUR_HAUT = 1080, SEPARATEUR_BAS = 3480;
inline constexpr int LARGEUR_LS = 1575;
inline constexpr int LARGEUR_ACCOLADE = 120;      // braces of notations 0 and 1
inline constexpr int LARGEUR_IMG_R = 270;          // notation 2: "R" and its opening brace
inline constexpr int LARGEUR_IMG_M = 600;          // notation 2: closing brace, "M" and opening brace
inline constexpr int LARGEUR_FIN_NOTATION2 = 120;  // notation 2: the moment's closing brace
inline constexpr int LARGEUR_FENETRE_MIN = 7320;
}  // namespace tableau

// What the layout needs to know of one column (measured text widths).
struct Mesures_Colonne {
    int nom = 0;
    int X = 0, Y = 0, Z = 0, L = 0, M = 0, N = 0;
    int R = 0;                         // width of the letter after the torsor
    int pt_bis = 0;
    bool description = false;          // the description box holds text
    // Number of lines of the description when wrapped at a width.
    std::function<int(int largeur)> lignes_description;
};

struct Place_Colonne {
    int x0 = 0;
    int nom = 0;
    int XYZ = 0;                       // left of the resultant labels
    int LMN = 0, largeur_LMN = 0;      // box of the moment labels
    bool LMN_a_droite = true;          // right-aligned in their box (notations 0, 1)
    int PG = 0, largeur_PG = 0, PD = 0, largeur_PD = 0;
    int fin = -1;                      // notation 2: the moment's closing brace
    int pt_bis = 0, largeur_pt_bis = 0, haut_pt_bis = 0;
    bool pt_bis_a_droite = false;
    int R = 0;
    int pt = 0, ligne3 = 0, rep = 0, PT = 0;
    int Ls = 0, largeur_Ls = tableau::LARGEUR_LS;
    int separateur = 0;                // Line1; Line5 is 15 to its left
    bool etc = false;                  // "..." under a description of 3 lines or more
};

// Positions of columns 1 to n for the torsors' notation.
std::vector<Place_Colonne> Dimensione(const std::vector<Mesures_Colonne>& colonnes, Notation_Torseur notation);

// The window around the board.
struct Entree_ReTaille {
    Etat_Fenetre etat = Etat_Fenetre::Normal;
    bool tableau = false;              // the board is shown
    int B = 0;                         // last separator + 60
    int largeur = 0, hauteur = 0;      // the window
    int gauche = 0;                    // the window's left on the screen
    int largeur_ecran = 0;
    bool btcprec = false, btcsuiv = false;     // visible now
    bool premiere_colonne_chez_elle = true;    // column 1 not scrolled off
    int largeur_btcresoudre = 0, largeur_frame2 = 0, droite_frame2 = 0;
    int haut_resultats = 0, gauche_resultats = 0;
    int largeur_btcsuiv = 0;
    // Right edge of the set-up zone's "OK" and "Aide" with the set-up frame
    // at its home place: the window without a board never cuts them.
    int droite_zone = 0;
};

struct Sortie_ReTaille {
    int largeur = 0, hauteur = 0;
    bool centrer_ecran = false;
    int hauteur_resultats = 0;
    int largeur_resultats = -1;        // -1: unchanged
    int gauche_btcresoudre = -1, gauche_frame2 = -1;
    bool btcprec = false, btcsuiv = false;
    int gauche_btcprec = 120, gauche_btcsuiv = 0;
    static constexpr int HAUT_NAVIGATION = 720;
};

// The window never grows wider than the screen: a board wider than the
// screen is scrolled with the navigation buttons.
Sortie_ReTaille ReTaille(const Entree_ReTaille& e);

// How far the board moves left to show its last column.
int Decalage_Derniere(int dernier_separateur, int largeur_fenetre);

}  // namespace solidor
