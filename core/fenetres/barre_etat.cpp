/*
 * Builds status-bar panes as sunken labels and keeps each pane's raw text beside it. SetText
 * strips the alignment tabs for display, while Texte returns the text as it was given.
 */
#include "core/fenetres/barre_etat.h"

#include <QLabel>

namespace solidor {

Barre_Etat::Barre_Etat(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

void Barre_Etat::SetParts(const QVector<int>& bords) {
    // Calling SetParts again discards every old pane and its text.
    for (QLabel* l : volets_) {
        removeWidget(l);
        delete l;
    }
    volets_.clear();
    textes_.clear();
    int gauche = 0;
    for (int bord : bords) {
        auto* l = new QLabel(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        if (bord >= 0) {
            // Edges are cumulative: each fixed pane is as wide as the gap from the previous edge.
            // A -1 pane stretches and leaves that edge unchanged.
            l->setFixedWidth(bord - gauche);
            addWidget(l, 0);
            gauche = bord;
        } else {
            l->setMinimumWidth(40);
            addWidget(l, 1);
        }
        volets_ << l;
        textes_ << QString();
    }
}

void Barre_Etat::SetText(int volet, const QString& texte) {
    if (volet < 0 || volet >= volets_.size()) return;
    textes_[volet] = texte;
    Qt::Alignment a = Qt::AlignLeft;
    QString t = texte;
    // Two tabs are tested first, since they also start with one.
    if (t.startsWith("\t\t")) {
        a = Qt::AlignRight;
        t.remove(0, 2);
    } else if (t.startsWith('\t')) {
        a = Qt::AlignHCenter;
        t.remove(0, 1);
    }
    volets_[volet]->setAlignment(a | Qt::AlignVCenter);
    volets_[volet]->setText(t);
}

void Barre_Etat::SetToolTip(int volet, const QString& texte) {
    if (volet >= 0 && volet < volets_.size()) volets_[volet]->setToolTip(texte);
}

QString Barre_Etat::Texte(int volet) const {
    return volet >= 0 && volet < textes_.size() ? textes_[volet] : QString();
}

}  // namespace solidor
