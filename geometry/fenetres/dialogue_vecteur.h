// What the local-frame and direction dialogs share around their frames
// (Controles_Cadre): the schema, the choosers of the unknowns' letters
// (resultant "F" and moment "C" at first), "Aide" and "Terminé", the
// keyboard order, the size fixed on opening, and the way a click is
// handled: the fields read into the logic, the logic acting, its state
// shown, then the focus its refusal asked for.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "geometry/fenetres/cadre_fenetre.h"
#include "geometry/fenetres/dialogue_champs.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollBar;

namespace solidor {

class Vue_Schema_Widget;

class Dialogue_Vecteur : public Dialogue_Champs {
    Q_OBJECT
public:
    // What "Terminé" wrote; nothing when the window was closed otherwise.
    const std::optional<Resultat_Geometrie>& Resultat() const { return resultat_; }

    // Shows the logic's state in the controls.
    virtual void Rafraichit() = 0;

    // The handlers (also driven by the window tests).
    void VScroll1_Change(int v);
    void VScroll2_Change(int v);
    void CmdHlp_Click();

    Vue_Schema_Widget* Pict = nullptr;
    QLabel* Label2 = nullptr;  // "Choisissez une lettre pour représenter la résultante :"
    QLabel* Label3 = nullptr;  // its letter
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label4 = nullptr;  // "Choisissez une lettre pour représenter le moment :"
    QLabel* Label5 = nullptr;  // its letter
    QScrollBar* VScroll2 = nullptr;
    QPushButton* CmdHlp = nullptr;
    QPushButton* Command2 = nullptr;  // "Terminé"

protected:
    Dialogue_Vecteur(QWidget* principale, const QString& nom, const QString& fichier_aide);

    // Escape, once no field takes it, closes the dialog as its close box does.
    void keyPressEvent(QKeyEvent* e) override;

    // The fields of the frames read into the logic.
    virtual void Lit() = 0;
    // The frame `k` (0 the first one).
    virtual Controles_Cadre& Cadre(int k) = 0;
    // Where the logic asks the focus to go.
    virtual Focus_Geometrie& Focus() = 0;
    // The help topic.
    virtual std::string Sujet_Aide() const = 0;

    // The schema, in `parent`.
    void Cree_Schema(QWidget* parent);
    // The two letter choosers in `parent`, writing the letters into
    // `resultante` and `moment`: one under the other, or in one same place
    // (`meme_place`) when only one of them is ever shown.
    QGridLayout* Cree_Lettres(QWidget* parent, std::string& resultante, std::string& moment, bool meme_place);
    // "Aide" and "Terminé", at the right.
    QHBoxLayout* Cree_Boutons();
    // Keyboard order: each frame's ways, fields and button, then "Aide"
    // and "Terminé".
    void Ordre_Clavier(std::initializer_list<Controles_Cadre*> cadres);
    // The window fixed at its size, at least `largeur` wide, and centred
    // on the main window.
    void Fixe_Taille(int largeur);

    // A click: the fields read, `action`, the logic shown, then the focus.
    void Agit(const std::function<void()>& action);
    // Gives the focus where the logic asked for it, once.
    void Applique_Focus();
    // "Terminé" succeeded: `r` is kept and the window closes.
    void Termine_Avec(Resultat_Geometrie r);

private:
    QWidget* principale_;
    std::string* resultante_ = nullptr;
    std::string* moment_ = nullptr;
    std::optional<Resultat_Geometrie> resultat_;
};

}  // namespace solidor
