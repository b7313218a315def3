/*
 * Checks which entry Entree_A_Modifier reopens to edit an action, from its type and menu indices
 * and whether the study lies in a plane. The result names the entry, says whether the whole menu
 * is shown, and gives the tooth type for a rack; an empty name means no entry applies.
 */
#include <gtest/gtest.h>

#include "entry/entree_modifier.h"

using namespace solidor;

struct CasModifier {
    int ind_type, ind_menu;
    bool plan;
    const char* entree;
    bool menu_entier;
    const char* typ_dent;
};

void PrintTo(const CasModifier& c, std::ostream* os) {
    *os << c.ind_type << '|' << c.ind_menu << (c.plan ? " plan" : " espace");
}

class Modifier : public ::testing::TestWithParam<CasModifier> {};

TEST_P(Modifier, RouvreLEntreeQuiADefiniLAction) {
    const CasModifier& c = GetParam();
    const Entree_Modifier e = Entree_A_Modifier(c.ind_type, c.ind_menu, c.plan);
    EXPECT_EQ(e.entree, c.entree) << c.ind_type << "|" << c.ind_menu;
    EXPECT_EQ(e.menu_entier, c.menu_entier);
    EXPECT_EQ(e.typ_dent, c.typ_dent);
}

// Only type 0 opens the whole menu, and the plane flag picks the plane or the spatial entry, as
// for the rack at menu 8; pairs such as 1|12, 4|2 in a plane and any type 5 give no entry.
INSTANTIATE_TEST_SUITE_P(
    Cas, Modifier,
    ::testing::Values(CasModifier{0, 0, true, "mnuamlplan", true, ""},
                      CasModifier{0, 5, false, "mnuamlspatial", true, ""},
                      CasModifier{1, 1, true, "mnuponautre", false, ""},
                      CasModifier{1, 9, true, "mnuartconnu", false, ""},
                      CasModifier{1, 11, false, "mnuponfrot", false, ""}, CasModifier{1, 12, false, "", false, ""},
                      CasModifier{2, 0, false, "mnurecautrenorm", false, ""},
                      CasModifier{3, 0, true, "mnuparticuliere", false, ""},
                      CasModifier{4, 1, true, "mnupigdrtextpl", false, ""},
                      CasModifier{4, 4, true, "mnuroudrtintpl", false, ""},
                      CasModifier{4, 8, true, "mnucremdrtpl", false, "cremaildr"},
                      CasModifier{4, 2, true, "", false, ""},
                      CasModifier{4, 3, false, "mnuconiq", false, ""},
                      CasModifier{4, 8, false, "mnucremdrt", false, "cremaildr"},
                      CasModifier{4, 9, false, "mnucremhel", false, "cremailhel"},
                      CasModifier{4, 10, false, "mnuconiqhel", false, ""}, CasModifier{5, 0, false, "", false, ""}));
