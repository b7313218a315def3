// Recognition of a torsor typed by hand: which components are zero, known
// non-zero numbers or unknowns gives a pattern, and the pattern names the
// catalogue entry to apply, a choice among several models, "Action connue"
// or "Action particulière".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace solidor {

// One character per component X, Y, Z, L, M, N: "0" for a number worth 0,
// "*" for another number, else the text's first character. `boites`:
// indices 1 to 6.
std::string Motif_Torseur(const std::array<std::string, 7>& boites);

struct Reconnaissance {
    enum class Genre {
        Rien,          // not recognised: nothing changes
        Connue,        // six numbers: "Action connue"
        Particuliere,  // "Action particulière"
        Entree,        // apply the catalogue entry `entree`
        Choix,         // ask the user among `liste`; index 0 or 1 applies `entrees` of that index
    };
    Genre genre = Genre::Rien;
    std::string entree;
    std::array<std::string, 3> liste{};
    std::array<std::string, 2> entrees{};
};

// The chooser's text and title.
inline const std::string TEXTE_CHOIX_MODELE =
    "Plusieurs modèles d'action mécanique correspondent à votre saisie.\n\n\n\nChoisissez celui qui vous convient :";
inline const std::string TITRE_CHOIX_MODELE = "Ambiguïté de reconnaissance";
inline const std::string TEXTE_ACTION_CONNUE = "Action connue";
inline const std::string TEXTE_ACTION_PARTICULIERE = "Action particulière";

// `boites`: the six component boxes as shown (indices 1 to 6); `plan`: a
// plane problem; `liaisons_noms`: the joint names in use (for the choices).
Reconnaissance Reconnait(const std::array<std::string, 7>& boites, bool plan,
                         const std::vector<std::string>& liaisons_noms);

}  // namespace solidor
