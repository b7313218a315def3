/*
 * Tests the supplementary-equation editor and the helpers of the equations window.
 * Normalise_Equation turns typed text into a stored form such as "+1.XA-0,3.YA=0" or a refusal
 * message, and Forme_Affichee and Texte_Edition turn that form back into display or editing text.
 * An Editeur_EqSup is built from an Etude, the unknown names and their count. It verifies, adds,
 * moves and deletes equations, and Ecrit writes them back into the Etude. The static Depose and
 * Touche filter dropped unknowns and typed keys against the text already typed.
 */
#include <gtest/gtest.h>

#include "solver/editeur_eqsup.h"
#include "solver/regles_fenetres_resolution.h"

using namespace solidor;

namespace {

// The only unknown names the normalisation and edition cases accept; "ZZ" is absent, so a term
// using it is refused.
const std::vector<std::string> XYZ = {"XA", "YA", "YB"};

// Stores nb_eqsup equations "+1.XA-k.YA=0;;" for k = 1..nb_eqsup, each with an empty comment
// field. With 3, the YA coefficients are -1, -2 and -3, which lets DeplacerEtSupprimer tell the
// rows apart. Nb_EqSup is set to match the vector.
Etude Etude_Plane(int nb_eqsup = 0) {
    Etude e;
    e.Type_Pb = Type_Probleme::Plan;
    for (int i = 0; i < nb_eqsup; ++i) e.Tab_EqSup.push_back("+1.XA-" + std::to_string(i + 1) + ".YA=0;;");
    e.Nb_EqSup = static_cast<std::int16_t>(nb_eqsup);
    return e;
}

}  // namespace

// One normalisation case: the typed text, the expected stored form, and the refusal text when
// stocke is empty.
struct CasForme {
    const char* tape;
    const char* stocke;  // "" when refused
    const char* message;
};

// Names each parameterised case in gtest output by its typed text.
void PrintTo(const CasForme& c, std::ostream* os) { *os << '"' << c.tape << '"'; }

class Normalisation : public ::testing::TestWithParam<CasForme> {};

TEST_P(Normalisation, FormeStockeeOuRefus) {
    const auto& c = GetParam();
    const Forme_Equation f = Normalise_Equation(c.tape, XYZ);
    // An empty stocke (first character '\0') selects the refusal branch.
    if (*c.stocke) {
        // gtest evaluates the streamed texte only when the assertion fails, that is, only when
        // refus is set.
        ASSERT_FALSE(f.refus) << f.refus->texte;
        EXPECT_EQ(f.forme, c.stocke);
    } else {
        ASSERT_TRUE(f.refus);
        EXPECT_EQ(f.refus->texte, c.message);
        // Every refusal in these cases carries the Attention icon.
        EXPECT_EQ(f.refus->icone, Icone_Msg::Attention);
    }
}

// Accepted terms are reordered by the unknown list (XA before YB, constant last) and constants are
// summed (1+4 gives +5, 1,5-3,5 gives -2). The first sign is always written and "=0" is appended.
// Refused: a lone term, a leading '+', a repeated unknown (its own message), an unknown not in
// XYZ, two commas, doubled signs, constants only, and empty text.
INSTANTIATE_TEST_SUITE_P(
    Cas, Normalisation,
    ::testing::Values(
        CasForme{"2,5.YB+10-1.XA", "-1.XA+2,5.YB+10=0", ""}, CasForme{"1.XA-0,3.YA", "+1.XA-0,3.YA=0", ""},
        CasForme{"2.XA+1+4", "+2.XA+5=0", ""}, CasForme{"-2.YA+1,5-3,5", "-2.YA-2=0", ""},
        CasForme{"2.XA", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"+2.XA-1.YA", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"2.XA+3.XA", "", "Duplication d'inconnue : XA\r\nRegroupez les termes !"},
        CasForme{"2.XA+1.ZZ", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"2,5,1.XA+1.YA", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"2.XA++1.YA", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"1+4", "", "Erreur de syntaxe dans l'équation saisie !"},
        CasForme{"", "", "Erreur de syntaxe dans l'équation saisie !"}));

// Forme_Affichee drops a leading '+' and puts a space before each later term and around '='.
TEST(EqSup, FormeAffichee) {
    EXPECT_EQ(Forme_Affichee("+1.XA-0,3.YA=0"), "1.XA -0,3.YA = 0");
    EXPECT_EQ(Forme_Affichee("-1.XA+2,5.YB+10=0"), "-1.XA +2,5.YB +10 = 0");
}

