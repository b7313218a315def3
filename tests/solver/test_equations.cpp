// The six rows of the principle, the supplementary rows and the equations text.
#include <gtest/gtest.h>

#include "tests/outils/etudes_test.h"
#include "solver/matrice.h"
#include "solver/resolution.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// Plane (X,Y) on "S": pivot at A (XA, YA), contact at B (YB), known force
// -50 on Y at C.
Etude Exemple_Plan() {
    // Each action gives the solid, the point as "name;x;y;z;" and the resultant components. Plane
    // actions here omit the moment field that the spatial studies below give.
    return Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;10;0;0;", "0;YB;0;"},
                                  {"S3", "C;5;0;0;", "0;-50;0;"}});
}

// A census and the matrix built from it, kept together for the checks.
struct Construit {
    Recensement rec;
    Creation_Matrice cm;
};

// The census must come first because Cre_Matrice reads the unknowns from it. p is the point where
// moments are taken, the origin by default.
Construit Construire(const Etude& e, const Point3& p = {}) {
    Construit c;
    c.rec = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    c.cm = Cre_Matrice(e, c.rec, p);
    return c;
}

}  // namespace

// Moments at A: YB at x = 10 gives 10.YB and -50 at x = 5 gives -250. The Z resultant and the X
// and Y moment rows of the plane study read "0 = 0", and the text ends with an empty line.
TEST(Equations, ExempleDuPlanLigneParLigne) {
    const Etude e = Exemple_Plan();
    const Construit c = Construire(e, {0, 0, 0});
    // Each successful build in these tests gives CreMat -1; a refused supplementary equation gives
    // 0 with a message.
    ASSERT_EQ(c.cm.CreMat, -1);
    const Equations_PFS eq = Ecrit_Equations(e, c.rec, c.cm.systeme, "A");
    EXPECT_EQ(Lignes(eq.texte), (std::vector<std::string>{
                                    "Equations du PFS sur S isolé(e)",
                                    "Théorème de la résultante :",
                                    "     / X :   XA = 0",
                                    "     / Y :   YA +YB -50 = 0",
                                    "     / Z :   0 = 0",
                                    "Théorème du moment résultant en A :",
                                    "     / X :   0 = 0",
                                    "     / Y :   0 = 0",
                                    "     / Z :   10.YB -250 = 0",
                                    "",
                                }));
    // lignes holds the six rows without their "/ X :" prefix, indexed resultant X, Y, Z then
    // moment X, Y, Z.
    EXPECT_EQ(eq.lignes[1], "YA +YB -50 = 0");
    EXPECT_TRUE(eq.titre_sup.empty());
}

// With the point set to A: 10.YB = 250 gives YB = 25, YA = 50 - 25 = 25, and XA = 0.
TEST(Equations, LaResolutionEcritLesEquationsAuPointChoisi) {
    Demande_Resolution d;
    d.Ind_Ptcalcul = 1;
    const Resultat_Resolution r = Resoudre(Exemple_Plan(), d);
    ASSERT_TRUE(r.Resolu());
    EXPECT_EQ(r.point.Nom_Ptcalcul, "A");
    ASSERT_TRUE(r.equations);
    EXPECT_EQ(r.equations->lignes[5], "10.YB -250 = 0");
    // rfind at 0 checks that the results text begins with the equations text.
    EXPECT_EQ(r.texte_resultats.rfind(r.equations->texte, 0), 0u);
    EXPECT_FALSE(r.ouvrir_fenetre_equations);
    // 3 useful rows out of 6, no verification, XA = 0, YA = YB = 25.
    EXPECT_EQ(r.lignes_utiles, 3);
    EXPECT_EQ(r.Solution, (std::vector<double>{0, 25, 25}));
}

