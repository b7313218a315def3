// Conversion between the study file's single-byte code page (Windows-1252)
// and the UTF-8 texts of the program.
#pragma once

#include <string>
#include <string_view>

namespace solidor {

std::string Cp1252_Vers_Utf8(std::string_view octets);

// Characters that Windows-1252 cannot hold become "?"; `perte` (when given)
// tells whether that happened.
std::string Utf8_Vers_Cp1252(std::string_view texte, bool* perte = nullptr);

}  // namespace solidor
