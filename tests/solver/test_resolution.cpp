// The solve sequence: its refusals, the useful rows, the elimination, the
// retries and the verification.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/trace.h"

#include "tests/outils/etudes_test.h"
#include "tests/outils/fichiers_test.h"
#include "tests/solver/refus_attendus.h"
#include "solver/diagnostic.h"
#include "solver/pivot.h"
#include "solver/resolution.h"

using namespace solidor;
using namespace solidor::test;

TEST(Refus, PasDInconnues) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "5;0;0;"}, {"S2", "B;0;0;0;", "-5;0;0;"},
                                           {"S3", "C;0;0;0;", "0;0;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte,
              "Impossible à résoudre : pas d'inconnues !\r\n\r\nRevoir la modélisation des actions mécaniques inconnues.");
    EXPECT_EQ(r.refus->boutons, Boutons_Msg::OK);
    EXPECT_EQ(r.refus->defaut, 0);
    EXPECT_EQ(r.refus->icone, Icone_Msg::Attention);
    // With "incleq", the equations go into the results box first.
    ASSERT_TRUE(r.equations_avant_refus);
    EXPECT_EQ(test::Lignes(*r.equations_avant_refus)[0], "Equations du PFS sur S isolé(e)");
    EXPECT_FALSE(r.Resolu());
}

TEST(Refus, SansIncleqRienAvantLeMessage) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "5;0;0;"}, {"S2", "B;0;0;0;", "-5;0;0;"},
                                           {"S3", "C;0;0;0;", "0;0;0;"}});
    Demande_Resolution d;
    d.incleq = 0;
    const Resultat_Resolution r = Resoudre(e, d);
    ASSERT_TRUE(r.refus);
    EXPECT_FALSE(r.equations_avant_refus);
    EXPECT_TRUE(r.ouvrir_fenetre_equations);
    // "incleq" without Aff_Equat: the box is shown, empty.
    d.incleq = 1;
    d.Aff_Equat = 0;
    const Resultat_Resolution s = Resoudre(e, d);
    ASSERT_TRUE(s.equations_avant_refus);
    EXPECT_EQ(*s.equations_avant_refus, "");
}

TEST(Refus, TropDInconnuesEnSpatialAvantToutExamenDesLignes) {
    // 8 unknowns and 1 supplementary equation: E = 7.
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;YA;ZA;", "LA;MA;NA;"},
                                              {"S2", "B;1;0;0;", "XB;YB;0;", "0;0;0;"},
                                              {"S3", "C;2;0;0;", "0;0;-10;", "0;0;0;"}},
                               {"+1.XA-1.XB=0;;"});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte,
              "Impossible à résoudre : trop d'inconnues (8) pour le nombre d'équations (7).\r\n\r\n" + REVOIR_17);
    EXPECT_EQ(r.lignes_utiles, 0);
}

TEST(Refus, TropDInconnuesEnPlan) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"},
                                           {"S3", "C;2;0;0;", "0;-10;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte,
              "Impossible à résoudre : trop d'inconnues (4) pour le nombre d'équations (3).\r\n\r\n" + REVOIR_17);
    EXPECT_FALSE(r.deux_actions);
}

TEST(Refus, DeuxActionsPlanesVontAuSolveurADeuxActions) {
    // 4 unknowns, no supplementary equation: the two-action solver.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;100;0;", "XB;YB;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    EXPECT_TRUE(r.deux_actions);
    EXPECT_TRUE(r.Resolu());
}

// An unknown shared by the two actions is no reason to refuse: the
// general path finds that XA is left free (the X row carries nothing).
TEST(Refus, InconnuePartageeDansLeCasADeuxActions) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "-1.XA;YB;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, Message_Trop_Peu_D_Equations_Utiles(3, 2).texte);
    EXPECT_TRUE(r.equations_avant_refus);
}

TEST(Refus, EquationNonVerifieeLigneVideAvecConstante) {
    // One pivot at A and a known force at B: the moment row at A has no
    // unknown and a constant, equation n°6.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "0;-500;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, Non_Verifiee(6));
    ASSERT_TRUE(r.equations_avant_refus);
    EXPECT_EQ(test::Lignes(*r.equations_avant_refus)[8], "     / Z :   -50000 = 0");
}