// With incleq at 0 the results text starts with the unknown components, and the equations go to
// their own window instead.
TEST(Equations, SansIncleqLaFenetreDesEquations) {
    Demande_Resolution d;
    d.incleq = 0;
    const Resultat_Resolution r = Resoudre(Exemple_Plan(), d);
    ASSERT_TRUE(r.Resolu());
    EXPECT_TRUE(r.etape_equations);
    EXPECT_TRUE(r.ouvrir_fenetre_equations);
    ASSERT_TRUE(r.equations);
    EXPECT_EQ(r.equations->lignes[5], "10.YB -250 = 0");
    EXPECT_EQ(r.texte_resultats.rfind("Composantes inconnues des actions mécaniques :", 0), 0u);
}

// With Aff_Equat at 0 the equations step still runs, but no text is produced and no window opens.
TEST(Equations, SansAffEquatNiTexteNiFenetre) {
    Demande_Resolution d;
    d.Aff_Equat = 0;
    const Resultat_Resolution r = Resoudre(Exemple_Plan(), d);
    ASSERT_TRUE(r.Resolu());
    EXPECT_TRUE(r.etape_equations);
    EXPECT_FALSE(r.ouvrir_fenetre_equations);
    EXPECT_FALSE(r.equations);
}

TEST(Equations, CoefficientsEtConstantes) {
    // Coefficient 1 without coefficient, -1 written -1.XA, 2,5 written +2,5.XB;
    // a row with a constant only; an action at the calculation point.
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;-1.YA;2,5.XB;", "0;0;0;"},
                                              {"S2", "B;0;0;0;", "-7;0;0;", "0;0;0;"}});
    const Construit c = Construire(e);
    const Equations_PFS eq = Ecrit_Equations(e, c.rec, c.cm.systeme, "O");
    // Rows 0 to 2 are the resultant and 3 to 5 the moment; B's constant -7 lands on the X row.
    EXPECT_EQ(eq.lignes[0], "XA -7 = 0");
    EXPECT_EQ(eq.lignes[1], "-1.YA = 0");
    EXPECT_EQ(eq.lignes[2], "2,5.XB = 0");
    // A row with no term at all reads "0 = 0".
    EXPECT_EQ(eq.lignes[3], "0 = 0");
    const Etude f = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;0;0;", "0;0;0;"},
                                              {"S2", "B;0;0;0;", "0;0;0;", "12;0;-3,5;"}});
    const Construit d = Construire(f);
    const Equations_PFS eq2 = Ecrit_Equations(f, d.rec, d.cm.systeme, "O");
    // A row holding only a constant keeps the constant's explicit sign, as in "+12 = 0". B stands
    // on the point O, so its moment is taken unchanged.
    EXPECT_EQ(eq2.lignes[3], "+12 = 0");
    EXPECT_EQ(eq2.lignes[5], "-3,5 = 0");
}

TEST(Equations, UneInconnueNommee0NEstJamaisEcrite) {
    // "5.0" (a point typed for a comma) makes an unknown named "0".
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;5.0;0;", "0;0;0;"}});
    const Construit c = Construire(e);
    // The census keeps "0" as unknown number 1, yet the Y row prints nothing of it.
    EXPECT_EQ(c.rec.Inconnues[1], "0");
    const Equations_PFS eq = Ecrit_Equations(e, c.rec, c.cm.systeme, "O");
    EXPECT_EQ(eq.lignes[1], "0 = 0");
}

