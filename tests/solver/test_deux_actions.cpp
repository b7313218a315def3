// Two actions: the inclination of the common support and the plane
// two-action solver, in the three planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/outils/etudes_test.h"
#include "tests/solver/etudes_fichiers.h"
#include "tests/solver/resout.h"
#include "solver/deux_actions.h"
#include "solver/diagnostic.h"
#include "solver/texte_diagnostic.h"
#include "solver/resolution.h"
#include "solver/nombres.h"
#include "core/fichier_sdr.h"

using namespace solidor;
using namespace solidor::test;

namespace {

Etude Deux_Points(const std::string& type, int plan, const std::string& p1, const std::string& p2) {
    return Cree_Etude(type, plan, {{"S1", p1, "0;0;0;"}, {"S2", p2, "0;0;0;"}});
}

// The plane two-action solver run on its own, on studies that the solve
// now hands to the general path (their moments are not both known and
// opposite): its own rules, read from the components.
Resultat_Resolution Par_Le_Support(const Etude& e) {
    const Recensement rec = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    Resultat_Deux_Actions r2 = Pb_2AM_Inc_Plan(e, rec, "", false);
    Resultat_Resolution r;
    r.complet = true;
    r.deux_actions = true;
    r.refus = r2.refus;
    r.texte_resultats = r2.texte;
    r.Solution = r2.Solution;
    r.Res_Resultante = r2.Res_Resultante;
    r.Res_Moment = r2.Res_Moment;
    r.Meme_Support = r2.Meme_Support;
    r.visualiser = r2.Visualiser;
    return r;
}

}  // namespace

TEST(Inclinaison, PlanXY) {
    bool meme = false;
    const Etude e = Deux_Points("Plan", 0, "A;0;0;0;", "B;100;50;0;");
    EXPECT_NEAR(Inclinaison(e, 0, 0, 0, 0, meme), 26.565051177077986, 1e-9);
    EXPECT_TRUE(meme);
    // On the support whatever the sense; off it: 100.
    EXPECT_NEAR(Inclinaison(e, 200, 100, 0, 1, meme), 26.565051177077986, 1e-9);
    EXPECT_NEAR(Inclinaison(e, -200, -100, 0, 1, meme), 26.565051177077986, 1e-9);
    meme = false;
    EXPECT_EQ(Inclinaison(e, 100, 100, 0, 1, meme), HORS_SUPPORT);
    EXPECT_FALSE(meme);
    // Vertical and descending lines.
    EXPECT_EQ(Inclinaison(Deux_Points("Plan", 0, "A;0;0;0;", "B;0;10;0;"), 0, 0, 0, 0, meme), 90);
    EXPECT_EQ(Inclinaison(Deux_Points("Plan", 0, "A;0;0;0;", "B;0;-10;0;"), 0, 0, 0, 0, meme), 90);
    EXPECT_NEAR(Inclinaison(Deux_Points("Plan", 0, "A;0;0;0;", "B;10;-10;0;"), 0, 0, 0, 0, meme), -45, 1e-9);
    EXPECT_NEAR(Inclinaison(Deux_Points("Plan", 0, "A;0;0;0;", "B;-10;10;0;"), 0, 0, 0, 0, meme), -45, 1e-9);
    EXPECT_EQ(Inclinaison(Deux_Points("Plan", 0, "A;0;0;0;", "B;-10;0;0;"), 0, 0, 0, 0, meme), 0);
}

TEST(Inclinaison, PlansYZEtZX) {
    bool meme = false;
    EXPECT_NEAR(Inclinaison(Deux_Points("Plan", 1, "A;0;0;0;", "B;0;100;50;"), 0, 0, 0, 0, meme), 26.565051177077986,
                1e-9);
    EXPECT_NEAR(Inclinaison(Deux_Points("Plan", 2, "A;0;0;0;", "B;100;0;50;"), 0, 0, 0, 0, meme), 63.43494882292201,
                1e-9);
}

