/*
 * Tests the Direction_Axe dialog, which turns a unit vector typed as coordinates or as angles into
 * the components of an action for each catalogue case. The fixture builds a fresh dialog from
 * problem settings and the scripted dialogue d_, loads an edited action, then applies the case
 * found from an entry name. The helpers choose a way of entering the vector, fill only the fields
 * the dialog leaves open, then call Calcule. Tests then read the fields, the messages gathered in
 * d_, and the result of Termine. Because d_ outlives each dialog, loops clear its messages between
 * cases.
 */
#include <gtest/gtest.h>

#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "geometry/direction_axe.h"
#include "tests/geometry/dialogue_scripte.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// Holds one dialog at a time and the scripted dialogue that records what the dialog reports.
class DirectionAxe : public ::testing::Test {
protected:
    // Each call replaces f_, so a reference returned by an earlier call must not be used after the
    // next one. The action is loaded before the case is applied. An unknown entry fails the
    // expectation and returns the dialog with no case applied.
    Direction_Axe& Ouvre(const std::string& entree, const std::string& type_pb, int type_plan, Action_Editee a = {"A"}) {
        Reglages_Geometrie g;
        g.type_pb = *Type_Pb_Du_Texte(type_pb);
        g.type_plan = type_plan;
        // The dialog is given the scripted dialogue's function; the messages it raises are then
        // read from d_.messages.
        f_ = std::make_unique<Direction_Axe>(g, d_.Fonction());
        f_->Charge(a);
        const auto cas = Cas_De_L_Entree(entree);
        EXPECT_TRUE(cas) << entree;
        if (cas) f_->Applique_Cas(*cas);
        return *f_;
    }
    // Fields the dialog has locked are left untouched. In the XY plane VEC_Z is locked at "0", so
    // the z argument is ignored there.
    void Coordonnees(const char* x, const char* y, const char* z) {
        f_->Choisit(COORDONNEES);
        const char* v[] = {x, y, z};
        for (int i = 0; i < 3; ++i)
            if (f_->cadre.actif[VEC_X + i]) f_->cadre.champ[VEC_X + i] = v[i];
        f_->Calcule();
    }
    // ψ is written only when its field is shown and open. In the XY plane PSI is hidden, so only θ
    // counts.
    void Angles(const char* theta, const char* psi) {
        f_->Choisit(DEUX_ANGLES);
        f_->cadre.champ[THETA] = theta;
        if (f_->cadre.visible[PSI] && f_->cadre.actif[PSI]) f_->cadre.champ[PSI] = psi;
        f_->Calcule();
    }
    // Not reset by Ouvre, so messages pile up across calls until cleared.
    Dialogue_Scripte d_;
    std::unique_ptr<Direction_Axe> f_;
};

}  // namespace

// Checks that each entry name maps to its catalogue case.
TEST(CasDirection, EntreesDuCatalogue) {
    struct Cas {
        const char* entree;
        const char* text_cas;
        const char* titre;
        bool resultante;
        int ind_menu;
    };
    // The YZ and ZX variants share the articulation case and menu index 9 with "mnuartconnu".
    const Cas cas[] = {
        {"mnuponautre", "ponc_pl", "Définir une normale par son vecteur unitaire", true, 1},
        {"mnugliautre", "glis_pl", "Définir un axe par son vecteur unitaire", true, 2},
        {"mnuappautre", "appl_pl", "Définir une normale par son vecteur unitaire", true, 3},
        {"mnuponautresp", "ponc_sp", "Définir une normale par son vecteur unitaire", true, 4},
        {"mnurecautreprx", "rec_prx", "Définir un axe par son vecteur unitaire", false, 5},
        {"mnurecautrepry", "rec_pry", "Définir un axe par son vecteur unitaire", false, 6},
        {"mnurecautreprz", "rec_prz", "Définir un axe par son vecteur unitaire", false, 7},
        {"mnucouautre", "coup_sp", "Définir un axe par son vecteur unitaire", false, 8},
        {"mnuartconnu", "articul_pl", "Définir une direction par son vecteur unitaire", true, 9},
        {"mnuartconnuYZ", "articul_pl", "Définir une direction par son vecteur unitaire", true, 9},
        {"mnuartconnuZX", "articul_pl", "Définir une direction par son vecteur unitaire", true, 9},
        {"mnuponfrotpl", "ponc_pl_frot", "Définir l'inclinaison de la résultante", true, 10},
        {"mnuponfrot", "ponc_frot", "Définir l'inclinaison de la résultante", true, 11},
    };
    for (const Cas& c : cas) {
        const auto k = Cas_De_L_Entree(c.entree);
        ASSERT_TRUE(k) << c.entree;
        EXPECT_EQ(k->text_cas, c.text_cas);
        EXPECT_EQ(k->titre, c.titre);
        EXPECT_EQ(k->lettre_resultante, c.resultante) << c.entree;
        EXPECT_EQ(k->ind_menu, c.ind_menu);
    }
    // An entry outside the catalogue yields no case.
    EXPECT_FALSE(Cas_De_L_Entree("mnupivz"));
}

