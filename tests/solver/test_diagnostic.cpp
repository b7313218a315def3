// The diagnosis of a study: rank, hyperstatism with the unknowns that
// statics determines or not, mobility with the motions and whether the
// known actions work in them; and its French lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <sstream>

#include "tests/outils/etudes_test.h"
#include "solver/diagnostic.h"
#include "solver/nombres.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// A beam in the plane (X,Y) on two pivots, loaded at its middle: only the
// sum of the horizontal reactions is known.
Etude Poutre_Deux_Pivots(double echelle = 1, std::vector<std::string> eqsup = {}, int toutes = 0) {
    auto c = [echelle](double v) { return Texte_Nombre(v * echelle); };
    return Cree_Etude("Plan", 0,
                      {{"Bâti", "A;0;0;0;", "XA;YA;0;"},
                       {"Sol", "B;" + c(1000) + ";0;0;", "XB;YB;0;"},
                       {"Charge", "C;" + c(500) + ";0;0;", "0;" + c(-500) + ";0;"}},
                      eqsup, toutes);
}

// The same beam on two rollers, pushed sideways.
Etude Poutre_Deux_Appuis() {
    return Cree_Etude("Plan", 0,
                      {{"Bâti", "A;0;0;0;", "0;YA;0;"},
                       {"Sol", "B;1000;0;0;", "0;YB;0;"},
                       {"Charge", "C;500;0;0;", "100;-500;0;"}});
}

// A shaft along X on two radial bearings, loaded along its axis too.
Etude Arbre_Paliers_Radiaux() {
    return Cree_Etude("Spatial", 3,
                      {{"Palier 1", "A;0;0;0;", "0;YA;ZA;"},
                       {"Palier 2", "B;200;0;0;", "0;YB;ZB;"},
                       {"Engrenage", "C;100;0;50;", "300;0;-1000;"}});
}

// A spatial shaft held by a ball joint, a linear annular joint and a motor
// couple: isostatic.
Etude Arbre_Isostatique() {
    return Cree_Etude("Spatial", 3,
                      {{"Palier 1", "A;0;0;0;", "XA;YA;ZA;"},
                       {"Palier 2", "B;200;0;0;", "0;YB;ZB;"},
                       {"Engrenage", "C;100;0;50;", "0;400;-1000;"},
                       {"Moteur", "D;150;0;0;", "0;0;0;", "LD;0;0;"}});
}

std::vector<std::string> Noms(const std::vector<Inconnue_Determinee>& v) {
    std::vector<std::string> n;
    for (const auto& i : v) n.push_back(i.nom);
    return n;
}

}  // namespace

TEST(Diagnostic, PoutreSurDeuxPivotsHyperstatique) {
    const Diagnostic d = Diagnostique(Poutre_Deux_Pivots(), 1);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.n, 4);
    EXPECT_EQ(d.e, 3);
    EXPECT_EQ(d.r, 3);
    EXPECT_EQ(d.h, 1);
    EXPECT_EQ(d.m, 0);
    EXPECT_TRUE(d.equilibre_possible);
    EXPECT_FALSE(d.Isostatique());
    EXPECT_EQ(Noms(d.determinees), (std::vector<std::string>{"YA", "YB"}));
    EXPECT_EQ(d.indeterminees, (std::vector<std::string>{"XA", "XB"}));
    ASSERT_EQ(d.combinaisons.size(), 1u);
    ASSERT_EQ(d.combinaisons[0].termes.size(), 2u);
    EXPECT_EQ(d.combinaisons[0].termes[0].nom, "XA");
    EXPECT_DOUBLE_EQ(d.combinaisons[0].termes[0].coefficient, 1);
    EXPECT_EQ(d.combinaisons[0].termes[1].nom, "XB");
    EXPECT_NEAR(d.combinaisons[0].termes[1].coefficient, 1, 1e-12);
    EXPECT_EQ(Lignes_Diagnostic(d, "2"),
              (std::vector<std::string>{
                  "Diagnostic du système d'équations :",
                  "4 inconnues, 3 équations, rang 3.",
                  "Système hyperstatique d'ordre 1 (h = 4 - 3) : la statique ne peut pas séparer toutes les inconnues.",
                  "Inconnues déterminées : YA = 250 ; YB = 250.",
                  "Inconnues indéterminées : XA, XB.",
                  "Seule la somme XA + XB est déterminée : XA + XB = 0.",
              }));
    EXPECT_EQ(Bilan_Diagnostic(d),
              "Diagnostic : système hyperstatique d'ordre 1 ; le P.F.S. seul ne détermine pas toutes les inconnues.");
}

