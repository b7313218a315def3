// The results text, the rounded components and the gear moduli.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fichier_sdr.h"
#include "tests/outils/etudes_test.h"
#include "tests/solver/resout.h"
#include "solver/resolution.h"
#include "solver/resultats.h"

using namespace solidor;
using namespace solidor::test;

TEST(Resultats, ComposantesArrondiesALaPrecision) {
    // YA = YB = 2,36 at tenths: written 2,4 and stored 2.4.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;10;0;0;", "0;YB;0;"},
                                           {"S3", "C;5;0;0;", "0;-4,72;0;"}},
                               {}, 0, "1");
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu());
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(l[0], "Composantes inconnues des actions mécaniques :");
    EXPECT_EQ(l[1], "XA = 0");
    // Each unknown is listed on its own line as name, " = " and the value, written with a decimal
    // comma and rounded to the study's precision, and a blank line ends the list.
    EXPECT_EQ(l[2], "YA = 2,4");
    EXPECT_EQ(l[3], "YB = 2,4");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], "ACTION DE S1 / S EN A : ");
    EXPECT_EQ(l[6], "Composantes de la résultante ( 0 ; 2,4 ; 0 )");
    EXPECT_EQ(l[7], "Module de la résultante 2,4 N");
    // A zero moment is reported as "Module du moment nul " with a trailing space, and its
    // components are left out.
    EXPECT_EQ(l[8], "Module du moment nul ");
    EXPECT_EQ(l[9], "");
    // Res_Resultante holds one row for each of the three actions in study order, so row 2 is the
    // known load of S3.
    ASSERT_EQ(r.Res_Resultante.size(), 3u);
    EXPECT_EQ(r.Res_Resultante[0][1], 2.4);
    // The stored values are rounded as well, so S3's given -4,72 comes back as -4.7 and not as
    // -4.72.
    EXPECT_EQ(r.Res_Resultante[2][1], -4.7);
    EXPECT_EQ(r.Res_Moment[1], (std::array<double, 3>{0, 0, 0}));
    EXPECT_TRUE(r.visualiser);
}

// The expected unknowns balance the cantilever: YA = 50 cancels the -50 load, and NA cancels the
// load's moment about A, -50 × 200 = -10000, so NA = 10000.
TEST(Resultats, ActionAuxModulesNulsEtMoment) {
    // Plane (X,Y): a cantilever fixed at A, a load at B, and an action whose
    // torsor is zero.
    const Etude e = Cree_Etude("Plan", 0, {{"Bâti", "A;0;0;0;", "XA;YA;0;", "0;0;NA;"},
                                           {"Charge", "B;200;0;0;", "0;-50;0;"},
                                           {"Rien", "C;10;0;0;", "0;0;0;", "0;0;0;"}},
                               {}, 0, "2", "Poutre", "daN;m");
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu());
    // Solid names are upper-cased in the headings, accented letters included, and units follow the
    // study's "daN;m" setting, with the moment in daN.m.
    EXPECT_EQ(Lignes(r.texte_resultats),
              (std::vector<std::string>{
                  "Composantes inconnues des actions mécaniques :",
                  "XA = 0",
                  "YA = 50",
                  "NA = 10000",
                  "",
                  "ACTION DE BÂTI / POUTRE EN A : ",
                  "Composantes de la résultante ( 0 ; 50 ; 0 )",
                  "Module de la résultante 50 daN",
                  "Composantes du moment ( 0 ; 0 ; 10000 )",
                  "Module du moment 10000 daN.m",
                  "",
                  "ACTION DE CHARGE / POUTRE EN B : ",
                  "Composantes de la résultante ( 0 ; -50 ; 0 )",
                  "Module de la résultante 50 daN",
                  "Module du moment nul ",
                  "",
                  "ACTION DE RIEN / POUTRE EN C : ",
                  "Les modules de cette action sont nuls",
                  "",
              }));
}

