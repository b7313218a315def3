/*
 * Tests Supprime_AM on four actions that each hold two unknowns. It checks that the actions after
 * the deleted one move down one slot, that the freed last slot is emptied, that the unknown count
 * drops by two and that the extra equations stay as they were.
 */
#include <gtest/gtest.h>

#include "entry/suppression.h"

using namespace solidor;

namespace {
Etude Quatre_Actions() {
    Etude e;
    const char* const points[] = {"A", "B", "C", "D"};
    for (int i = 1; i <= 4; ++i) {
        AM_Rec& a = e.Tab_AM[i];
        a.sol.Affecte(std::string("S") + std::to_string(i) + ";");
        a.pt = std::string(points[i - 1]) + ";0;0;0;";
        // "XA;YA;0;" and so on gives two unknowns per action, which is why Nb_Inconnues starts at
        // 8 and drops to 6 after one deletion.
        a.resultante = "X" + std::string(points[i - 1]) + ";Y" + points[i - 1] + ";0;";
        a.moment = "0;0;0;";
        a.info = "0|0;;";
    }
    e.Nbre_AM = 4;
    e.Param.nb_AM.Affecte("4;");
    e.Nb_Inconnues = 8;
    e.Limite_AM = 1;
    e.Tab_EqSup = {"XA-0,2.YA;0;"};
    e.Nb_EqSup = 1;
    return e;
}
}  // namespace

TEST(Suppression, DeuxiemeDeQuatre) {
    Etude e = Quatre_Actions();
    // Copies are taken before the deletion, because the slots they came from are overwritten by
    // the shift.
    const AM_Rec trois = e.Tab_AM[3], quatre = e.Tab_AM[4];
    ASSERT_TRUE(Supprime_AM(e, 2));
    EXPECT_EQ(e.Nbre_AM, 3);
    EXPECT_EQ(e.Param.nb_AM.Texte(), "3;");
    EXPECT_EQ(e.Tab_AM[2], trois);
    EXPECT_EQ(e.Tab_AM[3], quatre);
    EXPECT_EQ(e.Tab_AM[4].pt, "");
    EXPECT_EQ(e.Tab_AM[4].sol.Texte(), "");
    EXPECT_EQ(e.Nb_Inconnues, 6);
    EXPECT_EQ(e.Limite_AM, 0);
    EXPECT_EQ(e.Tab_EqSup, std::vector<std::string>{"XA-0,2.YA;0;"});  // untouched
}

TEST(Suppression, DerniereSeVideSeulement) {
    Etude e = Quatre_Actions();
    const AM_Rec un = e.Tab_AM[1], trois = e.Tab_AM[3];
    ASSERT_TRUE(Supprime_AM(e, 4));
    EXPECT_EQ(e.Tab_AM[1], un);
    EXPECT_EQ(e.Tab_AM[3], trois);
    EXPECT_EQ(e.Tab_AM[4].resultante, "");
    EXPECT_EQ(e.Nbre_AM, 3);
}

// Indexes 0 and 5 are rejected, and the whole action table is compared with the copy taken before.
TEST(Suppression, HorsDesActionsNeChangeRien) {
    Etude e = Quatre_Actions();
    const Etude avant = e;
    EXPECT_FALSE(Supprime_AM(e, 0));
    EXPECT_FALSE(Supprime_AM(e, 5));
    EXPECT_EQ(e.Nbre_AM, avant.Nbre_AM);
    EXPECT_EQ(e.Tab_AM, avant.Tab_AM);
}