TEST(Inclinaison, Espace) {
    bool meme = false;
    EXPECT_EQ(Inclinaison(Deux_Points("Spatial", 3, "A;0;0;0;", "B;10;20;0;"), 0, 0, 0, 0, meme), 0);
    EXPECT_NEAR(Inclinaison(Deux_Points("Spatial", 3, "A;0;0;0;", "B;0;10;10;"), 0, 0, 0, 0, meme), 45, 1e-9);
    EXPECT_NEAR(Inclinaison(Deux_Points("Spatial", 3, "A;0;0;0;", "B;0;10;-10;"), 0, 0, 0, 0, meme), 45, 1e-9);
    // Along Z: the limit 90, not a division by zero.
    EXPECT_EQ(Inclinaison(Deux_Points("Spatial", 3, "A;0;0;0;", "B;0;0;10;"), 0, 0, 0, 0, meme), 90);
    EXPECT_EQ(Inclinaison(Deux_Points("Spatial", 3, "A;0;0;0;", "B;0;0;10;"), 0, 0, -5, 1, meme), 90);
}

TEST(Inclinaison, PointsConfondus) {
    bool meme = false;
    const Etude e = Deux_Points("Plan", 0, "A;5;5;0;", "B;5;5;0;");
    EXPECT_EQ(Inclinaison(e, 3, 4, 0, 1, meme), 0);
    EXPECT_FALSE(meme);
    meme = true;
    EXPECT_EQ(Inclinaison(e, 0, 0, 0, 0, meme), 0);
    EXPECT_TRUE(meme);
}

// The moments are unknown: the theorem of two forces does not apply. Five
// unknowns for three equations: refused, and the diagnosis says what the
// equations do determine, YB = -100 and XA + XB = 0, at every point.
TEST(DeuxActions, Exemple1PlanXY) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;100;0;", "0;0;NA;"},
                                           {"S2", "B;100;50;0;", "XB;YB;0;", "0;0;NB;"}});
    for (int point = 0; point <= 2; ++point) {
        const Resultat_Resolution r = Resout(e, point);
        ASSERT_TRUE(r.refus);
        EXPECT_EQ(r.refus->texte, Message_Trop_D_Inconnues(5, 3).texte);
        EXPECT_FALSE(r.deux_actions);
        const auto l = Lignes_Diagnostic(Diagnostique(e, r), "2");
        ASSERT_GE(l.size(), 6u);
        EXPECT_EQ(l[2], "Système hyperstatique d'ordre 2 (h = 5 - 3) : la statique ne peut pas séparer toutes les inconnues.");
        EXPECT_EQ(l[3], "Inconnue déterminée : YB = -100.");
        EXPECT_EQ(l[5], "La somme XA + XB est déterminée : XA + XB = 0.");
    }
    // The solver of the common support, run on its own, would give values
    // that the equations do not determine.
    EXPECT_TRUE(Par_Le_Support(e).Resolu());
}