TEST(Refus, CoupleConnuSansMomentInconnu) {
    // A known couple about Z, no unknown moment: plane (X,Y) moment row n°6.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;0;0;0;", "0;0;0;", "0;0;30;"},
                                           {"S3", "C;0;0;0;", "0;-1;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, Non_Verifiee(6));
}

TEST(Refus, TropPeuDEquationsUtiles) {
    // Spatial, 2 unknowns that only one row carries.
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;0;0;", "0;0;0;"},
                                              {"S2", "B;0;0;0;", "XB;0;0;", "0;0;0;"},
                                              {"S3", "C;0;0;0;", "-5;0;0;", "0;0;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte,
              "Impossible à résoudre : trop d'inconnues (2) pour le nombre d'équations utiles (1).\r\n\r\n" + REVOIR_17);
}

TEST(Refus, SystemeSinguliersCarreeEchoueApresLesRotations) {
    // P + Q = 100 twice, no moment: two useful rows, singular.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "P;P;0;"}, {"S2", "B;0;0;0;", "Q;Q;0;"},
                                           {"S3", "C;0;0;0;", "-100;-100;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Système impossible à résoudre.");
    EXPECT_EQ(r.lignes_utiles, 2);
}

TEST(Refus, PresqueSingulierEstRefusePlutotQueRepondu) {
    // P + Q = 100 and P + 1,0000001.Q = 100,00001: the second pivot is 1E-7.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "P;P;0;"}, {"S2", "B;0;0;0;", "Q;1,0000001.Q;0;"},
                                           {"S3", "C;0;0;0;", "-100;-100,00001;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Système impossible à résoudre.");
    EXPECT_TRUE(r.texte_resultats.empty());
    // With a looser tolerance the same system is answered, correctly.
    Demande_Resolution d;
    d.Tolerance_Verif = 1e-8;
    const Resultat_Resolution s = Resoudre(e, d);
    ASSERT_TRUE(s.Resolu());
    EXPECT_NEAR(s.Solution[1], 100, 1e-6);
    EXPECT_NEAR(s.Solution[0], 0, 1e-6);
}

namespace {

// P on X and Y at A, Q on X and Y at B, a known force at C: rows X and Y
// are the same, the moment row is independent. `y` is the known Y load.
Etude Etude_Rotation(const std::string& y) {
    return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "P;P;0;"}, {"S2", "B;100;0;0;", "Q;Q;0;"},
                                  {"S3", "C;50;0;0;", "-100;" + y + ";0;"}});
}

}  // namespace

TEST(Rotation, PremierChoixSingulierResoluApresUneRotation) {
    const Resultat_Resolution r = Resoudre(Etude_Rotation("-100"), {});
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(r.lignes_utiles, 3);
    EXPECT_EQ(r.rotation, 1);
    EXPECT_DOUBLE_EQ(r.Solution[0], 50);
    EXPECT_DOUBLE_EQ(r.Solution[1], 50);
    EXPECT_NE(r.texte_resultats.find("Certaines équations n'ont pas été nécessaires pour résoudre l'équilibre.\r\n"
                                     "\r\nComposantes inconnues des actions mécaniques :"),
              std::string::npos);
    // The note goes with the equations asked for, not otherwise.
    Demande_Resolution d;
    d.Aff_Equat = 0;
    EXPECT_EQ(Resoudre(Etude_Rotation("-100"), d).texte_resultats.find("Certaines"), std::string::npos);
}

