/*
 * An entry box that passes its keys, focus changes and tooltip to callbacks set by its window. An
 * unset callback leaves the default behaviour in place.
 */
#include "entry/fenetres/boite_saisie.h"

#include <QKeyEvent>

#include "entry/touches.h"

namespace solidor {

static_assert(TOUCHE_RETOUR_ARRIERE == 8 && TOUCHE_ENTREE == 13 && TOUCHE_ECHAP == 27,
              "the entry rules read the codes of Ligne_Saisie::Code_Touche");

Boite_Saisie::Boite_Saisie(QWidget* parent) : Ligne_Saisie(parent) {}

// With no `sur_touche` set, every key counts as not handled by the window.
bool Boite_Saisie::Touche(QKeyEvent* e) { return sur_touche && sur_touche(e); }

std::optional<QString> Boite_Saisie::Bulle() const {
    if (!bulle) return std::nullopt;
    return bulle(Remplie(3));
}

void Boite_Saisie::keyReleaseEvent(QKeyEvent* e) {
    // The line edit handles the release first, and the window's callback comes after.
    QLineEdit::keyReleaseEvent(e);
    if (sur_touche_relachee) sur_touche_relachee(e);
}

void Boite_Saisie::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Done after the base handler, so the caret at the end replaces any selection the focus made.
    if (curseur_en_fin) {
        deselect();
        setCursorPosition(text().size());
    }
    if (sur_entree) sur_entree(e->reason());
}

void Boite_Saisie::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // The window learns how the focus left, for example by Tab or by a click.
    if (sur_sortie) sur_sortie(e->reason());
}

}  // namespace solidor
