/*
 * Drives Repere_Local, the model of the dialog that builds a local frame from a normal (frame 0)
 * and an axis (frame 1). Each test opens a fresh model with Ouvre, fills a frame's fields in one
 * way of input, then calls Calcule_Normale or Calcule_Axe. Every message the model shows goes to
 * the scripted dialog d_, which the tests read and then clear. Termine returns the component texts
 * and the description of the action, or nothing when it refuses. The fixture's helpers wrap these
 * steps.
 */
#include <gtest/gtest.h>

#include "geometry/repere_local.h"
#include "tests/geometry/dialogue_scripte.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class RepereLocal : public ::testing::Test {
protected:
    // Replaces r_ with a new model bound to d_ and loads action a, so no frame state carries over
    // between table rows. d_.messages is kept, so each caller clears it.
    Repere_Local& Ouvre(Action_Editee a = {"A"}) {
        r_ = std::make_unique<Repere_Local>(Reglages_Geometrie{}, d_.Fonction());
        r_->Charge(a);
        return *r_;
    }
    // Gives a frame's vector by its coordinates and computes it.
    void Coordonnees(int k, const char* x, const char* y, const char* z) {
        r_->Choisit(k, COORDONNEES);
        r_->cadre[k].champ[VEC_X] = x;
        r_->cadre[k].champ[VEC_Y] = y;
        r_->cadre[k].champ[VEC_Z] = z;
        // Frame 0 holds the normal and frame 1 the axis, so the index chooses the computation.
        k == 0 ? r_->Calcule_Normale() : r_->Calcule_Axe();
    }
    // Same steps as Coordonnees, but with θ and ψ in degrees, written as field text with a decimal
    // comma.
    void Angles(int k, const char* theta, const char* psi) {
        r_->Choisit(k, DEUX_ANGLES);
        r_->cadre[k].champ[THETA] = theta;
        r_->cadre[k].champ[PSI] = psi;
        k == 0 ? r_->Calcule_Normale() : r_->Calcule_Axe();
    }
    // d_ records messages and gives scripted answers. r_ stays null until the first Ouvre.
    Dialogue_Scripte d_;
    std::unique_ptr<Repere_Local> r_;
};

}  // namespace

// A fresh model has the default view angles -45 and -60, no way of input chosen and Termine
// disabled. Its only drawing is the example vector.
TEST_F(RepereLocal, Ouverture) {
    Repere_Local& r = Ouvre();
    EXPECT_EQ(r.Alpha_Vue, -45);
    EXPECT_EQ(r.Beta_Vue, -60);
    EXPECT_FALSE(r.Termine_Actif);
    EXPECT_FALSE(r.Normale_OK);
    EXPECT_EQ(r.cadre[0].choix, AUCUNE);
    EXPECT_FALSE(r.schema.traits.empty());  // the example vector
    for (const auto& c : r.cadre)
        for (bool v : c.visible) EXPECT_FALSE(v);
    EXPECT_TRUE(d_.messages.empty());
}

// θ must lie in 0..360 and ψ in -90..90, bounds included. One step past either bound gives a
// single MSG_LIMITES_ANGLES warning and leaves no normal. Accepted angles always give a unit
// vector, shown as "1,00".
TEST_F(RepereLocal, LimitesDesAngles) {
    struct Cas {
        const char* theta;
        const char* psi;
        bool accepte;
    };
    const Cas cas[] = {{"0", "20", true},   {"360", "20", true},  {"-1", "20", false},
                       {"361", "20", false}, {"30", "90,5", false}, {"30", "-90,5", false}};
    for (const Cas& c : cas) {
        Ouvre();
        Angles(0, c.theta, c.psi);
        if (c.accepte) {
            EXPECT_TRUE(d_.messages.empty()) << c.theta;
            EXPECT_TRUE(r_->Normale_OK);
            EXPECT_EQ(r_->cadre[0].norme, "1,00");
        } else {
            ASSERT_EQ(d_.messages.size(), 1u) << c.theta << " " << c.psi;
            EXPECT_EQ(d_.messages[0], (Message{MSG_LIMITES_ANGLES, Boutons_Msg::OK, 0, Icone_Msg::Attention}));
            EXPECT_FALSE(r_->Normale_OK);
        }
        d_.messages.clear();
    }
}

