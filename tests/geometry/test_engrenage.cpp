// The contact force of each kind of teeth, the unknown's direction, and the
// command text.
#include <gtest/gtest.h>

#include <cmath>

#include "core/texte.h"
#include "geometry/engrenage.h"
#include "solver/resultats.h"

using namespace solidor;

namespace {

constexpr double TAN20 = 0.36397023426620234;

double Lu(const std::string& t) { return Lire_Nombre(Extrait_Champ(t + ".", '.', 1)).value_or(NAN); }

struct Cas_Force {
    const char* nom;
    Donnees_Denture d;
    std::array<double, 3> attendu;  // X, Y, Z worked out by hand
};

Donnees_Denture D(const char* typ, int axe, int moteur, int sens, double beta, std::array<double, 3> point,
                  double helice_conique = 0, int helice_pignon = -1) {
    Donnees_Denture d;
    d.Typ_Dent = typ;
    d.T = 1000;
    d.axe = axe;
    d.moteur = moteur;
    d.sens = sens;
    d.alpha = 20;
    d.beta = beta;
    d.helice_conique = helice_conique;
    d.helice_pignon = helice_pignon;
    d.point = point;
    return d;
}

}  // namespace

TEST(Engrenage, ForceDeChaqueDentureAvecTConnu) {
    // T = 1000, α = 20°. For a gear on an axis through the origin: the
    // radial direction ur from the axis to the point, the tangential one
    // e x ur for a driven gear (the force goes with its motion) and ur x e
    // for a driving one, the radial part towards the axis (away from it for
    // an internal wheel).
    const double fr30 = 1000 * TAN20 / std::cos(30 * M_PI / 180);  // helix 30°
    const double fa30 = 1000 * std::tan(30 * M_PI / 180);
    const double fr10 = 1000 * TAN20 / std::cos(10 * M_PI / 180);
    const double fa10 = 1000 * std::tan(10 * M_PI / 180);
    const double fr15 = 1000 * TAN20 / std::cos(15 * M_PI / 180);
    const double fa15 = 1000 * std::tan(15 * M_PI / 180);
    const double fr20 = 1000 * TAN20 / std::cos(20 * M_PI / 180);
    const Cas_Force cas[] = {
        // Axis Z +, point (0 ; 50 ; 0): ur = Y, driven ut = -X, driving ut = +X.
        {"pignon droit récepteur", D("pigdrtext", 2, 1, -1, 0, {0, 50, 0}), {-1000, -1000 * TAN20, 0}},
        {"pignon droit moteur", D("pigdrtext", 2, 0, -1, 0, {0, 50, 0}), {1000, -1000 * TAN20, 0}},
        {"roue intérieure récepteur", D("roudrtint", 2, 1, -1, 0, {0, 50, 0}), {-1000, 1000 * TAN20, 0}},
        // Driving with a left-hand helix: the axial part against the axis.
        {"pignon hélicoïdal moteur gauche", D("pighelext", 2, 0, 0, 30, {0, 50, 0}), {1000, -fr30, -fa30}},
        {"pignon hélicoïdal moteur droite", D("pighelext", 2, 0, 1, 30, {0, 50, 0}), {1000, -fr30, fa30}},
        // Driven with a right-hand helix: against the axis too.
        {"roue hélicoïdale intérieure récepteur droite", D("rouhelint", 2, 1, 1, 30, {0, 50, 0}),
         {-1000, fr30, -fa30}},
        // Axis X +, point (0 ; 0 ; 20): ur = Z, driving ut = Z x X = Y.
        {"vis motrice droite", D("vis_rouvis", 0, 0, 1, 10, {0, 0, 20}), {fa10, 1000, -fr10}},
        // Axis Y -, point (30 ; 0 ; 40): ur = (0,6 ; 0 ; 0,8), driven
        // ut = -Y x ur = (-0,8 ; 0 ; 0,6).
        {"roue de roue-vis réceptrice gauche", D("roue_rouvis", 4, 1, 0, 15, {30, 0, 40}),
         {-800 - 0.6 * fr15, -fa15, 600 - 0.8 * fr15}},
        // Bevel pinion, cone pointing + along Z +: the axial part pushes it
        // away from the cone's apex.
        {"pignon conique moteur sens +", D("pigconic", 2, 0, 0, 30, {0, 50, 0}),
         {1000, -1000 * TAN20 * std::cos(30 * M_PI / 180), -1000 * TAN20 * 0.5}},
        {"pignon conique récepteur sens -", D("pigconic", 2, 1, 1, 30, {0, 50, 0}),
         {-1000, -1000 * TAN20 * std::cos(30 * M_PI / 180), 1000 * TAN20 * 0.5}},
        // Helical bevel pinion, Z +, driving, "Sens +", δ = 30°, helix +20°:
        // second formula, Fr = 517,42..., Fa = -121,54...
        {"pignon conique hélicoïdal", D("pigconichel", 2, 0, 0, 30, {0, 50, 0}, 20),
         {1000, -517.4218994633508, 121.54295252143312}},
        // Racks: the travel component against the motion of a driving rack,
        // the radial one against the teeth.
        {"crémaillère droite X+ motrice dents Y+", D("cremaildr", 0, 0, 0, 0, {}), {-1000, -1000 * TAN20, 0}},
        {"crémaillère droite X- réceptrice dents Y-", D("cremaildr", 3, 1, 2, 0, {}), {-1000, 1000 * TAN20, 0}},
        {"crémaillère droite Z+ réceptrice dents X+", D("cremaildr", 2, 1, 0, 0, {}), {-1000 * TAN20, 0, 1000}},
        {"crémaillère hélicoïdale X+ motrice Y+ droite", D("cremailhel", 0, 0, 0, 20, {}, 0, 1),
         {-1000, -fr20, 1000 * TAN20}},
        {"crémaillère hélicoïdale X+ motrice Y+ gauche", D("cremailhel", 0, 0, 0, 20, {}, 0, 0),
         {-1000, -fr20, -1000 * TAN20}},
        {"crémaillère hélicoïdale Y+ motrice X+ gauche", D("cremailhel", 1, 0, 0, 20, {}, 0, 0),
         {-fr20, -1000, 1000 * TAN20}},
    };
    for (const Cas_Force& c : cas) {
        SCOPED_TRACE(c.nom);
        const Action_Denture a = Calcule_Action_Denture(c.d, "F", "B", 1e-6);
        ASSERT_FALSE(a.sur_axe);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a.force[i], c.attendu[i], 1e-9);
            // Written as numbers: the exact text reads back the value, the
            // box shows at most four decimals.
            EXPECT_NEAR(Lu(a.resultante[i].exacte), c.attendu[i], 1e-9);
            EXPECT_EQ(a.resultante[i].affichee, Format_Compo(a.resultante[i].exacte));
        }
    }
}

