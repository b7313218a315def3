/*
 * Tests the input rules of Editeur_AM, the editor of one mechanical action. The tests cover which
 * keys each box accepts, what leaving a box writes into the shown text (txttorseur, txtcoord) and
 * into the exact value (Torseur_Saisi, Point_Saisi), and what entering a box does to the rest of
 * the form. The fixture builds a two-action study, loads the editor in first-entry mode and
 * validates point A, so default unknowns end in A. Tape replays keys through Touche, Saisit and
 * Apres_Touche in the order the window would call them. Several tests check the undo snapshot that
 * entering a filled box takes and that Rep_Annul restores.
 */
#include <gtest/gtest.h>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "entry/calculette.h"
#include "entry/editeur_am.h"
#include "entry/touches.h"

using namespace solidor;

namespace {

// Index 0 of the point kind is the point's name; components use indexes 1 to 6 and coordinates use
// 1 to 3, matching the arrays they fill.
const Boite NOM_POINT{Genre_Boite::Point, 0};
Boite Compo(int i) { return {Genre_Boite::Composante, i}; }
Boite Coord(int i) { return {Genre_Boite::Coordonnee, i}; }

// An editor on a new study of two actions, point A typed.
class Regles : public ::testing::Test {
protected:
    // Resetting the actions and building a new editor lets a test call Prepare again with another
    // problem type or recognition setting. The type text must be one Type_Pb_Du_Texte knows,
    // because its optional result is dereferenced without a check.
    void Prepare(const std::string& type_pb, int type_plan, long rectamtl = 1) {
        etude.Reset_Actions();
        etude.Nbre_AM = 2;
        etude.Type_Pb = *Type_Pb_Du_Texte(type_pb);
        etude.Type_Plan = static_cast<Plan_Probleme>(type_plan);
        ed = std::make_unique<Editeur_AM>(etude, Mode_Editeur::Premiere_Saisie, 0, Editeur_AM::Options{Notation_Torseur::Point_A_Gauche, rectamtl});
        ed->Charge();
        ed->Saisit(NOM_POINT, "A");
        // The name is validated before any test runs, so unknowns created later carry the letter
        // A, for example "XA" for an empty first component.
        ASSERT_TRUE(ed->Sortie_Boite(NOM_POINT, true));
    }
    // Defaults to a spatial problem with plane type 3; the plane tests call Prepare again.
    void SetUp() override { Prepare("Spatial", 3); }

    // Types `texte` into the box as the window would: each key filtered.
    void Tape(Boite b, const std::string& texte) {
        for (char c : texte) {
            // The byte is widened through unsigned char so characters above 127 are not
            // sign-extended into negative code points; each byte is still sent as a separate key.
            const Decision_Touche d = ed->Touche(b, static_cast<unsigned char>(c));
            // An accepted key appends the character the editor returns, which can differ from the
            // key typed ('b' becomes 'B'). Apres_Touche runs after every key, whether it was
            // accepted or refused.
            if (d.effet == Effet_Touche::Acceptee) ed->Saisit(b, ed->Texte(b) + static_cast<char>(d.caractere));
            ed->Apres_Touche(b);
        }
    }

    Etude etude;
    std::unique_ptr<Editeur_AM> ed;
};

struct CasTouche {
    const char* texte;  // the box's text before the key
    char32_t touche;
    Effet_Touche effet;
    // Expected character, compared only when the key is accepted; 0 otherwise.
    char32_t caractere;
};

// Lets gtest print a case as its starting text plus the numeric key code.
std::ostream& operator<<(std::ostream& o, const CasTouche& c) {
    return o << '"' << c.texte << "\" + " << static_cast<int>(c.touche);
}

}  // namespace

class ToucheNomDuPoint : public Regles, public ::testing::WithParamInterface<CasTouche> {};

TEST_P(ToucheNomDuPoint, UneMajusculePuisUnChiffreOuUneApostrophe) {
    const CasTouche& c = GetParam();
    ed->Saisit(NOM_POINT, c.texte);
    const Decision_Touche d = ed->Touche(NOM_POINT, c.touche);
    EXPECT_EQ(d.effet, c.effet);
    if (d.effet == Effet_Touche::Acceptee) EXPECT_EQ(d.caractere, c.caractere);
}

