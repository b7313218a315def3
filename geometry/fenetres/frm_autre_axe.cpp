/*
 * Wraps a Direction_Axe logic object in a modal window. The constructor lays out one input frame
 * with its schema, the letter choosers and the bottom buttons. It then loads the edited action and
 * the case into the logic while etat.muet is raised. Each click handler passes its request to the
 * logic through Agit, and Rafraichit copies the logic's state back into the controls. "Terminé"
 * reads the frame into the logic, and only a result from Termine ends the dialog, which
 * Ouvre_frmautreaxe then returns.
 */
#include "geometry/fenetres/frm_autre_axe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "geometry/fenetres/vue_schema.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

frmautreaxe::frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                         const Cas_Direction& cas, const QString& fichier_aide)
    : Dialogue_Vecteur(principale, "frmautreaxe", fichier_aide) {
    etat.decalage_calculette = Px(240);
    logique_ = std::make_unique<Direction_Axe>(reglages, Dialogue_Fenetre(this, etat));

    Frame1 = new QGroupBox("Cas de calcul :", this);
    Frame1->setObjectName("Frame1");
    auto* interieur = new QWidget(Frame1);
    // This flag is true unless Plan() holds with type_plan 0, the same test that gives tourne
    // below.
    cadre.Cree(interieur, etat, "", logique_->reglages.type_plan != 0 || !logique_->Plan(), false);
    cadre.calculer->setObjectName("Command1");
    Cree_Schema(Frame1);
    auto* vf = new QVBoxLayout(Frame1);
    vf->addWidget(interieur);
    vf->addWidget(Pict, 0, Qt::AlignHCenter);

    // Both choosers share one place; the case keeps one of them.
    QGridLayout* lettres = Cree_Lettres(this, logique_->lettre_resultante, logique_->lettre_moment, true);
    lettres->setColumnStretch(0, 1);

    QHBoxLayout* bas = Cree_Boutons();
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(Frame1);
    tout->addLayout(lettres);
    tout->addLayout(bas);

    // Each lambda keeps its own k, so option 0, 1 or 2 passes that index to Choisit.
    for (int k = 0; k < 3; ++k) connect(cadre.option[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    connect(cadre.calculer, &QPushButton::clicked, this, &frmautreaxe::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmautreaxe::Command2_Click);
    Pict->sur_clic = [this](Bouton_Schema b) { Pict_Clic(b); };
    // Only a plane problem with type_plan 0 leaves tourne false and strips the schema's tooltip
    // and cursor; with type_plan 1 they stay.
    const bool tourne = !(logique_->Plan() && logique_->reglages.type_plan == 0);
    if (!tourne) {
        Pict->setToolTip("");
        Pict->unsetCursor();
    }
    Ordre_Clavier({&cadre});

    // With etat.muet raised, the action is loaded before the case is applied to it, and the title
    // is read from the logic only after both.
    ++etat.muet;
    logique_->Charge(action);
    logique_->Applique_Cas(cas);
    setWindowTitle(Q(logique_->titre));
    Rafraichit();
    --etat.muet;
    Fixe_Taille(Px(5550));
}

void frmautreaxe::Lit() { cadre.Lit(logique_->cadre); }

void frmautreaxe::Rafraichit() {
    const Direction_Axe& d = *logique_;
    cadre.Montre(d.cadre);
    Pict->Montre(d.schema);
    Label2->setVisible(d.lettre_resultante_visible);
    Label3->setVisible(d.lettre_resultante_visible);
    VScroll1->setVisible(d.lettre_resultante_visible);
    Label4->setVisible(d.lettre_moment_visible);
    Label5->setVisible(d.lettre_moment_visible);
    VScroll2->setVisible(d.lettre_moment_visible);
    Label3->setText(Q(d.lettre_resultante));
    Label5->setText(Q(d.lettre_moment));
    Command2->setEnabled(d.Termine_Actif);
}

void frmautreaxe::Option1_Click(int k) {
    Agit([&] { logique_->Choisit(k); });
}

void frmautreaxe::Command1_Click() {
    if (etat.Refus_En_Cours()) return;
    Agit([&] { logique_->Calcule(); });
}

void frmautreaxe::Pict_Clic(Bouton_Schema b) {
    Agit([&] { logique_->Tourne(b); });
}

void frmautreaxe::Command2_Click() {
    if (etat.Refus_En_Cours()) return;
    // The frame's controls go into logique_->cadre first so that Termine judges what is typed now;
    // with no result the window stays open.
    Lit();
    if (auto r = logique_->Termine()) Termine_Avec(std::move(*r));
}

std::optional<Resultat_Geometrie> Ouvre_frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const Cas_Direction& cas,
                                                     const QString& fichier_aide,
                                                     Ouvre_Calculette_Geometrie calculette) {
    frmautreaxe f(principale, reglages, action, cas, fichier_aide);
    // The calculator callback is set after construction and before showing; Resultat is read once
    // Montre_Modal returns.
    f.etat.calculette = std::move(calculette);
    Montre_Modal(f);
    return f.Resultat();
}

}  // namespace solidor
