/*
 * Gives the geometry fields their key, focus and tooltip behaviour around the Etat_Champs they
 * share. Keys go through Filtre_Touche_Champ, which may open the calculator. Entering a field
 * records and selects its text, and leaving it checks the syntax, showing a message when the text
 * is refused. While `muet` is above zero, the focus moves caused by the program's own calculator
 * and messages are ignored.
 */
#include "geometry/fenetres/champ_geometrie.h"

#include <QKeyEvent>

#include "core/fenetres/interlocuteur.h"
#include "core/twips.h"
#include "geometry/fenetres/calculette_geometrie.h"
#include "geometry/regles_champs.h"

namespace solidor {

// `refuse` is a QPointer, so a field that has been destroyed reads as null here.
bool Etat_Champs::Refus_En_Cours() const { return refuse && refuse->hasFocus(); }

Champ_Geometrie::Champ_Geometrie(Etat_Champs& etat, QWidget* parent) : Ligne_Saisie(parent), etat_(etat) {}

QPoint Champ_Geometrie::Coin_Calculette(const QWidget* dialogue, int decalage) {
    const QSize t = Taille_Calculette();
    const QRect r = dialogue->frameGeometry();
    // For example, a dialog frame 600 wide at x 100 and a calculator 400 wide give x = 100 + 100 -
    // decalage.
    return {r.left() + (r.width() - t.width()) / 2 - decalage, r.bottom() - Px(60) - t.height()};
}

void Champ_Geometrie::Reprend_Focus(bool selection) {
    // A hidden or disabled field cannot take the focus, so the request is dropped.
    if (!isVisible() || !isEnabled()) return;
    if (selection)
        Selection_Texte();
    else
        setFocus(Qt::OtherFocusReason);
}

bool Champ_Geometrie::Touche(QKeyEvent* e) {
    const char32_t code = Code_Touche(e);
    // Moves, Delete, Tab: the field's own handling; Enter goes to the dialog.
    if (code == 0 || code == 13) return false;
    // A typed character replaces the selection: the rules read the text
    // without it.
    QString reste = text();
    // The rules see the text as it will be once the typed character replaces the selection.
    if (hasSelectedText()) reste.remove(selectionStart(), selectedText().size());
    const Touche_Champ d = Filtre_Touche_Champ(reste.toStdString(), code);
    switch (d.effet) {
        case Effet_Champ::Ignoree: break;
        case Effet_Champ::Acceptee:
            if (d.caractere == 8)
                backspace();
            else
                insert(QString::fromUcs4(&d.caractere, 1));
            break;
        case Effet_Champ::Texte_Avant: setText(QString::fromStdString(etat_.Texte_Avant)); break;
        case Effet_Champ::Calculette: {
            const Ouvre_Calculette_Geometrie& ouvre = etat_.calculette;
            if (!ouvre) break;
            QWidget* dlg = etat_.dialogue ? etat_.dialogue : window();
            // `muet` is raised while the modal calculator is open, so the focus leaving this field
            // and coming back is neither a check on exit nor a new entry.
            ++etat_.muet;
            const bool ecrit = ouvre(this, reste + QString::fromUcs4(&d.caractere, 1), dlg,
                                     Coin_Calculette(dlg, etat_.decalage_calculette));
            --etat_.muet;
            if (ecrit) etat_.rempli_par_calculette = this;
            break;
        }
    }
    return true;
}

std::optional<QString> Champ_Geometrie::Bulle() const { return Remplie(4) && !text().isEmpty() ? text() : QString(); }

void Champ_Geometrie::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (etat_.muet > 0) return;
    // Coming back to the front after a message is not an entry.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    // The field the calculator has just filled keeps its new text as written, without being
    // recorded or selected again.
    if (etat_.rempli_par_calculette == this) {
        etat_.rempli_par_calculette = nullptr;
        return;
    }
    etat_.rempli_par_calculette = nullptr;
    // Its value stays, selected: typing replaces it, Tab leaves it as it was.
    etat_.Texte_Avant = text().toStdString();
    selectAll();
}

void Champ_Geometrie::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (etat_.muet > 0) return;
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (Syntaxe_Champ(text().toStdString())) {
        if (etat_.refuse == this) etat_.refuse = nullptr;
        return;
    }
    // The field is marked as refused before the message, so Refus_En_Cours holds while the user
    // puts it right.
    etat_.refuse = this;
    ++etat_.muet;
    Msg_Dialog(QString::fromStdString(MSG_SYNTAXE_CHAMP), "", MSG_OK, 0, ICONE_ATTENTION,
               etat_.dialogue ? etat_.dialogue : window());
    --etat_.muet;
    Selection_Texte();
}

}  // namespace solidor