// The cases show the name rules: a first letter is uppercased, while X, L and N (upper or lower
// case) are reserved. A digit or an apostrophe is refused first and accepted after a letter, and a
// second letter is refused. Escape gives back the previous text only while the box is empty, and
// Backspace is always passed on.
INSTANTIATE_TEST_SUITE_P(
    Cas, ToucheNomDuPoint,
    ::testing::Values(CasTouche{"", U'B', Effet_Touche::Acceptee, U'B'}, CasTouche{"", U'b', Effet_Touche::Acceptee, U'B'},
                      CasTouche{"", U'x', Effet_Touche::Lettres_Reservees, 0},
                      CasTouche{"", U'X', Effet_Touche::Lettres_Reservees, 0},
                      CasTouche{"", U'l', Effet_Touche::Lettres_Reservees, 0},
                      CasTouche{"", U'N', Effet_Touche::Lettres_Reservees, 0},
                      CasTouche{"", U'1', Effet_Touche::Refusee, 0}, CasTouche{"", U'\'', Effet_Touche::Refusee, 0},
                      CasTouche{"", U'é', Effet_Touche::Refusee, 0},
                      CasTouche{"", TOUCHE_ECHAP, Effet_Touche::Texte_Avant, 0},
                      CasTouche{"", TOUCHE_RETOUR_ARRIERE, Effet_Touche::Acceptee, TOUCHE_RETOUR_ARRIERE},
                      CasTouche{"B", U'1', Effet_Touche::Acceptee, U'1'},
                      CasTouche{"B", U'\'', Effet_Touche::Acceptee, U'\''}, CasTouche{"B", U'B', Effet_Touche::Refusee, 0},
                      CasTouche{"B", U'x', Effet_Touche::Refusee, 0},
                      CasTouche{"B", TOUCHE_ECHAP, Effet_Touche::Refusee, 0},
                      CasTouche{"B", TOUCHE_RETOUR_ARRIERE, Effet_Touche::Acceptee, TOUCHE_RETOUR_ARRIERE}));

class ToucheNombre : public Regles, public ::testing::WithParamInterface<CasTouche> {};

TEST_P(ToucheNombre, ChiffresVirguleEtCalculette) {
    const CasTouche& c = GetParam();
    // The component and the coordinate share every expectation except Escape.
    for (Boite b : {Compo(1), Coord(2)}) {
        ed->Saisit(b, c.texte);
        const Decision_Touche d = ed->Touche(b, c.touche);
        Effet_Touche attendu = c.effet;
        // In a coordinate, Escape restores the previous text, while in a component it empties the
        // box.
        if (c.touche == TOUCHE_ECHAP && b.genre == Genre_Boite::Coordonnee) attendu = Effet_Touche::Texte_Avant;
        EXPECT_EQ(d.effet, attendu) << (b.genre == Genre_Boite::Coordonnee ? "coordonnée" : "composante");
        if (d.effet == Effet_Touche::Acceptee || d.effet == Effet_Touche::Calculette)
            EXPECT_EQ(d.caractere, c.caractere);
    }
}