// The rank does not depend on the units: the same beam in metres, in
// millimetres and a million times larger.
TEST(Diagnostic, ToleranceRelativeALaTailleDesNombres) {
    for (double echelle : {1e-3, 1.0, 1e6, 1e12}) {
        const Diagnostic d = Diagnostique(Poutre_Deux_Pivots(echelle), 0);
        EXPECT_EQ(d.r, 3) << echelle;
        EXPECT_EQ(d.h, 1) << echelle;
        EXPECT_EQ(d.indeterminees, (std::vector<std::string>{"XA", "XB"})) << echelle;
        EXPECT_TRUE(d.equilibre_possible) << echelle;
    }
}

TEST(Diagnostic, PoutreSurDeuxAppuisPousseeDeCote) {
    const Diagnostic d = Diagnostique(Poutre_Deux_Appuis(), 1);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.h, 0);
    EXPECT_EQ(d.m, 1);
    EXPECT_FALSE(d.equilibre_possible);
    ASSERT_EQ(d.mouvements.size(), 1u);
    const Mouvement& mv = d.mouvements[0];
    EXPECT_EQ(mv.genre, Genre_Mouvement::Translation);
    EXPECT_EQ(mv.direction.x, 1);
    EXPECT_EQ(mv.direction.y, 0);
    EXPECT_TRUE(mv.actions_travaillent);
    EXPECT_EQ(mv.equation, 1);
    EXPECT_EQ(Lignes_Diagnostic(d, "2"),
              (std::vector<std::string>{
                  "Diagnostic du système d'équations :",
                  "2 inconnues, 3 équations, rang 2.",
                  "Aucune inconnue en trop (h = 0), mais l'équilibre est impossible.",
                  "Mobilité 1 (m = 3 - 2) : mouvement qu'aucune inconnue n'empêche :",
                  "  - Translation suivant X : les actions connues y travaillent, l'équilibre est donc impossible "
                  "(l'équation n°1 (résultante sur X) n'est pas vérifiée).",
              }));
}

TEST(Diagnostic, ArbreSurPaliersRadiauxChargeAxialement) {
    const Diagnostic d = Diagnostique(Arbre_Paliers_Radiaux(), 1);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.n, 4);
    EXPECT_EQ(d.e, 6);
    EXPECT_EQ(d.r, 4);
    EXPECT_EQ(d.h, 0);
    EXPECT_EQ(d.m, 2);
    EXPECT_FALSE(d.equilibre_possible);
    ASSERT_EQ(d.mouvements.size(), 2u);
    // The rotation about the axis: the load passes through it.
    EXPECT_EQ(d.mouvements[0].genre, Genre_Mouvement::Rotation);
    EXPECT_EQ(d.mouvements[0].nom_point, "A");
    EXPECT_FALSE(d.mouvements[0].actions_travaillent);
    EXPECT_EQ(d.mouvements[1].genre, Genre_Mouvement::Translation);
    EXPECT_TRUE(d.mouvements[1].actions_travaillent);
    EXPECT_EQ(d.mouvements[1].equation, 1);
    const auto l = Lignes_Diagnostic(d, "2");
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[3], "Mobilité 2 (m = 6 - 4) : mouvements qu'aucune inconnue n'empêche :");
    EXPECT_EQ(l[4], "  - Rotation d'axe X passant par A : les actions connues n'y travaillent pas.");
    EXPECT_EQ(l[5].rfind("  - Translation suivant X : les actions connues y travaillent", 0), 0u);
}

