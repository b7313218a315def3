/*
 * Chooses the joint picture for an action, the axis letters drawn on it and whether Modifier is
 * offered. Image_Description matches the description against each joint family, taking the
 * caller's name for the family or the fixed caption, plus a normal or axis suffix. Plane problems
 * (type_plan 0 to 2) use pictures numbered in the 100s with the plane's two axis letters, and
 * spatial problems use the 200s. Choix_Image decides from the dialog indices alone. In both
 * functions, visible follows whether a picture was set.
 */
#include "entry/image_liaison.h"

namespace solidor {

namespace {

// Vertical and horizontal axis letters of a plane.
void Axes_Plan(int type_plan, std::string& v, std::string& h) {
    // Plane 1 draws Z vertically and Y horizontally, plane 2 draws X and Z, and plane 0 or any
    // other value draws Y and X.
    switch (type_plan) {
        case 1: v = "Z"; h = "Y"; break;
        case 2: v = "X"; h = "Z"; break;
        default: v = "Y"; h = "X"; break;
    }
}

// The joint families' captions in the catalogue's menus, by joint index.
const char* const FAMILLES[10] = {"Ponctuelle", "Linéaire rectiligne", "Linéaire annulaire", "Appui plan", "Rotule",
                                  "Pivot glissant", "Hélicoïdale", "Glissière", "Pivot", "Encastrement"};

}  // namespace

Image_Liaison Image_Description(const std::string& d, int type_plan, const std::vector<std::string>& noms) {
    // The description matches family k when it equals the caller's name for k plus the suffix, or
    // the fixed caption plus the suffix. If k is beyond noms, only the caption is tried.
    auto est = [&](int k, const std::string& suffixe) {
        if (k < static_cast<int>(noms.size()) && d == noms[k] + suffixe) return true;
        return d == FAMILLES[k] + suffixe;
    };
    Image_Liaison r;
    // Sets the picture number, its letters and both flags on r, then returns a copy.
    auto image = [&](int numero, std::vector<Lettre_Image> lettres = {}) {
        r.numero = numero;
        r.lettres = std::move(lettres);
        r.visible = true;
        r.modifier = true;
        return r;
    };
    const std::string axes[3] = {"X", "Y", "Z"};
    // Couples get no picture, but Modifier stays offered.
    for (const std::string& a : axes)
        if (d == "Couple d'axe " + a) {
            r.modifier = true;
            return r;
        }
    if (est(0, " de normale inconnue")) return image(109);

    if (type_plan >= 0 && type_plan <= 2) {
        std::string v, h;
        Axes_Plan(type_plan, v, h);
        const std::vector<Lettre_Image> vh{{v, 35, -1}, {h, 55, 18}};
        // In a plane, each family has one picture for the horizontal axis and one for the vertical
        // axis. In plane 0, for example, "Glissière d'axe X" gives 104 and "Glissière d'axe Y"
        // gives 105.
        for (const std::string& a : {h, v}) {
            const bool horizontal = a == h;
            if (est(0, " de normale " + a))
                return horizontal ? image(101, {{v, 40, -1}, {h, 55, 18}}) : image(102, {{v, 35, -1}, {h, 55, 13}});
            if (est(7, " d'axe " + a)) return image(horizontal ? 104 : 105, vh);
            if (est(3, " de normale " + a)) return image(horizontal ? 106 : 107, vh);
        }
        for (const std::string& a : axes)
            if (d == "Articulation d'axe " + a) return image(103, vh);
        if (est(9, "")) return image(108);
        // In a plane no spatial picture is tried, so an unmatched description gets neither a
        // picture nor Modifier.
        return r;
    }

    for (const std::string& a : axes) {
        if (est(0, " de normale " + a)) return image(201, {{a, 23, -1}});
        for (const std::string& b : axes)
            if (a != b && est(1, " de normale " + a + " ,d'axe " + b)) return image(202, {{a, 23, -1}, {b, 3, 48}});
        if (est(2, " d'axe " + a)) return image(203, {{a, 56, 0}});
        if (est(3, " de normale " + a)) return image(204, {{a, 22, -1}});
        if (est(5, " d'axe " + a)) return image(206, {{a, 3, 48}});
        if (est(7, " d'axe " + a)) return image(208, {{a, 2, 49}});
        if (est(8, " d'axe " + a)) return image(209, {{a, 2, 48}});
    }
    if (est(4, "")) return image(205);
    if (est(6, "")) return image(207);
    if (est(9, "")) return image(210);
    return r;
}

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
                    // Menus 5, 6 and 7 draw the letters X, Y and Z respectively.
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
            // Gear menus 1 to 10 map to pictures 301 to 310. Any other menu keeps the picture
            // already shown and still counts as visible.
            if (ind_menu >= 1 && ind_menu <= 10)
                r.numero = 300 + ind_menu;
            else
                r.garde = true;
            break;
        // An unknown Ind_Type gets neither a picture nor Modifier.
        default: r.modifier = false; break;
    }
    r.visible = r.numero != 0 || r.garde;
    return r;
}

}  // namespace solidor
