/*
 * Checks three steps that come before solving: the census of unknown names across a study's
 * actions, the reading of one component term, and the check that every action is fully entered.
 * Each test builds a study with Cree_Etude from text fields such as "A;0;0;0;" and "XA;YA;0;",
 * then passes it to NbreInconnus, Lit_Terme, Val_Calcul or Resoudre. The census returns a count, a
 * list of names padded with empty strings, and a flag for too many names. Resoudre refuses when
 * that flag is set or when Val_Calcul returns a message.
 */
#include <gtest/gtest.h>

#include "tests/outils/etudes_test.h"
#include "solver/inconnues.h"
#include "solver/resolution.h"

using namespace solidor;
using namespace solidor::test;

// XA and YA come from S1 and NA from its moment. In S2, "0,5.XA" repeats XA and adds no name, so
// the count is three and the list ends with three empty slots.
TEST(Recensement, OrdreDePremiereApparition) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;", "0;0;NA;"},
                                          {"S2", "B;1;0;0;", "0,5.XA;-100;0;", "0;0;0;"}});
    const Recensement r = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    EXPECT_EQ(r.Nb_Inconnues, 3);
    EXPECT_EQ(r.Inconnues, (std::vector<std::string>{"XA", "YA", "NA", "", "", ""}));
    EXPECT_FALSE(r.depasse);
}

// Components are visited X, L, Y, M, Z, N, alternating resultant and moment, so LA is listed
// before YA even though YA is typed first.
TEST(Recensement, ComposantesVisiteesXLYMZN) {
    const Etude e = Cree_Etude("Spatial", 3, {{"S1", "A;0;0;0;", "XA;YA;0;", "LA;0;0;"}});
    const Recensement r = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    EXPECT_EQ(r.Inconnues[0], "XA");
    EXPECT_EQ(r.Inconnues[1], "LA");
    EXPECT_EQ(r.Inconnues[2], "YA");
}

TEST(Recensement, AucuneInconnue) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "1;2;0;"}, {"S2", "B;0;0;0;", "-1;-2;0;"}});
    const Recensement r = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    EXPECT_EQ(r.Nb_Inconnues, 0);
    EXPECT_EQ(r.Inconnues, std::vector<std::string>(6));
}

// Names are case-sensitive, so "XA" and "xa" count as two unknowns. Index returns -1 for an absent
// name and for the empty string, so the padding slots are never found by name.
TEST(Recensement, MemeInconnueDansDeuxActionsEtCasse) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;xa;0;"}, {"S2", "B;0;0;0;", "-1.XA;0;0;"}});
    const Recensement r = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    EXPECT_EQ(r.Nb_Inconnues, 2);
    EXPECT_EQ(r.Inconnues[0], "XA");
    EXPECT_EQ(r.Inconnues[1], "xa");
    EXPECT_EQ(r.Index("xa"), 1);
    EXPECT_EQ(r.Index("YA"), -1);
    EXPECT_EQ(r.Index(""), -1);
}

// 12 actions of six distinct names each: 72 names, more than the census holds.
static Etude Etude_72_Noms() {
    std::vector<Action> actions;
    // Point letters A to L, each at x = i, with the names X1 to N12, all distinct.
    for (int i = 1; i <= 12; ++i) {
        const std::string s = std::to_string(i);
        const std::string pt(1, static_cast<char>('A' + i - 1));
        actions.push_back({"S" + s, pt + ";" + s + ";0;0;", "X" + s + ";Y" + s + ";Z" + s + ";",
                           "L" + s + ";M" + s + ";N" + s + ";"});
    }
    return Cree_Etude("Spatial", 3, actions);
}

TEST(Recensement, AuDelaDe48NomsLeRecensementLeDitEtLaResolutionRefuse) {
    const Etude e = Etude_72_Noms();
    const Recensement r = NbreInconnus(e.Tab_AM, e.Nbre_AM);
    EXPECT_EQ(r.Nb_Inconnues, NB_INC_MAX);
    EXPECT_TRUE(r.depasse);
    EXPECT_EQ(r.Inconnues.size(), 48u);
    // The census stops at NB_INC_MAX. Each action adds six names in the order X, L, Y, M, Z, N, so
    // slots 42 to 47 hold action 8 and slot 47 is N8.
    EXPECT_EQ(r.Inconnues[47], "N8");

    // The refusal comes before any equation is written, so etape_equations stays false.
    const Resultat_Resolution res = Resoudre(e, {});
    ASSERT_TRUE(res.refus);
    EXPECT_EQ(res.refus->texte,
              "Impossible à résoudre : plus de 48 inconnues différentes.\r\n\r\n"
              "Revoir la modélisation des actions mécaniques inconnues.");
    EXPECT_EQ(res.refus->icone, Icone_Msg::Attention);
    EXPECT_FALSE(res.etape_equations);
}