// The cases show the number rules: '.' is turned into the decimal comma, and an operator after a
// number opens the calculator but is refused on an empty box or after a lone '-'. A minus is
// accepted as a sign, even twice (the "--" that results is refused only on leaving the box), and
// Enter, letters, spaces and '=' are refused.
INSTANTIATE_TEST_SUITE_P(
    Cas, ToucheNombre,
    ::testing::Values(CasTouche{"", U'7', Effet_Touche::Acceptee, U'7'}, CasTouche{"1", U',', Effet_Touche::Acceptee, U','},
                      CasTouche{"1", U'.', Effet_Touche::Acceptee, U','},
                      CasTouche{"12", U'+', Effet_Touche::Calculette, U'+'},
                      CasTouche{"12", U'*', Effet_Touche::Calculette, U'*'},
                      CasTouche{"1,5", U'/', Effet_Touche::Calculette, U'/'},
                      CasTouche{"12", U'-', Effet_Touche::Calculette, U'-'},
                      CasTouche{"", U'+', Effet_Touche::Refusee, 0}, CasTouche{"-", U'*', Effet_Touche::Refusee, 0},
                      CasTouche{"", U'-', Effet_Touche::Acceptee, U'-'}, CasTouche{"-", U'-', Effet_Touche::Acceptee, U'-'},
                      CasTouche{"", U'a', Effet_Touche::Refusee, 0}, CasTouche{"", U'X', Effet_Touche::Refusee, 0},
                      CasTouche{"", U' ', Effet_Touche::Refusee, 0}, CasTouche{"", U'=', Effet_Touche::Refusee, 0},
                      CasTouche{"12", TOUCHE_ENTREE, Effet_Touche::Refusee, 0},
                      CasTouche{"12", TOUCHE_ECHAP, Effet_Touche::Vide, 0}));

// Once Gest_Annul(true) has taken a snapshot, Escape in either kind of box means undo, which
// overrides emptying or restoring the box.
TEST_F(Regles, EchapAnnuleQuandUnInstantaneExiste) {
    ed->Gest_Annul(true);
    EXPECT_EQ(ed->Touche(Compo(1), TOUCHE_ECHAP).effet, Effet_Touche::Annulation);
    EXPECT_EQ(ed->Touche(Coord(1), TOUCHE_ECHAP).effet, Effet_Touche::Annulation);
}

TEST_F(Regles, UnNomDeSolideNePeutPasContenirDePointVirgule) {
    const Boite nom{Genre_Boite::Nom_Solide, 1};
    EXPECT_EQ(ed->Touche(nom, U';').effet, Effet_Touche::Refusee);
    EXPECT_EQ(ed->Touche(nom, U'S').effet, Effet_Touche::Acceptee);
}

// Leaving an empty component with true fills it with the unknown of its place named after point A:
// 1 gives "XA" and 6 gives "NA", in both arrays.
TEST_F(Regles, UneComposanteVideDevientUneInconnue) {
    EXPECT_TRUE(ed->Sortie_Boite(Compo(1), true));
    EXPECT_EQ(ed->txttorseur[1], "XA");
    EXPECT_EQ(ed->Torseur_Saisi[1], "XA");
    EXPECT_TRUE(ed->Sortie_Boite(Compo(6), true));
    EXPECT_EQ(ed->txttorseur[6], "NA");
}

// Leaving with false stands for the focus moving to another window. If the box is empty at that
// moment, all six components are cleared in both arrays, not just the empty one.
TEST_F(Regles, UneComposanteVideQuandUneAutreFenetrePrendLeFocusVideLeTorseur) {
    for (int i = 1; i <= 6; ++i) {
        ed->txttorseur[i] = "1";
        ed->Torseur_Saisi[i] = "1";
    }
    ed->txttorseur[2].clear();
    EXPECT_TRUE(ed->Sortie_Boite(Compo(2), false));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(ed->txttorseur[i], "") << i;
        EXPECT_EQ(ed->Torseur_Saisi[i], "") << i;
    }
}

// With the plane problem (plane type 1), the same case keeps "0" in boxes 1, 5 and 6 and leaves
// them disabled, while box 2 is still cleared.
TEST_F(Regles, DansLePlanLesZerosRestentQuandLeTorseurEstVide) {
    Prepare("Plan", 1);
    ed->txttorseur[2] = "12";
    EXPECT_TRUE(ed->Sortie_Boite(Compo(3), false));
    EXPECT_EQ(ed->txttorseur[2], "");
    for (int i : {1, 5, 6}) {
        EXPECT_EQ(ed->txttorseur[i], "0") << i;
        EXPECT_EQ(ed->Torseur_Saisi[i], "0") << i;
        EXPECT_FALSE(ed->txttorseur_actif[i]) << i;
    }
}