// Only two actions whose moments are known and opposite go to the solver of
// the common support; the others take the general path, which solves the
// uniquely solvable ones, shared unknowns included.
TEST(DeuxActions, RegleDesDeuxForces) {
    struct Cas {
        std::vector<Action> actions;
        bool deux_actions;
        bool resolu;
    };
    const Cas cas[] = {
        // Two pivots: a two-force member.
        {{{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;100;0;", "XB;YB;0;"}}, true, true},
        {{{"S1", "A;0;0;0;", "XA;YA;0;", "0;0;5;"}, {"S2", "B;100;100;0;", "XB;YB;0;", "0;0;-5;"}}, true, true},
        // Known moments that are not opposite: not a two-force member.
        {{{"S1", "A;0;0;0;", "XA;YA;0;", "0;0;5;"}, {"S2", "B;100;100;0;", "XB;YB;0;", "0;0;5;"}}, false, false},
        // One unknown moment.
        {{{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "XB;YB;0;", "0;0;NB;"}}, false, false},
        // An unknown shared by both actions (an inclined contact at B whose
        // force follows YA), uniquely solvable.
        {{{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "0,5.YA;YB;0;", "0;0;1000;"}}, false, true},
    };
    for (const Cas& c : cas) {
        const Etude e = Cree_Etude("Plan", 0, c.actions);
        SCOPED_TRACE(e.Tab_AM[2].resultante + " " + e.Tab_AM[2].moment);
        const Resultat_Resolution r = Resout(e);
        EXPECT_EQ(r.Resolu(), c.resolu) << (r.refus ? r.refus->texte : "");
        EXPECT_EQ(r.deux_actions, c.deux_actions);
        if (r.refus) {
            EXPECT_NE(r.refus->texte, MSG_CAS_NON_TRAITE);
        }
    }
    // The shared unknown: YB = -10, YA = 10, XA = -5.
    const Resultat_Resolution r =
        Resout(Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "0,5.YA;YB;0;", "0;0;1000;"}}));
    ASSERT_EQ(r.Solution.size(), 3u);
    EXPECT_NEAR(r.Solution[0], -5, 1e-12);
    EXPECT_NEAR(r.Solution[1], 10, 1e-12);
    EXPECT_NEAR(r.Solution[2], -10, 1e-12);
}

TEST(DeuxActions, Exemple2DeuxPivots) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;100;0;", "XB;YB;0;"}});
    Demande_Resolution d;  // with the equations, which head the text
    const Resultat_Resolution r = Resoudre(e, d);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    const auto debut = std::find(l.begin(), l.end(), "Composantes inconnues des actions mécaniques :");
    ASSERT_NE(debut, l.end());
    EXPECT_EQ(l[0], "Equations du PFS sur S isolé(e)");
    EXPECT_EQ(std::vector<std::string>(debut, l.end()),
              (std::vector<std::string>{
                  "Composantes inconnues des actions mécaniques :",
                  "XA = -XB",
                  "YA = -YB",
                  "",
                  "Le solide S est sollicité par 2 actions mécaniques,",
                  "les résultantes de ces 2 actions sont portées par le même support (A B).",
                  "Inclinaison du support par rapport à l'axe X : 45,00°",
                  "",
                  "ACTION DE S1 / S EN A : ",
                  "Module de la résultante indéterminée.",
                  "",
                  "ACTION DE S2 / S EN B : ",
                  "Module de la résultante indéterminée.",
                  "",
                  "",
              }));
}

// The same two-pivot case written in the planes (Y,Z) and (Z,X).
struct CasPlan {
    int plan;
    std::vector<Action> actions;
    std::vector<std::string> debut;        // the first ten lines of the results
    std::vector<std::pair<int, std::string>> lignes;  // further lines by index
};

void PrintTo(const CasPlan& c, std::ostream* os) { *os << "Type_Plan " << c.plan; }

class DeuxActionsPlans : public ::testing::TestWithParam<CasPlan> {};

TEST_P(DeuxActionsPlans, SupportCommunEtInclinaison) {
    const CasPlan& c = GetParam();
    const Resultat_Resolution r = Par_Le_Support(Cree_Etude("Plan", c.plan, c.actions));
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10), c.debut);
    for (const auto& [i, texte] : c.lignes) EXPECT_EQ(l[i], texte) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, DeuxActionsPlans,
    ::testing::Values(
        CasPlan{1,
                {{"S1", "A;0;0;0;", "0;YA;100;", "LA;0;0;"}, {"S2", "B;0;100;50;", "0;YB;ZB;", "LB;0;0;"}},
                {"Composantes inconnues des actions mécaniques :", "YA = 200", "YB = -200", "ZB = -100",
                 "LA = -LB", "", "Le solide S est sollicité par 2 actions mécaniques,",
                 "les résultantes de ces 2 actions sont portées par le même support (A B).",
                 "Inclinaison du support par rapport à l'axe Y : 26,57°", ""},
                {{11, "Composantes de la résultante ( 0 ; 200 ; 100 )"}}},
        CasPlan{2,
                {{"S1", "A;0;0;0;", "XA;0;100;", "0;MA;0;"}, {"S2", "B;100;0;50;", "XB;0;ZB;", "0;MB;0;"}},
                {"Composantes inconnues des actions mécaniques :", "XA = 200", "XB = -200", "ZB = -100",
                 "MA = -MB", "", "Le solide S est sollicité par 2 actions mécaniques,",
                 "les résultantes de ces 2 actions sont portées par le même support (A B).",
                 "Inclinaison du support par rapport à l'axe Z : 63,43°", ""},
                {{11, "Composantes de la résultante ( 200 ; 0 ; 100 )"},
                 {16, "Composantes de la résultante ( -200 ; 0 ; -100 )"}}}));

