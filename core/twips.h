// Lengths of the windows' layout rules are in twips: 15 twips per pixel.
#pragma once

namespace solidor {

inline constexpr int TWIPS_PAR_PIXEL = 15;
inline constexpr int Px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / TWIPS_PAR_PIXEL; }
inline constexpr int Tw(int pixels) { return pixels * TWIPS_PAR_PIXEL; }

}  // namespace solidor
