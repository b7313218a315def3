/*
 * Converts angles typed in degrees to radians with the program's PI.
 */
#include "core/constantes.h"

namespace solidor {

double Degres_Vers_Radians(double degres) { return degres * PI / 180.0; }

}  // namespace solidor