// ψ = 90 puts the normal along Z. The coordinate fields are filled with 0, 0, 1 and a message
// points to another menu, but the normal is not accepted.
TEST_F(RepereLocal, NormaleSelonZRenvoieAuMenu) {
    Repere_Local& r = Ouvre();
    Angles(0, "30", "90");
    EXPECT_EQ(r.cadre[0].champ[VEC_X], "0");
    EXPECT_EQ(r.cadre[0].champ[VEC_Y], "0");
    EXPECT_EQ(r.cadre[0].champ[VEC_Z], "1");
    ASSERT_EQ(d_.messages.size(), 1u);
    EXPECT_EQ(d_.messages[0].texte, "Utilisez le menu Linéaire rectiligne de normale Z et d'axe ...");
    EXPECT_FALSE(r.Normale_OK);
    // The axis button then does nothing.
    r.Choisit(1, COORDONNEES);
    r.Calcule_Axe();
    EXPECT_EQ(d_.messages.size(), 1u);
    EXPECT_TRUE(r.cadre[1].norme.empty());
}

// Each row gives the coordinates, the norm label, the messages and whether the normal is accepted.
// For (0,5 ; 0,5 ; 0,5) the norm is √0,75 ≈ 0,866, shown as "0,87" with a 13% warning, and the
// normal is still accepted. The value 1,2 is out of range. A normal along -Y is sent to another
// menu, as Z is.
TEST_F(RepereLocal, NormaleParSesCoordonnees) {
    struct Cas {
        const char* x;
        const char* y;
        const char* z;
        const char* norme;
        std::vector<std::string> messages;
        bool normale_ok;
    };
    const Cas cas[] = {
        {"0,6", "-0,8", "0", "1,00", {}, true},
        {"0", "0", "0", "", {MSG_ORIGINE}, false},
        {"0,5", "0,5", "0,5", "0,87", {"Erreur de 13% !"}, true},
        {"1,2", "0", "0", "", {MSG_COORDONNEES}, false},
        {"0", "-1", "0", "1,00", {"Utilisez le menu Linéaire rectiligne de normale Y et d'axe ..."}, false},
    };
    for (const Cas& c : cas) {
        Ouvre();
        Coordonnees(0, c.x, c.y, c.z);
        EXPECT_EQ(d_.Textes(), c.messages) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(r_->cadre[0].norme, c.norme);
        EXPECT_EQ(r_->Normale_OK, c.normale_ok);
        EXPECT_FALSE(r_->Termine_Actif);
        d_.messages.clear();
    }
    // The angles derived from (0,6 ; -0,8 ; 0), and the labels.
    Ouvre();
    Coordonnees(0, "0,6", "-0,8", "0");
    // (0,6 ; -0,8) lies in the fourth quadrant, so θ = 360 − 53,1301… = 306,8699…. The field gets
    // the full precision; the label gets four decimals and a degree sign.
    EXPECT_EQ(r_->cadre[0].champ[THETA], "306,869897645844");
    EXPECT_EQ(r_->cadre[0].champ[PSI], "0");
    EXPECT_EQ(r_->cadre[0].theta, "306,8699°");
    EXPECT_EQ(r_->cadre[0].psi, "0°");
    EXPECT_EQ(r_->cadre[0].coordonnees, "x : 0,6\ny : -0,8\nz : 0");
}

// A coordinate out of range (-1,5 on Y) puts the focus back on that field with its text selected.
// The view angle does not move.
TEST_F(RepereLocal, CoordonneeHorsLimitesRendLeChamp) {
    Ouvre();
    Coordonnees(0, "0,5", "-1,5", "0");
    EXPECT_EQ(r_->focus.cadre, 0);
    EXPECT_EQ(r_->focus.champ, VEC_Y);
    EXPECT_TRUE(r_->focus.selection);
    EXPECT_EQ(r_->Alpha_Vue, -45);
}

// The points (0,0,0) and (2,0,0) give the unit vector (1,0,0). That vector lies along X, so a
// message sends the user to another menu. With both points equal the message is MSG_POINTS_EGAUX
// instead.
TEST_F(RepereLocal, NormaleParDeuxPoints) {
    Repere_Local& r = Ouvre();
    r.Choisit(0, DEUX_POINTS);
    const char* p[] = {"0", "0", "0", "2", "0", "0"};
    for (int i = 0; i < 6; ++i) r.cadre[0].champ[PT1_X + i] = p[i];
    r.Calcule_Normale();
    EXPECT_EQ(r.cadre[0].vecteur, (Vecteur{1, 0, 0}));
    EXPECT_EQ(d_.Textes(), std::vector<std::string>{"Utilisez le menu Linéaire rectiligne de normale X et d'axe ..."});
    d_.messages.clear();
    r.cadre[0].champ[PT2_X] = "0";
    r.Calcule_Normale();
    EXPECT_EQ(d_.Textes(), std::vector<std::string>{MSG_POINTS_EGAUX});
}