// Depose adds "." and the name after a coefficient. It inserts coefficient 1 after a sign or into
// empty text, and turns a trailing "-2" into a coefficient. A refused drop leaves the text
// unchanged.
TEST(EqSup, DepotDesInconnues) {
    auto d = Editeur_EqSup::Depose("5", "XA");
    ASSERT_FALSE(d.refus);
    EXPECT_EQ(d.texte, "5.XA");
    d = Editeur_EqSup::Depose("5.XA+", "YA");
    ASSERT_FALSE(d.refus);
    EXPECT_EQ(d.texte, "5.XA+1.YA");
    d = Editeur_EqSup::Depose("5.XA+1.YA", "YB");
    ASSERT_TRUE(d.refus);
    EXPECT_EQ(d.refus->texte, "Respectez l'alternance ' nbe . inconnue '.");
    EXPECT_EQ(d.texte, "5.XA+1.YA");
    d = Editeur_EqSup::Depose("", "XA");
    EXPECT_EQ(d.texte, "1.XA");
    d = Editeur_EqSup::Depose("5.XA+1.YA-2", "YB");
    EXPECT_EQ(d.texte, "5.XA+1.YA-2.YB");
    d = Editeur_EqSup::Depose("5.XA+2", "XA");
    ASSERT_TRUE(d.refus);
    EXPECT_EQ(d.refus->texte, "Cette inconnue est déja présente dans l'équation.\r\nRegroupez les termes !");
    // A longer name that begins with the dropped one is not the same unknown.
    d = Editeur_EqSup::Depose("5.XAB+2", "XA");
    // The presence check matches whole names, so XAB does not block XA.
    EXPECT_FALSE(d.refus);
    EXPECT_EQ(d.texte, "5.XAB+2.XA");
    // A number ending on its decimal comma cannot take an unknown.
    d = Editeur_EqSup::Depose("5,", "XA");
    EXPECT_TRUE(d.refus);
}

// Touche(text, caret, key) returns the character to insert or nullopt. '.' after a digit becomes
// the decimal ','. A second comma, a sign after a sign, a sign just before a '+' and letters are
// all refused. '-' is accepted on empty text.
TEST(EqSup, ToucheFiltree) {
    EXPECT_EQ(Editeur_EqSup::Touche("", 0, '7'), '7');
    EXPECT_EQ(Editeur_EqSup::Touche("5", 1, '.'), ',');
    EXPECT_EQ(Editeur_EqSup::Touche("5", 1, ','), ',');
    // Digits after the decimal comma are accepted.
    EXPECT_FALSE(Editeur_EqSup::Touche("5,", 2, '3') == std::nullopt);
    EXPECT_EQ(Editeur_EqSup::Touche("5,", 2, ','), std::nullopt);
    EXPECT_EQ(Editeur_EqSup::Touche("5.XA", 4, ','), std::nullopt);  // last character is not a digit
    EXPECT_EQ(Editeur_EqSup::Touche("5.XA", 4, '+'), '+');
    EXPECT_EQ(Editeur_EqSup::Touche("5.XA+", 5, '-'), std::nullopt);
    EXPECT_EQ(Editeur_EqSup::Touche("5+3", 1, '-'), std::nullopt);   // a "+" after the caret
    EXPECT_EQ(Editeur_EqSup::Touche("", 0, 'X'), std::nullopt);
    EXPECT_EQ(Editeur_EqSup::Touche("", 0, '-'), '-');
}

// The inserted "=0;;" has no terms. The constructor drops it and rewrites e.Nb_EqSup to 2, so it
// changes the Etude it is given. Bilan(0) shows the count argument 5, not the seven names passed.
// A plane study gives 3 PFS equations, so 5 - 3 = 2 are needed. Spatial gives 6, so 3 unknowns
// need none.
TEST(EqSup, OuvertureBilanEtEntreesTropCourtes) {
    Etude e = Etude_Plane(2);
    e.Tab_EqSup.insert(e.Tab_EqSup.begin() + 1, "=0;;");
    e.Nb_EqSup = 3;
    Editeur_EqSup ed(e, {"XA", "YA", "XB", "YB", "NB", "", ""}, 5);
    EXPECT_EQ(ed.Equations().size(), 2u);
    EXPECT_EQ(e.Nb_EqSup, 2);
    EXPECT_EQ(ed.Bilan(0), "Inconnues d'actions mécaniques : 5");
    EXPECT_EQ(ed.Bilan(1), "Equations du P.F.S. : 3");
    EXPECT_EQ(ed.Bilan(2), "2 équations supplémentaires sont nécessaires");
    EXPECT_FALSE(ed.Tout_Visible());  // n - b = 2 equations needed, 2 given
    Etude s;
    s.Type_Pb = Type_Probleme::Spatial;
    Editeur_EqSup spatial(s, XYZ, 3);
    EXPECT_EQ(spatial.Bilan(1), "Equations du P.F.S. : 6");
    EXPECT_EQ(spatial.Bilan(2), "AUCUNE équation supplémentaire nécessaire");
    // e now holds two equations. 4 unknowns minus 3 need one, which gives the singular wording.
    Editeur_EqSup une(e, {"XA", "YA", "XB", "YB"}, 4);
    EXPECT_EQ(une.Bilan(2), "1 équation supplémentaire est nécessaire");
}

