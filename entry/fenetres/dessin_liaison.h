// The joint pictures of the action editor: the program's drawings (one SVG
// per picture number in the resources) at 64 x 64 pixels, with the axis
// letters printed over them in a small sans font where the rules put them.
#pragma once

#include <QPixmap>
#include <vector>

#include "entry/image_liaison.h"

namespace solidor {

inline constexpr int COTE_IMAGE_LIAISON = 64;

// The picture `numero` with its letters; a null pixmap when the program
// has no such picture.
QPixmap Dessine_Liaison(int numero, const std::vector<Lettre_Image>& lettres);

// Picture numbers the program draws.
const std::vector<int>& Numeros_Images_Liaisons();

}  // namespace solidor