// Only S2's known couple of 12,5 about X acts, so LA must be -12,5 and every resultant is zero.
TEST(Resultats, ResultanteNulleEtMomentSeul) {
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "0;0;0;", "LA;MA;NA;"},
                                              {"S2", "B;5;0;0;", "0;0;0;", "12,5;0;0;"}},
                               {}, 0, "13");
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    // With this study's precision setting the values are written in exponent notation with a
    // decimal comma.
    EXPECT_EQ(l[1], "LA = -1,25E+1");
    EXPECT_EQ(l[2], "MA = 0");
    // A zero resultant gives "Module de la résultante nul" with no trailing space, unlike the
    // zero-moment line.
    EXPECT_EQ(l[6], "Module de la résultante nul");
    EXPECT_EQ(l[7], "Composantes du moment ( -1,25E+1 ; 0 ; 0 )");
    // Without a unit argument the study shows forces in N and moments in N.mm.
    EXPECT_EQ(l[8], "Module du moment 1,25E+1 N.mm");
}

// B is at (100, 50), so the shared support AB makes atan(50/100) = 26,565° with X, shown as 26,57
// with two decimals.
TEST(Resultats, NoteDuMemeSupportEnPlan) {
    // A link AB loaded at B along AB: both resultants on the line AB.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;50;0;", "-200;-100;0;"}});
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_TRUE(r.Meme_Support);
    const auto l = Lignes(r.texte_resultats);
    ASSERT_GE(l.size(), 3u);
    // The note takes the last three lines of the text, after a blank line.
    EXPECT_EQ(l[l.size() - 3], "Le solide S est sollicité par 2 actions mécaniques,");
    EXPECT_EQ(l[l.size() - 2], "les résultantes de ces 2 actions sont portées par le même support (A B).");
    EXPECT_EQ(l[l.size() - 1], "Inclinaison du support par rapport à l'axe X : 26,57°");
    EXPECT_EQ(l[l.size() - 4], "");
}

// B at (100, 0, 100) and the load (-100, 0, -100) put AB at 45° to the plane (X,Y), which is the
// angle a spatial study reports.
TEST(Resultats, NoteDuMemeSupportEnSpatial) {
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;YA;ZA;", "0;0;0;"},
                                              {"S2", "B;100;0;100;", "-100;0;-100;", "0;0;0;"}});
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    const auto l = Lignes(r.texte_resultats);
    EXPECT_EQ(l.back(), "Inclinaison du support par rapport au plan (X,Y) : 45,00°");
}

TEST(Resultats, LeDrapeauMemeSupportAppartientAUneSeuleResolution) {
    // Two pure couples (zero resultants, opposite moments) solved right
    // after a two-action study whose resultants share a support: no note.
    const Etude support = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;100;0;", "XB;YB;0;"}});
    const Etude couples = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "0;0;0;", "0;0;NA;"},
                                                 {"S2", "B;10;0;0;", "0;0;0;", "0;0;-30;"}});
    // A null first pass solves the couples alone, and the second pass solves them right after a
    // study that sets Meme_Support, so the flag must not carry over from one solve to the next.
    for (const Etude* avant : {static_cast<const Etude*>(nullptr), &support}) {
        if (avant) {
            const Resultat_Resolution a = Resout(*avant);
            ASSERT_TRUE(a.Resolu());
            ASSERT_TRUE(a.Meme_Support);
        }
        // The couples balance with NA = 30, and both resultants are zero, so no support can be
        // shared.
        const Resultat_Resolution r = Resout(couples);
        ASSERT_TRUE(r.Resolu());
        EXPECT_FALSE(r.Meme_Support);
        EXPECT_EQ(r.texte_resultats.find("Le solide"), std::string::npos);
    }
}

// Both resultants come out zero, with XA = 0 and S2 given as zero, so each action gets the "nuls"
// line and no support note is written.
TEST(Resultats, PasDeNoteAvecUneActionNulle) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;0;0;"}, {"S2", "B;100;0;0;", "0;0;0;"}});
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_NE(r.texte_resultats.find("Les modules de cette action sont nuls"), std::string::npos);
    EXPECT_EQ(r.texte_resultats.find("Le solide"), std::string::npos);
}

// info of a gear action: "4|" menu ";" description ";" then the eleven
// fields of the gear dialog's command text.
static std::string Info_Denture(const std::string& choix, const std::string& T, const std::string& beta,
                                const std::string& famille, const std::string& gamma, const std::string& branche) {
    // After the menu and description come choix, two fixed fields, T, an angle fixed at 20, beta,
    // a zero, famille, a zero, gamma and branche, each followed by ';'.
    return "4|2;Engrenage;" + choix + ";2;1;" + T + ";20;" + beta + ";0;" + famille + ";0;" + gamma + ";" + branche +
           ";";
}

