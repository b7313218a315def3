/*
 * Checks the message-box logic, kept apart from any window: the captions for each button code, the
 * default and Escape buttons, and the answer each button gives. It also checks the layout of text,
 * icon and buttons computed from measured sizes, and the centring on the owner window or the
 * screen. The layout tests use plain integers and check each position against a sum of margins, so
 * a changed margin shows in every sum.
 */
#include <gtest/gtest.h>

#include "core/dimensions_dialogue.h"

using namespace solidor;

TEST(Dialogue, BoutonsEtDefaut) {
    EXPECT_EQ(Boutons_Du_Code(Boutons_Msg::OK), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Boutons_Du_Code(Boutons_Msg::OK_Annuler), (std::vector<std::string>{"OK", "Annuler"}));
    EXPECT_EQ(Boutons_Du_Code(Boutons_Msg::Oui_Non), (std::vector<std::string>{"Oui", "Non"}));
    EXPECT_EQ(Boutons_Du_Code(Boutons_Msg::Oui_Non_Annuler), (std::vector<std::string>{"Oui", "Non", "Annuler"}));
    // A default index of 2 in a three-button box picks "Annuler".
    EXPECT_EQ(Boutons_Du_Code(Boutons_Msg::Oui_Non_Annuler)[Bouton_Par_Defaut(Boutons_Msg::Oui_Non_Annuler, 2)],
              "Annuler");
    EXPECT_EQ(Bouton_Par_Defaut(Boutons_Msg::Oui_Non, 1), 1);
    // A one-button box has only index 0, so a requested default of 2 still gives 0.
    EXPECT_EQ(Bouton_Par_Defaut(Boutons_Msg::OK, 2), 0);
}

// Each button answers with its own caption's meaning, and Escape presses
// the cancelling one (or the only "OK"), never "Oui" or "Non".
TEST(Dialogue, ReponsesEtEchap) {
    struct Cas {
        Boutons_Msg boutons;
        std::vector<Reponse_Msg> reponses;
        // Index of the button that Escape presses, or -1 when Escape may press none, as for
        // "Oui"/"Non".
        int echap;
    };
    using R = Reponse_Msg;
    const Cas cas[] = {{Boutons_Msg::OK, {R::OK}, 0},
                       {Boutons_Msg::OK_Annuler, {R::OK, R::Annuler}, 1},
                       {Boutons_Msg::Oui_Non, {R::Oui, R::Non}, -1},
                       {Boutons_Msg::Oui_Non_Annuler, {R::Oui, R::Non, R::Annuler}, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.boutons));
        // ASSERT stops the case before the loop below could index past the captions.
        ASSERT_EQ(Boutons_Du_Code(c.boutons).size(), c.reponses.size());
        for (std::size_t i = 0; i < c.reponses.size(); ++i)
            EXPECT_EQ(Reponse_Du_Bouton(c.boutons, static_cast<int>(i)), c.reponses[i]);
        EXPECT_EQ(Bouton_Echap(c.boutons), c.echap);
        if (c.echap >= 0) EXPECT_NE(Reponse_Du_Bouton(c.boutons, c.echap), R::Oui);
    }
}

TEST(Dialogue, TexteCourtUnBoutonFait2000) {
    Mesures_Message m;
    m.largeur_texte = 600;
    m.hauteur_texte = 195;
    m.largeurs_boutons = {1095};
    m.hauteur_bouton = 375;
    m.bordure = 400;
    const Dispo_Message d = Dispose_Message(m);
    // The text and the button are narrow, so the box takes the width 2000 expected here.
    EXPECT_EQ(d.largeur, 2000);
    EXPECT_EQ(d.gauche_texte, 240);
    EXPECT_EQ(d.hauteur, 400 + 120 + 195 + 120 + 375 + 120);
    EXPECT_EQ(d.haut_boutons, 120 + 195 + 120);
    ASSERT_EQ(d.gauches_boutons.size(), 1u);
    // (2000 − 1095 − 60) / 2 = 422 in integer division, with one button centred in the box.
    EXPECT_EQ(d.gauches_boutons[0], (2000 - 1095 - 60) / 2);
}

TEST(Dialogue, TexteLongAvecIcone) {
    Mesures_Message m;
    m.largeur_texte = 5000;
    m.hauteur_texte = 300;
    m.icone = true;
    m.largeur_icone = m.hauteur_icone = 480;
    m.largeurs_boutons = {1095, 1095, 1095};
    m.hauteur_bouton = 375;
    const Dispo_Message d = Dispose_Message(m);
    // 120 + 480 + 240 + 5000 + 120 + 120 = 6080; the icon and its gap push the text's left edge to
    // 840.
    EXPECT_EQ(d.largeur, 120 + 480 + 240 + 5000 + 120 + 120);
    EXPECT_EQ(d.gauche_texte, 840);
    EXPECT_EQ(d.hauteur, 120 + 480 + 120 + 375 + 120);  // the icon is taller than the text
    // g = (6080 − 3285 − 360) / 2 = 1217, and each next button starts 1095 + 120 = 1215 further
    // right.
    const int g = (d.largeur - 3 * 1095 - 360) / 2;
    EXPECT_EQ(d.gauches_boutons, (std::vector<int>{g, g + 1215, g + 2430}));
}

TEST(Dialogue, BoutonsPlusLargesQueLeTexte) {
    Mesures_Message m;
    m.largeur_texte = 100;
    m.largeurs_boutons = {1095, 1095};
    const Dispo_Message d = Dispose_Message(m);
    // Two buttons of 1095 are wider than the 100-wide text, giving 120 + 2190 + 240 + 120 = 2670.
    EXPECT_EQ(d.largeur, 120 + 2190 + 240 + 120);
    EXPECT_EQ(d.gauches_boutons[0], (d.largeur - 2190 - 180) / 2);
}

TEST(Dialogue, CentrageSurLeProprietaireOuLEcran) {
    // 3000 = 1000 + (6000 − 2000) / 2 and 9000 = (20000 − 2000) / 2; a zero second argument gives
    // the same value as false.
    EXPECT_EQ(Position_Centree(true, 1000, 6000, 20000, 2000), 3000);
    EXPECT_EQ(Position_Centree(true, 0, 6000, 20000, 2000), 9000);
    EXPECT_EQ(Position_Centree(false, 1000, 6000, 20000, 2000), 9000);
}
