/*
 * Tests Action_Particuliere, the model behind the particular-action dialog, without a window, plus
 * Touche_Valeur, the key filter for its value boxes. The fixture builds a one-action study with an
 * empty resultant and moment through Cree_Etude and loads an Editeur_AM on it. Selectionne picks
 * an option for the current component and Texte_Change gives that option's text. Deplace writes
 * the component into the editor and moves forward or back. Termine ends the entry, while
 * Ferme_Sans_Terminer restores the editor's components as they were.
 */
#include <gtest/gtest.h>

#include "core/etude.h"
#include "entry/action_particuliere.h"
#include "entry/editeur_am.h"
#include "tests/outils/etudes_test.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class ActionParticuliere : public ::testing::Test {
protected:
    // The editor on action 1 of a one-action study, at point `point`.
    Editeur_AM& Editeur(const std::string& type, int plan, const std::string& point = "A") {
        etude_ = Cree_Etude(type, plan, {{"S1", point + ";0;0;0;", ";;;", ";;;"}});
        ed_ = std::make_unique<Editeur_AM>(etude_, Mode_Editeur::Modification, 1, Editeur_AM::Options{Notation_Torseur::Point_A_Gauche, 0});
        ed_->Charge();
        return *ed_;
    }
    // Defines the current component with option k and its text, then moves on.
    void Definit(Action_Particuliere& a, int k, const std::string& texte = "") {
        a.Selectionne(k);
        if (k > 0) a.Texte_Change(k, texte);
        a.Deplace(true);
    }
    Etude etude_;
    std::unique_ptr<Editeur_AM> ed_;
};

}  // namespace

TEST_F(ActionParticuliere, FrottementDefiniComposanteParComposante) {
    Editeur_AM& ed = Editeur("Spatial", 3);
    // 1e-6 is the tolerance below which a typed number counts as zero.
    Action_Particuliere a(ed, 1e-6);
    EXPECT_EQ(a.Compo_Courante, 1);
    EXPECT_EQ(a.lblcompo, "X");
    EXPECT_EQ(a.Label3[3], ". YA");
    EXPECT_EQ(a.Text1[2], "Constante");
    Definit(a, 0);
    EXPECT_EQ(ed.Torseur_Saisi[1], "XA");
    Definit(a, 1, "0");
    EXPECT_EQ(ed.Torseur_Saisi[2], "0");
    // On Z, option 2 enables only its own box, sets Focus to 2 and leaves the preview empty until
    // a text is given.
    a.Selectionne(2);
    EXPECT_EQ(a.lbltorseur[3], "");
    EXPECT_TRUE(a.Text1_actif[2]);
    EXPECT_FALSE(a.Text1_actif[1]);
    EXPECT_EQ(a.Focus, 2);
    a.Texte_Change(2, "0,3");
    EXPECT_EQ(a.lbltorseur[3], "0,3. XA");  // the preview
    a.Termine();
    const std::array<const char*, 7> attendu{"", "XA", "0", "0,3.XA", "0", "0", "0"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(ed.Torseur_Saisi[i], attendu[i]) << i;
        EXPECT_EQ(ed.txttorseur[i], attendu[i]) << i;
    }
    EXPECT_EQ(ed.lblinfo, "Action particulière");
    EXPECT_EQ(ed.Ind_Type, 3);
}

