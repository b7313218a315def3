// The catalogue of standard mechanical actions offered in the action
// editor's menu bar: one tree for plane problems, one for spatial problems.
// Each item says what it is (a sub-menu, an entry, a separator), its caption
// with its accelerator, where it is hidden, and what choosing it does:
//
//  - a direct entry fills the torsor with a pattern of zeros and unknowns
//    (per plane for the plane tree) and writes a description made of a
//    joint name (`Liaisons_Noms`) and a suffix;
//  - a dialog entry opens one of the joint dialogs (direction, local frame,
//    special action, gears) with the parameters it carries here; the dialog
//    writes its result back into the editor.
//
// The window only renders these tables into menus (entry/fenetres/frm_am).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solidor {

enum class Genre_Article { Menu, Entree, Separateur };

// The dialog an entry opens.
enum class Dialogue_Catalogue {
    Aucun,         // a direct entry: no dialog
    Direction,     // frmautreaxe: a normal, axis or direction by its unit vector (returns Ind_Type 1)
    Repere_Local,  // frmautrerep: the local frame of a line contact (returns Ind_Type 2)
    Particuliere,  // frmparticuliere: a special action (returns Ind_Type 3)
    Denture,       // frmdenture: a gear tooth contact (returns Ind_Type 4)
};

struct Article_Catalogue {
    Genre_Article genre = Genre_Article::Entree;
    std::string nom;      // the menu item's name: "mnupivz"
    std::string legende;  // caption, "&" before the accelerator: "Axe &Z"
    // Index in Liaisons_Noms whose name replaces the caption (family menus
    // and the entries that are a joint by themselves); -1: the caption stays.
    int nom_liaison = -1;
    bool cache = false;                          // never shown, no handler
    std::array<bool, 3> dans_plan{true, true, true};  // plane tree: shown in (X,Y), (Y,Z), (Z,X)

    // What choosing the entry does.
    Dialogue_Catalogue dialogue = Dialogue_Catalogue::Aucun;

    // Direct entries. The torsor: six characters X, Y, Z, L, M, N, a
    // component's letter for an unknown (the letter followed by the point's
    // name), "0" for zero. Plane entries have one per plane (index
    // Type_Plan 0 to 2; "" where the entry is hidden), spatial entries use
    // index 3.
    std::array<std::string, 4> motif;
    // Description: Liaisons_Noms(liaison) followed by `suffixe`; with
    // liaison -1, `suffixe` alone. `couple_plan`: "Couple d'axe " and the
    // axis normal to the plane.
    int liaison = -1;
    std::string suffixe;
    bool couple_plan = false;

    // Dialog entries: what the dialog returns (Ind_Type by the dialog's
    // kind) and what the entry sets in the dialog before showing it.
    int Ind_Menu = 0;                 // Direction and Denture: the Ind_Menu the dialog returns
    std::string legende_dialogue;     // the dialog's caption
    std::string Text_Cas;             // Direction: the case
    bool cache_resultante = false;    // Direction: hide Label2, Label3, VScroll1
    bool cache_moment = false;        // Direction: hide Label4, Label5, VScroll2
    std::string Option1_2;            // Direction: caption of Option1(2) ("" = unchanged)
    std::string Frame1, Frame2;       // Repere_Local: the two frames' captions
    std::string Typ_Dent;             // Denture: the gear type
    bool plan = false;                // an entry of the plane tree (Particuliere: the plane's
                                      // zeros go into lbltorseur; Denture: restricted to the plane)

    std::vector<Article_Catalogue> articles;  // a menu's items
};

// The two trees: the top menus of the menu bar, in order.
const std::vector<Article_Catalogue>& Catalogue_Plan();
const std::vector<Article_Catalogue>& Catalogue_Spatial();

// The item of either tree with that name, or nullptr.
const Article_Catalogue* Article_Par_Nom(std::string_view nom);

// Ind_Type that a dialog of this kind returns (0 for a direct entry).
int Ind_Type_Dialogue(Dialogue_Catalogue d);

// The caption shown: the joint name for family items (with "&" doubled so
// that it shows as itself), else the caption.
std::string Legende_Affichee(const Article_Catalogue& a, const std::vector<std::string>& liaisons_noms);

// Shown in the menu for this problem (`type_plan` 0 to 2 plane, 3 spatial);
// an item of the other tree is never shown.
bool Article_Visible(const Article_Catalogue& a, int type_plan);

// A direct entry's component texts, indices 1 to 6 (index 0 unused), for
// the point `point`: a plane entry in plane `type_plan`, a spatial entry
// whatever the plane. Empty texts when the entry has no torsor there.
std::array<std::string, 7> Composantes_Entree(const Article_Catalogue& a, int type_plan, const std::string& point);

// A direct entry's description.
std::string Description_Entree(const Article_Catalogue& a, int type_plan,
                               const std::vector<std::string>& liaisons_noms);

}  // namespace solidor
