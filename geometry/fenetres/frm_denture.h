// frmdenture: the gear dialog. The user tells the rotation axis (or a
// rack's travel), driving or driven, the pressure angle, the helix or
// pitch-cone angle, the hand of the helix or the direction of the cone or of
// the teeth, and the tangential force T or that the force is unknown;
// "Terminé" gives the action to write into the action editor. The rules
// live in Dialogue_Denture (geometry/dialogue_denture.h); this window shows
// its state and hands it the user's choices.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "geometry/dialogue_denture.h"
#include "geometry/fenetres/dialogue_champs.h"

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;
class QWidget;

namespace solidor {

struct Options_frmdenture {
    QString fichier_aide;  // the help file whose presence is checked
    QWidget* principale = nullptr;  // the window to centre on (the parent when null)
    Ouvre_Calculette_Geometrie calculette;  // what an operator in a field opens
};

class frmdenture : public Dialogue_Champs {
    Q_OBJECT
public:
    frmdenture(const Dialogue_Denture::Ouverture& o, QWidget* parent, Options_frmdenture options = {});

    Dialogue_Denture& Logique() { return *d_; }
    // What "Terminé" wrote; nothing while the dialog was closed otherwise.
    const std::optional<Ecriture_Denture>& Resultat() const { return resultat_; }
    // Shows the logic's state in the controls.
    void Rafraichit();

    // The handlers (also driven by the window tests).
    void optchoix_Click(int index);
    void optaxe_Click(int index);
    void optmot_Click(int index);
    void optsens_Click(int index);
    void Option1_Click(int index);
    void VScroll1_Change(int valeur);
    void btcterm_Click();
    void CmdHlp_Click();

    // The entry field of `c`.
    Champ_Geometrie* Champ(Champ_Denture c) const { return champs_[static_cast<size_t>(c)]; }

    // Controls, by the names the program knows them.
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 2> optchoix{};
    Champ_Geometrie* txtnorme = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* lblpt = nullptr;
    std::array<QLabel*, 4> lblcoord{};           // 1 to 3
    std::array<Champ_Geometrie*, 4> txtcoord{};  // 1 to 3
    std::array<QLabel*, 7> Label1{};             // 1 to 6
    std::array<QWidget*, 7> ligne{};             // the rows of the questions 1 to 6
    std::array<QRadioButton*, 6> optaxe{};
    std::array<QRadioButton*, 2> optmot{};
    Champ_Geometrie* txtangle = nullptr;
    Champ_Geometrie* txtbeta = nullptr;
    std::array<QRadioButton*, 4> optsens{};
    std::array<QRadioButton*, 2> Option1{};
    Champ_Geometrie* txtconhel = nullptr;
    QPushButton* CmdHlp = nullptr;
    QPushButton* btcterm = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The controls, step by step: the frame of the case, the rows of the
    // questions, the buttons, the dialog's layout, the connections.
    void Cree_Controles();
    void Cree_Cadre_Cas();
    QHBoxLayout* Cree_Coordonnees();
    void Cree_Questions();
    QVBoxLayout* Cree_Rangee(int i);
    void Cree_Question_Axe();
    void Cree_Question_Moteur();
    // Two exclusive choices in row `i`, named `nom` followed by 0 and 1.
    QHBoxLayout* Cree_Deux_Choix(int i, QButtonGroup*& groupe, std::array<QRadioButton*, 2>& boutons,
                                 const char* const (&textes)[2], const char* nom);
    void Cree_Question_Champ(int i, Champ_Geometrie*& c, Champ_Denture quoi, const char* nom);
    void Cree_Question_Sens();
    void Cree_Question_Helice();
    void Cree_Boutons();
    void Empile_Cadres();
    void Connecte();
    Champ_Geometrie* Cree_Champ(Champ_Denture c, const char* nom, QWidget* parent);
    void Refuse(const Refus_Denture& r);
    void Sortie(Champ_Denture c);
    void Lit_Champs();
    void Coche(QButtonGroup* g, int index);

    std::unique_ptr<Dialogue_Denture> d_;
    Options_frmdenture options_;
    std::array<Champ_Geometrie*, CHAMPS_DENTURE.size()> champs_{};  // by Champ_Denture
    std::optional<Ecriture_Denture> resultat_;
    QButtonGroup* grp_choix_ = nullptr;
    QButtonGroup* grp_axe_ = nullptr;
    QButtonGroup* grp_mot_ = nullptr;
    QButtonGroup* grp_sens_ = nullptr;
    QButtonGroup* grp_helice_ = nullptr;
    bool place_ = false;
};

// Opens the gear dialog modally. Returns what "Terminé" wrote, or nothing
// when the user closed the dialog.
std::optional<Ecriture_Denture> Ouvre_frmdenture(const Dialogue_Denture::Ouverture& o, QWidget* parent,
                                                 const Options_frmdenture& options = {});

}  // namespace solidor
