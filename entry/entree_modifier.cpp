#include "entry/entree_modifier.h"

namespace solidor {

// Maps an action's Ind_Type and Ind_Menu, and whether the study is planar, to the catalogue menu
// item whose dialog defines that action. Any combination with no item leaves `entree` empty, which
// the caller reads as nothing to re-open.
Entree_Modifier Entree_A_Modifier(int ind_type, int ind_menu, bool plan) {
    Entree_Modifier r;
    switch (ind_type) {
        case 0:
            // Ind_Type 0 opens the whole catalogue menu, chosen by `plan`, whatever Ind_Menu is.
            r.entree = plan ? "mnuamlplan" : "mnuamlspatial";
            r.menu_entier = true;
            break;
        case 1: {
            // Slot 0 is "" so the table is indexed directly by Ind_Menu.
            static const char* const entrees[] = {"",           "mnuponautre",    "mnugliautre",    "mnuappautre",
                                                  "mnuponautresp", "mnurecautreprx", "mnurecautrepry", "mnurecautreprz",
                                                  "mnucouautre", "mnuartconnu",    "mnuponfrotpl",   "mnuponfrot"};
            // Indices outside 1 to 11 leave `entree` as "".
            if (ind_menu >= 1 && ind_menu <= 11) r.entree = entrees[ind_menu];
            break;
        }
        // Ind_Types 2 and 3 each have one item, whatever Ind_Menu is.
        case 2: r.entree = "mnurecautrenorm"; break;
        case 3: r.entree = "mnuparticuliere"; break;
        case 4:
            // In a planar study only gear menus 1, 4 and 8 have an item. The others stay "".
            if (plan) {
                if (ind_menu == 1) r.entree = "mnupigdrtextpl";
                if (ind_menu == 4) r.entree = "mnuroudrtintpl";
                if (ind_menu == 8) {
                    r.entree = "mnucremdrtpl";
                    // The rack dialog is shared, so Typ_Dent tells it which rack to show before it
                    // is filled.
                    r.typ_dent = "cremaildr";
                }
            } else {
                static const char* const entrees[] = {"",            "mnupigdrtext", "mnupighelext", "mnuconiq",
                                                      "mnuroudrtint", "mnurouhelint", "mnuvis",       "mnuroue",
                                                      "mnucremdrt",  "mnucremhel",   "mnuconiqhel"};
                // Indices outside 1 to 10 leave `entree` as "".
                if (ind_menu >= 1 && ind_menu <= 10) r.entree = entrees[ind_menu];
                if (ind_menu == 8) r.typ_dent = "cremaildr";
                if (ind_menu == 9) r.typ_dent = "cremailhel";
            }
            break;
        // Any other Ind_Type re-opens nothing.
        default: break;
    }
    return r;
}

}  // namespace solidor