// Each case starts on X with a fresh editor. Values keep their exact text but are shown trimmed
// ("12,50" shown "12,5") or rounded ("0,1235"). A value under 1e-6 is stored as "0", and a
// coefficient that small turns the choice into constant 0. An empty box, a lone "-" or the
// placeholder stores nothing and gives choice -1.
TEST_F(ActionParticuliere, ValeursEnregistrees) {
    struct Cas {
        int option;
        const char* texte;
        const char* exacte;
        const char* affichee;
        Choix_Composante choix;
    };
    const Cas cas[] = {
        {1, "12,50", "12,50", "12,5", {1, "12,50"}},
        {1, "0,0000001", "0", "0", {1, "0,0000001"}},
        {3, "0,123456", "0,123456.YA", "0,1235.YA", {3, "0,123456"}},
        {3, "1E-7", "0", "0", {1, "0"}},
        {3, "0,0000001", "0", "0", {1, "0"}},
        {4, "Constante", "", "", {-1, "Constante"}},
        {1, "", "", "", {-1, "Constante"}},
        {1, "-", "", "", {-1, "Constante"}},
        {0, "", "XA", "XA", {0, "indep"}},
    };
    for (const Cas& c : cas) {
        Editeur_AM& ed = Editeur("Spatial", 3);
        Action_Particuliere a(ed, 1e-6);
        a.Selectionne(c.option);
        if (c.option > 0) a.Texte_Change(c.option, c.texte);
        a.Deplace(true);
        EXPECT_EQ(a.Choix_Compo[1], c.choix) << c.texte;
        EXPECT_EQ(ed.Torseur_Saisi[1], c.exacte) << c.texte;
        EXPECT_EQ(a.lbltorseur[1], c.affichee) << c.texte;
    }
}

TEST_F(ActionParticuliere, CyclesDesComposantes) {
    struct Cas {
        const char* type;
        int plan;
        std::vector<int> suite;
    };
    // Plane studies cycle over three components: plan 0 over X, Y, N; plan 1 over Y, Z, L; plan 2
    // over X, Z, M. The spatial study cycles over all six, wrapping back to the first.
    const Cas cas[] = {{"Spatial", 3, {1, 2, 3, 4, 5, 6, 1}},
                       {"Plan", 0, {1, 2, 6, 1}},
                       {"Plan", 1, {2, 3, 4, 2}},
                       {"Plan", 2, {1, 3, 5, 1}}};
    for (const Cas& c : cas) {
        Editeur_AM& ed = Editeur(c.type, c.plan);
        Action_Particuliere a(ed, 1e-6, true);
        EXPECT_EQ(a.Compo_Courante, c.suite[0]) << c.plan;
        for (std::size_t i = 1; i < c.suite.size(); ++i) {
            a.Deplace(true);
            EXPECT_EQ(a.Compo_Courante, c.suite[i]) << c.plan;
        }
        // Walks the same cycle backwards from the next-to-last entry down to index 0.
        for (std::size_t i = c.suite.size() - 1; i-- > 0;) {
            a.Deplace(false);
            EXPECT_EQ(a.Compo_Courante, c.suite[i]) << c.plan;
        }
    }
    // The plane entry shows the plane's zeros.
    Editeur_AM& ed = Editeur("Plan", 1);
    Action_Particuliere a(ed, 1e-6, true);
    EXPECT_EQ(a.lbltorseur[1], "0");
    EXPECT_EQ(a.lbltorseur[5], "0");
    EXPECT_EQ(a.lbltorseur[6], "0");
    EXPECT_EQ(a.lbltorseur[2], "");
    EXPECT_EQ(a.lblcompo, "Y");
}

// Option 5 with "2" on X gives "2.LA". The boxes then return to the placeholder, and moving back
// restores both the checked option and its text.
TEST_F(ActionParticuliere, RevenirSurUneComposante) {
    Editeur_AM& ed = Editeur("Spatial", 3);
    Action_Particuliere a(ed, 1e-6);
    Definit(a, 5, "2");  // X = 2.LA
    EXPECT_EQ(a.Text1[5], "Constante");
    a.Deplace(false);
    EXPECT_EQ(a.Compo_Courante, 1);
    EXPECT_EQ(a.Option_Cochee, 5);
    EXPECT_EQ(a.Text1[5], "2");
    EXPECT_EQ(a.lbltorseur[1], "2.LA");
}

