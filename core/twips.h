// Lengths of the windows' layout rules are in twips: 15 twips per pixel.
// The conversions never overflow: a length beyond what an int holds (a
// damaged setting) stops at the largest or smallest int.
#pragma once

#include <climits>

namespace solidor {

inline constexpr int TWIPS_PAR_PIXEL = 15;

// `v` brought into the range of an int.
inline constexpr int Borne_Int(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}
// Twips to pixels, rounded to the nearest (halves away from zero).
inline constexpr int Px(int twips) {
    const long long t = twips;
    return Borne_Int((t + (t >= 0 ? 7 : -7)) / TWIPS_PAR_PIXEL);
}
inline constexpr int Tw(int pixels) { return Borne_Int(static_cast<long long>(pixels) * TWIPS_PAR_PIXEL); }

}  // namespace solidor