struct CasValidation {
    const char* texte;
    bool accepte;
    const char* boite;
    // "?" is written into the exact value before leaving, so a case that expects "?" proves the
    // exact value was not touched.
    const char* exacte;  // the exact value after leaving ("?" = unchanged)
};

void PrintTo(const CasValidation& c, std::ostream* os) { *os << '"' << c.texte << '"'; }

class Validation : public Regles, public ::testing::WithParamInterface<CasValidation> {};

TEST_P(Validation, AuDepartDuFocus) {
    const CasValidation& c = GetParam();
    for (Boite b : {Compo(2), Coord(1)}) {
        // A reference to the exact value that this kind of box fills, so the same case checks both
        // a component and a coordinate.
        std::string& exacte = b.genre == Genre_Boite::Composante ? ed->Torseur_Saisi[2] : ed->Point_Saisi[1];
        exacte = "?";
        ed->Saisit(b, c.texte);
        EXPECT_EQ(ed->Sortie_Boite(b, true), c.accepte) << c.texte;
        EXPECT_EQ(ed->Texte(b), c.boite) << c.texte;
        EXPECT_EQ(exacte, c.exacte) << c.texte;
    }
}

// An accepted number is shown normalised (zero as "0", trailing zeros dropped, a leading comma
// given a 0, rounding to four decimals so 12,123456 shows 12,1235), while the exact value keeps
// the typed text except that zero becomes "0". A refused text stays in the box and leaves the
// exact value alone.
INSTANTIATE_TEST_SUITE_P(Cas, Validation,
                         ::testing::Values(CasValidation{"0", true, "0", "0"}, CasValidation{"-0", true, "0", "0"},
                                           CasValidation{"0,000", true, "0", "0"},
                                           CasValidation{"1,50", true, "1,5", "1,50"},
                                           CasValidation{"-250", true, "-250", "-250"},
                                           CasValidation{"12,123456", true, "12,1235", "12,123456"},
                                           CasValidation{",5", true, "0,5", ",5"},
                                           CasValidation{"1,5,2", false, "1,5,2", "?"},
                                           CasValidation{"1-2", false, "1-2", "?"},
                                           CasValidation{"--", false, "--", "?"},
                                           // Not a number and not refused: left as it is.
                                           CasValidation{"-", true, "-", "?"}));

// Unlike a component, an empty coordinate gets no default on leaving.
TEST_F(Regles, UneCoordonneeVideResteVide) {
    ed->Point_Saisi[1] = "";
    EXPECT_TRUE(ed->Sortie_Boite(Coord(1), true));
    EXPECT_EQ(ed->txtcoord[1], "");
    EXPECT_EQ(ed->Point_Saisi[1], "");
}

// Entering a filled box takes a snapshot: it clears the box and the info label, resets Ind_Type,
// hides the modify button and the image, and shows the undo button while keeping Ind_Menu.
// Rep_Annul then puts all of that back and hides the undo button again.
TEST_F(Regles, EntrerDansUneComposanteRempliePrendUnInstantane) {
    ed->Sortie_Boite(Compo(1), true);  // XA
    ed->lblinfo = "Pivot d'axe Z";
    ed->Modifier_Visible = true;
    ed->Image_Visible = true;
    ed->Ind_Menu = 3;
    ed->Entree_Boite(Compo(1));
    EXPECT_EQ(ed->txttorseur[1], "");
    EXPECT_EQ(ed->Torseur_Saisi[1], "");
    EXPECT_EQ(ed->lblinfo, "");
    EXPECT_EQ(ed->Ind_Type, 0);
    EXPECT_EQ(ed->Ind_Menu, 3);
    EXPECT_TRUE(ed->BtcMemo_Visible);
    EXPECT_FALSE(ed->Modifier_Visible);
    EXPECT_FALSE(ed->Image_Visible);
    EXPECT_EQ(ed->Touche(Compo(1), TOUCHE_ECHAP).effet, Effet_Touche::Annulation);
    ed->Rep_Annul();
    EXPECT_EQ(ed->txttorseur[1], "XA");
    EXPECT_EQ(ed->Torseur_Saisi[1], "XA");
    EXPECT_EQ(ed->lblinfo, "Pivot d'axe Z");
    EXPECT_FALSE(ed->BtcMemo_Visible);
}