TEST(Diagnostic, EtudeSpatialeIsostatique) {
    const Diagnostic d = Diagnostique(Arbre_Isostatique(), 0);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.n, 6);
    EXPECT_EQ(d.e, 6);
    EXPECT_EQ(d.h, 0);
    EXPECT_EQ(d.m, 0);
    EXPECT_TRUE(d.Isostatique());
    EXPECT_TRUE(d.indeterminees.empty());
    EXPECT_EQ(Lignes_Diagnostic(d, "2"),
              (std::vector<std::string>{"Diagnostic du système d'équations :", "6 inconnues, 6 équations, rang 6.",
                                        "Système isostatique (h = 0) : toutes les inconnues sont déterminées."}));
    EXPECT_EQ(Bilan_Diagnostic(d), "Diagnostic : système isostatique (h = 0, m = 0).");
}

TEST(Diagnostic, UneEquationSupplementaireRendLaPoutreIsostatique) {
    const Diagnostic d = Diagnostique(Poutre_Deux_Pivots(1, {"+1.XA-1.XB=0;Même raideur;"}), 1);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.n, 4);
    EXPECT_EQ(d.e, 4);
    EXPECT_EQ(d.h, 0);
    EXPECT_EQ(d.m, 0);
    EXPECT_TRUE(d.Isostatique());
}

// Supplementary equations that say the same thing twice: no motion, but
// two equations bound together, which contradict each other when their
// constants differ: the second one is redundant, not a mobility.
TEST(Diagnostic, EquationsSupplementairesLiees) {
    struct Cas {
        std::string seconde;
        bool contradiction;
    };
    for (const Cas& c : {Cas{"+2.XA-2.XB=0;;", false}, Cas{"+1.XA-1.XB+5=0;;", true}}) {
        const Diagnostic d = Diagnostique(Poutre_Deux_Pivots(1, {"+1.XA-1.XB=0;;", c.seconde}, 1), 1);
        ASSERT_TRUE(d.etabli);
        EXPECT_EQ(d.e, 5);
        EXPECT_EQ(d.h, 0) << c.seconde;
        EXPECT_EQ(d.m, 0);
        EXPECT_TRUE(d.mouvements.empty());
        ASSERT_EQ(d.redondances.size(), 1u);
        EXPECT_EQ(d.redondances[0].genre, Genre_Mouvement::Equations_Liees);
        EXPECT_EQ(d.redondances[0].equations, (std::vector<int>{7, 8}));
        EXPECT_EQ(d.redondances[0].equation, 8);
        EXPECT_EQ(d.equilibre_possible, !c.contradiction);
        const auto lignes = Lignes_Diagnostic(d, "2");
        EXPECT_EQ(lignes[lignes.size() - 2], "1 équation supplémentaire redondante (elle se déduit des autres) :");
        const std::string ligne = lignes.back();
        EXPECT_EQ(ligne.rfind("  - Les équations n°7 et n°8 sont liées : l'une se déduit des autres", 0), 0u) << ligne;
        EXPECT_EQ(ligne.find("se contredisent") != std::string::npos, c.contradiction) << ligne;
    }
}

// Rotations and translations that are not along an axis of the frame, or
// about an axis through no named point.
TEST(Diagnostic, MouvementsQuelconques) {
    struct Cas {
        Etude etude;
        int point;
        std::string ligne;
    };
    const std::vector<Cas> cas = {
        // A pivot at A and a load at B: the rotation about A (the example
        // refused with equation 6).
        {Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "0;-500;0;"}}), 0,
         "  - Rotation d'axe Z passant par A : les actions connues y travaillent, l'équilibre est donc impossible "
         "(l'équation n°6 (moment en O sur Z) n'est pas vérifiée)."},
        // Two forces whose lines meet at (50 ; 50): a rotation about that point.
        {Cree_Etude("Plan", 0,
                    {{"S1", "A;0;0;0;", "0,7071.FA;0,7071.FA;0;"},
                     {"S2", "B;100;0;0;", "-0,7071.FB;0,7071.FB;0;"}}),
         1, "  - Rotation d'axe Z passant par le point (50 ; 50 ; 0) : les actions connues n'y travaillent pas."},
        // Two parallel forces: a translation across them.
        {Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "0,6.FA;0,8.FA;0;"}, {"S2", "B;100;0;0;", "0,6.FB;0,8.FB;0;"}}),
         1, "  - Translation suivant la direction (0,8 ; -0,6 ; 0) : les actions connues n'y travaillent pas."},
        // The plane (Y,Z): a rotation about X.
        {Cree_Etude("Plan", 1, {{"S1", "A;0;0;0;", "0;YA;ZA;"}, {"S2", "B;0;0;10;", "0;0;0;", "5;0;0;"}}), 1,
         "  - Rotation d'axe X passant par A : les actions connues y travaillent, l'équilibre est donc impossible "
         "(l'équation n°4 (moment en A sur X) n'est pas vérifiée)."},
    };
    for (const Cas& c : cas) {
        const Diagnostic d = Diagnostique(c.etude, c.point);
        ASSERT_TRUE(d.etabli);
        EXPECT_EQ(d.e, 3);
        EXPECT_EQ(d.m, 1);
        EXPECT_EQ(Lignes_Diagnostic(d, "2").back(), c.ligne);
    }
}

