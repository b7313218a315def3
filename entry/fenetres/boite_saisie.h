// An entry box of the entry windows: its keys, focus changes and tooltip
// go to its window's rules; as every entry line, the right mouse button is
// blocked (it beeps and shows no menu) and nothing can be pasted or dropped
// into it.
#pragma once

#include <functional>

#include "core/fenetres/ligne_saisie.h"

class QKeyEvent;

namespace solidor {

class Boite_Saisie : public Ligne_Saisie {
    Q_OBJECT
public:
    explicit Boite_Saisie(QWidget* parent = nullptr);

    // A typed key; returns true when the window handled it (the box then
    // does nothing more with it).
    std::function<bool(QKeyEvent*)> sur_touche;
    std::function<void(QKeyEvent*)> sur_touche_relachee;
    std::function<void(Qt::FocusReason)> sur_entree;
    std::function<void(Qt::FocusReason)> sur_sortie;
    // The tooltip shown on hovering; `remplit` is true when the text fills
    // the box (its width less 50 twips).
    std::function<QString(bool remplit)> bulle;

    // When set, the box never selects its text on getting the focus: the
    // caret goes to the end (the calculator's entry).
    bool curseur_en_fin = false;

protected:
    bool Touche(QKeyEvent* e) override;
    std::optional<QString> Bulle() const override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace solidor
