// The joint picture of the shown action and whether "Modifier" is offered:
// for the actions defined by a dialog (Ind_Type 1 to 4) by their indices,
// for typed and catalogue actions (Ind_Type 0) by their description.
#pragma once

#include <string>
#include <vector>

namespace solidor {

struct Lettre_Image {
    std::string lettre;
    int x = 0, y = 0;  // pixels on the 64 x 64 picture
};

struct Image_Liaison {
    int numero = 0;          // picture number, 0 = none
    bool garde = false;      // keep the picture already shown (gear of unknown kind)
    bool visible = false;    // the picture box is shown
    bool modifier = false;   // "Modifier" is shown
    std::vector<Lettre_Image> lettres;
};

// `type_plan`: 0 (X,Y), 1 (Y,Z), 2 (Z,X), 3 spatial.
Image_Liaison Choix_Image(int ind_type, int ind_menu, int type_plan);

// An Ind_Type 0 action: the description names a joint with the name in use
// (`liaisons_noms`) or with the joint family's own caption ("Ponctuelle de
// normale X", "Pivot d'axe Z"...), followed by the entry's suffix.
Image_Liaison Image_Description(const std::string& description, int type_plan,
                                const std::vector<std::string>& liaisons_noms);

}  // namespace solidor
