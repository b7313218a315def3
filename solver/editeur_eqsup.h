// The rules of the supplementary-equations editor: the counts shown, the
// keys accepted in the equation box, dropping an unknown's name, checking
// and normalising an equation into its stored form, ordering, deleting,
// and writing the equations back into the study.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/matrice.h"
#include "solver/message_solveur.h"

namespace solidor {

// Stored form of an equation typed as `texte` (the left-hand side of
// "= 0"), or the refusal to show. `inconnues` are the census names.
struct Forme_Equation {
    std::optional<Message> refus;
    std::string forme;  // "-1.XA+2,5.YB+10=0"
};
Forme_Equation Normalise_Equation(const std::string& texte, const std::vector<std::string>& inconnues);

class Editeur_EqSup {
public:
    // Loads the study's equations; entries whose first field is shorter
    // than 4 characters are dropped and the study's count lowered.
    Editeur_EqSup(Etude& etude, const std::vector<std::string>& inconnues, int nb_inconnues);

    // The three lines of "Bilan :".
    std::string Bilan(int ligne) const;

    int n() const { return n_; }
    int b() const { return b_; }
    const std::vector<std::string>& Inconnues() const { return inconnues_; }
    const std::vector<std::string>& Equations() const { return eq_; }
    const std::vector<std::string>& Commentaires() const { return com_; }
    std::vector<std::string> Liste_Affichee() const;

    // Keys of the equation box: the character to insert (a "." becomes ","),
    // or nothing when the key is refused. `curseur` is the caret position
    // in characters; Backspace is handled by the box itself.
    static std::optional<char> Touche(const std::string& texte, int curseur, char touche);

    // Dropping an unknown's name on the box: the new text, or the message.
    struct Depot {
        std::optional<Message> refus;
        std::string texte;
    };
    static Depot Depose(const std::string& texte, const std::string& nom);

    // "Ajouter": the refusal, or the stored form to add; when the equation
    // is already listed, `deja` is its index (to select it) with the refusal.
    struct Ajout {
        std::optional<Message> refus;
        int deja = -1;
        std::string forme;
    };
    Ajout Verifie(const std::string& texte) const;
    // Adds a checked equation with its comment.
    void Ajoute(const std::string& forme, const std::string& commentaire);

    // Moving the equation `i` up (-1) or down (+1); returns its new index.
    int Deplace(int i, int sens);
    // "Editer": the stored form without "=0" and without a leading "+", a
    // constant in exponent form in plain decimals, and "+0" after a lone
    // term, so that "Ajouter" takes it back and stores the same equation.
    std::string Texte_Edition(int i) const;
    void Supprime(int i);

    // The box "Utiliser toutes les équations supplémentaires".
    bool Tout_Visible() const { return tout_visible_; }
    bool Tout_Coche() const { return tout_coche_; }
    void Coche_Tout(bool coche) { tout_coche_ = coche; }

    // "Terminé": the question to ask first, if any.
    std::optional<Message> Question_Termine() const;
    // Writes the equations and the box's tick into the study.
    void Ecrit(Etude& etude) const;

    static constexpr const char* MSG_SORTIE =
        "Seul le bouton ( Terminé ) enregistre vos modifications.\r\n\r\nSortir quand même ?";
    static constexpr const char* MSG_SUPPRESSION = "Voulez-vous supprimer l'équation sélectionnée ?";
    static constexpr const char* INVITE_COMMENTAIRE =
        "Saisissez un commentaire pour l'équation si vous le souhaitez :\r\n   (25 caractères maxi)";

private:
    void Tout_Apres_Ajout();
    std::vector<std::string> inconnues_;
    int n_ = 0;
    int b_ = 3;
    std::vector<std::string> eq_;
    std::vector<std::string> com_;
    bool tout_visible_ = false;
    bool tout_coche_ = false;
};

}  // namespace solidor
