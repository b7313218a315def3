/*
 * Blocks paste, cut, undo, redo, the context menu and the middle button in a line edit. Subclasses
 * add their rules by overriding Touche and Bulle.
 */
#include "core/fenetres/ligne_saisie.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace solidor {

Ligne_Saisie::Ligne_Saisie(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Backspace, Enter and Escape map first, even with modifiers held. Ctrl or Meta combinations then
// give 0, as do control characters and DEL. Otherwise the key gives its first code point: Shift+a
// yields "A", 0x41.
char32_t Ligne_Saisie::Code_Touche(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const auto ucs = t.toUcs4();
    if (ucs.isEmpty() || ucs[0] < 0x20 || ucs[0] == 0x7F) return 0;
    return ucs[0];
}

bool Ligne_Saisie::Touche_Interdite(const QKeyEvent* e) {
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
           e->matches(QKeySequence::Redo);
}

void Ligne_Saisie::Selection_Texte() {
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

// By default no rule handles a key, so the line edits it normally.
bool Ligne_Saisie::Touche(QKeyEvent*) { return false; }

std::optional<QString> Ligne_Saisie::Bulle() const { return std::nullopt; }

// Compares the text's pixel advance with the width minus marge. With width 100 and marge 10, a
// 90-pixel text already counts as full.
bool Ligne_Saisie::Remplie(int marge) const { return fontMetrics().horizontalAdvance(text()) >= width() - marge; }

void Ligne_Saisie::keyPressEvent(QKeyEvent* e) {
    // Forbidden keys are swallowed before Touche, so a subclass never sees paste or undo.
    if (Touche_Interdite(e) || Touche(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Ligne_Saisie::contextMenuEvent(QContextMenuEvent* e) {
    // The event is accepted after the beep, so no menu opens and nothing passes to the parent.
    QApplication::beep();
    e->accept();
}

void Ligne_Saisie::mousePressEvent(QMouseEvent* e) {
    // The middle button would paste the selection.
    if (e->button() == Qt::MiddleButton)
        e->accept();
    else
        QLineEdit::mousePressEvent(e);
}

void Ligne_Saisie::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton)
        e->accept();
    else
        QLineEdit::mouseReleaseEvent(e);
}

bool Ligne_Saisie::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        // std::nullopt falls through to QLineEdit's own tooltip handling.
        if (const auto t = Bulle()) {
            if (t->isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), *t, this);
            return true;
        }
    }
    return QLineEdit::event(e);
}

}  // namespace solidor