TEST_F(DirectionAxe, OuvertureSelonLeProbleme) {
    Direction_Axe& xy = Ouvre("mnuartconnu", "Plan", 0);
    EXPECT_EQ(xy.cadre.option[2], "avec un angle par rapport à l'axe X");
    EXPECT_EQ(xy.Alpha_Vue, 0);
    EXPECT_EQ(xy.Beta_Vue, 0);
    EXPECT_FALSE(xy.lettre_moment_visible);
    EXPECT_TRUE(xy.lettre_resultante_visible);
    // In the XY plane both points and the vector have their z fixed at "0" and locked.
    for (int c : {PT1_Z, PT2_Z, VEC_Z}) {
        EXPECT_EQ(xy.cadre.champ[c], "0");
        EXPECT_FALSE(xy.cadre.actif[c]);
    }
    Direction_Axe& yz = Ouvre("mnuponautre", "Plan", 1);
    EXPECT_EQ(yz.cadre.option[2], "avec 2 angles");
    EXPECT_FALSE(yz.cadre.actif[VEC_X]);
    EXPECT_EQ(yz.Alpha_Vue, -45);
    Direction_Axe& sp = Ouvre("mnurecautreprz", "Spatial", 3);
    EXPECT_EQ(sp.titre, "Définir un axe par son vecteur unitaire");
    EXPECT_FALSE(sp.lettre_resultante_visible);
    EXPECT_TRUE(sp.lettre_moment_visible);
    EXPECT_TRUE(sp.cadre.actif[VEC_X]);
}

// θ = 30° in the XY plane gives (cos 30°, sin 30°, 0) = (0,8660 ; 0,5 ; 0).
TEST_F(DirectionAxe, ArticulationDansLePlanXY) {
    Direction_Axe& f = Ouvre("mnuartconnu", "Plan", 0);
    f.Choisit(DEUX_ANGLES);
    EXPECT_FALSE(f.cadre.visible[PSI]);
    EXPECT_EQ(f.focus.champ, THETA);
    Angles("30", "");
    EXPECT_TRUE(d_.messages.empty());
    // Numbers use a decimal comma; shown values keep four decimals, and a value of exactly 0,5 is
    // shown as "0,5".
    EXPECT_EQ(f.cadre.champ[VEC_X], "0,8660");
    EXPECT_EQ(f.cadre.champ[VEC_Y], "0,5");
    EXPECT_EQ(f.cadre.champ[VEC_Z], "0");
    EXPECT_TRUE(f.cadre.lblagl_visible[2]);
    EXPECT_FALSE(f.cadre.lblagl_visible[3]);
    // The label shows what the editor will show.
    EXPECT_EQ(f.cadre.coordonnees, "x : 0,8660     y : 0,5     z : 0");
    EXPECT_TRUE(f.Termine_Actif);
    ASSERT_FALSE(f.schema.arcs.empty());
    const auto r = f.Termine();
    ASSERT_TRUE(r);
    // Results use indices 1 to 6. Here 1, 2 and 6 are written, with the exact text keeping twelve
    // decimals (0,866025403784), and 3 to 5 are left unwritten.
    EXPECT_EQ(r->affichees[1], "0,8660.FA");
    EXPECT_EQ(r->exactes[1], "0,866025403784.FA");
    EXPECT_EQ(r->affichees[2], "0,5.FA");
    EXPECT_EQ(r->affichees[6], "0");
    EXPECT_FALSE(r->ecrit[3]);
    EXPECT_FALSE(r->ecrit[4]);
    EXPECT_FALSE(r->ecrit[5]);
    EXPECT_EQ(r->description, "Articulation d'axe Z, direction connue ( 0,8660 ; 0,5 ; 0 )");
    EXPECT_EQ(r->ind_type, 1);
    EXPECT_EQ(r->ind_menu, 9);
}