// A ';' in the comment becomes ',' because ';' separates the fields of the stored line. A repeated
// equation is refused with deja set to the index of the one already stored.
TEST(EqSup, AjoutDoublonEtCommentaire) {
    Etude e = Etude_Plane();
    Editeur_EqSup ed(e, {"XA", "YA", "XB", "YB"}, 4);
    auto a = ed.Verifie("1.XA-0,3.YA");
    ASSERT_FALSE(a.refus);
    ed.Ajoute(a.forme, "frottement; en A");
    EXPECT_EQ(ed.Commentaires()[0], "frottement, en A");
    a = ed.Verifie("1.XA-0,3.YA");
    ASSERT_TRUE(a.refus);
    EXPECT_EQ(a.refus->texte, "Cette équation est déja présente !");
    EXPECT_EQ(a.deja, 0);
    // Texte_Edition drops the leading '+' and the "=0".
    EXPECT_EQ(ed.Texte_Edition(0), "1.XA-0,3.YA");
    EXPECT_EQ(ed.Verifie(ed.Texte_Edition(0)).deja, 0);  // the edited text is the same equation
    ed.Ecrit(e);
    EXPECT_EQ(e.Nb_EqSup, 1);
    // Ecrit stores each equation as "form;comment;".
    EXPECT_EQ(e.Tab_EqSup[0], "+1.XA-0,3.YA=0;frottement, en A;");
}

// Three equations against 5 - 3 = 2 needed: Tout_Visible is true and the question names how many
// will be used. Its default button index is 0.
TEST(EqSup, TermineAvecTropDEquations) {
    Etude e = Etude_Plane(3);
    Editeur_EqSup ed(e, {"XA", "YA", "XB", "YB", "NB"}, 5);
    EXPECT_TRUE(ed.Tout_Visible());
    auto q = ed.Question_Termine();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->texte, "Seules les 2 premières équations seront utilisées.\r\n\r\nContinuer ?");
    EXPECT_EQ(q->boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(q->defaut, 0);
    EXPECT_EQ(q->icone, Icone_Msg::Information);
    ed.Coche_Tout(true);
    // Once Coche_Tout(true) is called, no question is asked.
    EXPECT_FALSE(ed.Question_Termine());
    ed.Coche_Tout(false);
    // The same three equations with 1 needed and then none needed change the wording to singular
    // and to "not used".
    Editeur_EqSup une(e, {"XA", "YA", "XB", "YB"}, 4);
    EXPECT_EQ(une.Question_Termine()->texte, "Seule la première équation sera utilisée.\r\n\r\nContinuer ?");
    Editeur_EqSup aucune(e, XYZ, 3);
    EXPECT_EQ(aucune.Question_Termine()->texte, "Les équations saisies ne seront pas utilisées.\r\n\r\nContinuer ?");
}

// 6 unknowns in a plane study need 3 equations. Deplace returns the new index, which stays put at
// either end. Moving row 0 down swaps the "-1" and "-2" rows, so deleting index 1 removes the
// moved "-1" row and leaves "-2" then "-3".
TEST(EqSup, DeplacerEtSupprimer) {
    Etude e = Etude_Plane(3);
    Editeur_EqSup ed(e, {"XA", "YA", "XB", "YB", "NB", "MB"}, 6);
    EXPECT_EQ(ed.Deplace(0, -1), 0);
    EXPECT_EQ(ed.Deplace(0, +1), 1);
    EXPECT_EQ(ed.Equations()[1], "+1.XA-1.YA=0");
    EXPECT_EQ(ed.Deplace(2, +1), 2);
    ed.Supprime(1);
    ASSERT_EQ(ed.Equations().size(), 2u);
    EXPECT_EQ(ed.Equations()[1], "+1.XA-3.YA=0");
    EXPECT_FALSE(ed.Tout_Visible());  // 3 needed, 2 left
    ed.Ecrit(e);
    EXPECT_EQ(e.Nb_EqSup, 2);
    // Coche_Tout was never called, so Toutes_EqSup is written as 0.
    EXPECT_EQ(e.Toutes_EqSup, 0);
}