// With one of the six point fields filled, the model says MSG_INCOMPLET_GEO and moves the focus to
// the first empty field, PT1_Y.
TEST_F(RepereLocal, ChampVideIncomplet) {
    Repere_Local& r = Ouvre();
    r.Choisit(0, DEUX_POINTS);
    r.cadre[0].champ[PT1_X] = "1";
    r.Calcule_Normale();
    EXPECT_EQ(d_.Textes(), std::vector<std::string>{MSG_INCOMPLET_GEO});
    EXPECT_EQ(r.focus.champ, PT1_Y);
    // No way chosen: the check of the vector asks for one.
    d_.messages.clear();
    Ouvre();
    r_->Calcule_Normale();
    ASSERT_EQ(d_.messages.size(), 1u);
    EXPECT_EQ(d_.messages[0], (Message{MSG_CHOISISSEZ, Boutons_Msg::OK, 0, Icone_Msg::Information}));
}

// The normal (0,6 ; 0 ; 0,8) and the axis (0 ; 1 ; 0) are perpendicular, so Termine is enabled
// with no message. Components 1–3 are the normal times FA. Components 4–6 are normal × axis =
// (−0,8 ; 0 ; 0,6) times CA, and the zero moment is written as a bare "0".
TEST_F(RepereLocal, ContactLineiqueDansUnRepereLocal) {
    Repere_Local& r = Ouvre();
    Coordonnees(0, "0,6", "0", "0,8");
    Coordonnees(1, "0", "1", "0");
    EXPECT_TRUE(d_.messages.empty());
    EXPECT_TRUE(r.Termine_Actif);
    EXPECT_EQ(r.Label9, "L'angle entre les deux vecteurs unitaires vaut : 90,00°");
    const auto res = r.Termine();
    ASSERT_TRUE(res);
    // Index 0 is an empty placeholder, so the loop reads the components 1 to 6.
    const std::array<const char*, 7> attendu{"", "0,6.FA", "0", "0,8.FA", "-0,8.CA", "0", "0,6.CA"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(res->ecrit[i]);
        EXPECT_EQ(res->exactes[i], attendu[i]) << i;
        EXPECT_EQ(res->affichees[i], attendu[i]) << i;
    }
    EXPECT_EQ(res->description, "Rectiligne de normale ( 0,6 ; 0 ; 0,8 ), d'axe ( 0 ; 1 ; 0 )");
    EXPECT_EQ(res->ind_type, 2);
    EXPECT_FALSE(res->ind_menu);
}

// The letters come from Lettre_Resultante(3) and Lettre_Moment(2, …), and the action name B1 is
// added after them. The word in the description comes from the second entry of g.liaisons.
TEST_F(RepereLocal, LettresEtNomDeLaLiaison) {
    Reglages_Geometrie g;
    g.liaisons = {"Sphère-plan", "Linéique"};
    r_ = std::make_unique<Repere_Local>(g, d_.Fonction());
    r_->Charge({"B1"});
    r_->lettre_resultante = Lettre_Resultante(3);
    r_->lettre_moment = Lettre_Moment(2, r_->lettre_moment);
    Coordonnees(0, "0,6", "0,8", "0");
    Coordonnees(1, "0", "0", "-1");
    const auto res = r_->Termine();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->exactes[1], "0,6.RB1");
    // The cross product (0,6 ; 0,8 ; 0) × (0 ; 0 ; −1) = (−0,8 ; 0,6 ; 0). The zero components
    // come out as a bare "0".
    EXPECT_EQ(res->exactes[3], "0");
    EXPECT_EQ(res->exactes[4], "-0,8.MB1");
    EXPECT_EQ(res->exactes[5], "0,6.MB1");
    EXPECT_EQ(res->description, "Linéique de normale ( 0,6 ; 0,8 ; 0 ), d'axe ( 0 ; 0 ; -1 )");
}

