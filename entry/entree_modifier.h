// What "Modifier" re-opens for the shown action: the catalogue entry (a
// menu item's name) that defined it, so that its dialog comes back filled
// with the action's values.
#pragma once

#include <string>

namespace solidor {

struct Entree_Modifier {
    std::string entree;         // the menu item's name; "" = nothing to do
    bool menu_entier = false;   // pop the whole catalogue menu up (`entree` names it)
    std::string typ_dent;       // for the racks: the gear dialog's Typ_Dent to set first
};

Entree_Modifier Entree_A_Modifier(int ind_type, int ind_menu, bool plan);

}  // namespace solidor