TEST(Verification, LEquationNonVerifieeEstNommee) {
    // Rows X and Y say P + Q = 100 and P + Q = 120: solved with the moment
    // and X rows, the Y row (n°2) fails the verification.
    const Resultat_Resolution r = Resoudre(Etude_Rotation("-120"), {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, Non_Verifiee(2));
}

TEST(Verification, LigneDuMomentNonVerifiee) {
    // XA = 10, YB = 100 from the X and Y rows; the moment row says YB = 40.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;0;0;"}, {"S2", "B;100;0;0;", "0;YB;0;"},
                                           {"S3", "C;50;0;0;", "-10;-100;0;", "0;0;1000;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, Non_Verifiee(6));
}

TEST(Verification, SurplusVerifieEtNoteDesEquationsInutiles) {
    // XA = 10, YB = 100 and a consistent moment row: one equation to spare.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;0;0;"}, {"S2", "B;100;0;0;", "0;YB;0;"},
                                           {"S3", "C;50;0;0;", "-10;-100;0;", "0;0;-5000;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(r.rotation, 0);
    EXPECT_NE(r.texte_resultats.find("La dernière équation n'a pas été nécessaire pour résoudre l'équilibre.\r\n\r\n"),
              std::string::npos);
}

TEST(Verification, PlusieursEquationsInutiles) {
    // Spatial: XA and YA at A (0;0;1) and a known force there; the moment
    // rows on X and Y say again what the resultant rows say.
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;1;", "XA;YA;0;", "0;0;0;"},
                                              {"S2", "B;0;0;1;", "-3;-4;0;", "0;0;0;"},
                                              {"S3", "C;0;0;0;", "0;0;0;", "0;0;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(r.lignes_utiles, 4);
    EXPECT_NE(r.texte_resultats.find("Les 2 dernières équations n'ont pas été nécessaires pour résoudre l'équilibre."),
              std::string::npos);
}

TEST(LignesUtiles, EquationsDoubleesEcartees) {
    // Two supplementary equations XA = 0: the second is dropped.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;100;0;0;", "XB;YB;0;"},
                                           {"S3", "C;50;0;0;", "0;-100;0;"}},
                               {"+1.XA=0;;", "+1.XA=0;;"}, 1);
    const Recensement rec = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    const Creation_Matrice cm = Cre_Matrice(e, rec, {});
    const Lignes_Utiles u = Selectionne_Lignes_Utiles(cm.systeme, Echelles_Systeme(cm.systeme), 1e-6);
    EXPECT_EQ(cm.systeme.Der_Ligne, 7);
    EXPECT_EQ(u.u, 4);  // X, Y, moment and the first XA = 0
    EXPECT_EQ(u.surplus, 0);
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
    EXPECT_EQ(r.Solution, (std::vector<double>{0, 50, 0, 50}));
}

TEST(PivotGauss, ToleranceDuPivotRelativeAuxCoefficients) {
    // The second pivot of {{1, 1}, {1, 1 + e}} is e: refused below 1E-6 of
    // the largest coefficient, whatever the scale of the rows and columns.
    struct Cas {
        double e, ligne, colonne;
        bool resolu;
    };
    for (const Cas c : {Cas{5e-7, 1, 1, false}, Cas{4e-6, 1, 1, true}, Cas{5e-7, 1e6, 1e-3, false},
                        Cas{4e-6, 1e6, 1e-3, true}, Cas{4e-6, 1e-9, 1e9, true}}) {
        SCOPED_TRACE(c.e);
        const solidor::Lignes a = {{c.ligne, c.ligne * c.colonne}, {c.ligne, c.ligne * c.colonne * (1 + c.e)}};
        std::vector<double> s;
        // x + y = 2 and x + (1 + e).y = 2 + e: x = y = 1 (y scaled by the column).
        EXPECT_EQ(Pivot_Gauss(a, {2 * c.ligne, c.ligne * (2 + c.e)}, 2, 1e-6, s), c.resolu);
        if (c.resolu) {
            EXPECT_NEAR(s[0], 1, 1e-9);
            EXPECT_NEAR(s[1] * c.colonne, 1, 1e-9);
        }
    }
    // A single small coefficient is not a small pivot.
    std::vector<double> s;
    ASSERT_TRUE(Pivot_Gauss({{5e-7}}, {1}, 1, 1e-6, s));
    EXPECT_DOUBLE_EQ(s[0], 2e6);
}

TEST(PivotGauss, PivotageCompletEtOrdreDesInconnues) {
    // x + 2y + 3z = 14, 2x + y + z = 7, 3x + 4y + 2z = 17: (1, 2, 3).
    std::vector<double> s;
    ASSERT_TRUE(Pivot_Gauss({{1, 2, 3}, {2, 1, 1}, {3, 4, 2}}, {14, 7, 17}, 3, 1e-6, s));
    EXPECT_NEAR(s[0], 1, 1e-12);
    EXPECT_NEAR(s[1], 2, 1e-12);
    EXPECT_NEAR(s[2], 3, 1e-12);
    // A zero on the diagonal is not a stop.
    ASSERT_TRUE(Pivot_Gauss({{0, 1}, {1, 0}}, {5, 7}, 2, 1e-6, s));
    EXPECT_EQ(s, (std::vector<double>{7, 5}));
}

TEST(Verification, ResiduRelatifALaTailleDesTermes) {
    // Row 1: x = b; row 4 (a moment row): y = c. A residual is compared
    // with 1E-6 of the sum of the sizes of the row's terms and of the row's
    // own size (the characteristic force on a resultant row, force x length
    // on a moment row), never with the largest value of the solution.
    struct Cas {
        double b, c, force, x, y;
        int attendu;
    };
    const Cas cas[] = {
        {1, 0, 1, 1 + 4e-6, 0, 1},
        {1, 0, 1, 1 + 2e-6, 0, 0},
        {1e9, 0, 1, 1e9 + 100, 0, 0},
        {1e9, 0, 1, 1e9 + 3000, 0, 1},
        // A row that says x = 0 in a study whose known forces are large:
        // the noise of x passes.
        {0, 0, 2097152, 1e-9, 0, 0},
        {0, 0, 2097152, 10, 0, 1},
        // Next to a large couple, a force row keeps its own tolerance.
        {0, 2.4e6, 1, 1, 2.4e6, 1},
        {0, 2.4e6, 1, 1e-7, 2.4e6, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        Systeme s;
        s.n = 2;
        s.Der_Ligne = 5;
        s.Matrice.assign(6, std::vector<double>(6, 0.0));
        s.Second_Membre.assign(6, 0.0);
        s.Matrice[0][0] = 1;
        s.Second_Membre[0] = c.b;
        s.Matrice[3][1] = 1;
        s.Second_Membre[3] = c.c;
        Echelles e = Echelles_Neutres(2);
        e.force = c.force;
        e.longueur = 1024;
        e.colonnes = {c.force, c.force * 1024};
        EXPECT_EQ(Verifie_Solution(s, {c.x, c.y}, 1e-6, e), c.attendu);
    }
    // The supplementary rows are verified too (row 7).
    Systeme s;
    s.n = 2;
    s.Der_Ligne = 6;
    s.Matrice.assign(7, std::vector<double>(6, 0.0));
    s.Second_Membre.assign(7, 0.0);
    s.Matrice[1][1] = 1;
    s.Second_Membre[1] = 2.4e6;
    s.Matrice[6][0] = 1;
    s.Matrice[6][1] = -1;
    EXPECT_EQ(Verifie_Solution(s, {0, 2.4e6}, 1e-6, Echelles_Neutres(2)), 7);
}

TEST(PointDeCalcul, PointDisparuRemplaceParLOrigine) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1000;0;0;", "0;YB;0;"},
                                           {"S3", "C;500;0;0;", "0;-500;0;"}});
    Demande_Resolution d;
    d.Ind_Ptcalcul = 5;  // an action deleted since
    const Resultat_Resolution r = Resoudre(e, d);
    ASSERT_TRUE(r.Resolu());
    EXPECT_TRUE(r.point.remplace);
    EXPECT_EQ(r.point.Ind_Ptcalcul, 0);
    EXPECT_EQ(r.point.Nom_Ptcalcul, "O");
    EXPECT_NE(r.equations->texte.find("Théorème du moment résultant en O :"), std::string::npos);
    d.Ind_Ptcalcul = 3;
    const Resultat_Resolution s = Resoudre(e, d);
    EXPECT_FALSE(s.point.remplace);
    EXPECT_EQ(s.point.Nom_Ptcalcul, "C");
    ASSERT_EQ(s.Solution.size(), 3u);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.Solution[j], r.Solution[j], 1e-9);
}

