// Conversion between the study file's single-byte code page (Windows-1252)
// and the UTF-8 texts of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solidor {

std::string Cp1252_Vers_Utf8(std::string_view octets);

// Characters that Windows-1252 cannot hold become "?"; `perte` (when given)
// tells whether that happened.
std::string Utf8_Vers_Cp1252(std::string_view texte, bool* perte = nullptr);

// True when the study file can hold the character.
bool Cp1252_Contient(char32_t c);
// The first character of `texte` (UTF-8) that the study file cannot hold
// (an invalid sequence gives U+FFFD); nothing when every one fits.
std::optional<char32_t> Premier_Hors_Cp1252(std::string_view texte);
// What a name box says when it refuses such a character.
std::string Msg_Hors_Cp1252(char32_t c);

}  // namespace solidor