// With 5 unknowns and 2 needed, only the first two of the three stored equations are shown, and a
// comment follows in parentheses. With 4 unknowns the single one takes the singular title. With 3
// unknowns none is used unless toutes is 1, which uses all three.
TEST(Equations, EquationsSupplementairesMontrees) {
    auto etude = [](int inconnues, int toutes) {
        // Plane study with `inconnues` unknowns and 3 stored equations.
        std::vector<Action> a = {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"}};
        if (inconnues == 5) a.push_back({"S3", "C;2;0;0;", "0;YC;0;"});
        if (inconnues == 3) a[1].resultante = "0;YB;0;";
        return Cree_Etude("Plan", 0, a, {"+1.XA-1.XB=0;;", "+1.YA-0,3.YB=0;frottement;", "+1.XA=0;;"}, toutes);
    };
    auto montrees = [&](int inconnues, int toutes) {
        const Etude e = etude(inconnues, toutes);
        const Construit c = Construire(e);
        return Ecrit_Equations(e, c.rec, c.cm.systeme, "O");
    };
    Equations_PFS eq = montrees(5, 0);
    EXPECT_EQ(eq.titre_sup, "Equations supplémentaires :");
    EXPECT_EQ(eq.lignes_sup, (std::vector<std::string>{"1.XA -1.XB = 0", "1.YA -0,3.YB = 0   (frottement)"}));
    const auto l = Lignes(eq.texte);
    // The 10 PFS lines, then the title at index 10, the equations indented by 13 spaces, and a
    // closing empty line.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[10], "Equations supplémentaires :");
    EXPECT_EQ(l[11], "             1.XA -1.XB = 0");
    EXPECT_EQ(l[12], "             1.YA -0,3.YB = 0   (frottement)");
    EXPECT_EQ(l[13], "");
    eq = montrees(4, 0);
    EXPECT_EQ(eq.titre_sup, "Equation supplémentaire :");
    EXPECT_EQ(eq.lignes_sup.size(), 1u);
    EXPECT_EQ(Nb_EqSup_Utilisees(etude(3, 0), 3), 0);
    EXPECT_EQ(Nb_EqSup_Utilisees(etude(3, 1), 3), 3);
}

// The unknowns XA, YA, ZA, LB fill columns 0 to 3. The system is 6 by 6 with last row 5, and
// columns 4 and 5 stay zero.
TEST(CreMatrice, SpatialQuatreInconnues) {
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;YA;ZA;", "0;0;0;"},
                                              {"S2", "B;10;0;0;", "0;0;0;", "LB;0;0;"}});
    const Construit c = Construire(e);
    EXPECT_EQ(c.cm.systeme.Der_Ligne, 5);
    EXPECT_EQ(c.cm.systeme.Dimension(), 6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(c.cm.systeme.Coef(r, 4), 0);
        EXPECT_EQ(c.cm.systeme.Coef(r, 5), 0);
    }
}

// The second member holds the known contributions negated. With the arm (4, 5, 6) from O, the X
// moment is 10 + 5·3 - 6·2 = 13, so b[3] = -13.
TEST(CreMatrice, TransportDesMoments) {
    // Force (X, Y, Z) = (1, 2, 3) unknown-free at P = (4, 5, 6), moment at O.
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "P;4;5;6;", "1;2;3;", "10;20;30;"},
                                              {"S2", "A;0;0;0;", "XA;YA;ZA;", "LA;MA;NA;"}});
    const Construit c = Construire(e);
    const auto& b = c.cm.systeme.Second_Membre;
    EXPECT_EQ(b[0], -1);
    EXPECT_EQ(b[1], -2);
    EXPECT_EQ(b[2], -3);
    EXPECT_EQ(b[3], -(10 + 5 * 3 - 6 * 2));  // L + dy.Z - dz.Y
    EXPECT_EQ(b[4], -(20 + 6 * 1 - 4 * 3));  // M + dz.X - dx.Z
    EXPECT_EQ(b[5], -(30 + 4 * 2 - 5 * 1));  // N + dx.Y - dy.X
}

// The supplementary equation becomes row 6, after the six PFS rows. Its coefficients follow census
// order, so XA gets 1 and YA gets -0,3.
TEST(CreMatrice, ExempleDUneEquationSupplementaire) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"}},
                               {"+1.XA-0,3.YA=0;;"});
    const Construit c = Construire(e);
    const Systeme& s = c.cm.systeme;
    EXPECT_EQ(s.n, 4);
    EXPECT_EQ(s.Der_Ligne, 6);
    EXPECT_EQ(s.Dimension(), 7);
    const double attendu[7] = {1, -0.3, 0, 0, 0, 0, 0};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(s.Coef(6, j), attendu[j]) << j;
    EXPECT_EQ(s.Second_Membre[6], 0);
}