// An empty box has nothing to save, so no snapshot is taken and the label stays.
TEST_F(Regles, EntrerDansUneComposanteVideNeChangeRien) {
    ed->lblinfo = "Rotule";
    ed->Entree_Boite(Compo(3));
    EXPECT_EQ(ed->lblinfo, "Rotule");
    EXPECT_FALSE(ed->BtcMemo_Visible);
}

// Retour_Calc marks a return from the calculator. Entree_Boite clears the flag and keeps the box's
// text, and no snapshot is taken.
TEST_F(Regles, LeRetourDeLaCalculetteNEfface_Pas_La_Boite) {
    ed->Saisit(Compo(1), "14");
    ed->Retour_Calc = true;
    ed->Entree_Boite(Compo(1));
    EXPECT_FALSE(ed->Retour_Calc);
    EXPECT_EQ(ed->txttorseur[1], "14");
    EXPECT_FALSE(ed->BtcMemo_Visible);
}

// Entering the name saves it in Texte_Avant and drops it from the coordinates label; once it is
// restored and the box is left, the label names the point again. Entering an empty coordinate then
// overwrites Texte_Avant with "".
TEST_F(Regles, EntrerDansLeNomDuPointLeGardePourEchap) {
    ed->Entree_Boite(NOM_POINT);
    EXPECT_EQ(ed->Texte_Avant, "A");
    EXPECT_EQ(ed->txtcoord[0], "");
    EXPECT_EQ(ed->Point_Saisi[0], "");
    EXPECT_EQ(ed->Label1, "Coordonnées du point :");
    EXPECT_EQ(ed->Touche(NOM_POINT, TOUCHE_ECHAP).effet, Effet_Touche::Texte_Avant);
    ed->Saisit(NOM_POINT, ed->Texte_Avant);
    ed->Sortie_Boite(NOM_POINT, true);
    EXPECT_EQ(ed->Point_Saisi[0], "A");
    EXPECT_EQ(ed->Label1, "Coordonnées du point A :");
    ed->Entree_Boite(Coord(1));  // empty
    EXPECT_EQ(ed->Texte_Avant, "");
}

// Apres_Touche on the name box strips the point letter from every unknown ("XA" becomes "X"),
// including those behind a coefficient. Each accepted key then renames them in both arrays, so
// "0,50.NA" becomes "0,50.NB".
TEST_F(Regles, RenommerLePointRenommeLesInconnuesEnTapant) {
    ed->txttorseur = {"", "XA", "YA", "0", "0", "0", "0,5.NA"};
    ed->Torseur_Saisi = {"", "XA", "YA", "0", "0", "0", "0,50.NA"};
    ed->Entree_Boite(NOM_POINT);
    ed->Apres_Touche(NOM_POINT);
    EXPECT_EQ(ed->txttorseur[1], "X");
    Tape(NOM_POINT, "b");
    EXPECT_EQ(ed->txtcoord[0], "B");
    EXPECT_EQ(ed->txttorseur[1], "XB");
    EXPECT_EQ(ed->txttorseur[2], "YB");
    EXPECT_EQ(ed->txttorseur[6], "0,5.NB");
    EXPECT_EQ(ed->Torseur_Saisi[6], "0,50.NB");
    Tape(NOM_POINT, "B1");  // "B" refused, "1" accepted
    EXPECT_EQ(ed->txtcoord[0], "B1");
    EXPECT_EQ(ed->txttorseur[1], "XB1");
}

