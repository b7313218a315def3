// Studies a teacher would write, whose exact solutions are worked out below:
// solved at every calculation point and in other units, they give the same
// unknowns; a contradiction is refused whatever the order of the equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/fichier_sdr.h"
#include "solver/diagnostic.h"
#include "solver/nombres.h"
#include "solver/resolution.h"
#include "tests/outils/etudes_test.h"
#include "tests/solver/etudes_fichiers.h"
#include "tests/solver/refus_attendus.h"
#include "tests/solver/resout.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// A number of the study divided by `facteur`, written back as the study
// writes numbers.
std::string Divise(const std::string& texte, double facteur) {
    const auto v = Lire_Nombre(texte);
    return v ? Texte_Nombre(*v / facteur) : texte;
}

// The `nb` fields of an encoded value ("a;b;c;"), from field `premier` on
// through `f`.
template <class F>
std::string Champs(const std::string& valeur, int nb, int premier, F f) {
    std::string r;
    for (int i = 1; i <= nb; ++i) {
        const std::string c = Extrait_Champ(valeur, ';', i);
        r += (i >= premier ? f(c) : c) + ";";
    }
    return r;
}

// The same study in other units: lengths divided by `longueur`, forces by
// `force` (known moments by both). Coefficients of unknowns are ratios of
// like quantities here and stay as they are.
Etude Convertit(Etude e, double force, double longueur, const std::string& unites) {
    for (int i = 1; i <= e.Nbre_AM; ++i) {
        AM_Rec& am = e.Tab_AM[i];
        am.pt = Champs(am.pt, 4, 2, [&](const std::string& c) { return Divise(c, longueur); });
        am.resultante = Champs(am.resultante, 3, 1, [&](const std::string& c) { return Divise(c, force); });
        am.moment = Champs(am.moment, 3, 1, [&](const std::string& c) { return Divise(c, force * longueur); });
    }
    e.Param.unite.Affecte(unites + ";");
    e.Unit_Force = Extrait_Champ(unites, ';', 1);
    e.Unit_Longueur = Extrait_Champ(unites, ';', 2);
    return e;
}

struct Unites {
    const char* nom;
    double force, longueur;  // divisors from N and mm
};
const Unites UNITES[] = {{"N;mm", 1, 1}, {"N;m", 1, 1000}, {"kN;m", 1000, 1000}};

// Solves the study at every calculation point and in every unit, and
// compares each unknown with its exact value (in N and mm); `moments`
// are the unknowns that are moments.
void Verifie_Partout(const Etude& etude, const std::map<std::string, double>& exactes,
                     const std::vector<std::string>& moments = {}) {
    for (const Unites& u : UNITES) {
        const Etude e = Convertit(etude, u.force, u.longueur, u.nom);
        for (int point = 0; point <= e.Nbre_AM; ++point) {
            SCOPED_TRACE(std::string(u.nom) + ", point " + std::to_string(point));
            const Resultat_Resolution r = Resout(e, point);
            ASSERT_TRUE(r.Resolu()) << r.refus->texte;
            ASSERT_EQ(r.Nb_Inconnues, static_cast<int>(exactes.size()));
            for (int j = 0; j < r.Nb_Inconnues; ++j) {
                const std::string& nom = r.Inconnues[j];
                ASSERT_TRUE(exactes.count(nom)) << nom;
                const bool moment = std::find(moments.begin(), moments.end(), nom) != moments.end();
                const double echelle = moment ? u.force * u.longueur : u.force;
                const double attendu = exactes.at(nom) / echelle;
                EXPECT_NEAR(r.Solution[j], attendu, 1e-9 * std::max(1.0, std::abs(attendu))) << nom;
                // The same to the display precision, whatever the unit.
                EXPECT_EQ(FormatRsts(r.Solution[j] * echelle, "15"), FormatRsts(exactes.at(nom), "15")) << nom;
            }
        }
    }
}

}  // namespace