TEST(Engrenage, TextesDuPignonDroitDeReference) {
    const Action_Denture a = Calcule_Action_Denture(D("pigdrtext", 2, 1, -1, 0, {0, 50, 0}), "F", "B", 1e-6);
    EXPECT_EQ(a.resultante[0], (Composante_Texte{"-1000", "-1000"}));
    EXPECT_EQ(a.resultante[1], (Composante_Texte{"-363,970234266202", "-363,9702"}));
    EXPECT_EQ(a.resultante[2], (Composante_Texte{"0", "0"}));
    EXPECT_NEAR(a.efforts.Fr, 1000 * TAN20, 1e-9);
    EXPECT_EQ(a.efforts.Fa, 0);
    EXPECT_EQ(a.efforts.T, 1000);
}

TEST(Engrenage, ForceInconnueEnCoefficientsDUneInconnue) {
    Donnees_Denture d = D("pigdrtext", 2, 1, -1, 0, {0, 50, 0});
    d.T_connu = false;
    const Action_Denture a = Calcule_Action_Denture(d, "F", "B", 1e-6);
    // u = (-1000 ; -1000 tan 20° ; 0) / its norm = (-cos 20° ; -sin 20° ; 0).
    EXPECT_EQ(a.resultante[0].affichee, "-0,9397.FB");
    EXPECT_EQ(a.resultante[1].affichee, "-0,3420.FB");
    EXPECT_EQ(a.resultante[2], (Composante_Texte{"0", "0"}));
    EXPECT_EQ(Extrait_Champ(a.resultante[0].exacte, '.', 2), "FB");
    EXPECT_NEAR(Lu(a.resultante[0].exacte), -std::cos(20 * M_PI / 180), 1e-14);
    EXPECT_NEAR(Lu(a.resultante[1].exacte), -std::sin(20 * M_PI / 180), 1e-14);
    EXPECT_EQ(a.efforts.T, 10000);

    // A direction cosine below the tolerance is written 0.
    d.point = {1e-9, 50, 0};
    d.alpha = 1e-9;
    const Action_Denture b = Calcule_Action_Denture(d, "R", "C", 1e-6);
    EXPECT_EQ(b.resultante[0].exacte, "-1.RC");
    EXPECT_EQ(b.resultante[1], (Composante_Texte{"0", "0"}));

    // A rack: direction cosines, every part with its suffix, no axial part
    // for straight teeth.
    Donnees_Denture c = D("cremaildr", 0, 0, 0, 0, {});
    c.T_connu = false;
    const Action_Denture r = Calcule_Action_Denture(c, "P", "K", 1e-6);
    EXPECT_NEAR(Lu(r.resultante[0].exacte), -std::cos(20 * M_PI / 180), 1e-14);
    EXPECT_EQ(r.resultante[1].affichee, "-0,3420.PK");
    EXPECT_EQ(r.resultante[2], (Composante_Texte{"0", "0"}));
}