// Ferme_Sans_Terminer restores the Torseur_Saisi values the entry started from, undoing the "5"
// that Deplace wrote.
TEST_F(ActionParticuliere, FermerSansTerminerRendLesComposantes) {
    Editeur_AM& ed = Editeur("Spatial", 3);
    ed.Torseur_Saisi = {"", "XA", "YA", "0", "0", "0", "0"};
    Action_Particuliere a(ed, 1e-6);
    Definit(a, 1, "5");
    EXPECT_EQ(ed.Torseur_Saisi[1], "5");
    a.Ferme_Sans_Terminer();
    EXPECT_EQ(ed.Torseur_Saisi[1], "XA");
    EXPECT_EQ(ed.Torseur_Saisi[2], "YA");
}

// After Termine, X, Y and N, the plane's components, are emptied in both arrays so that "Terminé"
// asks for them. The out-of-plane zeros stay and Ind_Type is not set to 3.
TEST_F(ActionParticuliere, SixZerosNeFontPasUneAction) {
    Editeur_AM& ed = Editeur("Plan", 0);
    ed.txttorseur = {"", "XA", "YA", "0", "0", "0", "NA"};
    ed.Torseur_Saisi = ed.txttorseur;
    Action_Particuliere a(ed, 1e-6);
    Definit(a, 1, "0");
    a.Termine();
    // Emptied, so that "Terminé" asks for them; the plane's zeros stay.
    for (int i : {1, 2, 6}) {
        EXPECT_EQ(ed.txttorseur[i], "") << i;
        EXPECT_EQ(ed.Torseur_Saisi[i], "") << i;
    }
    for (int i : {3, 4, 5}) EXPECT_EQ(ed.Torseur_Saisi[i], "0") << i;
    EXPECT_NE(ed.Ind_Type, 3);
}

// In "Modifier" mode (Ind_Type 3 and BtcModifClick −1) the constructor reads each stored component
// back into a choice. "YB" is independent, "12,50" and "0" are constants, and "0,300.YB" is option
// 3 with its coefficient. Component 1 has no option, so Option_Cochee starts at −1.
TEST_F(ActionParticuliere, ModifierRelitLesComposantes) {
    Editeur_AM& ed = Editeur("Spatial", 3, "B");
    ed.txttorseur = {"", "0,5.FB", "YB", "12,5", "0", "0,3.YB", "0"};
    ed.Torseur_Saisi = {"", "0,50.FB", "YB", "12,50", "0", "0,300.YB", "0"};
    ed.Ind_Type = 3;
    ed.BtcModifClick = -1;
    Action_Particuliere a(ed, 1e-6);
    // FB is none of B's six components: kept as written, no option chosen.
    EXPECT_EQ(a.Choix_Compo[1], (Choix_Composante{OPTION_CONSERVEE, "0,50.FB"}));
    EXPECT_EQ(a.Choix_Compo[2], (Choix_Composante{0, "YB"}));
    EXPECT_EQ(a.Choix_Compo[3], (Choix_Composante{1, "12,50"}));
    EXPECT_EQ(a.Choix_Compo[4], (Choix_Composante{1, "0"}));
    EXPECT_EQ(a.Choix_Compo[5], (Choix_Composante{3, "0,300"}));
    EXPECT_EQ(a.Option_Cochee, -1);
    EXPECT_EQ(a.lbltorseur[1], "0,5.FB");
    EXPECT_EQ(a.lbltorseur[3], "12,5");
    // Going to Y and Z and back shows what was stored.
    a.Deplace(true);
    a.Deplace(true);
    // Two moves reach Z (12,50); two more reach M, where the display is rounded to "0,3.YB" but
    // the stored "0,300.YB" is left intact.
    EXPECT_EQ(a.Option_Cochee, 1);
    EXPECT_EQ(a.Text1[1], "12,50");
    a.Deplace(true);
    a.Deplace(true);
    EXPECT_EQ(a.Option_Cochee, 3);
    EXPECT_EQ(a.Text1[3], "0,300");
    EXPECT_EQ(a.lbltorseur[5], "0,3.YB");
    EXPECT_EQ(ed.Torseur_Saisi[5], "0,300.YB");
}