// Ladder leaning on a wall: foot A (3000;0), top B (0;4000), weight 920 N
// at G (1500;2000). At O: XA + XB = 0; YA + YB = 920;
// 3000.YA - 4000.XB - 1500 x 920 = 0. With YB = 0,2.XB: XB = 300, YB = 60,
// YA = 860, XA = -300. YB = 0,5.XB as well cannot hold (0,5 x 300 != 60).
TEST(Contradiction, DeuxEquationsSupplementairesIncompatiblesRefuseesDansLesDeuxOrdres) {
    const Etude e = Ouvre_Etude_De_Test("echelle_contradictoire.sdr");
    ASSERT_EQ(e.Nb_EqSup, 2);
    Etude inverse = e;
    std::swap(inverse.Tab_EqSup[0], inverse.Tab_EqSup[1]);
    for (const Etude* etude : {&e, static_cast<const Etude*>(&inverse)}) {
        for (int point = 0; point <= 3; ++point) {
            const Resultat_Resolution r = Resout(*etude, point, 1);
            ASSERT_TRUE(r.refus) << "point " << point;
            // The second supplementary equation, row 8, is the one left over.
            EXPECT_EQ(r.refus->texte, Non_Verifiee(8));
            EXPECT_TRUE(r.texte_resultats.empty());
        }
    }
}

TEST(Contradiction, UneEquationEnAccordEstSeulementInutile) {
    Etude e = Ouvre_Etude_De_Test("echelle_contradictoire.sdr");
    e.Tab_EqSup[1] = "+0,4.XB-2.YB=0;Le même, doublé;";
    const Resultat_Resolution r = Resout(e, 0, 1);
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_NE(r.texte_resultats.find("La dernière équation n'a pas été nécessaire pour résoudre l'équilibre."),
              std::string::npos);
    e.Tab_EqSup.pop_back();
    e.Nb_EqSup = 1;
    Verifie_Partout(e, {{"XA", -300}, {"YA", 860}, {"XB", 300}, {"YB", 60}});
}

// Crane on a pivot at A (1234,5;0): head weight 50 000 N at B straight
// above A, load 2 413 517,3 N at C, 24 567,3 right of A, counterweight
// 3 016 896,625 N at D, 19 653,84 left of A (24 567,3 x 2 413 517,3 =
// 19 653,84 x 3 016 896,625: balanced). So XA = 0 and YA is the sum of the
// weights, 5 480 413,925 N; the moment row only checks it.
TEST(Tolerances, GrosseGrueResolueEnChaquePointEtEnChaqueUnite) {
    const Etude e = Ouvre_Etude_De_Test("grue.sdr");
    Verifie_Partout(e, {{"XA", 0}, {"YA", 50000 + 2413517.3 + 3016896.625}});
}

// Rod force FA along the bisector of X and Y at A (0;0;0), a vertical
// support ZB at B (0;100;0), a couple CC along the bisector of Y and Z at C,
// a known force (-10;-10;5) at D (140;40;30), k = 0,707106781186548.
// At O the six rows read k.FA = 10 twice, ZB = -5, 100.ZB + 500 = 0,
// k.CC = 1000 twice: each unknown sits in two rows of its own, so that no
// three consecutive rows determine all three, but the rank is 3.
// FA = 10 / k, ZB = -5, CC = 1000 / k.
TEST(Rang, SolutionUniqueTrouveeQuandLesPremieresLignesSontSingulieres) {
    const Etude e = Ouvre_Etude_De_Test("tige_bissectrice.sdr");
    const double k = 0.707106781186548;
    Verifie_Partout(e, {{"FA", 10 / k}, {"ZB", -5}, {"CC", 1000 / k}}, {"CC"});
    const Resultat_Resolution r = Resout(e, 0, 1);
    ASSERT_TRUE(r.Resolu());
    EXPECT_EQ(r.rotation, 1);
    EXPECT_EQ(r.lignes_utiles, 6);
    EXPECT_NE(r.texte_resultats.find("Certaines équations n'ont pas été nécessaires pour résoudre l'équilibre."),
              std::string::npos);
}

TEST(Rang, SystemeDeRangInsuffisantRefuseMemeAvecDesLignesEnSurplus) {
    // P;P at A (0;10) and Q;Q at B (0;10), (-100;-100) at C (50;60): the
    // three rows all say P + Q = 100 (the moment row -10.P - 10.Q + 1000 = 0).
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;10;0;", "P;P;0;"}, {"S2", "B;0;10;0;", "Q;Q;0;"},
                                           {"S3", "C;50;60;0;", "-100;-100;0;"}});
    const Resultat_Resolution r = Resout(e);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Système impossible à résoudre.");
    EXPECT_EQ(r.lignes_utiles, 3);
}