TEST(DeuxActions, ComposantesConnuesOpposees) {
    auto etude = [](const std::string& x1, const std::string& x2) {
        return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", x1 + ";YA;0;", "0;0;NA;"},
                                      {"S2", "B;100;100;0;", x2 + ";YB;0;", "0;0;NB;"}});
    };
    EXPECT_TRUE(Par_Le_Support(etude("10", "-10")).Resolu());
    EXPECT_TRUE(Par_Le_Support(etude("0", "0")).Resolu());
    const Resultat_Resolution r = Par_Le_Support(etude("10", "10"));
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte,
              "Impossible à résoudre : le solide n'est pas en équilibre.\r\n\r\n"
              "Revoir la modélisation des actions mécaniques inconnues.");
    EXPECT_EQ(r.refus->icone, Icone_Msg::Attention);
    EXPECT_TRUE(r.texte_resultats.empty());
    // The moments are unknown: the solve takes the general path, whose
    // refusal shows the equations first.
    Demande_Resolution d;
    EXPECT_TRUE(Resoudre(etude("10", "10"), d).equations_avant_refus);
}

TEST(DeuxActions, MomentsConnusNonOpposes) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;", "0;0;5;"},
                                           {"S2", "B;100;100;0;", "XB;YB;0;", "0;0;5;"}});
    const Resultat_Resolution r = Par_Le_Support(e);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, MSG_PAS_EN_EQUILIBRE);
}

TEST(DeuxActions, CasIndetermine) {
    // The known force at A is off the line AB and the moments are unknown.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "10;0;0;", "0;0;NA;"},
                                           {"S2", "B;100;100;0;", "XB;YB;0;", "0;0;NB;"}});
    const Resultat_Resolution r = Par_Le_Support(e);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Impossible à résoudre : cas indéterminé.");
    EXPECT_TRUE(r.texte_resultats.empty());
    EXPECT_FALSE(r.visualiser);
}

TEST(DeuxActions, SupportLeLongDuPremierAxe) {
    // A and B on the X axis: X along the support cannot come from the slope
    // (a division by tan 0). A known Y of 0 leaves X undetermined; a known
    // Y of 100 cannot be on the support.
    auto etude = [](const std::string& y) {
        return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;" + y + ";0;", "0;0;0;"},
                                      {"S2", "B;100;0;0;", "XB;YB;0;", "0;0;NB;"}});
    };
    const Resultat_Resolution r = Par_Le_Support(etude("0"));
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(l[1], "XA = -XB");
    EXPECT_EQ(l[2], "YB = 0");
    EXPECT_EQ(l[3], "NB = 0");
    EXPECT_NE(r.texte_resultats.find("Module de la résultante indéterminée."), std::string::npos);
    EXPECT_NE(r.texte_resultats.find("Inclinaison du support par rapport à l'axe X : 0,00°"), std::string::npos);
    const Resultat_Resolution s = Par_Le_Support(etude("100"));
    ASSERT_TRUE(s.refus);
    EXPECT_EQ(s.refus->texte, MSG_PAS_EN_EQUILIBRE);
    for (const auto& t : {r.texte_resultats, s.refus->texte}) {
        EXPECT_EQ(t.find("inf"), std::string::npos);
        EXPECT_EQ(t.find("nan"), std::string::npos);
    }
}

