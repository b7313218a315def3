// An entry line that takes only what is typed: nothing can be pasted, cut,
// dropped, undone or redone into it; the right mouse button beeps and shows
// no menu, the middle one (which would paste the selection) does nothing.
// The windows' entry boxes build their own rules on it: the keys they
// filter (Touche) and their tooltip (Bulle).
#pragma once

#include <QLineEdit>
#include <optional>

class QKeyEvent;

namespace solidor {

class Ligne_Saisie : public QLineEdit {
    Q_OBJECT
public:
    explicit Ligne_Saisie(QWidget* parent = nullptr);

    // The character code a key carries for the entry rules: a printable
    // character, or backspace (8), Enter (13), Esc (27); 0 for the keys the
    // rules do not filter (moves, Delete, copy, Tab...).
    static char32_t Code_Touche(const QKeyEvent* e);
    // True for the keys that would paste, cut, undo or redo.
    static bool Touche_Interdite(const QKeyEvent* e);

    // Selects the whole text and gives the line the focus.
    void Selection_Texte();

protected:
    // A typed key that is not forbidden; returns true when the rules
    // handled it (the line then does nothing more with it).
    virtual bool Touche(QKeyEvent* e);
    // The tooltip shown on hovering: an empty text hides it; nothing leaves
    // the line's own tooltip.
    virtual std::optional<QString> Bulle() const;
    // True when the text fills the line, less `marge` pixels.
    bool Remplie(int marge) const;

    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
};

}  // namespace solidor
