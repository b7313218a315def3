/*
 * Base for the local-frame and direction dialogs, over one or more Controles_Cadre that subclasses
 * expose through Cadre. It builds the schema, the letter choosers and the buttons, chains the
 * keyboard order and fixes the size. Each click goes through Agit: the fields are read, the action
 * runs, the logic is shown, then the focus is placed. Termine_Avec keeps the result and closes the
 * dialog.
 */
#include "geometry/fenetres/dialogue_vecteur.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/fenetres/centrage.h"
#include "core/twips.h"
#include "geometry/fenetres/vue_schema.h"

namespace solidor {

Dialogue_Vecteur::Dialogue_Vecteur(QWidget* principale, const QString& nom, const QString& fichier_aide)
    : Dialogue_Champs(principale, nom, fichier_aide), principale_(principale) {}

void Dialogue_Vecteur::keyPressEvent(QKeyEvent* e) {
    // Only a bare Escape closes the dialog; any other Escape goes to the base class, which
    // swallows it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    Dialogue_Champs::keyPressEvent(e);
}

void Dialogue_Vecteur::Cree_Schema(QWidget* parent) {
    Pict = new Vue_Schema_Widget(parent);
    Pict->setObjectName("Pict");
    // 2000 twips plus 20 pixels on each side.
    Pict->setFixedSize(Px(2000) + 20, Px(2000) + 20);
}

QGridLayout* Dialogue_Vecteur::Cree_Lettres(QWidget* parent, std::string& resultante, std::string& moment,
                                            bool meme_place) {
    // The handlers write through these pointers, so `resultante` and `moment` must outlive the
    // dialog.
    resultante_ = &resultante;
    moment_ = &moment;
    Label2 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter la résultante :"), parent);
    Label3 = new QLabel("F", parent);
    VScroll1 = new QScrollBar(Qt::Vertical, parent);
    Label4 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter le moment :"), parent);
    Label5 = new QLabel("C", parent);
    VScroll2 = new QScrollBar(Qt::Vertical, parent);
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    Label4->setObjectName("Label4");
    Label5->setObjectName("Label5");
    VScroll1->setObjectName("VScroll1");
    VScroll2->setObjectName("VScroll2");
    for (QLabel* l : {Label3, Label5}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(24, 24);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        Couleur_Texte_Geo(l, Qt::blue);
    }
    for (QScrollBar* s : {VScroll1, VScroll2}) {
        // Four letter choices, values 1 to 4, one per step.
        s->setRange(1, 4);
        s->setPageStep(1);
        s->setFixedSize(16, 28);
    }
    auto* lettres = new QGridLayout;
    // With `meme_place`, both choosers share row 0 and overlap in the same cells.
    const int rangee_moment = meme_place ? 0 : 1;
    lettres->addWidget(Label2, 0, 0);
    lettres->addWidget(Label3, 0, 1);
    lettres->addWidget(VScroll1, 0, 2);
    lettres->addWidget(Label4, rangee_moment, 0);
    lettres->addWidget(Label5, rangee_moment, 1);
    lettres->addWidget(VScroll2, rangee_moment, 2);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Dialogue_Vecteur::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Dialogue_Vecteur::VScroll2_Change);
    return lettres;
}

QHBoxLayout* Dialogue_Vecteur::Cree_Boutons() {
    CmdHlp = new QPushButton("Aide", this);
    CmdHlp->setObjectName("CmdHlp");
    Command2 = new QPushButton(QString::fromUtf8("Terminé"), this);
    Command2->setObjectName("Command2");
    Command2->setToolTip(QString::fromUtf8("Crée l'action mécanique et ferme la feuille"));
    for (QPushButton* b : {CmdHlp, Command2}) b->setAutoDefault(false);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(CmdHlp);
    bas->addWidget(Command2);
    connect(CmdHlp, &QPushButton::clicked, this, &Dialogue_Vecteur::CmdHlp_Click);
    return bas;
}

void Dialogue_Vecteur::Ordre_Clavier(std::initializer_list<Controles_Cadre*> cadres) {
    QWidget* precedent = nullptr;
    auto suite = [&](QWidget* w) {
        // setTabOrder is chained in pairs, so the order is exactly the list given, including
        // fields on pages that are not shown.
        if (precedent) setTabOrder(precedent, w);
        precedent = w;
    };
    for (Controles_Cadre* c : cadres) {
        for (QRadioButton* o : c->option) suite(o);
        for (Champ_Geometrie* ch : c->champ) suite(ch);
        suite(c->calculer);
    }
    suite(CmdHlp);
    suite(Command2);
}

void Dialogue_Vecteur::Fixe_Taille(int largeur) {
    setMinimumWidth(largeur);
    // The minimum width is set before adjustSize so the layout widens to it; the size is then
    // frozen and the window is centred.
    adjustSize();
    setFixedSize(size());
    Centre_Sur(*this, principale_);
}

void Dialogue_Vecteur::Agit(const std::function<void()>& action) {
    // The fields are read first, so the action sees what was typed. The logic is shown before the
    // focus is placed, so Reprend_Focus finds the target field visible and enabled.
    Lit();
    action();
    Rafraichit();
    Applique_Focus();
}

void Dialogue_Vecteur::Applique_Focus() {
    Focus_Geometrie& f = Focus();
    // A negative `champ` means no request. The request is reset afterwards so it is applied only
    // once.
    if (f.champ >= 0) Cadre(f.cadre).champ[f.champ]->Reprend_Focus(f.selection);
    f = {};
}

void Dialogue_Vecteur::Termine_Avec(Resultat_Geometrie r) {
    resultat_ = std::move(r);
    // `muet` is raised before closing and never lowered, so the fields losing focus during the
    // close neither check their syntax nor show a message.
    ++etat.muet;
    accept();
}

void Dialogue_Vecteur::VScroll1_Change(int v) {
    *resultante_ = Lettre_Resultante(v);
    Label3->setText(QString::fromStdString(*resultante_));
}

void Dialogue_Vecteur::VScroll2_Change(int v) {
    *moment_ = Lettre_Moment(v, *moment_);
    Label5->setText(QString::fromStdString(*moment_));
}

void Dialogue_Vecteur::CmdHlp_Click() { Aide(Sujet_Aide()); }

}  // namespace solidor