// Every case raises exactly one message and leaves Termine disabled.
TEST_F(DirectionAxe, RefusDesVecteursDeLaForme) {
    struct Cas {
        const char* entree;
        const char* type_pb;
        int plan;
        int facon;
        std::array<const char*, 3> valeurs;  // θ, ψ or x, y, z
        std::string message;
    };
    // θ = 0 or 90 in the XY plane gives a vector along an axis. (0,6 ; 0,6 ; 0) has norm √0,72 ≈
    // 0,8485, about 15 % short of unity.
    const Cas cas[] = {
        {"mnuartconnu", "Plan", 0, DEUX_ANGLES, {"0", "", ""}, MSG_COORDONNEES},
        {"mnuartconnu", "Plan", 0, DEUX_ANGLES, {"90", "", ""}, MSG_COORDONNEES},
        {"mnuponautre", "Plan", 1, DEUX_ANGLES, {"45", "10", ""}, MSG_LIMITES_ANGLES},
        {"mnuponautre", "Plan", 2, DEUX_ANGLES, {"90", "10", ""}, MSG_LIMITES_ANGLES},
        {"mnurecautreprx", "Spatial", 3, DEUX_ANGLES, {"0", "10", ""}, MSG_LIMITES_ANGLES},
        {"mnuponautresp", "Spatial", 3, DEUX_ANGLES, {"400", "10", ""}, MSG_LIMITES_ANGLES},
        {"mnuponautresp", "Spatial", 3, COORDONNEES, {"0", "0", "0"}, MSG_ORIGINE},
        {"mnuponautresp", "Spatial", 3, COORDONNEES, {"0", "1", "0"}, MSG_COORDONNEES},
        {"mnuponautresp", "Spatial", 3, COORDONNEES, {"0,6", "0,6", "0"}, "Erreur de 15% !"},
    };
    for (const Cas& c : cas) {
        Ouvre(c.entree, c.type_pb, c.plan);
        if (c.facon == DEUX_ANGLES)
            Angles(c.valeurs[0], c.valeurs[1]);
        else
            Coordonnees(c.valeurs[0], c.valeurs[1], c.valeurs[2]);
        // Compares the whole list, so a second message would also fail.
        EXPECT_EQ(d_.Textes(), std::vector<std::string>{c.message}) << c.entree << " " << c.valeurs[0];
        EXPECT_FALSE(f_->Termine_Actif);
        d_.messages.clear();
    }
    // The norm shown for the rejected vector is rounded to two decimals: 0,8485 gives "0,85".
    Direction_Axe& f = Ouvre("mnuponautresp", "Spatial", 3);
    Coordonnees("0,6", "0,6", "0");
    EXPECT_EQ(f.cadre.norme, "0,85");
}

// In the YZ plane, θ = 90° with ψ = 30° gives (0 ; cos 30° ; sin 30°).
TEST_F(DirectionAxe, PlanYZAvecDeuxAngles) {
    Direction_Axe& f = Ouvre("mnuponautre", "Plan", 1);
    f.Choisit(DEUX_ANGLES);
    EXPECT_EQ(f.cadre.lblangle[1], "90 ou 270°");
    Angles("90", "30");
    EXPECT_TRUE(d_.messages.empty());
    EXPECT_EQ(f.cadre.champ[VEC_X], "0");
    EXPECT_EQ(f.cadre.champ[VEC_Y], "0,8660");
    EXPECT_EQ(f.cadre.champ[VEC_Z], "0,5");
    const auto r = f.Termine();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->affichees[2], "0,8660.FA");
    EXPECT_EQ(r->affichees[3], "0,5.FA");
    EXPECT_EQ(r->affichees[4], "0");
    EXPECT_FALSE(r->ecrit[1]);
    EXPECT_EQ(r->description, "Sphère-plan de normale ( 0 ; 0,8660 ; 0,5 )");
}

