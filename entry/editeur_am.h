// The action editor's logic, apart from its controls: the working copy of
// the actions, the action shown with its exact values, what every box and
// caption of the window shows, and every rule stated on them (reading and
// storing an action, the plane's zeros, the unknowns' suffix, the undo
// snapshot, moving between actions, the checks of "Terminé", closing, and
// the entry rules of each box). The window only applies it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "core/reglages.h"
#include "entry/image_liaison.h"

namespace solidor {

// The boxes of the editor that the rules name.
enum class Genre_Boite {
    Nom_Solide,  // Text1(i), i = 1 to Nbre_AM
    Point,       // txtcoord(0): the point's name
    Coordonnee,  // txtcoord(1..3): x, y, z
    Composante,  // txttorseur(1..6): X, Y, Z, L, M, N
};

struct Boite {
    Genre_Boite genre = Genre_Boite::Nom_Solide;
    int index = 0;
    bool operator==(const Boite&) const = default;
};

// What a key typed into an entry box does.
enum class Effet_Touche {
    Refusee,             // dropped
    Acceptee,            // `caractere` is inserted (converted: "." -> ",", a -> A)
    Lettres_Reservees,   // dropped after the reserved-letters message
    Texte_Avant,         // the box gets Texte_Avant back
    Annulation,          // undo (as the undo button)
    Vide,                // the box is emptied (Esc in a component box without undo)
    Calculette,          // the calculator opens with the box's text and `caractere`
    Hors_Fichier,        // dropped after Msg_Hors_Cp1252(`caractere`): the study file cannot hold it
};

struct Decision_Touche {
    Effet_Touche effet = Effet_Touche::Refusee;
    char32_t caractere = 0;
};

// Why "Terminé" refused.
enum class Refus_Termine { Aucun, Incomplet, Syntaxe, Point_Double };

struct Verdict_Termine {
    Refus_Termine refus = Refus_Termine::Aucun;
    std::string message;
    bool avec_focus = false;  // the window puts the focus on `focus`
    Boite focus;
};

// The one-level undo.
struct Memo_Annul {
    Torseur torseur{};
    std::array<std::string, 4> point{};
    std::string description;
    int ind_type = 0;
    int ind_menu = 0;
    std::string text_cde;
};

// Messages of the editor.
inline const std::string MSG_INCOMPLET = "Les données sont incomplètes !";
inline const std::string MSG_SYNTAXE = "Erreur de syntaxe";
inline const std::string MSG_LETTRES_RESERVEES =
    "X, Y, Z, L, M et N sont réservées pour les composantes des actions mécaniques.";

struct Article_Catalogue;

// What a joint dialog (direction, local frame, special action, gears)
// writes back into the editor when the user confirms it.
struct Retour_Dialogue {
    // Exact values of X, Y, Z, L, M, N (indices 1 to 6); a component left
    // empty (std::nullopt) keeps its value. The boxes show Format_Compo.
    std::array<std::optional<std::string>, 7> composantes{};
    // Exact x, y, z (indices 1 to 3), for the gear dialog; same rule.
    std::array<std::optional<std::string>, 4> coordonnees{};
    std::string description;  // lblinfo
    int Ind_Type = 0;
    int Ind_Menu = 0;
    std::string Text_Cde;     // kept for a gear action (Ind_Type 4) only
    // The special action asks for the recognition of what it wrote (when
    // "rectamtl" is 1).
    bool reconnaissance = false;
};

class Editeur_AM {
public:
    struct Options {
        Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;  // torsor notation of the layout
        long rectamtl = 1;  // 1: recognise a torsor typed by hand
        std::vector<std::string> liaisons_noms = Liaisons_Defaut;  // the joint names in use
    };

    // `numero`: the action to start on in Modification.
    Editeur_AM(Etude& etude, Mode_Editeur mode, int numero, Options options);

    Etude& etude;
    const Mode_Editeur Action_AM;
    const int Numero_AM;
    const Options options;

    // Working state.
    std::array<AM_Rec, NB_AM_MAX + 1> Tab_AM_Edit{};
    int AM_Courante = 1;
    Torseur Torseur_Saisi{};                 // 1 to 6: X, Y, Z, L, M, N
    std::array<std::string, 4> Point_Saisi{};  // 0: name, 1 to 3: x, y, z
    int Ind_Type = 0;
    int Ind_Menu = 0;
    std::string Text_Cde;
    int BtcModifClick = 0;
    Memo_Annul Memo{};
    bool Avert_Memo = false;
    std::string Texte_Avant;
    // Set when the calculator has just written its result into the current
    // box; that box's next focus event clears it and does nothing else.
    bool Retour_Calc = false;
    int Mode_Fermeture = 0;
    // A filled box that was entered (and so emptied), until it is left:
    // what it held, whether a snapshot was taken, and whether the user
    // typed in it. Left untouched, it gets its content back.
    struct Boite_Entree {
        bool active = false;
        Boite boite;
        std::string texte, exacte;
        bool memo = false;
        bool frappe = false;
    } Entree_En_Cours;