TEST(Diagnostic, CombinaisonsEtValeurs) {
    // Two pivots at different heights: the undetermined pair is tied by
    // the moment equation too.
    const Etude e = Cree_Etude("Plan", 0,
                               {{"S1", "A;0;0;0;", "XA;YA;0;"},
                                {"S2", "B;0;100;0;", "XB;YB;0;"},
                                {"S3", "C;50;50;0;", "0;-100;0;"}});
    const Diagnostic d = Diagnostique(e, 1);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.h, 1);
    EXPECT_EQ(Noms(d.determinees), (std::vector<std::string>{"XA", "XB"}));
    ASSERT_TRUE(d.determinees[0].valeur);
    EXPECT_NEAR(*d.determinees[0].valeur, 50, 1e-9);
    EXPECT_NEAR(*d.determinees[1].valeur, -50, 1e-9);
    EXPECT_EQ(d.indeterminees, (std::vector<std::string>{"YA", "YB"}));
    EXPECT_EQ(Lignes_Diagnostic(d, "2")[5], "Seule la somme YA + YB est déterminée : YA + YB = 100.");
}

// Nothing is said when no system can be written.
TEST(Diagnostic, NonEtabli) {
    Etude incomplete = Poutre_Deux_Pivots();
    incomplete.Tab_AM[2].resultante = std::string("XB;") + '\0' + ";0;";
    const Etude illisible = Poutre_Deux_Pivots(1, {"+a.XA-1.XB=0;;"});
    for (const Etude& e : {incomplete, illisible}) {
        const Diagnostic d = Diagnostique(e, 1);
        EXPECT_FALSE(d.etabli);
        EXPECT_TRUE(Lignes_Diagnostic(d, "2").empty());
        EXPECT_EQ(Bilan_Diagnostic(d), "");
    }
}

// After a solve, the diagnosis of the system the solve wrote is the one of
// the study: at the calculation point even where two actions have the
// solve write its moments at an action's point, and none where the solve
// wrote no system.
TEST(Diagnostic, ApresUneResolutionLeMeme) {
    Etude incomplete = Poutre_Deux_Pivots();
    incomplete.Tab_AM[2].resultante = std::string("XB;") + '\0' + ";0;";
    const struct {
        Etude etude;
        int point;
    } cas[] = {
        {Poutre_Deux_Pivots(), 1},
        {Poutre_Deux_Appuis(), 0},
        {Arbre_Paliers_Radiaux(), 1},
        {Arbre_Isostatique(), 2},
        {Poutre_Deux_Pivots(1, {"+1.XA-1.XB=0;Même raideur;"}), 1},
        {Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "0;-500;0;"}}), 0},
        {incomplete, 1},
        {Poutre_Deux_Pivots(1, {"+a.XA-1.XB=0;;"}), 1},
    };
    for (const auto& c : cas) {
        Demande_Resolution demande;
        demande.Ind_Ptcalcul = c.point;
        const Diagnostic attendu = Diagnostique(c.etude, c.point);
        const Diagnostic d = Diagnostique(c.etude, Resoudre(c.etude, demande));
        EXPECT_EQ(d.etabli, attendu.etabli) << c.etude.Tab_AM[1].resultante;
        EXPECT_EQ(d.Nom_Ptcalcul, attendu.Nom_Ptcalcul);
        EXPECT_EQ(Texte_Diagnostic(d, "4"), Texte_Diagnostic(attendu, "4"));
        EXPECT_EQ(Bilan_Diagnostic(d), Bilan_Diagnostic(attendu));
    }
}

