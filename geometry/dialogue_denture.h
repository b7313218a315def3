// The gear dialog's logic, apart from its controls: the questions and
// options each kind of teeth asks (restricted to the plane of a plane
// problem), the answers, the checks on leaving a field, the rebuild of the
// answers from the command text when "Modifier" re-opens a gear action, and
// "Terminé", which gives the texts to write into the action editor. The
// window only applies it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geometry/engrenage.h"
#include "geometry/regles_champs.h"

namespace solidor {

// The entry fields of the dialog; CHAMPS_DENTURE lists them all.
enum class Champ_Denture { Norme, Angle, Beta, Conhel, X, Y, Z };
inline constexpr std::array CHAMPS_DENTURE{Champ_Denture::Norme, Champ_Denture::Angle, Champ_Denture::Beta,
                                           Champ_Denture::Conhel, Champ_Denture::X,     Champ_Denture::Y,
                                           Champ_Denture::Z};

inline const std::string MSG_DENTURE_INCOMPLET = "Les données sont incomplètes !";
inline const std::string MSG_DENTURE_T_NUL = "L'effort tangentiel ne peut être nul !";
inline const std::string MSG_DENTURE_SUR_AXE =
    "Le point où est appliquée l'action mécanique ne peut pas être sur l'axe de rotation !";
inline const std::string MSG_DENTURE_NEGATIF = "Ne peut pas être négatif";
inline const std::string MSG_DENTURE_ANGLE_90 = "L'angle doit être inférieur à 90 °";
inline const std::string MSG_DENTURE_ANGLE_NUL = "L'angle ne peut être nul !";
inline const std::string& MSG_DENTURE_SYNTAXE = MSG_SYNTAXE_CHAMP;

// A refusal: its message (empty title, one "OK", warning icon) and, when
// `focus` is set, the field that gets the focus back (its text selected when
// `selection` is set).
struct Refus_Denture {
    std::string message;
    bool focus = false;
    Champ_Denture champ = Champ_Denture::Norme;
    bool selection = false;
    bool operator==(const Refus_Denture&) const = default;
};

// What "Terminé" writes into the action editor.
struct Ecriture_Denture {
    std::array<Composante_Texte, 7> torseur;      // 1 to 6: X, Y, Z, L, M, N
    std::array<Composante_Texte, 4> point;        // 1 to 3: x, y, z (exact, displayed)
    std::string description;                      // lblinfo
    int Ind_Menu = 0;
    std::string Text_Cde;
    Efforts_Denture efforts;
};

// The look of the two case options.
enum class Couleur_Option { Neutre, Bleu, Gris };

class Dialogue_Denture {
public:
    struct Ouverture {
        std::string Typ_Dent;
        int Type_Plan = 3;                     // 0 (X,Y), 1 (Y,Z), 2 (Z,X), 3 spatial
        std::string nom_point;                 // the editor's point name
        std::array<std::string, 4> Point_Saisi{};  // 1 to 3: the point's coordinates
        bool modification = false;             // "Modifier" re-opens a gear action
        std::string Text_Cde;                  // its command text
        std::array<std::string, 4> resultante{};  // 1 to 3: its X, Y, Z (the unknown's letter is read back)
        double tolerance = 1e-6;               // Tolerance_Verif
    };
    explicit Dialogue_Denture(const Ouverture& o);

    const std::string Typ_Dent;
    const int Type_Plan;
    const std::string nom_point;
    const double tolerance;

    // Answers (-1: not chosen yet).
    int Choix_Effort = -1, Axe_Dent = -1, Moteur_Dent = -1, Sens_Dent = -1;
    int Helice_Pignon = -1, Signe_Helice = -1, Branche_Conique = -1;
    std::string txtnorme, txtangle = "20", txtbeta, txtconhel;
    std::array<std::string, 4> txtcoord{};  // 1 to 3
    int VScroll1 = 1;                        // letter of the unknown: 1 "F", 2 "R", 3 "P"

    // What the window shows.
    std::string legende;                     // the window's caption
    std::array<std::string, 7> Label1{};     // questions 1 to 6
    std::array<bool, 7> ligne_visible{};     // rows 1 to 6
    std::vector<int> ordre_lignes;           // rows in the order they are shown
    int hauteur = 0;                         // the window's height, twips
    bool questions_actives = false;          // once a case is chosen
    std::array<std::string, 2> optchoix{"Module de l'effort tangentiel T exercé connu.",
                                        "Module de l'effort exercé inconnu."};
    std::array<Couleur_Option, 2> optchoix_couleur{Couleur_Option::Neutre, Couleur_Option::Neutre};
    bool txtnorme_visible = false;
    bool lettre_visible = false;             // Label4, Label3, VScroll1
    std::string lblpt;
    std::array<bool, 6> optaxe_visible{true, true, true, true, true, true};
    std::array<std::string, 4> optsens{"Sens ?+", "Sens ?-", "Sens ?+", "Sens ?-"};
    std::array<bool, 4> optsens_visible{};
    bool Option1_visible = false;            // hand of the pinion (helical rack)
    bool txtconhel_visible = false;          // the helical bevel pinion's helix angle
    std::array<bool, 4> txtcoord_actif{true, true, true, true};  // 1 to 3

    std::string Label3() const;              // the letter of the unknown

    // The user's choices.
    void Choisit_Cas(int index);
    void Choisit_Axe(int index);
    void Choisit_Moteur(int index);
    void Choisit_Sens(int index);
    void Choisit_Helice(int index);
    void Choisit_Lettre(int valeur);

    std::string& Texte(Champ_Denture c);
    const std::string& Texte(Champ_Denture c) const;
    // The checks when the focus leaves a field.
    std::optional<Refus_Denture> Sortie_Champ(Champ_Denture c) const;

    // "Terminé": a refusal, or what to write (the answers are then updated as
    // the dialog leaves them: "0" in the empty angle fields, the flags).
    std::variant<Refus_Denture, Ecriture_Denture> Termine();

private:
    void Dispose();
    void Reconstruit(const std::string& text_cde);
    bool Cremaillere() const;
    // The steps of Termine: a missing answer, a value refused, the answers
    // as the dialog leaves them, what to write.
    std::optional<Refus_Denture> Manque() const;
    std::optional<Refus_Denture> Valeur_Refusee() const;
    void Arrete_Reponses(const Action_Denture& a, bool T_connu);
    Ecriture_Denture Ecriture(const Fiche_Denture& fiche, const Action_Denture& a) const;
};

}  // namespace solidor
