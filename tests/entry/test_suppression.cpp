/*
 * Tests Supprime_AM and Legende_Suppression on a three-action study built by hand. Each action's
 * resultant holds exactly one unknown named after its point, so the count of unknowns can be
 * checked after a deletion.
 */
#include <gtest/gtest.h>

#include "core/etude.h"
#include "entry/suppression.h"

using namespace solidor;

namespace {

void Action(Etude& e, int k, const std::string& sol, const std::string& pt) {
    e.Tab_AM[k].sol.Affecte(sol + ";");
    e.Tab_AM[k].pt = pt;
    // The first character of the point names the unknown, so "B;1;0;0;" gives the resultant
    // "0;YB;0;".
    e.Tab_AM[k].resultante = "0;Y" + pt.substr(0, 1) + ";0;";
    e.Tab_AM[k].moment = "0;0;0;";
    e.Tab_AM[k].info = "0|0;;";
}

Etude Etude_Trois() {
    Etude e;
    e.Reset_Actions();
    e.Nbre_AM = 3;
    e.Param.nb_AM.Affecte("3;");
    Action(e, 1, "Bati", "A;0;0;0;");
    Action(e, 2, "Ressort", "B;1;0;0;");
    Action(e, 3, "Appui", "C;2;0;0;");
    e.Limite_AM = 1;
    return e;
}

}  // namespace

TEST(Suppression, LegendeDUneAction) {
    AM_Rec am;
    am.sol.Affecte("Bati;");
    am.pt = "A;0;0;0;";
    EXPECT_EQ(Legende_Suppression(am), "Action de Bati en A");
    // A solid name and a point name made of a single NUL character both show as empty in the
    // legend.
    am.sol.Affecte(std::string(1, '\0') + ";");
    am.pt = std::string(1, '\0') + ";0;0;0;";
    EXPECT_EQ(Legende_Suppression(am), "Action de  en ");
}

// Deleting the last action empties its slot, lowers both the count and the nb_AM text, recounts
// the unknowns and sets Limite_AM to 0.
TEST(Suppression, LaDerniereActionVideSeulementSaPlace) {
    Etude e = Etude_Trois();
    ASSERT_TRUE(Supprime_AM(e, 3));
    EXPECT_EQ(e.Nbre_AM, 2);
    EXPECT_EQ(e.Param.nb_AM.Texte(), "2;");
    EXPECT_EQ(e.Tab_AM[1].sol.Texte(), "Bati;");
    EXPECT_EQ(e.Tab_AM[2].sol.Texte(), "Ressort;");
    EXPECT_EQ(e.Tab_AM[3].pt, "");
    EXPECT_EQ(e.Tab_AM[3].info, "");
    EXPECT_EQ(e.Nb_Inconnues, 2);  // YA, YB
    EXPECT_EQ(e.Limite_AM, 0);
}

// Indexes 0 and 4 fall outside 1 to 3, so both calls return false and leave the study unchanged.
TEST(Suppression, UneActionHorsDeLEtudeNeChangeRien) {
    Etude e = Etude_Trois();
    EXPECT_FALSE(Supprime_AM(e, 0));
    EXPECT_FALSE(Supprime_AM(e, 4));
    EXPECT_EQ(e.Nbre_AM, 3);
    EXPECT_EQ(e.Limite_AM, 1);
}
