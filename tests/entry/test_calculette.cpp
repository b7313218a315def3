/*
 * Tests the calculator's key filter, its expression evaluator and two helpers that judge its
 * output. A parameterised suite sends each key through Filtre_Touche_Calc and checks the effect it
 * returns. The evaluator is checked on results written with a comma decimal separator and on its
 * failure messages. Est_Nombre and Curseur_En_Fin are then checked on strings like the evaluator's
 * results.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "entry/calculette.h"
#include "entry/evaluateur.h"
#include "entry/touches.h"

using namespace solidor;

// One key case: the key pressed, the effect expected, and the character expected, which is
// compared only when the effect is Acceptee.
struct CasTouche {
    char32_t touche;
    Effet_Calc effet;
    char32_t caractere;
};

// A printable key as itself, any other by its code.
void PrintTo(const CasTouche& c, std::ostream* os) {
    // The lower bound is strict, so the space key and control keys such as 0 print as "code N"
    // rather than as a quoted character.
    if (c.touche > U' ' && c.touche < 0x7F)
        *os << '\'' << static_cast<char>(c.touche) << '\'';
    else
        *os << "code " << static_cast<std::uint32_t>(c.touche);
}

class ToucheCalculette : public ::testing::TestWithParam<CasTouche> {};

TEST_P(ToucheCalculette, FiltreLaSaisie) {
    const auto d = Filtre_Touche_Calc(GetParam().touche);
    EXPECT_EQ(d.effet, GetParam().effet) << static_cast<int>(GetParam().touche);
    // Non-accepted cases carry 0 as their character, and it is never compared.
    if (d.effet == Effet_Calc::Acceptee) EXPECT_EQ(d.caractere, GetParam().caractere);
}

// A '.' is accepted but turned into ','. The '=' key, Enter and Escape each get their own effect,
// and letters, space and 0 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cas, ToucheCalculette,
    ::testing::Values(CasTouche{U'7', Effet_Calc::Acceptee, U'7'}, CasTouche{U'.', Effet_Calc::Acceptee, U','},
                      CasTouche{U',', Effet_Calc::Acceptee, U','}, CasTouche{U'(', Effet_Calc::Acceptee, U'('},
                      CasTouche{U')', Effet_Calc::Acceptee, U')'}, CasTouche{U'^', Effet_Calc::Acceptee, U'^'},
                      CasTouche{U'-', Effet_Calc::Acceptee, U'-'}, CasTouche{U'/', Effet_Calc::Acceptee, U'/'},
                      CasTouche{TOUCHE_RETOUR_ARRIERE, Effet_Calc::Acceptee, TOUCHE_RETOUR_ARRIERE},
                      CasTouche{U'=', Effet_Calc::Egal, 0}, CasTouche{TOUCHE_ENTREE, Effet_Calc::Entree, 0},
                      CasTouche{TOUCHE_ECHAP, Effet_Calc::Echap, 0}, CasTouche{U's', Effet_Calc::Refusee, 0},
                      CasTouche{U'P', Effet_Calc::Refusee, 0}, CasTouche{U' ', Effet_Calc::Refusee, 0},
                      CasTouche{0, Effet_Calc::Refusee, 0}));

TEST(Calculette, EvalueAvecLaVirgule) {
    EXPECT_EQ(Evalue_Entree("(1,5+1,5)/2", true), "1,5");
    EXPECT_EQ(Evalue_Entree("12+2", true), "14");
    // An unsigned result below one loses its leading zero: sin(30) in degrees gives ",5".
    EXPECT_EQ(Evalue_Entree("sin(30)", true), ",5");
    // A sign in front of a function: a number the entry boxes take.
    struct Cas {
        const char* expression;
        bool degres;
        const char* attendu;
    };
    // With a leading sign the zero is kept ("-0,5"). The bool selects degrees: atn(1) gives -45
    // with true and -0,785398163397448 with false.
    for (const Cas c : {Cas{"-sin(30)", true, "-0,5"}, Cas{"-pi", true, "-3,14159265358979"},
                        Cas{"-atn(1)", false, "-0,785398163397448"}, Cas{"-atn(1)", true, "-45"},
                        Cas{"2*-sin(30)", true, "-1"}}) {
        EXPECT_EQ(Evalue_Entree(c.expression, c.degres), c.attendu) << c.expression;
        EXPECT_TRUE(Est_Nombre(Evalue_Entree(c.expression, c.degres))) << c.expression;
    }
    EXPECT_EQ(Evalue_Entree("cos(0)", false), "1");
    // Division by zero returns a message string in place of a number.
    EXPECT_EQ(Evalue_Entree("1/0", true), MSG_CALC_DIVISION);
    // A failure text keeps its own punctuation.
    EXPECT_EQ(Evalue_Entree("(1+2)*(3", true), MSG_CALC_ARGUMENT);
}

TEST(Calculette, ReconnaitUnNombre) {
    // Est_Nombre accepts a bare leading or trailing comma, a leading space and 21 digits. It
    // refuses an empty text, a lone sign, two commas, letters and a trailing operator.
    for (const char* oui : {"12", "1,5", "-3", ",5", "5,", "100000000000000000000", " ,5"})
        EXPECT_TRUE(Est_Nombre(oui)) << oui;
    for (const char* non : {"", "-", "1,5,2", "Erreur", "XA", "0,5.XA", "12+"}) EXPECT_FALSE(Est_Nombre(non)) << non;
}

TEST(Calculette, PlaceLeCurseurSelonLaLongueur) {
    // An 18-character text leaves the cursor at the end and a 19-character one does not. The two
    // messages are treated differently.
    EXPECT_TRUE(Curseur_En_Fin("123456789012345678"));
    EXPECT_FALSE(Curseur_En_Fin("1234567890123456789"));
    EXPECT_FALSE(Curseur_En_Fin(MSG_CALC_PARENTHESES));
    EXPECT_TRUE(Curseur_En_Fin("Hors capacité !"));
}
