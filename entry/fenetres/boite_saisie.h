// An entry box of the entry windows: its keys, focus changes and tooltip
// go to its window's rules; the right mouse button is blocked (it beeps and
// shows no menu) and nothing can be pasted or dropped into it.
#pragma once

#include <QLineEdit>
#include <functional>

class QKeyEvent;

namespace solidor {

class Boite_Saisie : public QLineEdit {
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

    // The character code a key carries for the entry rules: a printable
    // character, or backspace (8), Enter (13), Esc (27); 0 for the keys the
    // rules do not filter (moves, Delete, copy, Tab...).
    static char32_t Code_Touche(const QKeyEvent* e);
    // True for the keys that would paste, cut, undo or redo.
    static bool Touche_Interdite(const QKeyEvent* e);

    // When set, the box never selects its text on getting the focus: the
    // caret goes to the end (the calculator's entry).
    bool curseur_en_fin = false;

    // Selects the whole text and gives the box the focus.
    void Selection_Texte();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
};

}  // namespace solidor