// For famille 1 or 2 the expected values match Fa = 1000·tan30° = 577.35 and Fr =
// 1000·tan20°/cos30° = 420.28. For famille 0 they match Fr = 1000·tan20°·cos30° = 315.21 and Fa =
// 1000·tan20°·sin30° = 181.99.
TEST(ModulesDenture, EffortTangentielConnu) {
    // T = 1000, alpha = 20, beta = 30, gamma = 15 (degrees).
    struct Cas {
        std::string famille, branche;
        double Fa, Fr;
    };
    const Cas cas[] = {
        {"0", "0", 181.98511713310080, 315.20746909590434},
        {"1", "0", 577.35026918962500, 420.27662546120550},
        {"2", "0", 577.35026918962500, 420.27662546120550},
        {"3", "0", 420.45566452591527, 192.35218842677605},
        {"3", "1", 43.645950611838956, 460.30138085789827},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.famille + "/" + c.branche);
        // With choix "0" the tangential force is the T field of the info text, so the second
        // argument does not set T here.
        const Modules_Denture m = Calcule_Modules_Denture(Info_Denture("0", "1000", "30", c.famille, "15", c.branche), 5);
        EXPECT_TRUE(m.engrenage);
        EXPECT_EQ(m.T, 1000);
        EXPECT_NEAR(m.Fa, c.Fa, 1e-9);
        EXPECT_NEAR(m.Fr, c.Fr, 1e-9);
    }
}

// With choix "1" the force comes from the second argument. For famille 1, T = 1000·cos20°·cos30° =
// 813.80, Fa = 1000·cos20°·sin30° = 469.85 and Fr = 1000·sin20° = 342.02.
TEST(ModulesDenture, EffortInconnu) {
    // F = |R| = 1000, alpha = 20, beta = 30, gamma = 15 (degrees).
    struct Cas {
        std::string famille, branche;
        double T, Fa, Fr;
    };
    const Cas cas[] = {
        {"0", "0", 939.69262078590850, 171.01007166283404, 296.19813272602363},
        {"1", "0", 813.79768134937410, 469.84631039295385, 342.02014332566836},
        {"2", "1", 813.79768134937410, 469.84631039295385, 342.02014332566836},
        {"3", "0", 907.67337119036880, 381.63641045632437, 174.59295932517688},
        {"3", "1", 907.67337119036880, 39.616267130656250, 417.80330612687040},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.famille + "/" + c.branche);
        const Modules_Denture m = Calcule_Modules_Denture(Info_Denture("1", "0", "30", c.famille, "15", c.branche), 1000);
        EXPECT_NEAR(m.T, c.T, 1e-9);
        EXPECT_NEAR(m.Fa, c.Fa, 1e-9);
        EXPECT_NEAR(m.Fr, c.Fr, 1e-9);
    }
}

TEST(ModulesDenture, AutresCasNuls) {
    // A famille outside the listed cases still marks the action as a gear but gives all three
    // forces as zero.
    Modules_Denture m = Calcule_Modules_Denture(Info_Denture("0", "1000", "30", "7", "15", "0"), 5);
    EXPECT_TRUE(m.engrenage);
    EXPECT_EQ(m.T, 0);
    EXPECT_EQ(m.Fa, 0);
    EXPECT_EQ(m.Fr, 0);
    // A choix of "2" also gives zero forces.
    m = Calcule_Modules_Denture(Info_Denture("2", "1000", "30", "1", "15", "0"), 5);
    EXPECT_EQ(m.T + m.Fa + m.Fr, 0);
    // Info whose type prefix is not "4|" is not treated as a gear.
    m = Calcule_Modules_Denture("2|3;Pivot d'axe Z;", 5);
    EXPECT_FALSE(m.engrenage);
}

