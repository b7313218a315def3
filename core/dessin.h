// Drawing primitives: what a window or a printed page paints, computed by
// the logic and painted by the windows with whatever surface they have.
// Coordinates of a drawing are the drawing's own units, y pointing up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solidor {

struct Couleur {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Couleur&) const = default;
};

// The drawing's colours.
inline constexpr Couleur NOIR{0, 0, 0};
inline constexpr Couleur VIOLET{0xC0, 0x00, 0xC0};      // points' names
inline constexpr Couleur VERT{0x00, 0x80, 0x00};        // resultants
inline constexpr Couleur ROUGE_FONCE{0xC0, 0x00, 0x00}; // moments
inline constexpr Couleur GRIS_CLAIR{0xC0, 0xC0, 0xC0};  // recall lines

enum class Style_Trait { Plein, Tiret_Point_Point };

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Couleur couleur;
    Style_Trait style = Style_Trait::Plein;
};

// An arc of circle from the angle `debut` over `etendue` radians,
// counter-clockwise for a positive extent (y up).
struct Arc_Cercle {
    double cx = 0, cy = 0, rayon = 0, debut = 0, etendue = 0;
    Couleur couleur;
};

// A text whose top left corner is at (x, y).
struct Inscription {
    double x = 0, y = 0;
    std::string texte;
    Couleur couleur;
};

// A drawing: the window of its coordinates that is shown (left, right,
// top, bottom) and what is drawn in it, painted in this order: segments,
// arcs, texts.
struct Dessin {
    double gauche = -1, droite = 1, haut = 1, bas = -1;
    std::vector<Segment> segments;
    std::vector<Arc_Cercle> arcs;
    std::vector<Inscription> textes;
};

}  // namespace solidor
