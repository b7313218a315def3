// Rules of the units dialog: which options and list entry show a study's
// (or the defaults') units and precision, and the code and status text of
// the chosen list entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solidor {

struct Etude;

extern const std::vector<std::string> UNITES_FORCE;      // "N", "daN", "kN"
extern const std::vector<std::string> UNITES_LONGUEUR;   // "mm", "cm", "m"
extern const std::vector<std::string> LISTE_PRECISION;   // the 9 entries of the list
inline constexpr int ENTREE_SEPARATION = 7;
inline constexpr int ENTREE_CHIFFRES = 8;

struct Selection_Unites {
    int force = -1;       // option index, -1 none
    int longueur = -1;
    int entree = -1;      // list entry
    int chiffres = 3;     // significant digits for entry 8
    bool conforme = true; // false: "Le fichier n'est pas conforme.", loading stopped there
};
Selection_Unites Lit_Selection_Unites(const std::string& force, const std::string& longueur,
                                      const std::string& code);

struct Precision_Choisie {
    std::string code;     // "1000" ... "3", or "1" + digits
    std::string texte;    // "Résultats : ..."
};
// Entry 7 (the separator line) and entries outside the list give nothing.
std::optional<Precision_Choisie> Precision_De_Entree(int entree, int chiffres);

// The study takes the units and the precision code: its parameters
// ("force;longueur;" and "code;") and the values the results use.
void Applique_Unites(Etude& etude, const std::string& force, const std::string& longueur, const std::string& code);

}  // namespace solidor