// "Modifier" then "Terminé", with or without going through the
// components: every component comes back as it was stored, a coefficient
// times an unknown that is none of the point's components included.
TEST_F(ActionParticuliere, ModifierPuisTermineGardeLesComposantes) {
    // Each case pairs the shown texts with the exact stored ones; in the third, the stored
    // coefficient "0,866025403784" is longer than the shown "0,866".
    struct Cas {
        std::array<std::string, 7> affichees, exactes;
    };
    const Cas cas[] = {
        {{"", "0,5.FB", "YB", "12,5", "0", "0,3.YB", "0"}, {"", "0,50.FB", "YB", "12,50", "0", "0,300.YB", "0"}},
        {{"", "XB", "0,2.XB", "0", "-1,5.FC", "0", "NB"}, {"", "XB", "0,2.XB", "0", "-1,5.FC", "0", "NB"}},
        {{"", "0,866.F", "0,5.F", "0", "0", "0", "2.YC"}, {"", "0,866025403784.F", "0,5.F", "0", "0", "0", "2.YC"}},
    };
    // 0 moves; 6 moves all forward, a full spatial cycle back to X; or 12 moves alternating
    // forward and back, ending on X.
    for (int deplacements : {0, 6, 12}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.exactes[1] + " " + std::to_string(deplacements));
            Editeur_AM& ed = Editeur("Spatial", 3, "B");
            ed.txttorseur = c.affichees;
            ed.Torseur_Saisi = c.exactes;
            ed.Ind_Type = 3;
            ed.BtcModifClick = -1;
            Action_Particuliere a(ed, 1e-6);
            for (int k = 0; k < deplacements; ++k) a.Deplace(k % 2 == 0 || deplacements == 6);
            a.Termine();
            EXPECT_EQ(ed.Torseur_Saisi, c.exactes);
            EXPECT_EQ(ed.Ind_Type, 3);
        }
    }
}

// With point C, Point_A_Gauche gives "R", Point_Avec_R gives "C, R" and Vecteurs gives an empty
// caption.
TEST_F(ActionParticuliere, LegendeDuTorseur) {
    Editeur_AM& ed = Editeur("Spatial", 3, "C");
    Action_Particuliere a(ed, 1e-6);
    EXPECT_EQ(a.Legende_Repere(Notation_Torseur::Point_A_Gauche), "R");
    EXPECT_EQ(a.Legende_Repere(Notation_Torseur::Point_Avec_R), "C, R");
    EXPECT_EQ(a.Legende_Repere(Notation_Torseur::Vecteurs), "");
}

// Digits and backspace (8) are accepted, and "." is turned into ",". A "-" is accepted on an empty
// box, but "-" or "*" after a number goes to the calculator. Any key on the placeholder, Escape
// (27) and letters are refused, with a character of 0.
TEST(ToucheValeur, CommeLesBoitesDeNombresSaufEchap) {
    struct Cas {
        const char* texte;
        char32_t touche;
        Effet_Touche effet;
        char32_t caractere;
    };
    const Cas cas[] = {
        {"", U'4', Effet_Touche::Acceptee, U'4'},       {"1", U'.', Effet_Touche::Acceptee, U','},
        {"1", 8, Effet_Touche::Acceptee, 8},            {"", U'-', Effet_Touche::Acceptee, U'-'},
        {"12", U'-', Effet_Touche::Calculette, U'-'},   {"12", U'*', Effet_Touche::Calculette, U'*'},
        {"Constante", U'+', Effet_Touche::Refusee, 0},  {"12", 27, Effet_Touche::Refusee, 0},
        {"12", U'a', Effet_Touche::Refusee, 0},
    };
    for (const Cas& c : cas) {
        const Decision_Touche d = Touche_Valeur(c.texte, c.touche);
        EXPECT_EQ(d.effet, c.effet) << c.texte << " " << static_cast<int>(c.touche);
        EXPECT_EQ(d.caractere, c.caractere) << c.texte;
    }
}