TEST(Diagnostic, PasDInconnues) {
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "5;0;0;"}, {"S2", "B;0;0;0;", "-5;0;0;"}});
    const Diagnostic d = Diagnostique(e, 0);
    ASSERT_TRUE(d.etabli);
    EXPECT_EQ(d.n, 0);
    EXPECT_EQ(d.r, 0);
    EXPECT_EQ(d.m, 6);
    EXPECT_TRUE(d.equilibre_possible);
    EXPECT_FALSE(d.Isostatique());
    const auto l = Lignes_Diagnostic(d, "2");
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[2], "Aucune inconnue : la statique n'a rien à déterminer.");
    EXPECT_EQ(l[4], "  - Rotation d'axe X passant par A : les actions connues n'y travaillent pas.");
    EXPECT_EQ(l[9], "  - Translation suivant Z : les actions connues n'y travaillent pas.");
}

TEST(Diagnostic, DesignationDesEquations) {
    EXPECT_EQ(Designation_Equation(2, "A"), "l'équation n°2 (résultante sur Y)");
    EXPECT_EQ(Designation_Equation(6, "O"), "l'équation n°6 (moment en O sur Z)");
    EXPECT_EQ(Designation_Equation(7, "O"), "l'équation supplémentaire n°7");
}

// The help page that explains the words of the diagnosis, reached from the
// help's contents.
TEST(Diagnostic, PageDAide) {
    auto lit = [](const std::string& chemin) {
        std::ifstream f(std::string(SOLIDOR_SOURCE) + "/resources/aide/" + chemin);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string page = lit("Html/Diagnostic.htm");
    for (const char* mot : {"hyperstatique", "Mobilité", "indéterminées", "Isostatique", "XA + XB"})
        EXPECT_NE(page.find(mot), std::string::npos) << mot;
    EXPECT_NE(lit("index.htm").find("href=\"Html/Diagnostic.htm\""), std::string::npos);
}

// Whatever fails inside the diagnosis, memory included, gives a diagnosis
// that says it could not be made; the solve's results stand.
TEST(Diagnostic, EchecDuCalcul) {
    const std::function<Diagnostic()> echecs[] = {
        []() -> Diagnostic { throw std::bad_alloc(); },
        []() -> Diagnostic { throw std::length_error("trop grand"); },
    };
    for (const auto& calcul : echecs) {
        const Diagnostic d = Sans_Echec(calcul, "mm");
        EXPECT_TRUE(d.echec);
        EXPECT_FALSE(d.etabli);
        EXPECT_EQ(Lignes_Diagnostic(d, "2"),
                  (std::vector<std::string>{"Diagnostic du système d'équations :",
                                            "Le diagnostic n'a pas pu être établi (calcul interrompu)."}));
        EXPECT_EQ(Bilan_Diagnostic(d), "Diagnostic : il n'a pas pu être établi (calcul interrompu).");
    }
    const Diagnostic d = Sans_Echec([] { return Diagnostique(Arbre_Isostatique(), 0); }, "mm");
    EXPECT_FALSE(d.echec);
    EXPECT_TRUE(d.Isostatique());
}

// A point is named only when its name stands for one place: an action's
// point called "O" away from the origin, or two places with one name, are
// given by their coordinates.
TEST(Diagnostic, NomDePointSansAmbiguite) {
    struct Cas {
        std::string nom_a, nom_b, ligne;
    };
    const Cas cas[] = {
        {"A", "B", "  - Rotation d'axe Z passant par A : les actions connues y travaillent, l'équilibre est donc "
                   "impossible (l'équation n°6 (moment en O sur Z) n'est pas vérifiée)."},
        {"O", "B", "  - Rotation d'axe Z passant par le point (20 ; 10 ; 0) : les actions connues y travaillent, "
                   "l'équilibre est donc impossible (l'équation n°6 (moment en O sur Z) n'est pas vérifiée)."},
        {"A", "A", "  - Rotation d'axe Z passant par le point (20 ; 10 ; 0) : les actions connues y travaillent, "
                   "l'équilibre est donc impossible (l'équation n°6 (moment en O sur Z) n'est pas vérifiée)."},
    };
    for (const Cas& c : cas) {
        const Etude e = Cree_Etude(
            "Plan", 0, {{"S1", c.nom_a + ";20;10;0;", "XA;YA;0;"}, {"S2", c.nom_b + ";100;0;0;", "0;-500;0;"}});
        const Diagnostic d = Diagnostique(e, 0);
        ASSERT_TRUE(d.etabli);
        EXPECT_EQ(Lignes_Diagnostic(d, "2").back(), c.ligne) << c.nom_a << c.nom_b;
    }
}

// Two friction laws that contradict each other at B (the ladder of
// echelle_contradictoire.sdr): no mobility of the ladder itself, but the
// second law is redundant, and with it the rotation about A is free.
TEST(Diagnostic, MouvementPermisSeulementParLesEquationsSupplementaires) {
    const Etude e = Cree_Etude("Plan", 0,
                               {{"Sol", "A;3000;0;0;", "XA;YA;0;"},
                                {"Mur", "B;0;4000;0;", "XB;YB;0;"},
                                {"Pesanteur", "G;1500;2000;0;", "0;-920;0;"}},
                               {"+0,2.XB-1.YB=0;;", "+0,5.XB-1.YB=0;;"}, 1);
    for (int point = 0; point <= 3; ++point) {
        const Diagnostic d = Diagnostique(e, point);
        ASSERT_TRUE(d.etabli);
        EXPECT_EQ(d.m, 0);
        EXPECT_FALSE(d.equilibre_possible);
        ASSERT_EQ(d.redondances.size(), 1u);
        EXPECT_EQ(d.redondances[0].genre, Genre_Mouvement::Rotation);
        EXPECT_EQ(d.redondances[0].equations, (std::vector<int>{7, 8}));
        const auto l = Lignes_Diagnostic(d, "2");
        EXPECT_EQ(l[l.size() - 2], "1 équation supplémentaire redondante (elle se déduit des autres) :");
        EXPECT_EQ(l.back(), "  - Rotation d'axe Z passant par A, permise seulement par les équations supplémentaires "
                            "n°7 et n°8 : les actions connues y travaillent, l'équilibre est donc impossible "
                            "(l'équation supplémentaire n°8 n'est pas vérifiée).");
    }
}

// Redundant supplementary equations are counted apart from the mobility,
// and only the first ten are detailed.
TEST(Diagnostic, EquationsRedondantesNombreuses) {
    for (int nombre : {1, 10, 11, 300}) {
        const Diagnostic d =
            Diagnostique(Poutre_Deux_Pivots(1, std::vector<std::string>(nombre, "+1.XA+1.XB=0;;"), 1), 1);
        ASSERT_TRUE(d.etabli);
        EXPECT_EQ(d.e, 3 + nombre);
        EXPECT_EQ(d.r, 3);
        EXPECT_EQ(d.h, 1);
        EXPECT_EQ(d.m, 0);
        EXPECT_EQ(static_cast<int>(d.redondances.size()), nombre);
        EXPECT_TRUE(d.equilibre_possible);
        const auto l = Lignes_Diagnostic(d, "2");
        EXPECT_EQ(l.size(), 6u + 1u + std::min(nombre, 10) + (nombre > 10 ? 1u : 0u));
        for (const auto& ligne : l) EXPECT_EQ(ligne.find("Mobilité"), std::string::npos);
        if (nombre > 10) {
            EXPECT_EQ(l.back(), "  - et " + std::to_string(nombre - 10) + (nombre - 10 >= 2 ? " autres." : " autre."));
        }
    }
}