TEST(ModulesDenture, LignesDesResultats) {
    // A shaft fixed at A driven through a straight pinion at C (T = 1000
    // known, 20 degrees): radial 363,97, no axial line, tangential 1000.
    const std::string droite = "4|1;Pignon à denture droite;0;2;1;1000;20;0;0;1;0;0;0;";
    // The helical pinion differs from the straight one only in its beta field, which is 30 in
    // place of 0.
    const std::string helice = "4|2;Pignon à denture hélicoïdale;0;2;1;1000;20;30;0;1;0;0;0;";
    auto resout = [](const std::string& info) {
        const Etude e = Cree_Etude("Spatial", 3, {{"Bâti", "A;0;0;0;", "XA;YA;ZA;", "LA;MA;NA;"},
                                                  {"Roue", "C;0;50;0;", "-1000;-363,97;0;", "0;0;0;", info}});
        return Resout(e);
    };
    Resultat_Resolution r = resout(droite);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    auto l = Lignes(r.texte_resultats);
    // The lines are located from the gear action's heading, because the fixed support's lines come
    // before it.
    const auto en_tete = std::find(l.begin(), l.end(), "ACTION DE ROUE / S EN C : ");
    ASSERT_NE(en_tete, l.end());
    EXPECT_EQ(*(en_tete + 1), "Composantes de la résultante ( -1000 ; -363,97 ; 0 )");
    // The resultant module is √(1000² + 363,97²) = 1064,18.
    EXPECT_EQ(*(en_tete + 2), "Module de la résultante 1064,18 N");
    // A straight pinion gets a radial line and a tangential line but no axial line, and they come
    // between the resultant module and the moment.
    EXPECT_EQ(*(en_tete + 3), "Module de l'effort radial 363,97 N");
    EXPECT_EQ(*(en_tete + 4), "Module de l'effort tangentiel 1000 N");
    EXPECT_EQ(*(en_tete + 5), "Module du moment nul ");

    r = resout(helice);
    l = Lignes(r.texte_resultats);
    const auto h = std::find(l.begin(), l.end(), "ACTION DE ROUE / S EN C : ");
    ASSERT_NE(h, l.end());
    // The helical case prints radial, axial and tangential in that order, with the same 420,28 and
    // 577,35 as famille 1 of the unit cases.
    EXPECT_EQ(*(h + 3), "Module de l'effort radial 420,28 N");
    EXPECT_EQ(*(h + 4), "Module de l'effort axial 577,35 N");
    EXPECT_EQ(*(h + 5), "Module de l'effort tangentiel 1000 N");
}

// The cut counts characters, not bytes, so "Roulement à billes n°2" keeps "Roulement à bi" even
// though "à" takes two bytes in UTF-8, and the isolated system's name is cut the same way.
TEST(Resultats, UnNomDeQuinzeCaracteresOuPlusGardeSesQuatorzePremiers) {
    // The names as a study file holds them: solid of action 1 and isolated
    // system; the heading shows what a name of 14 characters would show.
    struct Cas {
        std::string solide, systeme, en_tete;
    };
    const Cas cas[] = {
        {"Bâti", "Poutre", "ACTION DE BÂTI / POUTRE EN A : "},
        {"ABCDEFGHIJKLMN", "Poutre", "ACTION DE ABCDEFGHIJKLMN / POUTRE EN A : "},
        {"ABCDEFGHIJKLMNO", "Poutre", "ACTION DE ABCDEFGHIJKLMN / POUTRE EN A : "},
        {"Roulement à billes n°2", "Arbre en B long", "ACTION DE ROULEMENT À BI / ARBRE EN B LON EN A : "},
    };
    for (const Cas& c : cas) {
        // The study is built as file text with CRLF line ends, so the names pass through the file
        // reader and are not set directly on the study.
        const std::string texte =
            "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=" + c.systeme +
            ";\r\nnb_AM=3;\r\ntype=Plan;0;\r\nnb_EqSup=0;0;\r\n"
            "\r\n[AM1]\r\nsol=" + c.solide + ";\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
            "\r\n[AM2]\r\nsol=Sol;\r\npt=B;1000;0;0;\r\nresultante=0;YB;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
            "\r\n[AM3]\r\nsol=Charge;\r\npt=C;500;0;0;\r\nresultante=0;-500;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n";
        Etude e;
        // The test depends on the text opening fully; any other outcome of the open stops this
        // case.
        ASSERT_EQ(Ouvre_Contenu(e, texte, "etude.sdr", Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
        const Resultat_Resolution r = Resout(e);
        ASSERT_TRUE(r.Resolu()) << c.solide;
        const auto l = Lignes(r.texte_resultats);
        // On failure the whole results text is printed so the heading actually produced can be
        // seen.
        EXPECT_NE(std::find(l.begin(), l.end(), c.en_tete), l.end()) << c.solide << "\n" << r.texte_resultats;
    }
}