TEST(Robustesse, DepassementDeCapaciteSansInfiniDansLeTexte) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1E+300;0;0;", "0;YB;0;"},
                                           {"S3", "C;1E+300;0;0;", "0;-1E+300;0;"}});
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte.find("inf"), std::string::npos);
    EXPECT_EQ(r.refus->icone, Icone_Msg::Erreur);
}

namespace {

// The debug trace switched on in a temporary folder for one test.
class Trace_Active {
public:
    Trace_Active() { Trace_Programme().Configure(true, dossier_.chemin().string()); }
    ~Trace_Active() { Trace_Programme().Configure(false, ""); }
    std::string Contenu() const { return Lis_Fichier(Trace_Programme().Chemin()); }

private:
    const Dossier_Test dossier_{"solidor_trace"};
};

}  // namespace

TEST(Trace, EtapesDeLaResolution) {
    const Trace_Active trace;
    ASSERT_TRUE(Resoudre(Etude_Rotation("-100"), {}).Resolu());
    const std::string t = trace.Contenu();
    for (const char* ligne : {"FrmSolidor, Val_calcul\r\n", "NbeInc = 2\r\n",
                              "Création du système d'équation\r\n", "PFS : 6   Eqs suppls  : 0 (toutes=1 : 0)\r\n",
                              "Dim Matrice : 6\r\n", "P\tQ\t\r\n", "1\t1\t0\t0\t0\t0\t # 100\r\n",
                              "Btc_Resoudre Construit equations\r\n", "Btc_Resoudre zappe equations inutiles\r\n",
                              "Pivot : 0\r\n", "Btc_Resoudre Permutation : 1\r\n", "0\t100\t0\t # 5000\r\n",
                              "P = 50\r\nQ = 50\r\n\r\n", "Btc_Resoudre Verifie resultats (à 1E-06 près)\r\n",
                              "Btc_Resoudre fenetre resultats\r\n", "Btc_Resoudre Affiche resultats\r\n"})
        EXPECT_NE(t.find(ligne), std::string::npos) << ligne;
}