// In space all six indices are written. For the rectilinear cases, index 1, 2 or 3 holds a letter
// on the normal axis, and 4 to 6 hold that axis crossed with u. For example X × (0 ; 0,6 ; 0,8) =
// (0 ; -0,8 ; 0,6).
TEST_F(DirectionAxe, LesCasSpatiaux) {
    struct Cas {
        const char* entree;
        std::array<const char*, 3> v;
        std::array<const char*, 7> attendu;
        const char* description;
    };
    // The couple case puts its axis in the second group only and writes zeros in the first.
    const Cas cas[] = {
        {"mnuponautresp", {"0,6", "0", "0,8"}, {"", "0,6.FA", "0", "0,8.FA", "0", "0", "0"},
         "Sphère-plan de normale ( 0,6 ; 0 ; 0,8 )"},
        {"mnuponfrot", {"0,6", "0,8", "0"}, {"", "0,6.FA", "0,8.FA", "0", "0", "0", "0"},
         "Sphère-plan avec frottement"},
        {"mnurecautreprx", {"0", "0,6", "0,8"}, {"", "XA", "0", "0", "0", "-0,8.CA", "0,6.CA"},
         "Rectiligne de normale X, d'axe ( 0 ; 0,6 ; 0,8 )"},
        {"mnurecautrepry", {"0,6", "0", "0,8"}, {"", "0", "YA", "0", "0,8.CA", "0", "-0,6.CA"},
         "Rectiligne de normale Y, d'axe ( 0,6 ; 0 ; 0,8 )"},
        {"mnurecautreprz", {"0,6", "0,8", "0"}, {"", "0", "0", "ZA", "-0,8.CA", "0,6.CA", "0"},
         "Rectiligne de normale Z, d'axe ( 0,6 ; 0,8 ; 0 )"},
        {"mnucouautre", {"0", "0,8", "-0,6"}, {"", "0", "0", "0", "0", "0,8.CA", "-0,6.CA"},
         "Couple d'axe ( 0 ; 0,8 ; -0,6 )"},
    };
    for (const Cas& c : cas) {
        Direction_Axe& f = Ouvre(c.entree, "Spatial", 3);
        Coordonnees(c.v[0], c.v[1], c.v[2]);
        EXPECT_TRUE(d_.messages.empty()) << c.entree;
        EXPECT_TRUE(f.Termine_Actif);
        const auto r = f.Termine();
        ASSERT_TRUE(r) << c.entree;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_TRUE(r->ecrit[i]);
            EXPECT_EQ(r->exactes[i], c.attendu[i]) << c.entree << " " << i;
        }
        EXPECT_EQ(r->description, c.description);
        // The result's menu index matches the catalogue's for the same entry.
        EXPECT_EQ(r->ind_menu, Cas_De_L_Entree(c.entree)->ind_menu);
        d_.messages.clear();
    }
}

// In the plane, only the components the plane allows are written.
TEST_F(DirectionAxe, LesCasPlans) {
    struct Cas {
        const char* entree;
        int plan;
        std::array<const char*, 3> v;
        std::array<const char*, 7> attendu;  // "" = not written
        const char* description;
    };
    // For the slide, u = (0,6 ; 0,8) is turned a quarter turn into (-0,8 ; 0,6), and index 6 holds
    // a letter.
    const Cas cas[] = {
        {"mnuponautre", 0, {"0,6", "0,8", "0"}, {"", "0,6.FA", "0,8.FA", "", "", "", "0"},
         "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )"},
        {"mnuponfrotpl", 2, {"0,6", "0", "0,8"}, {"", "0,6.FA", "", "0,8.FA", "", "0", ""},
         "Sphère-plan avec frottement"},
        {"mnuappautre", 1, {"0", "0,6", "0,8"}, {"", "", "0,6.FA", "0,8.FA", "LA", "", ""},
         "Appui plan de normale ( 0 ; 0,6 ; 0,8 )"},
        {"mnuartconnuZX", 2, {"0,8", "0", "0,6"}, {"", "0,8.FA", "", "0,6.FA", "", "0", ""},
         "Articulation d'axe Y, direction connue ( 0,8 ; 0 ; 0,6 )"},
        // The slide's force is perpendicular to its axis in the plane.
        {"mnugliautre", 0, {"0,6", "0,8", "0"}, {"", "-0,8.FA", "0,6.FA", "", "", "", "NA"},
         "Glissière d'axe ( 0,6 ; 0,8 ; 0 )"},
    };
    for (const Cas& c : cas) {
        Direction_Axe& f = Ouvre(c.entree, "Plan", c.plan);
        Coordonnees(c.v[0], c.v[1], c.v[2]);
        EXPECT_TRUE(d_.messages.empty()) << c.entree << " " << (d_.messages.empty() ? "" : d_.messages[0].texte);
        const auto r = f.Termine();
        ASSERT_TRUE(r) << c.entree;
        for (int i = 1; i <= 6; ++i) {
            // A non-empty expected text means that index must be written.
            EXPECT_EQ(r->ecrit[i], *c.attendu[i] != 0) << c.entree << " " << i;
            if (r->ecrit[i]) {
                EXPECT_EQ(r->exactes[i], c.attendu[i]) << c.entree << " " << i;
            }
        }
        EXPECT_EQ(r->description, c.description);
        d_.messages.clear();
    }
}