// The two vectors are close to perpendicular but not exactly, so Termine asks a Yes/No question
// with default button 1. A scripted answer of 1 makes Termine return a result; an answer of 0
// makes it return nothing.
TEST_F(RepereLocal, VecteursNonPerpendiculaires) {
    // The axis one hundredth of a degree short of perpendicular.
    for (int reponse : {0, 1}) {
        Repere_Local& r = Ouvre();
        Angles(0, "65", "35");
        // Both vectors share θ = 65, so the angle between them is 35 − (−54,99) = 89,99°.
        Angles(1, "65", "-54,99");
        ASSERT_TRUE(r.Termine_Actif);
        d_.messages.clear();
        d_.reponses = {reponse};
        const auto res = r.Termine();
        ASSERT_EQ(d_.messages.size(), 1u);
        EXPECT_EQ(d_.messages[0],
                  (Message{"Les deux vecteurs unitaires doivent être perpendiculaires.\n"
                           "L'angle entre les deux vecteurs unitaires vaut : 89,99°\n\n"
                           "Souhaitez-vous corriger ?",
                           Boutons_Msg::Oui_Non, 1, Icone_Msg::Question}));
        EXPECT_EQ(res.has_value(), reponse == 1);
        d_.messages.clear();
    }
    // Parallel vectors: the scalar product is refused.
    Repere_Local& r = Ouvre();
    Coordonnees(0, "0,6", "0", "0,8");
    Coordonnees(1, "0,6", "0", "0,8");
    EXPECT_EQ(r.Label9, MSG_PAS_PERPENDICULAIRES);
    d_.messages.clear();
    EXPECT_FALSE(r.Termine());
    ASSERT_EQ(d_.messages.size(), 1u);
    EXPECT_EQ(d_.messages[0].texte, "Le produit scalaire de ces deux vecteurs unitaires vaut : 1,00\n\nIl faut corriger.");
}

TEST_F(RepereLocal, PetitsCoefficientsEcritsZero) {
    Repere_Local& r = Ouvre();
    // A Y of 1e-7 in the normal is under the tolerance, so it is written "0" and not as a
    // coefficient.
    Coordonnees(0, "0,6", "0,0000001", "0,8");
    Coordonnees(1, "0", "1", "0");
    const auto res = r.Termine();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->exactes[2], "0");
    // The moment's Y stays below the tolerance too.
    EXPECT_EQ(res->exactes[5], "0");
}

// Angles (65, 35) and (155, 0) give an axis in the XY plane, 90° round from the normal's θ, so the
// scalar product is 0. Reopening with the stored exact components rebuilds both frames by angles
// and gives the same texts.
TEST_F(RepereLocal, ModifierRetrouveLeRepere) {
    Repere_Local& r = Ouvre();
    Angles(0, "65", "35");
    Angles(1, "155", "0");
    auto res = r.Termine();
    ASSERT_TRUE(res);
    d_.messages.clear();

    // The action carries the exact texts that Termine returned, so the angles are found again from
    // the stored components.
    Action_Editee a{"A", 2, 0, true, res->exactes};
    Repere_Local& s = Ouvre(a);
    EXPECT_TRUE(d_.messages.empty());
    EXPECT_TRUE(s.Termine_Actif);
    EXPECT_EQ(s.cadre[0].choix, DEUX_ANGLES);
    EXPECT_EQ(s.cadre[1].choix, DEUX_ANGLES);
    EXPECT_NEAR(s.cadre[0].Valeur_Ou_Zero(THETA), 65, 1e-6);
    EXPECT_NEAR(s.cadre[0].Valeur_Ou_Zero(PSI), 35, 1e-6);
    EXPECT_NEAR(s.cadre[1].Valeur_Ou_Zero(THETA), 155, 1e-6);
    EXPECT_NEAR(s.cadre[1].Valeur_Ou_Zero(PSI), 0, 1e-6);
    const auto res2 = s.Termine();
    ASSERT_TRUE(res2);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(res2->affichees[i], res->affichees[i]) << i;
    EXPECT_EQ(res2->description, res->description);

    // Not an action of this dialog: nothing is rebuilt.
    Repere_Local& t = Ouvre({"A", 1, 4, true, res->exactes});
    EXPECT_EQ(t.cadre[0].choix, AUCUNE);
}

// Gauche adds 10 to Alpha_Vue and Milieu resets it to -45. Before any angles are given, turning
// does nothing. After 41 turns: −45 + 410 = 365, which wraps to 5.
TEST_F(RepereLocal, TournerLeSchema) {
    Repere_Local& r = Ouvre();
    r.Tourne(Bouton_Schema::Gauche);  // no angles yet: nothing
    EXPECT_EQ(r.Alpha_Vue, -45);
    Angles(0, "65", "35");
    const Dessin_Schema avant = r.schema;
    r.Tourne(Bouton_Schema::Gauche);
    EXPECT_EQ(r.Alpha_Vue, -35);
    EXPECT_NE(r.schema.traits[0].b.x, avant.traits[0].b.x);
    r.Tourne(Bouton_Schema::Milieu);
    EXPECT_EQ(r.Alpha_Vue, -45);
    for (int i = 0; i < 41; ++i) r.Tourne(Bouton_Schema::Gauche);
    EXPECT_EQ(r.Alpha_Vue, 5);
    EXPECT_TRUE(d_.messages.empty());
}
