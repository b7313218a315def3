// Constants of the geometry: angles are typed in degrees.
#pragma once

namespace solidor {

// The value of pi the program converts angles with.
inline constexpr double PI = 3.14159265358979;

double Degres_Vers_Radians(double degres);

}  // namespace solidor
