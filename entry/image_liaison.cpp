#include "entry/image_liaison.h"

namespace solidor {

namespace {

// Vertical and horizontal axis letters of a plane.
void Axes_Plan(int type_plan, std::string& v, std::string& h) {
    switch (type_plan) {
        case 1: v = "Z"; h = "Y"; break;
        case 2: v = "X"; h = "Z"; break;
        default: v = "Y"; h = "X"; break;
    }
}

}  // namespace

Image_Liaison Choix_Image(int ind_type, int ind_menu, int type_plan) {
    Image_Liaison r;
    r.modifier = true;
    switch (ind_type) {
        case 1:
            switch (ind_menu) {
                case 1:
                case 10: r.numero = 109; break;
                case 2: r.numero = 110; break;
                case 3: r.numero = 111; break;
                case 4:
                case 11: r.numero = 211; break;
                case 5:
                case 6:
                case 7:
                    r.numero = 212;
                    r.lettres.push_back({std::string(1, char('X' + ind_menu - 5)), 22, -1});
                    break;
                case 9: {
                    r.numero = 103;
                    std::string v, h;
                    Axes_Plan(type_plan, v, h);
                    r.lettres.push_back({v, 35, -1});
                    r.lettres.push_back({h, 55, 18});
                    break;
                }
                default: break;
            }
            break;
        case 2: r.numero = 232; break;
        case 3: break;
        case 4:
            if (ind_menu >= 1 && ind_menu <= 10)
                r.numero = 300 + ind_menu;
            else
                r.garde = true;
            break;
        default: r.modifier = false; break;
    }
    r.visible = r.numero != 0 || r.garde;
    return r;
}

}  // namespace solidor
