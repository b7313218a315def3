/*
 * Wraps a Repere_Local logic whose two frames, cadre[0] for the normal and cadre[1] for the axis,
 * map to the normale and axe controls. Option and compute handlers pass the frame index or the
 * request to the logic through Agit, and Rafraichit copies the logic's state back, including
 * Label9 and the letters. On "Terminé" the controls are read into the logic and the window is
 * refreshed. Then either a result ends the dialog, or the focus is reapplied and the window stays
 * open. Ouvre_frmautrerep returns that result.
 */
#include "geometry/fenetres/frm_autre_rep.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "geometry/fenetres/vue_schema.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

frmautrerep::frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                         const QString& fichier_aide)
    : Dialogue_Vecteur(principale, "frmautrerep", fichier_aide) {
    logique_ = std::make_unique<Repere_Local>(reglages, Dialogue_Fenetre(this, etat));
    setWindowTitle(Q(TITRE_REPERE_LOCAL));

    auto* haut = new QHBoxLayout;
    Frame1 = new QGroupBox(Q(TITRE_CADRE_NORMALE), this);
    Frame2 = new QGroupBox(Q(TITRE_CADRE_AXE), this);
    Frame1->setObjectName("Frame1");
    Frame2->setObjectName("Frame2");
    // Both group box titles are blue, set through the palette and again through a style sheet.
    for (QGroupBox* f : {Frame1, Frame2}) {
        QPalette p = f->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        f->setPalette(p);
        f->setStyleSheet("QGroupBox { color: blue; }");
    }
    auto* gauche = new QWidget(Frame1);
    normale.Cree(gauche, etat, "", true, true);
    Cree_Schema(Frame1);
    auto* vg = new QVBoxLayout(Frame1);
    vg->addWidget(gauche);
    vg->addWidget(Pict, 0, Qt::AlignHCenter);
    vg->addStretch(1);

    auto* droite = new QWidget(Frame2);
    axe.Cree(droite, etat, "bis", false, true);
    axe.calculer->setObjectName("Command3");
    normale.calculer->setObjectName("Command1");
    normale.calculer->setToolTip("Calcule le vecteur unitaire normal");
    axe.calculer->setToolTip(QString::fromUtf8("Calcule le vecteur unitaire perpendiculaire à la normale"));
    Label9 = new QLabel(Frame2);
    Label9->setObjectName("Label9");
    Label9->setWordWrap(true);
    Label9->setAutoFillBackground(true);
    Label9->setFrameShape(QFrame::Box);
    {
        QPalette p = Label9->palette();
        p.setColor(QPalette::Window, Qt::white);
        Label9->setPalette(p);
    }
    // Room for two lines of the label's font plus 8 pixels, so a two-line message fits without the
    // frame resizing.
    Label9->setMinimumHeight(2 * Label9->fontMetrics().height() + 8);
    QSizePolicy sp = Label9->sizePolicy();
    // A hidden Label9 keeps its space, so toggling Label9_visible in Rafraichit does not shift the
    // letters placed below it.
    sp.setRetainSizeWhenHidden(true);
    Label9->setSizePolicy(sp);

    QGridLayout* lettres = Cree_Lettres(Frame2, logique_->lettre_resultante, logique_->lettre_moment, false);
    auto* vd = new QVBoxLayout(Frame2);
    vd->addWidget(droite);
    vd->addWidget(Label9);
    vd->addStretch(1);
    vd->addLayout(lettres);

    haut->addWidget(Frame1, 1);
    haut->addWidget(Frame2, 1);

    QHBoxLayout* bas = Cree_Boutons();
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addLayout(bas);

    // Each lambda keeps its k: option k of the normal frame calls Choisit(0, k), and option k of
    // the axis frame calls Choisit(1, k).
    for (int k = 0; k < 3; ++k) {
        connect(normale.option[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        connect(axe.option[k], &QRadioButton::clicked, this, [this, k] { Option1bis_Click(k); });
    }
    connect(normale.calculer, &QPushButton::clicked, this, &frmautrerep::Command1_Click);
    connect(axe.calculer, &QPushButton::clicked, this, &frmautrerep::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmautrerep::Command2_Click);
    Pict->sur_clic = [this](Bouton_Schema b) { Pict_Clic(b); };
    // Keyboard order: the normal's frame, then the axis', then the buttons.
    Ordre_Clavier({&normale, &axe});

    // etat.muet stays raised while the point and action are loaded and the first refresh runs; the
    // action's point is stored in the logic before Charge is called.
    ++etat.muet;
    logique_->point = action.point;
    logique_->Charge(action);
    Rafraichit();
    --etat.muet;
    // The width is Px(9600) but never under 800 pixels; if Px(9600) came to 640, 800 would be
    // used.
    Fixe_Taille(std::max(Px(9600), 800));
}

void frmautrerep::Lit() {
    normale.Lit(logique_->cadre[0]);
    axe.Lit(logique_->cadre[1]);
}

void frmautrerep::Rafraichit() {
    const Repere_Local& r = *logique_;
    normale.Montre(r.cadre[0]);
    axe.Montre(r.cadre[1]);
    Pict->Montre(r.schema);
    Label9->setText(Q(r.Label9));
    Label9->setVisible(r.Label9_visible);
    Label3->setText(Q(r.lettre_resultante));
    Label5->setText(Q(r.lettre_moment));
    Command2->setEnabled(r.Termine_Actif);
}

void frmautrerep::Option1_Click(int k) {
    Agit([&] { logique_->Choisit(0, k); });
}

void frmautrerep::Option1bis_Click(int k) {
    Agit([&] { logique_->Choisit(1, k); });
}

void frmautrerep::Command1_Click() {
    if (etat.Refus_En_Cours()) return;
    Agit([&] { logique_->Calcule_Normale(); });
}

void frmautrerep::Command3_Click() {
    if (etat.Refus_En_Cours()) return;
    Agit([&] { logique_->Calcule_Axe(); });
}

void frmautrerep::Pict_Clic(Bouton_Schema b) {
    Agit([&] { logique_->Tourne(b); });
}

void frmautrerep::Command2_Click() {
    if (etat.Refus_En_Cours()) return;
    // The refresh runs whether or not Termine succeeds, so whatever Termine changed in the logic
    // is shown before the focus moves or the dialog ends.
    Lit();
    auto r = logique_->Termine();
    Rafraichit();
    if (!r) {
        Applique_Focus();
        return;
    }
    Termine_Avec(std::move(*r));
}

std::optional<Resultat_Geometrie> Ouvre_frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const QString& fichier_aide,
                                                     Ouvre_Calculette_Geometrie calculette) {
    frmautrerep f(principale, reglages, action, fichier_aide);
    // The calculator callback is set after construction and before the window shows; the result is
    // read once the modal loop returns.
    f.etat.calculette = std::move(calculette);
    Montre_Modal(f);
    return f.Resultat();
}

}  // namespace solidor
