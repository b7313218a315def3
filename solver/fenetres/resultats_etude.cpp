#include "solver/fenetres/resultats_etude.h"

#include <QWidget>
#include <utility>

#include "solver/fenetres/frm_equation.h"

namespace solidor {

Resultats_Etude::Resultats_Etude(QObject* parent) : QObject(parent) {}

frmequation* Resultats_Etude::Fenetre_Equations() const { return equations_; }

void Resultats_Etude::Perimes() {
    texte_.clear();
    montres_ = false;
    visualisables_ = false;
    // Forgotten at once: a closed window goes away only at the next turn of the event loop.
    if (QWidget* e = std::exchange(equations_, nullptr)) e->close();
    if (QWidget* d = std::exchange(dessin_, nullptr)) d->close();
    emit Change();
}

void Resultats_Etude::Publie(Resultat_Resolution r, const std::optional<QString>& texte, bool visualisables) {
    dernier_ = std::move(r);
    montres_ = texte.has_value();
    texte_ = texte.value_or(QString());
    visualisables_ = visualisables;
    emit Change();
}

void Resultats_Etude::Montre_Equations(frmequation* fenetre) {
    equations_ = fenetre;
    connect(fenetre, &frmequation::Epingle_Liberee, this, [this] {
        if (dessin_ && dessin_->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) dessin_->raise();
    });
}

void Resultats_Etude::Montre_Dessin(QWidget* fenetre) { dessin_ = fenetre; }

}  // namespace solidor
