#include "entry/fenetres/boite_saisie.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "entry/touches.h"

namespace solidor {

Boite_Saisie::Boite_Saisie(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

char32_t Boite_Saisie::Code_Touche(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace: return TOUCHE_RETOUR_ARRIERE;
        case Qt::Key_Return:
        case Qt::Key_Enter: return TOUCHE_ENTREE;
        case Qt::Key_Escape: return TOUCHE_ECHAP;
        default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const auto ucs = t.toUcs4();
    if (ucs.isEmpty() || ucs[0] < 0x20 || ucs[0] == 0x7F) return 0;
    return ucs[0];
}

bool Boite_Saisie::Touche_Interdite(const QKeyEvent* e) {
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
           e->matches(QKeySequence::Redo);
}

void Boite_Saisie::Selection_Texte() {
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void Boite_Saisie::keyPressEvent(QKeyEvent* e) {
    if (Touche_Interdite(e)) {
        e->accept();
        return;
    }
    if (sur_touche && sur_touche(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Boite_Saisie::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (sur_touche_relachee) sur_touche_relachee(e);
}

void Boite_Saisie::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (curseur_en_fin) {
        deselect();
        setCursorPosition(text().size());
    }
    if (sur_entree) sur_entree(e->reason());
}

void Boite_Saisie::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (sur_sortie) sur_sortie(e->reason());
}

void Boite_Saisie::contextMenuEvent(QContextMenuEvent* e) {
    QApplication::beep();
    e->accept();
}

void Boite_Saisie::mousePressEvent(QMouseEvent* e) {
    // The middle button would paste the selection.
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void Boite_Saisie::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

bool Boite_Saisie::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && bulle) {
        auto* h = static_cast<QHelpEvent*>(e);
        const bool remplit = fontMetrics().horizontalAdvance(text()) >= width() - 3;
        const QString t = bulle(remplit);
        if (t.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), t, this);
        return true;
    }
    return QLineEdit::event(e);
}

}  // namespace solidor
