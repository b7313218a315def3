// The results of the last solve of the study, and the windows that show
// them. Whatever changes the study or its results goes through this object,
// which says so once (`Change`): the results box, the menus, the equations
// window and the drawing follow that one notice, so that no window keeps
// results that no longer belong to the study.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "solver/regles_fenetres_resolution.h"
#include "solver/resolution.h"

namespace solidor {

class frmequation;

class Resultats_Etude : public QObject {
    Q_OBJECT
public:
    explicit Resultats_Etude(QObject* parent = nullptr);

    // The calculation point asked at each solve, kept from one to the next.
    Choix_Point_Calcul choix;
    // The two actions of the last two-action solve share their support line.
    bool Meme_Support = false;

    // The last solve (its tables are drawn and printed).
    const Resultat_Resolution& Dernier() const { return dernier_; }
    // The text of the results box, and whether the box is shown.
    const QString& Texte() const { return texte_; }
    bool Montres() const { return montres_; }
    // The results of the last solve can be drawn ("&Visualiser...").
    bool Visualisables() const { return visualisables_; }
    // The windows that show them, when open.
    frmequation* Fenetre_Equations() const;
    QWidget* Fenetre_Dessin() const { return dessin_; }

    // The study changed, or a solve begins: the results box is hidden, the
    // windows that show results close, nothing can be drawn.
    void Perimes();
    // The end of a solve: its tables, the text of the results box (none:
    // the box stays hidden) and whether the results can be drawn.
    void Publie(Resultat_Resolution r, const std::optional<QString>& texte, bool visualisables);
    // The equations window and the drawing, shown from now on; each is
    // closed when the results no longer hold. Releasing the equations
    // window's pin puts the drawing back on top when its own pin is set.
    void Montre_Equations(frmequation* fenetre);
    void Montre_Dessin(QWidget* fenetre);

signals:
    void Change();

private:
    Resultat_Resolution dernier_;
    QString texte_;
    bool montres_ = false;
    bool visualisables_ = false;
    QPointer<frmequation> equations_;
    QPointer<QWidget> dessin_;
};

}  // namespace solidor
