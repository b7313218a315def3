#include "geometry/fenetres/champ_geometrie.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "core/fenetres/interlocuteur.h"
#include "core/twips.h"
#include "geometry/fenetres/calculette_geometrie.h"
#include "geometry/regles_champs.h"

namespace solidor {

bool Etat_Champs::Refus_En_Cours() const { return refuse && refuse->hasFocus(); }

Champ_Geometrie::Champ_Geometrie(Etat_Champs& etat, QWidget* parent) : QLineEdit(parent), etat_(etat) {
    setAcceptDrops(false);
    setDragEnabled(false);
}

QPoint Champ_Geometrie::Coin_Calculette(const QWidget* dialogue, int decalage) {
    const QSize t = Taille_Calculette();
    const QRect r = dialogue->frameGeometry();
    return {r.left() + (r.width() - t.width()) / 2 - decalage, r.bottom() - Px(60) - t.height()};
}

void Champ_Geometrie::Selection_Texte() {
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void Champ_Geometrie::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo)) {
        e->accept();
        return;
    }
    char32_t code = 0;
    switch (e->key()) {
        case Qt::Key_Backspace: code = 8; break;
        case Qt::Key_Escape: code = 27; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: code = 13; break;
        default: {
            const QString t = e->text();
            if (!t.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
                const auto u = t.toUcs4();
                if (!u.isEmpty() && u[0] >= 0x20 && u[0] != 0x7F) code = u[0];
            }
        }
    }
    if (code == 0 || code == 13) {
        // Moves, Delete, Tab: the field's own handling; Enter goes to the dialog.
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    const Touche_Champ d = Filtre_Touche_Champ(text().toStdString(), code);
    switch (d.effet) {
        case Effet_Champ::Ignoree: return;
        case Effet_Champ::Acceptee:
            if (d.caractere == 8)
                backspace();
            else
                insert(QString::fromUcs4(&d.caractere, 1));
            return;
        case Effet_Champ::Texte_Avant: setText(QString::fromStdString(etat_.Texte_Avant)); return;
        case Effet_Champ::Calculette: {
            auto& ouvre = Calculette_Geometrie();
            if (!ouvre) return;
            QWidget* dlg = etat_.dialogue ? etat_.dialogue : window();
            ++etat_.muet;
            const bool ecrit = ouvre(this, text() + QString::fromUcs4(&d.caractere, 1), dlg,
                                     Coin_Calculette(dlg, etat_.decalage_calculette));
            --etat_.muet;
            if (ecrit) etat_.rempli_par_calculette = this;
            return;
        }
    }
}

void Champ_Geometrie::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (etat_.muet > 0) return;
    // Coming back to the front after a message is not an entry.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (etat_.rempli_par_calculette == this) {
        etat_.rempli_par_calculette = nullptr;
        return;
    }
    etat_.rempli_par_calculette = nullptr;
    etat_.Texte_Avant = text().toStdString();
    if (!text().isEmpty()) clear();
}

void Champ_Geometrie::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (etat_.muet > 0) return;
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (Syntaxe_Champ(text().toStdString())) {
        if (etat_.refuse == this) etat_.refuse = nullptr;
        return;
    }
    etat_.refuse = this;
    ++etat_.muet;
    Msg_Dialog(QString::fromStdString(MSG_SYNTAXE_CHAMP), "", MSG_OK, 0, ICONE_ATTENTION,
               etat_.dialogue ? etat_.dialogue : window());
    --etat_.muet;
    Selection_Texte();
}

void Champ_Geometrie::contextMenuEvent(QContextMenuEvent* e) {
    QApplication::beep();
    e->accept();
}

void Champ_Geometrie::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void Champ_Geometrie::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

bool Champ_Geometrie::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        if (fontMetrics().horizontalAdvance(text()) >= width() - 4 && !text().isEmpty())
            QToolTip::showText(h->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(e);
}

}  // namespace solidor