    // What the window shows.
    std::array<std::string, NB_AM_MAX + 1> Text1{};  // solids' names, 1 to Nbre_AM
    int Action_Allumee = 1;                           // the row LightAM enabled
    std::array<std::string, 7> txttorseur{};          // 1 to 6
    std::array<bool, 7> txttorseur_actif{true, true, true, true, true, true, true};
    std::array<std::string, 4> txtcoord{};            // 0 to 3
    std::array<bool, 4> txtcoord_actif{true, true, true, true};
    std::string lblinfo;                              // the description
    std::string Label1;                               // the point caption
    std::string Label2;                               // "R", ", R" or the point's name
    bool BtcMemo_Visible = false;
    bool Modifier_Visible = false;
    bool Image_Visible = false;
    int Image = 0;                                    // joint picture number, 0 = none
    std::vector<Lettre_Image> Image_Lettres;          // axis letters printed over it
    bool Termine_Actif = true;

    // The program's chooser among three models (Choix_Dialog), asked by
    // the recognition when a typed torsor fits several: returns the index
    // chosen (0 to 2; any other value chooses nothing). Installed by the
    // window; without it nothing is chosen.
    std::function<int(const std::string& texte, const std::array<std::string, 3>& liste, const std::string& titre)>
        Choix_Dialog;

    int Nombre() const { return etude.Nbre_AM; }
    bool Plan() const { return etude.Type_Pb == Type_Probleme::Plan; }
    std::string Legende() const;  // the window's caption

    // Load: copies the actions, sets the captions and the start by mode,
    // and counts the opening as a modification.
    void Charge();

    void Lit();          // shows action AM_Courante of the working copy
    void Enregistre();   // stores the shown action into the working copy
    void LightAM(int n);  // only the row of action n enabled
    void PbPlan();       // a plane problem's forced zeros written and locked
    void AntiBlairo();   // every unknown named after the current point
    void Auto_TorseurExact();
    void Gest_Annul(bool montre);  // takes the undo snapshot ("Annuler" shown when `montre`)
    void Rep_Annul();    // puts the undo snapshot back
    void Gest_Image();   // the joint's picture, and whether "Modifier" is offered
    void TAMTL();        // recognises a torsor typed by hand as a joint
    // A direct catalogue entry: the torsor's unknowns named after the
    // point, Auto_TorseurExact, the description, Ind_Type 0, Ind_Menu 0,
    // Gest_Image.
    void Applique_Entree(const Article_Catalogue& entree);
    void Applique_Entree(const std::string& nom);  // by the menu item's name
    // What a joint dialog writes back, in the order the dialogs write it,
    // ending with Gest_Image (and the recognition when asked).
    void Ecrit_Retour(const Retour_Dialogue& r);
    void Va_A(int k);  // shows action k (as "Terminé" does to point at a fault)

    // The point caption with the current name, or back to its neutral text.
    void Legende_Point();
    void Legende_Point_Neutre();

    // Moving: true when the warning about the lost undo must be asked
    // first (at most once per opening); then Deplace stores the shown
    // action and shows the next (or previous) one.
    bool Question_Deplacement();
    static std::string Texte_Question_Deplacement(bool suivant);
    void Deplace(bool suivant);

    // "Terminé": the checks (the first failure shows its action), then the
    // copy into the study.
    Verdict_Termine Verifie_Termine();
    void Termine();

    // Closing without "Terminé".
    std::string Question_Fermeture() const;
    bool De_Valide_A_La_Fermeture() const { return Action_AM == Mode_Editeur::Premiere_Saisie || Action_AM == Mode_Editeur::Ajout; }
    // After "Oui": the counter, and the added action withdrawn in Ajout.
    void Ferme_Sans_Terminer();
    // When the window closes, whatever the reason.
    void Libere();

    // Entry rules of the boxes.
    Decision_Touche Touche(Boite b, char32_t touche) const;
    void Apres_Touche(Boite b);            // key released
    void Entree_Boite(Boite b);            // the box gets the focus
    // The box loses the focus; `premier_plan` is false when another window
    // took it. Returns false on a syntax error (message, focus back).
    bool Sortie_Boite(Boite b, bool premier_plan);
    // Tooltip; `texte_remplit` when the text is as wide as the box.
    std::string Bulle(Boite b, bool texte_remplit) const;
    // The text and the exact value of a box.
    std::string& Texte(Boite b);
    const std::string& Texte(Boite b) const;
    // Writes the box's text as the user changed it.
    void Saisit(Boite b, const std::string& texte);
    // The user erased in the box (Backspace, Delete): left empty, it stays
    // empty, even when it was already empty.
    void Efface(Boite b);

private:
    void Vide_Torseur();
};

}  // namespace solidor
