// The study: the isolated system, its set-up, its mechanical actions and
// its supplementary equations. Every value is held as text in the encodings
// of the study file (UTF-8 in memory).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solidor {

// How a fixed-width field cuts a value longer than its width.
enum class Coupe {
    A_La_Largeur,  // the first characters that fit
    Garde_Fin,     // a name followed by ";": its first characters, then the ";"
};

// A text field of fixed width (in characters): padded with spaces when
// assigned, cut at the width, and full of NUL characters until assigned.
class Champ_Fixe {
public:
    explicit Champ_Fixe(std::size_t largeur, Coupe coupe = Coupe::A_La_Largeur)
        : largeur_(largeur), coupe_(coupe), valeur_(largeur, '\0') {}

    void Affecte(std::string_view texte);
    void Efface() { valeur_.assign(largeur_, '\0'); }  // back to "never assigned"
    const std::string& Brut() const { return valeur_; }
    std::string Texte() const;  // Texte_Fixe of the field
    std::size_t Largeur() const { return largeur_; }

    bool operator==(const Champ_Fixe&) const = default;

private:
    std::size_t largeur_;
    Coupe coupe_;
    std::string valeur_;
};

struct Param_Etude {
    Champ_Fixe unite{10};      // force unit ; length unit ;
    Champ_Fixe precision{10};  // precision code ;
    Champ_Fixe sys_isol{15, Coupe::Garde_Fin};  // name of the isolated system ;
    Champ_Fixe nb_AM{3};       // number of actions ;
    Champ_Fixe type{10};       // Type_Pb ; Type_Plan ;

    bool operator==(const Param_Etude&) const = default;
};

// One mechanical action.
struct AM_Rec {
    Champ_Fixe sol{15, Coupe::Garde_Fin};  // solid's name ;  (one NUL then ";" when unnamed)
    std::string pt;           // point ; x ; y ; z ;
    std::string resultante;   // X ; Y ; Z ;
    std::string moment;       // L ; M ; N ;
    std::string info;         // Ind_Type | Ind_Menu ; description ; [Text_Cde]

    void Efface();
    bool operator==(const AM_Rec&) const = default;
};

// The one value not yet entered.
inline const std::string NUL_SAISIE(1, '\0');

// Largest number of actions: the upper bound of Tab_AM.
inline constexpr int NB_AM_MAX = 12;

// The kind of problem; the study file writes it "Plan", "Spatial" or ""
// (not yet chosen).
enum class Type_Probleme : std::uint8_t { Non_Choisi, Plan, Spatial };

// The plane of a plane problem, Spatial for a spatial one; the study file
// writes its number (0 to 3). Any other number read from a file is kept as
// it was read, so that the file is written back unchanged.
enum class Plan_Probleme : std::int16_t { XY = 0, YZ = 1, ZX = 2, Spatial = 3 };

// The plane's number: 0 (X,Y), 1 (Y,Z), 2 (Z,X), 3 spatial, or the number
// read from the file; for the tables by plane.
constexpr int Numero_Plan(Plan_Probleme p) { return static_cast<int>(p); }
// True for the planes (X,Y), (Y,Z) and (Z,X).
constexpr bool Plan_Connu(Plan_Probleme p) { return Numero_Plan(p) >= 0 && Numero_Plan(p) <= 2; }

// Why the action editor is opened (Action_AM).
enum class Mode_Editeur : std::uint8_t {
    Premiere_Saisie,  // every action entered after the set-up's "OK"
    Ajout,            // one action added
    Modification,     // the actions modified
    Aucun,            // the board cleared, nothing being edited
};

// Torsor components 1 to 6 (X, Y, Z, L, M, N); index 0 unused.
using Torseur = std::array<std::string, 7>;

struct Etude {
    Param_Etude Param;
    std::array<AM_Rec, NB_AM_MAX + 1> Tab_AM{};  // entries 1 to Nbre_AM
    std::int16_t Nbre_AM = 0;
    std::vector<std::string> Tab_EqSup;          // Nb_EqSup entries
    std::int16_t Nb_EqSup = 0;
    std::int16_t Toutes_EqSup = 0;
    std::int16_t Nb_Inconnues = 0;
    std::string Fichier_Courant;
    std::int16_t Compteur_Modif = 0;
    std::int16_t Limite_AM = 0;

    // The study's variables that the main window carries.
    Type_Probleme Type_Pb = Type_Probleme::Non_Choisi;
    Plan_Probleme Type_Plan = Plan_Probleme::XY;
    std::int16_t Numero_AM = 0;
    Mode_Editeur Action_AM = Mode_Editeur::Aucun;
    std::string Unit_Force = "N";
    std::string Unit_Longueur = "mm";
    std::string Precis_Affichage = "2";
    std::int16_t Aff_Visual = 0, Aff_Eq = 0, Aff_Eqsup = 0;
    std::int16_t CreMat = 0;

    void Reset_Actions();  // every entry of Tab_AM back to its blank state
};

// The untitled name of a study never saved.
inline constexpr std::string_view NOM_SANS_TITRE = "Sans titre.sdr";

// True when the path names a saved study (it does not end with the
// untitled name, compared in capitals).
bool Etude_Nommee(std::string_view chemin);

// Builds the torsor of an action from its two fields.
Torseur Torseur_De(const AM_Rec& am);
// The same components as views into the action's fields, which must
// outlive them.
using Torseur_Vue = std::array<std::string_view, 7>;
Torseur_Vue Vue_Torseur(const AM_Rec& am);

}  // namespace solidor
