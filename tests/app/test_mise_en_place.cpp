/*
 * Tests the set-up step of a study, where a system name and a number of actions are typed and then
 * validated into an Etude. Clic_OK and Ajoute_Action read the zone and write Nbre_AM, the editor
 * mode and the ';'-terminated Param fields, and they may rewrite the count typed in the zone.
 * De_Valide undoes a validation, while the key filters and the name cleaning keep ';' and bad
 * digits out.
 */
#include <gtest/gtest.h>

#include "app/mise_en_place.h"

using namespace solidor;

TEST(MiseEnPlace, ToucheDuNombre) {
    for (char32_t c : {U'1', U'5', U'9', U'\b'}) EXPECT_TRUE(Touche_Nombre_Acceptee(c));
    // 0 is refused like any non-digit, and each key is judged alone.
    for (char32_t c : {U'0', U'a', U'-', U',', U' ', U'é'}) EXPECT_FALSE(Touche_Nombre_Acceptee(c));
}

TEST(MiseEnPlace, UneActionRefusee) {
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    Zone_Mise_En_Place z{"S", "1"};
    const Issue_OK r = Clic_OK(e, z);
    EXPECT_TRUE(r.une_action);
    EXPECT_FALSE(r.ouvre_editeur);
    // Brut shows the raw field, which still holds 15 NULs, so refusing one action writes nothing.
    EXPECT_EQ(e.Param.sys_isol.Brut(), std::string(15, '\0'));
}

TEST(MiseEnPlace, TroisActions) {
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    e.Type_Plan = Plan_Probleme::YZ;
    Zone_Mise_En_Place z{"Poutre", "3"};
    const Issue_OK r = Clic_OK(e, z);
    EXPECT_TRUE(r.valide.valide);
    EXPECT_FALSE(r.valide.limite);
    EXPECT_EQ(r.valide.premiere_colonne, 2);
    EXPECT_TRUE(r.ouvre_editeur);
    EXPECT_EQ(e.Nbre_AM, 3);
    EXPECT_EQ(e.Param.sys_isol.Texte(), "Poutre;");
    EXPECT_EQ(e.Param.nb_AM.Texte(), "3;");
    EXPECT_EQ(e.Param.type.Texte(), "Plan;1;");
    EXPECT_EQ(e.Action_AM, Mode_Editeur::Premiere_Saisie);
}

// 13 is above the cap of 12, so the count is clamped, the zone text is rewritten to match,
// Limite_AM is set and the editor still opens.
TEST(MiseEnPlace, TreizeDonneDouze) {
    Etude e;
    e.Type_Pb = Type_Probleme::Spatial;
    e.Type_Plan = Plan_Probleme::Spatial;
    Zone_Mise_En_Place z{"S", "13"};
    const Issue_OK r = Clic_OK(e, z);
    EXPECT_TRUE(r.valide.limite);
    EXPECT_TRUE(r.ouvre_editeur);
    EXPECT_EQ(z.nb, "12");
    EXPECT_EQ(e.Nbre_AM, 12);
    EXPECT_EQ(e.Limite_AM, 1);
    EXPECT_EQ(e.Param.nb_AM.Texte(), "12;");
}

TEST(MiseEnPlace, ZoneIncomplete) {
    Etude e;
    Zone_Mise_En_Place z{"S", "3"};
    const Issue_OK r = Clic_OK(e, z);  // no problem chosen
    EXPECT_TRUE(r.incomplet);
    EXPECT_FALSE(r.valide.valide);
    e.Type_Pb = Type_Probleme::Plan;
    z.nom.clear();
    // An empty name is incomplete too, even once the problem type is set.
    EXPECT_TRUE(Clic_OK(e, z).incomplet);
}

// At the cap, adding switches the mode to Ajout but keeps 12 and opens no editor.
TEST(MiseEnPlace, AjoutADouzeGardeDouze) {
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    e.Nbre_AM = 12;
    Zone_Mise_En_Place z{"S", "12"};
    const Issue_Ajout r = Ajoute_Action(e, z);
    EXPECT_TRUE(r.valide.limite);
    EXPECT_FALSE(r.ouvre_editeur);
    EXPECT_EQ(e.Nbre_AM, 12);
    EXPECT_EQ(z.nb, "12");
    EXPECT_EQ(e.Action_AM, Mode_Editeur::Ajout);
}

TEST(MiseEnPlace, AjoutCreeLaDerniereColonne) {
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    e.Nbre_AM = 3;
    Zone_Mise_En_Place z{"S", "3"};
    const Issue_Ajout r = Ajoute_Action(e, z);
    EXPECT_TRUE(r.ouvre_editeur);
    // From 3 actions the new one is column 4, the last, and the count text follows in both Param
    // and the zone.
    EXPECT_EQ(r.valide.premiere_colonne, 4);
    EXPECT_EQ(e.Param.nb_AM.Texte(), "4;");
    EXPECT_EQ(z.nb, "4");
}

TEST(MiseEnPlace, DeValide) {
    Etude e;
    e.Nbre_AM = 4;
    e.Action_AM = Mode_Editeur::Premiere_Saisie;
    Zone_Mise_En_Place z{"S", "4"};
    // In first-entry mode De_Valide returns 2 and clears the count in Etude, the zone and Param;
    // in Ajout mode it returns the count and leaves it.
    EXPECT_EQ(De_Valide(e, z), 2);
    EXPECT_EQ(e.Nbre_AM, 0);
    EXPECT_EQ(z.nb, "");
    EXPECT_EQ(e.Param.nb_AM.Texte(), ";");
    e.Nbre_AM = 5;
    e.Action_AM = Mode_Editeur::Ajout;
    z.nb = "5";
    EXPECT_EQ(De_Valide(e, z), 5);
    EXPECT_EQ(e.Nbre_AM, 5);  // the caller lowers it
}

TEST(MiseEnPlace, NouveauNom) {
    EXPECT_EQ(Nouveau_Nom_Systeme("  Arbre  "), "Arbre");
    // The cut is at 12 characters, not bytes, so in 'Ensemble réd' the é counts as one.
    EXPECT_EQ(Nouveau_Nom_Systeme("Ensemble réducteur"), "Ensemble réd");
    EXPECT_EQ(Nouveau_Nom_Systeme("   "), "");
    // ";" would cut the name in the study file.
    EXPECT_EQ(Nouveau_Nom_Systeme("Bielle;2"), "Bielle2");
}

TEST(MiseEnPlace, LeNomDuSystemeRefuseLePointVirgule) {
    EXPECT_FALSE(Touche_Nom_Systeme_Acceptee(U';'));
    for (char32_t c : {U'a', U'é', U' ', U'1', U'-'}) EXPECT_TRUE(Touche_Nom_Systeme_Acceptee(c));
    // Every ';' is removed, whether at the start, in the middle or at the end.
    EXPECT_EQ(Sans_Point_Virgule(";a;b;"), "ab");
}
