/*
 * Keeps the last solve and follows the windows that show it through QPointer, so a window deleted
 * elsewhere reads as null here. Perimes, Resolution_Commencee and Publie each end with exactly one
 * Change signal. Oublie is their shared reset of the box, the equations window and the drawing.
 * Within a solve, Resolution_Commencee comes first and Publie last.
 */
#include "solver/fenetres/resultats_etude.h"

#include <QMetaMethod>
#include <QWidget>
#include <utility>

#include "solver/detail_calcul.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "solver/fenetres/frm_equation.h"

namespace solidor {

Resultats_Etude::Resultats_Etude(const Etude& etude, QObject* parent) : QObject(parent), etude_(etude) {}

frmequation* Resultats_Etude::Fenetre_Equations() const { return equations_; }

frmdetailcalcul* Resultats_Etude::Fenetre_Detail() const { return detail_; }

void Resultats_Etude::Oublie() {
    texte_.clear();
    montres_ = false;
    visualisables_ = false;
    // Forgotten at once: a closed window goes away only at the next turn of the event loop.
    if (QWidget* e = std::exchange(equations_, nullptr)) e->close();
    if (QWidget* d = std::exchange(dessin_, nullptr)) d->close();
}

void Resultats_Etude::Perimes() {
    Oublie();
    if (QWidget* d = std::exchange(detail_, nullptr)) d->close();
    emit Change();
}

void Resultats_Etude::Resolution_Commencee() {
    Oublie();
    emit Change();
}

void Resultats_Etude::Publie(Resultat_Resolution r, const std::optional<QString>& texte, bool visualisables) {
    dernier_ = std::move(r);
    // The box is shown exactly when a text is given, even an empty one.
    montres_ = texte.has_value();
    texte_ = texte.value_or(QString());
    visualisables_ = visualisables;
    // An open detail window is redrawn at the solve's point when a system was built. Otherwise it
    // is closed and forgotten.
    if (detail_) {
        if (dernier_.systeme) {
            detail_->Montre_Detail(Detaille_Calcul(etude_, dernier_.point.Ind_Ptcalcul));
        } else {
            std::exchange(detail_, nullptr)->close();
        }
    }
    emit Change();
}

void Resultats_Etude::Montre_Equations(frmequation* fenetre) {
    equations_ = fenetre;
    // The drawing is raised only when its own stay-on-top flag is set.
    connect(fenetre, &frmequation::Epingle_Liberee, this, [this] {
        if (dessin_ && dessin_->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) dessin_->raise();
    });
    // The test is made once, when the window arrives. A connection made later to Detail_Demande
    // does not reach this window, and its button is not offered.
    if (isSignalConnected(QMetaMethod::fromSignal(&Resultats_Etude::Detail_Demande))) {
        connect(fenetre, &frmequation::Detail_Demande, this, &Resultats_Etude::Detail_Demande);
        fenetre->Offre_Detail();
    }
}

void Resultats_Etude::Montre_Dessin(QWidget* fenetre) { dessin_ = fenetre; }

void Resultats_Etude::Montre_Detail(frmdetailcalcul* fenetre) { detail_ = fenetre; }

}  // namespace solidor