// 5 unknowns leave 2 equations needed, so with toutes at 0 only rows 6 and 7 are read. Row 7 is YA
// - YC, in columns 1 and 4. With toutes at 1 the third is read as row 8, and its +2 moves to the
// second member as -2.
TEST(CreMatrice, NombreDEquationsLues) {
    std::vector<Action> a = {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"},
                             {"S3", "C;2;0;0;", "0;YC;0;"}};
    const std::vector<std::string> eqs = {"+1.XA-1.XB=0;;", "+1.YA-1.YC=0;;", "+1.XA+2=0;;"};
    Construit c = Construire(Cree_Etude("Plan", 0, a, eqs, 0));
    EXPECT_EQ(c.cm.systeme.Der_Ligne, 7);
    EXPECT_EQ(c.cm.systeme.Coef(7, 1), 1);
    EXPECT_EQ(c.cm.systeme.Coef(7, 4), -1);
    c = Construire(Cree_Etude("Plan", 0, a, eqs, 1));
    EXPECT_EQ(c.cm.systeme.Der_Ligne, 8);
    EXPECT_EQ(c.cm.systeme.Coef(8, 0), 1);
    EXPECT_EQ(c.cm.systeme.Second_Membre[8], -2);
}

TEST(CreMatrice, ConstanteDesEquationsSupplementaires) {
    std::vector<Action> a = {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"}};
    Construit c = Construire(Cree_Etude("Plan", 0, a, {"+1.XA-1.XB=0;;"}));
    EXPECT_EQ(c.cm.systeme.Second_Membre[6], 0);
    // The constant -5 crosses to the second member as +5.
    c = Construire(Cree_Etude("Plan", 0, a, {"+1.XA-1.XB-5=0;;"}));
    EXPECT_EQ(c.cm.systeme.Second_Membre[6], 5);
}

// Only the field before the first ';' is parsed.
TEST(CreMatrice, LeCommentaireNEstPasLu) {
    // The comment names YB, which the equation does not hold.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"}},
                               {"+1.XA-0,3.YA=0;voir aussi YB-1.XB;"});
    const Construit c = Construire(e);
    ASSERT_EQ(c.cm.CreMat, -1);
    const double attendu[4] = {1, -0.3, 0, 0};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(c.cm.systeme.Coef(6, j), attendu[j]) << j;
    EXPECT_EQ(c.cm.systeme.Second_Membre[6], 0);
}

// Whole-name matching: column 0 (XA) stays 0, and only XAB (column 2) and YB (column 3) get
// coefficients.
TEST(CreMatrice, UnNomNEstPasLuDansUnNomPlusLong) {
    // XA comes first in the census, the equation holds only XAB.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XAB;YB;0;"}},
                               {"+2.XAB-1.YB=0;;"});
    const Construit c = Construire(e);
    ASSERT_EQ(c.cm.CreMat, -1);
    ASSERT_EQ(c.rec.Inconnues[0], "XA");
    EXPECT_EQ(c.cm.systeme.Coef(6, 0), 0);
    EXPECT_EQ(c.cm.systeme.Coef(6, 2), 2);
    EXPECT_EQ(c.cm.systeme.Coef(6, 3), -1);
}