// With Ind_Menu 1, entering a coordinate takes the same snapshot as a filled component and clears
// the components; Rep_Annul restores the components, the coordinate and Ind_Type.
TEST_F(Regles, LesCoordonneesDUnEngrenageDependentDuPoint) {
    ed->Saisit(Coord(1), "10");
    ed->Sortie_Boite(Coord(1), true);
    ed->txttorseur = {"", "-120", "44", "0", "0", "0", "0"};
    ed->Auto_TorseurExact();
    ed->Ind_Type = 4;
    ed->Ind_Menu = 1;
    ed->lblinfo = "Pignon";
    ed->Entree_Boite(Coord(1));
    EXPECT_TRUE(ed->BtcMemo_Visible);
    EXPECT_EQ(ed->txttorseur[1], "");
    EXPECT_EQ(ed->Torseur_Saisi[2], "");
    EXPECT_EQ(ed->Ind_Type, 0);
    EXPECT_EQ(ed->lblinfo, "");
    EXPECT_EQ(ed->txtcoord[1], "");
    ed->Rep_Annul();
    EXPECT_EQ(ed->txttorseur[1], "-120");
    EXPECT_EQ(ed->txtcoord[1], "10");
    EXPECT_EQ(ed->Ind_Type, 4);

    // A rack's components do not depend on the point.
    ed->Ind_Menu = 8;
    ed->BtcMemo_Visible = false;
    ed->Entree_Boite(Coord(1));
    EXPECT_FALSE(ed->BtcMemo_Visible);
    EXPECT_EQ(ed->txttorseur[1], "-120");
    EXPECT_EQ(ed->Ind_Type, 4);
}

// Prepare rebuilds the editor on each pass, so the two settings do not share state.
TEST_F(Regles, LaReconnaissanceSuitLeReglage) {
    // The five other components known: leaving the first recognises the
    // torsor only when the setting is on.
    for (long rectamtl : {1L, 0L}) {
        SCOPED_TRACE(rectamtl);
        Prepare("Spatial", 3, rectamtl);
        for (int i = 2; i <= 6; ++i) ed->Saisit(Compo(i), "0");
        ed->Saisit(Compo(1), "12");
        ed->Sortie_Boite(Compo(1), true);
        EXPECT_EQ(ed->lblinfo, rectamtl == 1 ? "Action connue" : "");
        // Leaving a coordinate, or a refused component, recognises nothing.
        ed->lblinfo.clear();
        ed->Sortie_Boite(Coord(1), true);
        ed->Saisit(Compo(2), "1,5,2");
        // A refused component returns false and is not recognised, even with the setting on.
        EXPECT_FALSE(ed->Sortie_Boite(Compo(2), true));
        EXPECT_EQ(ed->lblinfo, "");
    }
}

// With false, the tooltip describes the box and appends its exact value, or nothing if there is
// none. With true, a component's tooltip becomes the text typed in box 2, while box 1 still gets
// its description.
TEST_F(Regles, Bulles) {
    ed->Torseur_Saisi[1] = "12,50";
    EXPECT_EQ(ed->Bulle(Compo(1), false), "Projection sur X de la résultante de l'action mécanique : 12,50");
    ed->Torseur_Saisi[5] = "MA";
    EXPECT_EQ(ed->Bulle(Compo(5), false), "Projection sur Y du moment de l'action mécanique : MA");
    EXPECT_EQ(ed->Bulle(Compo(6), false), "Projection sur Z du moment de l'action mécanique : ");
    EXPECT_EQ(ed->Bulle(NOM_POINT, false), "Point où est exprimée l'action mécanique");
    ed->Point_Saisi[3] = "7";
    EXPECT_EQ(ed->Bulle(Coord(3), false), "Coordonnée, sur Z, du point où est exprimée l'action mécanique : 7");
    // A long text being typed, not yet validated: the text itself.
    ed->Saisit(Compo(2), "123456789012345");
    ed->Torseur_Saisi[2] = "";
    EXPECT_EQ(ed->Bulle(Compo(2), true), "123456789012345");
    EXPECT_EQ(ed->Bulle(Compo(1), true), "Projection sur X de la résultante de l'action mécanique : 12,50");
    EXPECT_EQ(ed->Bulle({Genre_Boite::Nom_Solide, 1}, false), "Nom du solide qui agit sur le système isolé");
}

