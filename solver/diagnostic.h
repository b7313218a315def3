// Why the equations of a study have one solution, many or none: the rank of
// the unknowns' matrix of the principle written at the calculation point
// (with the supplementary equations in use), the unknowns that statics
// determines and those it cannot separate (hyperstatism), and the motions
// that no unknown resists (mobility), with whether the known actions work
// in them; and the supplementary equations that follow from the others.
// Computed beside the solve, which it never changes, with the same
// numerical policy (solver/politique_numerique.h); the wording is in
// solver/texte_diagnostic.h. It works on the unknowns' columns: its time
// grows as e.n² and its memory as e.n with e equations and n unknowns.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/matrice.h"
#include "solver/resolution.h"

namespace solidor {

struct Terme_Combinaison {
    std::string nom;
    double coefficient = 1;
};

// A linear combination of undetermined unknowns that the equations fix all
// the same (XA + XB when only the sum of two horizontal reactions is known).
struct Combinaison_Determinee {
    std::vector<Terme_Combinaison> termes;  // the first coefficient is 1
    std::optional<double> valeur;           // known when the actions can be balanced
};

struct Inconnue_Determinee {
    std::string nom;
    std::optional<double> valeur;  // known when the actions can be balanced
};

enum class Genre_Mouvement {
    Translation,      // along `direction`
    Rotation,         // about the axis (`point`, `direction`)
    Helicoidal,       // about that axis, advancing by `pas` per radian
    Equations_Liees,  // no motion: supplementary equations that follow from the others
};

// One motion of the isolated system that no unknown resists (a direction of
// the left null space of the unknowns' matrix); or, among the redundant
// supplementary equations, one that follows from the others, with the
// motion that it leaves free when it does so through the principle's rows.
struct Mouvement {
    Genre_Mouvement genre = Genre_Mouvement::Translation;
    Point3 direction;            // unit vector, its first non-zero component positive
    Point3 point;                // the axis's point closest to the calculation point
    std::string nom_point;       // a point on the axis whose name is unambiguous ("A", "O"), else ""
    double pas = 0;              // helical motion: translation per radian
    bool actions_travaillent = false;  // the known actions work in it: no equilibrium
    // The equation (numbered from 1, the six rows of the principle first)
    // that follows from the others on the unknowns' side: it is the one
    // that fails when the known actions work in the motion.
    int equation = 0;
    // Equations_Liees: the equations involved; a motion among the
    // redundant equations: the supplementary equations that allow it.
    std::vector<int> equations;
};

struct Diagnostic {
    bool etabli = false;  // false when no system could be written (incomplete study, unreadable data)
    bool echec = false;   // the computation itself failed (memory): nothing established
    int n = 0;            // unknowns
    int e = 0;            // equations (three in a plane, six in space, plus the supplementary ones in use)
    int r = 0;            // rank of the unknowns' matrix
    int h = 0;            // degree of hyperstatism n - r
    int m = 0;            // mobility: e - r less the redundant supplementary equations
    std::string Nom_Ptcalcul;    // where the moment theorem is written
    std::string Unit_Longueur;
    std::vector<Inconnue_Determinee> determinees;   // in the order of the census
    std::vector<std::string> indeterminees;
    std::vector<Combinaison_Determinee> combinaisons;
    std::vector<Mouvement> mouvements;              // m of them
    // The supplementary equations that follow from the equations before
    // them (the principle's rows first, then the list's order): e - r - m.
    std::vector<Mouvement> redondances;
    bool equilibre_possible = true;  // the known actions work in no motion

    bool Isostatique() const { return etabli && n > 0 && h == 0 && equilibre_possible; }
};

// The diagnosis of the study with the moment theorem at the point
// Ind_Ptcalcul (0 the origin, k the point of action k), with the solve's
// default tolerance.
Diagnostic Diagnostique(const Etude& etude, int Ind_Ptcalcul);

// The same diagnosis after a solve of the study: it reads the system that
// the solve wrote at its calculation point instead of writing it again
// (not established when the solve stopped before writing it), and decides
// with the solve's tolerance.
Diagnostic Diagnostique(const Etude& etude, const Resultat_Resolution& resolution);

// `calcul` run so that nothing it throws (memory included) goes further: a
// failure gives a diagnosis marked `echec`.
Diagnostic Sans_Echec(const std::function<Diagnostic()>& calcul, const std::string& Unit_Longueur);

}  // namespace solidor