TEST(CreMatrice, EquationIncompatible) {
    // Terms out of the order of the unknowns: YA is met first, with
    // "+2.XB-1" in front of it.
    std::vector<Action> a = {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"}};
    Construit c = Construire(Cree_Etude("Plan", 0, a, {"+2.XB-1.YA+2=0;com;"}));
    // A refused equation leaves CreMat at 0 with an error message and an empty system.
    EXPECT_EQ(c.cm.CreMat, 0);
    ASSERT_TRUE(c.cm.message);
    EXPECT_EQ(c.cm.message->texte,
              "L'équation supplémentaire +2.XB-1.YA+2=0\r\ncontient une donnée ou inconnue incompatible.\r\n\r\n"
              "Solidor ne peut pas poursuivre le calcul.");
    EXPECT_EQ(c.cm.message->icone, Icone_Msg::Erreur);
    EXPECT_EQ(c.cm.systeme.Dimension(), 0);

    // An unknown that no longer exists, wherever it stands; a term without
    // coefficient; no "=": never a term dropped, always the message.
    for (const char* eq : {"+1.XA-1.ZZ=0;;", "+1.ZZ+1.XA=0;;", "+1.XA-1.ZZ+1.YA=0;;", "XA=0;;", "+1.XA-1.YA;;",
                           ".XA=0;;"}) {
        c = Construire(Cree_Etude("Plan", 0, a, {eq}, 1));
        EXPECT_EQ(c.cm.CreMat, 0) << eq;
        ASSERT_TRUE(c.cm.message) << eq;
        // Extrait_Champ(eq, ';', 1) is the equation field, which the message quotes right after
        // its opening words.
        EXPECT_EQ(c.cm.message->texte.rfind("L'équation supplémentaire " + Extrait_Champ(eq, ';', 1) + "\r\n", 0), 0u);
    }

    // A name inside another name is not that name: A, listed before XA,
    // is not found inside XA.
    std::vector<Action> b = {{"S1", "P;0;0;0;", "A;XA;0;"}, {"S2", "Q;1;0;0;", "XB;0;0;"}};
    c = Construire(Cree_Etude("Plan", 0, b, {"+2.XA=0;;"}, 1));
    EXPECT_EQ(c.cm.CreMat, -1);
    EXPECT_EQ(c.cm.systeme.Coef(6, 0), 0);
    EXPECT_EQ(c.cm.systeme.Coef(6, 1), 2);

    // Resoudre reports the build refusal with the Erreur icon, before any equations step and with
    // no equations shown.
    const Resultat_Resolution r = Resoudre(Cree_Etude("Plan", 0, a, {"+1.XA-1.ZZ=0;;"}), {});
    EXPECT_EQ(r.CreMat, 0);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->icone, Icone_Msg::Erreur);
    EXPECT_FALSE(r.etape_equations);
    EXPECT_FALSE(r.equations_avant_refus);
}

// XA, YA, ZA, LA, MA, NA and XB make 7 unknowns, so the spatial rows run to index 6.
TEST(CreMatrice, TypeVideCompteCommeSpatial) {
    const Etude e = Cree_Etude("", 3, {{"S1", "A;0;0;0;", "XA;YA;ZA;", "LA;MA;NA;"},
                                       {"S2", "B;1;0;0;", "XB;0;0;", "0;0;0;"}});
    const Construit c = Construire(e);
    EXPECT_EQ(c.cm.systeme.Der_Ligne, 6);  // n - 1
}

TEST(CreMatrice, LeBruitDArrondiNeFaitPasUneConstante) {
    // 0,1 + 0,2 - 0,3 on X: zero, as the data say, not 5.55E-17.
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "0,1;YA;0;"}, {"S2", "B;0,1;0;0;", "0,2;YB;0;"},
                                           {"S3", "C;0,3;0;0;", "-0,3;-10;0;"}});
    // The moment point (0.2, 0, 0) is off the origin, but only the X resultant row is checked
    // here.
    const Construit c = Construire(e, {0.2, 0, 0});
    EXPECT_EQ(c.cm.systeme.Second_Membre[0], 0);
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.Resolu()) << r.refus->texte;
}

// "-YA" has no coefficient before the unknown. The build reports error number 13, and Resoudre
// turns it into a refusal quoting that number.
TEST(CreMatrice, UneComposanteIlliblePasseParLErreurDExecution) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;-YA;0;"}, {"S2", "B;1;0;0;", "0;YB;0;"},
                                           {"S3", "C;2;0;0;", "0;-5;0;"}});
    const Construit c = Construire(e);
    ASSERT_TRUE(c.cm.erreur);
    EXPECT_EQ(c.cm.erreur->numero, 13);
    const Resultat_Resolution r = Resoudre(e, {});
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, "Désolé, erreur d'exécution 13\r\nLe fichier debug est dans 'Mes documents'");
    EXPECT_EQ(r.refus->icone, Icone_Msg::Erreur);
}