TEST(Engrenage, PointSurLAxeDeRotation) {
    EXPECT_TRUE(Calcule_Action_Denture(D("pigdrtext", 5, 1, -1, 0, {0, 0, 25}), "F", "A", 1e-6).sur_axe);
    EXPECT_TRUE(Calcule_Action_Denture(D("pighelext", 0, 1, 0, 20, {7, 0, 0}), "F", "A", 1e-6).sur_axe);
    EXPECT_FALSE(Calcule_Action_Denture(D("pigdrtext", 5, 1, -1, 0, {0, 1, 25}), "F", "A", 1e-6).sur_axe);
}

TEST(Engrenage, BrancheDuPignonConiqueHelicoidal) {
    // First formula when "Sens" differs from "Moteur" on a positive axis, or
    // equals it on a negative one.
    struct Cas {
        int axe, moteur, sens, branche;
    } cas[] = {{2, 0, 0, 1}, {2, 0, 1, 0}, {2, 1, 0, 0}, {2, 1, 1, 1},
               {5, 0, 0, 0}, {5, 0, 1, 1}, {3, 1, 1, 0}, {4, 1, 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.axe << " " << c.moteur << " " << c.sens);
        const Efforts_Denture e = Efforts(D("pigconichel", c.axe, c.moteur, c.sens, 30, {}, 20));
        EXPECT_EQ(e.Branche_Conique, c.branche);
        const double a = 20 * M_PI / 180, delta = 30 * M_PI / 180, b = a;
        const double s = c.branche == 0 ? 1 : -1;
        EXPECT_NEAR(e.Fr, 1000 * (std::tan(a) * std::cos(delta) / std::cos(b) - s * std::tan(b) * std::sin(delta)),
                    1e-9);
        EXPECT_NEAR(e.Fa, 1000 * (std::tan(a) * std::sin(delta) / std::cos(b) + s * std::tan(b) * std::cos(delta)),
                    1e-9);
    }
    // The hand enters through the sign of the helix angle only.
    const Efforts_Denture gauche = Efforts(D("pigconichel", 2, 0, 1, 30, {}, -20));
    const Efforts_Denture droite = Efforts(D("pigconichel", 2, 0, 1, 30, {}, 20));
    EXPECT_EQ(gauche.Branche_Conique, droite.Branche_Conique);
    EXPECT_NE(gauche.Fa, droite.Fa);
}

TEST(Engrenage, TableDesDentures) {
    ASSERT_EQ(Fiches_Denture().size(), 10u);
    for (int m = 1; m <= 10; ++m) {
        const Fiche_Denture* f = Fiche_De_Menu(m);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Fiche_De(f->Typ_Dent), f);
    }
    EXPECT_EQ(Fiche_De("pigconichel")->legende, "Pignon conique isolé à denture hélicoïdale");
    EXPECT_EQ(Fiche_De("vis_rouvis")->description, "Vis d'un système roue-vis");
    EXPECT_EQ(Fiche_De("cremailhel")->famille, "2");
    EXPECT_EQ(Fiche_De("pigconic")->famille, "0");
    EXPECT_EQ(Fiche_De("pigconichel")->famille, "3");
    EXPECT_EQ(Fiche_De("roue_rouvis")->famille, "1");
    EXPECT_EQ(Fiche_De("cremaildr")->sujet_aide, "::/Html\\Cas_denture_cremaillere.htm>Popup");
    EXPECT_EQ(Fiche_De("autre"), nullptr);
}