// Reopening a result through "Modifier" recovers the typed coordinates in the fields, selects the
// two-angle entry and gives the same displayed result again.
TEST_F(DirectionAxe, ModifierRetrouveLeVecteur) {
    struct Cas {
        const char* entree;
        const char* type_pb;
        int plan;
        std::array<const char*, 3> v;
    };
    const Cas cas[] = {
        {"mnuponautresp", "Spatial", 3, {"0,6", "0", "0,8"}},
        {"mnurecautreprx", "Spatial", 3, {"0", "0,6", "0,8"}},
        {"mnurecautrepry", "Spatial", 3, {"0,6", "0", "0,8"}},
        {"mnurecautreprz", "Spatial", 3, {"0,6", "-0,8", "0"}},
        {"mnucouautre", "Spatial", 3, {"0", "0,8", "-0,6"}},
        {"mnuponfrotpl", "Plan", 0, {"0,6", "-0,8", "0"}},
        {"mnugliautre", "Plan", 0, {"-0,6", "0,8", "0"}},
        {"mnugliautre", "Plan", 1, {"0", "0,6", "0,8"}},
    };
    for (const Cas& c : cas) {
        Direction_Axe& f = Ouvre(c.entree, c.type_pb, c.plan);
        Coordonnees(c.v[0], c.v[1], c.v[2]);
        const auto r = f.Termine();
        ASSERT_TRUE(r) << c.entree;
        // The second dialog is loaded with the first result's exact texts and menu index.
        Direction_Axe& g = Ouvre(c.entree, c.type_pb, c.plan, {"A", 1, *r->ind_menu, true, r->exactes});
        EXPECT_TRUE(d_.messages.empty()) << c.entree;
        EXPECT_EQ(g.cadre.choix, DEUX_ANGLES);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g.cadre.champ[VEC_X + i], c.v[i]) << c.entree << " " << i;
        EXPECT_TRUE(g.Termine_Actif) << c.entree;
        const auto r2 = g.Termine();
        ASSERT_TRUE(r2);
        EXPECT_EQ(r2->affichees, r->affichees) << c.entree;
        EXPECT_EQ(r2->description, r->description);
        d_.messages.clear();
    }
}

// Only the second group carries numbers here, (0,8 ; 0 ; -0,6) = Y × u. The axis u = (0,6 ; 0 ;
// 0,8) is recovered from it.
TEST_F(DirectionAxe, ModifierUnRecPryAffichexNul) {
    Action_Editee a{"A", 1, 6, true, {"", "0", "YA", "0", "0,8.CA", "0", "-0,6.CA"}};
    Direction_Axe& f = Ouvre("mnurecautrepry", "Spatial", 3, a);
    EXPECT_EQ(f.cadre.champ[VEC_X], "0,6");
    EXPECT_EQ(f.cadre.champ[VEC_Y], "0");
    EXPECT_EQ(f.cadre.champ[VEC_Z], "0,8");
    EXPECT_EQ(f.cadre.lblangle[1], "0 ou 180°");
}

// The help page depends on whether there is friction and on the plane. Plane 1 of a planar problem
// uses the spatial pages.
TEST_F(DirectionAxe, SujetsDAide) {
    EXPECT_EQ(Ouvre("mnuponfrotpl", "Plan", 0).Sujet_Aide(), "::/Html\\Cas_frottement_coulomb.htm#PlanXY>Popup");
    EXPECT_EQ(Ouvre("mnuponautre", "Plan", 0).Sujet_Aide(), "::/Html\\Cas_frottement.htm#PlanXY>Popup");
    EXPECT_EQ(Ouvre("mnuponfrotpl", "Plan", 1).Sujet_Aide(), "::/Html\\Cas_frottement_Spatial_coulomb.htm>Popup");
    EXPECT_EQ(Ouvre("mnuponfrot", "Spatial", 3).Sujet_Aide(), "::/Html\\Cas_frottement_Spatial_coulomb.htm>Popup");
    EXPECT_EQ(Ouvre("mnucouautre", "Spatial", 3).Sujet_Aide(), "::/Html\\Cas_frottement_Spatial.htm>Popup");
}