namespace {

// "résolu", or the refusal's first line without its equation number.
std::string Verdict(const Resultat_Resolution& r) {
    if (!r.refus) return "résolu";
    const std::string t = r.refus->texte.substr(0, r.refus->texte.find('\r'));
    return t.substr(0, t.find("(n°"));
}

}  // namespace

// One verdict per study, at every calculation point and in lengths from
// micrometres to metres: a contradiction is refused everywhere, a solvable
// study solved everywhere, and the diagnosis agrees.
TEST(Tolerances, UnVerdictEnChaquePointEtEnChaqueUnite) {
    struct Cas {
        const char* nom;
        Etude etude;
        bool resolu;
    };
    // A 10 m beam fixed at A, loaded at B: with XA = YA, the equation
    // contradicts the Y row by the whole load, next to a moment NA a
    // hundred thousand times larger than that load.
    const Etude levier = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;", "0;0;NA;"},
                                                {"S2", "B;10000;0;0;", "0;-100;0;"}},
                                    {"+1.XA-1.YA=0;;"}, 1);
    // A pivot at A and a load at B whose line misses A by 1 mm: the
    // moment about A is not balanced, whichever point the moments are at.
    const Etude manque = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;1;0;", "-300;0;0;"}});
    // The same load on the line through A.
    const Etude sur_la_ligne =
        Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "-300;0;0;"}});
    // Three supports whose lines meet at one point (50;66,7): the rotation
    // about it is free, the load works in it.
    const Etude concourantes = Cree_Etude(
        "Plan", 0,
        {{"S1", "A;0;0;0;", "0,6.FA;0,8.FA;0;"}, {"S2", "B;100;0;0;", "-0,6.FB;0,8.FB;0;"},
         {"S3", "C;50;-10;0;", "0;FC;0;"}, {"S4", "D;20;0;0;", "0;-100;0;"}});
    // A lever on a pivot pulled by a rod: solved.
    const Etude solvable = Cree_Etude(
        "Plan", 0,
        {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;400;300;0;", "0;FB;0;"}, {"S3", "C;600;0;0;", "0;-250;0;"}});
    // Three supports whose lines meet within 0,02 mm, or 0,00002 mm, of one
    // point: solved, or refused as a contradiction, at every point.
    auto presque = [](const std::string& ecart) {
        return Cree_Etude("Plan", 0,
                          {{"S1", "A;0;0;0;", "0;FA;0;"}, {"S2", "B;50;" + ecart + ";0;", "FB;0;0;"},
                           {"S3", "C;60;80;0;", "0,6.FC;0,8.FC;0;"}, {"S4", "D;30;10;0;", "0;-100;0;"}});
    };
    const Cas cas[] = {
        {"levier", levier, false},
        {"presque concourantes", presque("0,02"), true},
        {"concourantes à 0,00002 près", presque("0,00002"), false},
        {"manque", manque, false},
        {"sur la ligne", sur_la_ligne, true},
        {"concourantes", concourantes, false},
        {"solvable", solvable, true},
    };
    for (const Cas& c : cas) {
        std::string premier;
        for (double longueur : {1e-3, 1.0, 1e3}) {
            const Etude e = Convertit(c.etude, 1, longueur, "N;mm");
            for (int point = 0; point <= e.Nbre_AM; ++point) {
                SCOPED_TRACE(std::string(c.nom) + ", longueurs / " + std::to_string(longueur) + ", point " +
                             std::to_string(point));
                const Resultat_Resolution r = Resout(e, point);
                EXPECT_EQ(r.Resolu(), c.resolu) << (r.refus ? r.refus->texte : r.texte_resultats);
                if (premier.empty()) premier = Verdict(r);
                EXPECT_EQ(Verdict(r), premier);
                const Diagnostic d = Diagnostique(e, r);
                EXPECT_EQ(d.h == 0 && d.equilibre_possible, c.resolu);
            }
        }
    }
}