TEST(DeuxActions, SupportLeLongDuSecondAxe) {
    // A and B on the Y axis: Y along the support, tan 90 would be needed.
    auto etude = [](const std::string& x) {
        return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", x + ";YA;0;", "0;0;0;"},
                                      {"S2", "B;0;100;0;", "XB;YB;0;", "0;0;NB;"}});
    };
    const Resultat_Resolution r = Par_Le_Support(etude("0"));
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(Lignes(r.texte_resultats)[2], "YA = -YB");
    EXPECT_NE(r.texte_resultats.find("l'axe X : 90,00°"), std::string::npos);
    EXPECT_EQ(Par_Le_Support(etude("7")).refus->texte, MSG_PAS_EN_EQUILIBRE);
}

// A (0;0) with XA and a known 1000 on Y, B (0,12345;0,06251) in metres:
// along the support XA = 1000 x 0,12345 / 0,06251, and the support makes
// atan(0,06251 / 0,12345) with X. The same lever in millimetres, B
// (123,45;62,51), gives the same values: the coordinates are read at full
// precision, not as the board rounds them (0,1235 and 0,0625).
TEST(DeuxActions, CoordonneesPleinePrecisionDansToutesLesUnites) {
    const Etude metres = Ouvre_Etude_De_Test("deux_actions_metres.sdr");
    Etude millimetres = metres;
    millimetres.Tab_AM[2].pt = "B;123,45;62,51;0;";
    const double XA = 1000 * 0.12345 / 0.06251;
    const double angle = std::atan(0.06251 / 0.12345) * 180 / 3.14159265358979;
    for (const Etude* e : {&metres, static_cast<const Etude*>(&millimetres)}) {
        const Resultat_Resolution r = Par_Le_Support(*e);
        ASSERT_TRUE(r.Resolu()) << r.refus->texte;
        ASSERT_TRUE(r.deux_actions);
        EXPECT_NEAR(r.Solution[0], XA, 1e-9);
        const auto l = Lignes(r.texte_resultats);
        EXPECT_EQ(l[1], "XA = " + FormatRsts(XA, "2"));
        EXPECT_EQ(l[2], "XB = " + FormatRsts(-XA, "2"));
        EXPECT_NE(r.texte_resultats.find("Inclinaison du support par rapport à l'axe X : " +
                                         Format_Deux_Decimales(angle) + "°"),
                  std::string::npos);
    }
    EXPECT_EQ(FormatRsts(XA, "2"), "1974,88");
    EXPECT_EQ(Format_Deux_Decimales(angle), "26,86");  // 26,84 from the rounded labels
}

TEST(DeuxActions, ComposantesQuiDifferentALaCinquiemeDecimaleNeSontPasOpposees) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "10,00001;YA;0;", "0;0;NA;"},
                                           {"S2", "B;100;50;0;", "-10,00002;YB;0;", "0;0;NB;"}});
    const Resultat_Resolution r = Par_Le_Support(e);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, MSG_PAS_EN_EQUILIBRE);
}

// A vertical support (A (0;0), B (0;100)) with a known Y on A: X is zero on
// both actions, exactly, even at 3 significant digits; a horizontal
// support likewise gives an exact zero on Y.
TEST(DeuxActions, SupportVerticalOuHorizontalDonneDesZerosExacts) {
    const Etude vertical = Ouvre_Etude_De_Test("support_vertical.sdr");
    Resultat_Resolution r = Resout(vertical);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(l[1], "XA = 0");
    EXPECT_EQ(l[2], "XB = 0");
    EXPECT_EQ(l[3], "YB = -5,00E+2");
    const Etude horizontal = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "500;YA;0;"}, {"S2", "B;100;0;0;", "XB;YB;0;"}},
                                        {}, 0, "13");
    r = Resout(horizontal);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    for (double v : r.Solution) EXPECT_TRUE(v == 0 || v == -500) << v;
}