// The diagnosis after a solve reads the solve's system: the census and the
// system are traced once.
TEST(Trace, UneResolutionEtSonDiagnosticEcriventLeSystemeUneFois) {
    const Etude e = Etude_Rotation("-100");
    const Trace_Active trace;
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu());
    EXPECT_TRUE(Diagnostique(e, r).etabli);
    const std::string t = trace.Contenu();
    for (const std::string etape : {"FrmSolidor, Val_calcul\r\n", "mod_Calcul, NbreInconnus, entrée\r\n",
                                    "FrmSolidor, Cre_matrice\r\n", "Création du système d'équation\r\n"}) {
        int fois = 0;
        for (auto p = t.find(etape); p != std::string::npos; p = t.find(etape, p + 1)) ++fois;
        EXPECT_EQ(fois, 1) << etape;
    }
}

TEST(Trace, EtapeSauteeSignaleeEnModeDebug) {
    // "abc.XA" names XA for the census but is read as the unknown "abc.XA",
    // which the census does not hold: its display step is skipped.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;10;0;0;", "0;YB;0;"},
                                           {"S3", "C;5;0;0;", "0;-50;0;"}, {"S4", "D;2;0;0;", "abc.XA;0;0;"}});
    Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu());
    EXPECT_TRUE(r.messages.empty());
    EXPECT_NE(r.texte_resultats.find("ACTION DE S4 / S EN D : \r\nLes modules de cette action sont nuls"),
              std::string::npos);
    const Trace_Active trace;
    r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].texte, "Désolé, erreur d'exécution 13\r\nLe fichier debug est dans 'Mes documents'");
}

TEST(Trace, UneGrandeEtudeNeDepassePasLaBorne) {
    // 2 000 supplementary equations that only repeat the X row: the matrix
    // and the retry would trace far more than the bound, lowered here.
    std::vector<std::string> eqs(2000, "+1.XA+1.XB=0;;");
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1000;0;0;", "XB;YB;0;"},
                                           {"S3", "C;500;0;0;", "0;-500;0;"}},
                               eqs, 1);
    const Trace_Active trace;
    const std::string dossier = std::filesystem::path(Trace_Programme().Chemin()).parent_path().string();
    constexpr std::uintmax_t borne = 64 * 1024;
    Trace_Programme().Configure(true, dossier, borne);
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Système impossible à résoudre.");
    const std::string t = trace.Contenu();
    const std::string coupure = std::string(Trace::LIGNE_COUPURE) + "\r\n";
    EXPECT_LE(t.size(), borne + coupure.size());
    ASSERT_GE(t.size(), coupure.size());
    EXPECT_EQ(t.substr(t.size() - coupure.size()), coupure);
    EXPECT_EQ(Resoudre(e, {}).refus->texte, "Système impossible à résoudre.");
    EXPECT_EQ(trace.Contenu(), t);
    // A second start and the same solve: the full file moves aside, and the
    // two files together hold at most twice the bound (compared by size and
    // ends: the texts are large).
    Trace_Programme().Configure(true, dossier, borne);
    EXPECT_EQ(Resoudre(e, {}).refus->texte, "Système impossible à résoudre.");
    const std::string precedent = Lis_Fichier(Trace_Programme().Chemin_Precedent());
    const std::string courant = trace.Contenu();
    EXPECT_TRUE(precedent.starts_with(t));
    EXPECT_LE(precedent.size(), borne);
    EXPECT_LE(courant.size(), borne);
    EXPECT_TRUE(courant.ends_with(coupure));
    EXPECT_LE(courant.size() + precedent.size(), 2 * borne);
}
