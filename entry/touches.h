// The keys the entry rules name besides printable characters, as the
// character codes a key press carries.
#pragma once

namespace solidor {

inline constexpr char32_t TOUCHE_RETOUR_ARRIERE = 8;
inline constexpr char32_t TOUCHE_ENTREE = 13;
inline constexpr char32_t TOUCHE_ECHAP = 27;

}  // namespace solidor