// Entering a box clears it, and leaving without a keystroke brings back both its shown text and
// its exact value with no undo button. A component edited to empty becomes the unknown "YA" and
// offers undo, while a coordinate edited to empty stays empty without offering undo.
TEST_F(Regles, UneBoiteTraverseeSansFrappeRetrouveSonTexte) {
    // The torsor XA, 12,50, 0, 0, 0, 0 at A (10 ; 0 ; 0), described as a pivot.
    ed->txttorseur = {"", "XA", "12,5", "0", "0", "0", "0"};
    ed->Torseur_Saisi = {"", "XA", "12,50", "0", "0", "0", "0"};
    ed->Saisit(Coord(1), "10");
    ed->Sortie_Boite(Coord(1), true);
    struct Cas {
        const char* nom;
        Boite boite;
        const char* tape;       // typed after entering ("" = nothing), then the box is left
        const char* texte;      // what the box shows afterwards
        const char* exacte;     // its exact value
        bool memo;              // the undo button is offered afterwards
    };
    const Cas cas[] = {
        {"composante traversée", Compo(2), nullptr, "12,5", "12,50", false},
        {"inconnue traversée", Compo(1), nullptr, "XA", "XA", false},
        {"composante effacée à la main", Compo(2), "", "YA", "YA", true},
        {"composante retapée", Compo(2), "7", "7", "7", true},
        {"coordonnée traversée", Coord(1), nullptr, "10", "10", false},
        {"coordonnée effacée à la main", Coord(1), "", "", "", false},
        {"nom du point traversé", NOM_POINT, nullptr, "A", "A", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A full copy of the editor; only the four text arrays and the undo button are reset from
        // it after each case.
        const Editeur_AM avant = *ed;
        ed->lblinfo = "Pivot d'axe X";
        ed->Entree_Boite(c.boite);
        EXPECT_EQ(ed->Texte(c.boite), "");
        if (c.tape) {
            // Typed then erased ("") is an edit too: "5" then Backspace.
            ed->Saisit(c.boite, *c.tape ? c.tape : "5");
            if (!*c.tape) ed->Saisit(c.boite, "");
        }
        ASSERT_TRUE(ed->Sortie_Boite(c.boite, true));
        EXPECT_EQ(ed->Texte(c.boite), c.texte);
        const std::string& exacte = c.boite.genre == Genre_Boite::Composante ? ed->Torseur_Saisi[c.boite.index]
                                    : c.boite.genre == Genre_Boite::Point    ? ed->Point_Saisi[0]
                                                                             : ed->Point_Saisi[c.boite.index];
        EXPECT_EQ(exacte, c.exacte);
        EXPECT_EQ(ed->BtcMemo_Visible, c.memo);
        // The info label survives only when a component was crossed without typing.
        if (!c.tape && c.boite.genre == Genre_Boite::Composante) EXPECT_EQ(ed->lblinfo, "Pivot d'axe X");
        if (c.boite.genre == Genre_Boite::Point) EXPECT_EQ(ed->Label1, "Coordonnées du point A :");
        // Back to the starting torsor for the next case.
        ed->txttorseur = avant.txttorseur;
        ed->Torseur_Saisi = avant.Torseur_Saisi;
        ed->txtcoord = avant.txtcoord;
        ed->Point_Saisi = avant.Point_Saisi;
        ed->BtcMemo_Visible = false;
    }
}

// Even after Entree_Boite, leaving an empty component fills it with its unknown.
TEST_F(Regles, UneComposanteVideAvantDevientToujoursLInconnue) {
    ed->Entree_Boite(Compo(3));
    ASSERT_TRUE(ed->Sortie_Boite(Compo(3), true));
    EXPECT_EQ(ed->txttorseur[3], "ZA");
    EXPECT_EQ(ed->Torseur_Saisi[3], "ZA");
}

// Leaving with false after entering a filled component clears all six components instead of
// restoring the crossed box.
TEST_F(Regles, UneComposanteTraverseeQuandUnDialoguePasseDevantVideLeTorseur) {
    ed->txttorseur = {"", "XA", "12,5", "0", "0", "0", "0"};
    ed->Auto_TorseurExact();
    ed->Entree_Boite(Compo(2));
    ASSERT_TRUE(ed->Sortie_Boite(Compo(2), false));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(ed->txttorseur[i], "") << i;
}