TEST(FenetreEquations, HauteursSelonLesEquationsSupplementaires) {
    EXPECT_EQ(Hauteur_Fenetre_Equations(0), 2840);
    EXPECT_EQ(Hauteur_Fenetre_Equations(1), 3410);
    EXPECT_EQ(Hauteur_Fenetre_Equations(3), 3920);
}

// The placement text is "dessus;haut;gauche" and round-trips unchanged. Empty text gives dessus
// false.
TEST(FenetreEquations, PlaceRetenue) {
    const Place_Fenetre p = Lit_Place_Fenetre("1;2310;6045");
    EXPECT_TRUE(p.dessus);
    EXPECT_EQ(p.haut, 2310);
    EXPECT_EQ(p.gauche, 6045);
    EXPECT_EQ(Ecrit_Place_Fenetre(p), "1;2310;6045");
    EXPECT_FALSE(Lit_Place_Fenetre("").dessus);
}

// Option 1 is the origin O with its coordinates. Option k > 1 takes the name before the first ';'
// of Tab_AM[k-1].pt. Nom_Du_Point gets the bare name back from each legend.
TEST(PointDeCalcul, LegendesEtNoms) {
    Etude e;
    e.Nbre_AM = 2;
    e.Tab_AM[1].pt = "B;0;0;0;";
    e.Tab_AM[2].pt = "C1;5;0;0;";
    EXPECT_EQ(Legende_Option_Point(e, 1), "Point O (0;0;0)");
    EXPECT_EQ(Legende_Option_Point(e, 2), "Point B");
    EXPECT_EQ(Legende_Option_Point(e, 3), "Point C1");
    EXPECT_EQ(Nom_Du_Point("Point O (0;0;0)", 1), "O");
    EXPECT_EQ(Nom_Du_Point("Point B", 2), "B");
    EXPECT_EQ(Nom_Du_Point("Point C1", 3), "C1");
}

// "Editer" then "Ajouter": the text put back is accepted and gives the
// stored form again.
struct CasEdition {
    // Text typed by the user.
    const char* tape;
    // Form returned by Verifie and stored by Ajoute.
    const char* stocke;
    // Text Texte_Edition must give back for the stored equation.
    const char* edite;
};

void PrintTo(const CasEdition& c, std::ostream* os) { *os << '"' << c.tape << '"'; }

class Edition : public ::testing::TestWithParam<CasEdition> {};

// The edited text must normalise back to the same stored form, so "Editer" then "Ajouter" never
// changes an equation.
TEST_P(Edition, AjouterReprendCeQueEditerRendu) {
    const auto& c = GetParam();
    Etude e = Etude_Plane();
    Editeur_EqSup ed(e, XYZ, 3);
    const auto a = ed.Verifie(c.tape);
    ASSERT_FALSE(a.refus) << a.refus->texte;
    ASSERT_EQ(a.forme, c.stocke);
    ed.Ajoute(a.forme, "");
    EXPECT_EQ(ed.Texte_Edition(0), c.edite);
    const Forme_Equation relue = Normalise_Equation(ed.Texte_Edition(0), XYZ);
    ASSERT_FALSE(relue.refus) << relue.refus->texte;
    EXPECT_EQ(relue.forme, c.stocke);
}

// "+0" stays in the edited text but leaves the stored form. Very small or large constants are
// stored as "1E-05" or "1E+20" but edited back in plain decimals with a comma, which
// Normalise_Equation accepts again. The last two cases check reordering and the sum 0,1+0,2 = 0,3.
INSTANTIATE_TEST_SUITE_P(
    Cas, Edition,
    ::testing::Values(CasEdition{"2.XA+0", "+2.XA=0", "2.XA+0"}, CasEdition{"-2.XA+0", "-2.XA=0", "-2.XA+0"},
                      CasEdition{"1.XA+0,00001", "+1.XA+1E-05=0", "1.XA+0,00001"},
                      CasEdition{"1.XA-0,00001", "+1.XA-1E-05=0", "1.XA-0,00001"},
                      CasEdition{"1.YA+100000000000000000000", "+1.YA+1E+20=0", "1.YA+100000000000000000000"},
                      CasEdition{"1.XA-0,000012345", "+1.XA-1,2345E-05=0", "1.XA-0,000012345"},
                      CasEdition{"2,5.YB+10-1.XA", "-1.XA+2,5.YB+10=0", "-1.XA+2,5.YB+10"},
                      CasEdition{"0,3.YA-1.XA+0,1+0,2", "-1.XA+0,3.YA+0,3=0", "-1.XA+0,3.YA+0,3"}));
