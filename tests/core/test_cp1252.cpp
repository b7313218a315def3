/*
 * Checks the conversion between UTF-8 and the Windows-1252 code page used for study files: round
 * trips of French accents and of all 256 bytes, the "?" replacement with its loss flag, NUL bytes
 * kept, and finding the first character the code page cannot hold.
 */
#include <gtest/gtest.h>

#include "core/cp1252.h"

using namespace solidor;

TEST(Cp1252, AllerRetourDesAccentsFrancais) {
    const std::string texte = "é è ê ë ï î à â ç ô ù û œ Œ € Ÿ « » ° ²";
    const std::string octets = Utf8_Vers_Cp1252(texte);
    // 20 characters and 19 spaces give 39 bytes, one byte per character.
    EXPECT_EQ(octets.size(), 39u);
    EXPECT_EQ(static_cast<unsigned char>(octets[0]), 0xE9);
    EXPECT_EQ(Cp1252_Vers_Utf8(octets), texte);
}

TEST(Cp1252, TousLesOctetsFontLAllerRetour) {
    std::string octets;
    for (int b = 0; b < 256; ++b) octets += static_cast<char>(b);
    // Starts true so the test can see the converter clear it when nothing is lost.
    bool perte = true;
    EXPECT_EQ(Utf8_Vers_Cp1252(Cp1252_Vers_Utf8(octets), &perte), octets);
    EXPECT_FALSE(perte);
}

TEST(Cp1252, CaractereHorsPageDevientPointDInterrogation) {
    bool perte = false;
    EXPECT_EQ(Utf8_Vers_Cp1252("a\xE2\x88\x9E" "b", &perte), "a?b");  // infinity sign
    EXPECT_TRUE(perte);
    // A truncated UTF-8 sequence is also replaced by "?".
    EXPECT_EQ(Utf8_Vers_Cp1252("\xC3"), "?");  // cut sequence
}

TEST(Cp1252, NulConserve) {
    const std::string avec_nul("A;\0;0;", 6);
    EXPECT_EQ(Cp1252_Vers_Utf8(Utf8_Vers_Cp1252(avec_nul)), avec_nul);
}

TEST(Cp1252, CaracteresQueLeFichierNePeutPasTenir) {
    struct Cas {
        const char* texte;
        std::optional<char32_t> premier;
    };
    // An empty optional means every character fits; a truncated sequence reports the replacement
    // character U+FFFD.
    for (const Cas& c : {Cas{"Pièce œuvre € ‰", std::nullopt}, Cas{"", std::nullopt}, Cas{"Pièce Ω", U'Ω'},
                         Cas{"Ressort 😀", U'😀'}, Cas{"a→b∞", U'→'}, Cas{"x\xC3", U'\uFFFD'}}) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Premier_Hors_Cp1252(c.texte), c.premier);
    }
    EXPECT_TRUE(Cp1252_Contient(U'é'));
    EXPECT_TRUE(Cp1252_Contient(U'Ÿ'));
    EXPECT_FALSE(Cp1252_Contient(U'Ω'));
    EXPECT_EQ(Msg_Hors_Cp1252(U'Ω'), "Le caractère « Ω » ne peut pas être enregistré dans le fichier de l'étude.");
}
