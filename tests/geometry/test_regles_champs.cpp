/*
 * Checks two pure rules for the numeric fields, one table row at a time. Filtre_Touche_Champ takes
 * a field's current text and a typed key, and returns what to do with the key, sometimes with a
 * replacement character. Syntaxe_Champ judges the text still in a field when the field is left. A
 * failing row prints its text and its key code.
 */
#include <gtest/gtest.h>

#include "geometry/regles_champs.h"

using namespace solidor;

TEST(ReglesChamps, ToucheTapeeDansUnChamp) {
    struct Cas {
        const char* texte;
        char32_t touche;
        Touche_Champ attendu;
    };
    // The rows pin down these rules. A '.' is accepted but turned into ','. A '-' is accepted on
    // an empty field or after another '-'. After a number, any of + - * / sends the field to
    // Calculette. Code 8 is accepted as is, and code 27 gives Texte_Avant. Letters, spaces,
    // brackets and other control codes are ignored.
    const Cas cas[] = {
        {"", U'5', {Effet_Champ::Acceptee, U'5'}},
        {"1", U',', {Effet_Champ::Acceptee, U','}},
        {"1", U'.', {Effet_Champ::Acceptee, U','}},
        {"12", 8, {Effet_Champ::Acceptee, 8}},
        {"12", 27, {Effet_Champ::Texte_Avant, 0}},
        {"", U'-', {Effet_Champ::Acceptee, U'-'}},
        {"5", U'-', {Effet_Champ::Calculette, U'-'}},
        {"5", U'*', {Effet_Champ::Calculette, U'*'}},
        {"2,5", U'+', {Effet_Champ::Calculette, U'+'}},
        {"5", U'/', {Effet_Champ::Calculette, U'/'}},
        {"", U'*', {Effet_Champ::Ignoree, 0}},
        {"-", U'+', {Effet_Champ::Ignoree, 0}},
        {"-", U'-', {Effet_Champ::Acceptee, U'-'}},
        {"1", U' ', {Effet_Champ::Ignoree, 0}},
        {"1", U'(', {Effet_Champ::Ignoree, 0}},
        {"1", U'a', {Effet_Champ::Ignoree, 0}},
        {"1", U'E', {Effet_Champ::Ignoree, 0}},
        {"1", U'é', {Effet_Champ::Ignoree, 0}},
        {"1", 3, {Effet_Champ::Ignoree, 0}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Filtre_Touche_Champ(c.texte, c.touche), c.attendu) << c.texte << " " << static_cast<int>(c.touche);
}

TEST(ReglesChamps, SyntaxeEnQuittantLeChamp) {
    struct Cas {
        const char* texte;
        bool correct;
    };
    // A lone "-" or "," and the empty text pass. A second comma, or a minus after a digit, fails.
    const Cas cas[] = {{"", true},      {"-5", true},   {"1,5", true},   {"-", true},     {",", true},
                       {"1,2,3", false}, {"5-", false},  {"-5-", false},  {",,", false},   {"-0,5", true}};
    for (const Cas& c : cas) EXPECT_EQ(Syntaxe_Champ(c.texte), c.correct) << c.texte;
}
