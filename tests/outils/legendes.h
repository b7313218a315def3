// The captions a window cuts: its labels, buttons and frame titles shown
// smaller than their text needs (word-wrapped labels and pictures aside).
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace solidor::test {

inline QStringList Legendes_Coupees(QWidget& fenetre) {
    QStringList coupees;
    // findChildren searches recursively, so nested widgets are checked too; anything hidden within
    // the window is skipped.
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenetre)) continue;
        // Width and height the caption needs.
        QSize voulue;
        QString texte;
        auto largeur_texte = [w](QString t) {
            // "&&" draws one "&", and a single "&" only marks the shortcut, so "A && &B" is
            // measured as "A & B".
            t.replace("&&", "\x01").remove('&').replace("\x01", "&");
            return w->fontMetrics().horizontalAdvance(t);
        };
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A wrapped label reflows and a picture label shows no text, so neither can cut a
            // caption.
            if (l->wordWrap() || !l->pixmap().isNull()) continue;
            texte = l->text();
            voulue = l->sizeHint();
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            texte = static_cast<QAbstractButton*>(w)->text();
            voulue = w->sizeHint();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texte = b->text();
            // A plain button needs its text width plus 4 pixels and one font line of height; a
            // frame title needs plus 8.
            voulue = {largeur_texte(texte) + 4, w->fontMetrics().height()};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            texte = g->title();
            voulue = {largeur_texte(texte) + 8, w->fontMetrics().height()};
        }
        // Other widget kinds leave `texte` empty and are skipped here, as are empty captions.
        if (texte.isEmpty()) continue;
        // The caption counts as cut when either dimension is short.
        if (w->width() < voulue.width() || w->height() < voulue.height()) coupees << texte;
    }
    return coupees;
}

}  // namespace solidor::test