// Turning the schema changes Alpha_Vue in space. In the XY plane it stays at 0.
TEST_F(DirectionAxe, TournerLeSchemaSaufDansLePlanXY) {
    Direction_Axe& f = Ouvre("mnuponautresp", "Spatial", 3);
    Angles("30", "20");
    f.Tourne(Bouton_Schema::Droit);
    EXPECT_EQ(f.Alpha_Vue, -55);
    Direction_Axe& g = Ouvre("mnuponautre", "Plan", 0);
    Angles("30", "");
    g.Tourne(Bouton_Schema::Gauche);
    EXPECT_EQ(g.Alpha_Vue, 0);
}

// An action made from angles and re-opened by "Modifier" shows the angles
// as they were typed, and "Terminé" writes the same components again.
TEST_F(DirectionAxe, ModifierRelitLesAnglesTapes) {
    struct Cas {
        const char* entree;
        const char* type_pb;
        int plan;
        std::string theta, psi;
    };
    std::vector<Cas> cas;
    // Covers every 15° around the circle, then a few values with decimals.
    for (int t = 0; t < 360; t += 15) cas.push_back({"mnuartconnu", "Plan", 0, std::to_string(t), ""});
    for (const char* t : {"22,5", "37,25", "59,9", "60", "112,125", "359,99"})
        cas.push_back({"mnuartconnu", "Plan", 0, t, ""});
    for (const char* p : {"0", "30", "-45", "60", "12,5"})
        for (const char* t : {"0", "60", "150", "300"}) cas.push_back({"mnuponautresp", "Spatial", 3, t, p});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.theta + " " + c.psi);
        Direction_Axe& f = Ouvre(c.entree, c.type_pb, c.plan);
        Angles(c.theta.c_str(), c.psi.c_str());
        const auto r = f.Termine();
        ASSERT_TRUE(r);
        Direction_Axe& g = Ouvre(c.entree, c.type_pb, c.plan, {"A", 1, *r->ind_menu, true, r->exactes});
        // An angle of 0 or 180 with a zero coordinate reads back as such.
        EXPECT_EQ(Lire_Nombre(g.cadre.champ[THETA]).value_or(-1), Lire_Nombre(c.theta).value_or(-2));
        if (!c.psi.empty()) EXPECT_EQ(g.cadre.champ[PSI], c.psi);
        const auto r2 = g.Termine();
        ASSERT_TRUE(r2);
        // The exact texts must match, not only the shown ones.
        EXPECT_EQ(r2->exactes, r->exactes);
        d_.messages.clear();
    }
}

// Coordinates typed within 1 % of a unit vector are made unit: the
// coefficients are those of the unit vector, which the description shows.
TEST_F(DirectionAxe, CoordonneesRenduesUnitaires) {
    struct Cas {
        const char* entree;
        const char* type_pb;
        int plan;
        std::array<const char*, 3> v;
        const char* description;
    };
    // (0,6 ; 0,795 ; 0) has norm √0,992025 ≈ 0,99600, so it becomes (0,6024 ; 0,7982 ; 0). A
    // vector that is already unit is kept as typed.
    const Cas cas[] = {
        {"mnuponautresp", "Spatial", 3, {"0,6", "0,795", "0"}, "Sphère-plan de normale ( 0,6024 ; 0,7982 ; 0 )"},
        {"mnuponautresp", "Spatial", 3, {"0,6", "0,8", "0"}, "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )"},
        {"mnuponautre", "Plan", 0, {"0,995", "0", "0"}, "Sphère-plan de normale ( 1 ; 0 ; 0 )"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.description);
        Direction_Axe& f = Ouvre(c.entree, c.type_pb, c.plan);
        Coordonnees(c.v[0], c.v[1], c.v[2]);
        ASSERT_TRUE(f.Termine_Actif);
        const auto r = f.Termine();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->description, c.description);
        double somme = 0;
        for (int i = 1; i <= 3; ++i) {
            // Skips unwritten indices and bare zeros, which carry no coefficient.
            if (!r->ecrit[i] || r->exactes[i] == "0") continue;
            // The coefficient is the text before the first '.', e.g. "0,6" in "0,6.FA".
            const double k = Lire_Nombre(Extrait_Champ(r->exactes[i], '.', 1)).value_or(0);
            somme += k * k;
        }
        // The written force coefficients must form a unit vector to within rounding.
        EXPECT_NEAR(somme, 1, 1e-12);
    }
}
