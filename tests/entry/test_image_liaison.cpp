/*
 * Checks that Image_Description picks the picture for a link description, given the study plane
 * type and the list of link names, and places the axis letters on it. Types 0 to 2 are the three
 * planes and 3 is spatial, and the letters follow the axes of that plane. A description with no
 * picture may still be marked as one to modify.
 */
#include <gtest/gtest.h>

#include "core/reglages.h"
#include "entry/image_liaison.h"

using namespace solidor;

namespace {

// Flattens the letters into one text such as "Y(40,-1)X(55,18)", so each case compares a single
// string.
std::string Lettres(const Image_Liaison& im) {
    std::string r;
    for (const Lettre_Image& l : im.lettres) r += l.lettre + "(" + std::to_string(l.x) + "," + std::to_string(l.y) + ")";
    return r;
}

struct CasImage {
    const char* description;
    int type_plan;
    int image;  // 0: none
    const char* lettres;
    bool modifier;
};

}  // namespace

TEST(ImageDescription, ParDescriptionEtParPlan) {
    // A normal out of the plane, as Z in plane (X,Y), gives no picture and cannot be modified,
    // while a couple has no picture but can be modified; an unknown normal gets its picture
    // without letters in both modes.
    const CasImage cas[] = {
        // Plane (X,Y): V = Y, H = X.
        {"Sphère-plan de normale X", 0, 101, "Y(40,-1)X(55,18)", true},
        {"Ponctuelle de normale Y", 0, 102, "Y(35,-1)X(55,13)", true},
        {"Sphère-plan de normale Z", 0, 0, "", false},
        {"Sphère-plan de normale inconnue", 0, 109, "", true},
        {"Articulation d'axe Z", 0, 103, "Y(35,-1)X(55,18)", true},
        {"Glissière d'axe X", 0, 104, "Y(35,-1)X(55,18)", true},
        {"Glissière d'axe Y", 0, 105, "Y(35,-1)X(55,18)", true},
        {"Appui plan de normale X", 0, 106, "Y(35,-1)X(55,18)", true},
        {"Appui plan de normale Y", 0, 107, "Y(35,-1)X(55,18)", true},
        {"Encastrement", 0, 108, "", true},
        {"Couple d'axe Z", 0, 0, "", true},
        {"Action particulière", 0, 0, "", false},
        // Plane (Y,Z): V = Z, H = Y; plane (Z,X): V = X, H = Z.
        {"Sphère-plan de normale Y", 1, 101, "Z(40,-1)Y(55,18)", true},
        {"Glissière d'axe Z", 1, 105, "Z(35,-1)Y(55,18)", true},
        {"Appui plan de normale X", 2, 107, "X(35,-1)Z(55,18)", true},
        {"Articulation d'axe Y", 2, 103, "X(35,-1)Z(55,18)", true},
        // Spatial.
        {"Sphère-plan de normale Z", 3, 201, "Z(23,-1)", true},
        {"Sphère-plan de normale inconnue", 3, 109, "", true},
        {"Rectiligne de normale X ,d'axe Y", 3, 202, "X(23,-1)Y(3,48)", true},
        {"Linéaire rectiligne de normale Z ,d'axe X", 3, 202, "Z(23,-1)X(3,48)", true},
        {"Sphère-cylindre d'axe X", 3, 203, "X(56,0)", true},
        {"Linéaire annulaire d'axe Y", 3, 203, "Y(56,0)", true},
        {"Appui plan de normale Y", 3, 204, "Y(22,-1)", true},
        {"Rotule", 3, 205, "", true},
        {"Pivot glissant d'axe Z", 3, 206, "Z(3,48)", true},
        {"Hélicoïdale", 3, 207, "", true},
        {"Glissière d'axe X", 3, 208, "X(2,49)", true},
        {"Pivot d'axe Z", 3, 209, "Z(2,48)", true},
        {"Encastrement", 3, 210, "", true},
        {"Couple d'axe X", 3, 0, "", true},
        {"Action connue", 3, 0, "", false},
        {"", 3, 0, "", false},
    };
    for (const CasImage& c : cas) {
        SCOPED_TRACE(std::string(c.description) + " " + std::to_string(c.type_plan));
        const Image_Liaison im = Image_Description(c.description, c.type_plan, Liaisons_Defaut);
        EXPECT_EQ(im.numero, c.image);
        // visible must hold exactly when there is a picture number.
        EXPECT_EQ(im.visible, c.image != 0);
        EXPECT_EQ(Lettres(im), c.lettres);
        EXPECT_EQ(im.modifier, c.modifier);
    }
}

TEST(ImageDescription, NomRenommeEtNomDOrigine) {
    // Entry 8 of the list is replaced: the new name is recognised, the built-in name still is, and
    // the default list does not know the new name.
    std::vector<std::string> noms = Liaisons_Defaut;
    noms[8] = "Rotoïde";
    EXPECT_EQ(Image_Description("Rotoïde d'axe Z", 3, noms).numero, 209);
    EXPECT_EQ(Image_Description("Pivot d'axe Z", 3, noms).numero, 209);
    EXPECT_EQ(Image_Description("Rotoïde d'axe Z", 3, Liaisons_Defaut).numero, 0);
}