TEST(Engrenage, TexteDeCommande) {
    Commande_Denture c;
    c.Choix_Effort = 0;
    c.Axe_Dent = 2;
    c.Moteur_Dent = 1;
    c.txtnorme = "1000";
    c.txtangle = "20";
    c.famille = "1";
    EXPECT_EQ(Ecrit_Text_Cde(c), "0;2;1;1000;20;0;0;1;0;0;0;");
    EXPECT_EQ(Lit_Text_Cde("0;2;1;1000;20;0;0;1;0;0;0;"), c);

    const Commande_Denture h = Lit_Text_Cde("1;5;0;0;20,5;30;1;3;0;-30;1;");
    EXPECT_EQ(h.Choix_Effort, 1);
    EXPECT_EQ(h.Axe_Dent, 5);
    EXPECT_EQ(h.txtangle, "20,5");
    EXPECT_EQ(h.txtconhel, "-30");
    EXPECT_EQ(h.Branche_Conique, 1);
    EXPECT_EQ(Ecrit_Text_Cde(h), "1;5;0;0;20,5;30;1;3;0;-30;1;");
    // Numbers rounded to integers; a damaged field reads -1.
    EXPECT_EQ(Lit_Text_Cde("0,6;x;;").Choix_Effort, 1);
    EXPECT_EQ(Lit_Text_Cde("0,6;x;;").Axe_Dent, -1);
    EXPECT_EQ(Lit_Text_Cde("").Moteur_Dent, -1);
}

TEST(Engrenage, ModulesDesResultatsRetrouventLesEfforts) {
    // The results read the command text back to print the three moduli:
    // with T known they are the dialog's parts; with the force unknown,
    // a solved force of the same modulus gives the same ones.
    struct Cas {
        Donnees_Denture d;
        const char* famille;
        const char* beta;
        const char* conhel;
    } cas[] = {
        {D("pigdrtext", 2, 1, -1, 0, {0, 50, 0}), "1", "0", "0"},
        {D("pighelext", 2, 0, 0, 30, {0, 50, 0}), "1", "30", "0"},
        {D("pigconic", 2, 0, 0, 30, {0, 50, 0}), "0", "30", "0"},
        {D("roudrtint", 0, 1, -1, 0, {0, 5, 5}), "1", "0", "0"},
        {D("rouhelint", 2, 1, 1, 30, {0, 50, 0}), "1", "30", "0"},
        {D("vis_rouvis", 0, 0, 1, 10, {0, 0, 20}), "1", "10", "0"},
        {D("roue_rouvis", 4, 1, 0, 15, {30, 0, 40}), "1", "15", "0"},
        {D("cremaildr", 0, 0, 0, 0, {}), "2", "0", "0"},
        {D("cremailhel", 1, 0, 0, 20, {}, 0, 0), "2", "20", "0"},
        {D("pigconichel", 2, 0, 0, 30, {0, 50, 0}, 20), "3", "30", "20"},
        {D("pigconichel", 5, 1, 0, 40, {0, 50, 0}, -25), "3", "40", "-25"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.d.Typ_Dent);
        const Action_Denture a = Calcule_Action_Denture(c.d, "F", "A", 1e-6);
        const double F = std::hypot(a.force[0], a.force[1], a.force[2]);
        for (int choix = 0; choix <= 1; ++choix) {
            Commande_Denture cde;
            cde.Choix_Effort = choix;
            cde.Axe_Dent = c.d.axe;
            cde.txtnorme = choix == 0 ? "1000" : "0";
            cde.txtangle = "20";
            cde.txtbeta = c.beta;
            cde.famille = c.famille;
            cde.txtconhel = c.conhel;
            cde.Branche_Conique = a.efforts.Branche_Conique;
            const std::string info = "4|" + std::to_string(Fiche_De(c.d.Typ_Dent)->Ind_Menu) + ";" +
                                     Fiche_De(c.d.Typ_Dent)->description + ";" + Ecrit_Text_Cde(cde);
            const Modules_Denture m = Calcule_Modules_Denture(info, F);
            EXPECT_TRUE(m.engrenage);
            EXPECT_TRUE(m.lisible);
            EXPECT_NEAR(m.T, 1000, 1e-9) << choix;
            EXPECT_NEAR(m.Fr, std::abs(a.efforts.Fr), 1e-9) << choix;
            EXPECT_NEAR(m.Fa, std::abs(a.efforts.Fa), 1e-9) << choix;
        }
    }
}