// A term is a bare name with coefficient 1, a coefficient, a dot and a name, or a plain number. A
// comma is the decimal separator, and exponent notation is accepted.
TEST(LitTerme, LesTroisFormes) {
    Terme t = Lit_Terme("XA");
    EXPECT_TRUE(t.inconnue);
    EXPECT_EQ(t.nom, "XA");
    EXPECT_EQ(t.valeur, 1);
    t = Lit_Terme("0,3.YB");
    EXPECT_TRUE(t.inconnue);
    EXPECT_EQ(t.nom, "YB");
    EXPECT_DOUBLE_EQ(t.valeur, 0.3);
    t = Lit_Terme("-2.NA");
    EXPECT_EQ(t.nom, "NA");
    EXPECT_EQ(t.valeur, -2);
    t = Lit_Terme("-250");
    EXPECT_FALSE(t.inconnue);
    EXPECT_EQ(t.valeur, -250);
    t = Lit_Terme("12,5");
    EXPECT_EQ(t.valeur, 12.5);
    t = Lit_Terme("1E-05");
    EXPECT_EQ(t.valeur, 1e-5);
}

// A sign before a name needs an explicit coefficient, as in "-1.XA". A number with two commas is
// not readable.
TEST(LitTerme, UnSigneDevantUnNomNEstPasUnTerme) {
    EXPECT_FALSE(Lit_Terme("-XA").lisible);
    EXPECT_FALSE(Lit_Terme("1,2,3.XA").lisible);
    EXPECT_TRUE(Lit_Terme("0,5.XA").lisible);
}

TEST(ValCalcul, EtudeCompletePasse) {
    const Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "0;-5;0;"}});
    EXPECT_FALSE(Val_Calcul(e));
}

TEST(ValCalcul, ComposanteManquante) {
    Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "0;-5;0;"}});
    e.Tab_AM[2].moment.clear();  // never entered
    const auto m = Val_Calcul(e);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texte, "Au moins une action mécanique n'est pas entièrement définie !");
    EXPECT_EQ(m->boutons, Boutons_Msg::OK);
    EXPECT_EQ(m->defaut, 0);
    EXPECT_EQ(m->icone, Icone_Msg::Attention);
}

// When both the point and a component are missing, the incomplete-action message is reported, not
// the point message.
TEST(ValCalcul, ComposanteAvantCoordonnees) {
    Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "0;-5;0;"}});
    e.Tab_AM[1].resultante.clear();
    e.Tab_AM[1].pt.clear();
    EXPECT_EQ(Val_Calcul(e)->texte, MSG_ACTION_INCOMPLETE);
}

// An empty coordinate has its own message. An empty point name, or a null character inside the
// field, is reported as an incomplete point.
TEST(ValCalcul, CoordonneeOuPointManquant) {
    Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "0;-5;0;"}});
    e.Tab_AM[2].pt = "B;1;;0;";
    EXPECT_EQ(Val_Calcul(e)->texte, "Au moins une coordonnée d'un point n'est pas définie !");
    e.Tab_AM[2].pt = ";1;0;0;";
    EXPECT_EQ(Val_Calcul(e)->texte, MSG_POINT_INCOMPLET);
    e.Tab_AM[2].pt = std::string("B;1;") + '\0' + ";0;";
    EXPECT_EQ(Val_Calcul(e)->texte, MSG_POINT_INCOMPLET);
}

// With one resultant component missing, the solve stops at validation: the result is not complete
// and no equations are written before the refusal.
TEST(ValCalcul, LaResolutionSArreteSurLePremierMessage) {
    Etude e = Cree_Etude("Plan", 0, {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "0;-5;0;"}});
    e.Tab_AM[2].resultante = "0;;0;";
    const Resultat_Resolution r = Resoudre(e, {});
    EXPECT_FALSE(r.complet);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->texte, MSG_ACTION_INCOMPLETE);
    EXPECT_FALSE(r.equations_avant_refus);
}
