// The results of the last solve of the study, and the windows that show
// them. Whatever changes the study or its results goes through this object,
// which says so once (`Change`): the results box, the menus, the equations
// window, the drawing and the detail of the calculation follow that one
// notice, so that no window keeps results that no longer belong to the study.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "core/etude.h"
#include "solver/regles_fenetres_resolution.h"
#include "solver/resolution.h"

namespace solidor {

class frmdetailcalcul;
class frmequation;

class Resultats_Etude : public QObject {
    Q_OBJECT
public:
    // `etude`: the study solved, whose detail of the calculation is shown.
    explicit Resultats_Etude(const Etude& etude, QObject* parent = nullptr);

    // The calculation point asked at each solve, kept from one to the next.
    Choix_Point_Calcul choix;
    // The print dialog's comment, kept from one opening to the next.
    QString commentaire_impression;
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
    frmdetailcalcul* Fenetre_Detail() const;

    // The study changed: the results box is hidden, the windows that show
    // results close, nothing can be drawn.
    void Perimes();
    // A solve begins: as Perimes, except that the detail of the calculation
    // stays open, to follow the solve to its point (Publie).
    void Resolution_Commencee();
    // The end of a solve: its tables, the text of the results box (none:
    // the box stays hidden) and whether the results can be drawn. The detail
    // of the calculation, when open, shows the solve's point, or closes when
    // the solve wrote no equations.
    void Publie(Resultat_Resolution r, const std::optional<QString>& texte, bool visualisables);
    // The equations window and the drawing, shown from now on; each is
    // closed when the results no longer hold. Releasing the equations
    // window's pin puts the drawing back on top when its own pin is set.
    void Montre_Equations(frmequation* fenetre);
    void Montre_Dessin(QWidget* fenetre);
    void Montre_Detail(frmdetailcalcul* fenetre);

signals:
    void Change();
    // "Détail du calcul..." of the equations window. Its button is offered
    // only when something answers this signal.
    void Detail_Demande();

private:
    // The results box, the equations window and the drawing forget the results.
    void Oublie();

    const Etude& etude_;
    Resultat_Resolution dernier_;
    QString texte_;
    bool montres_ = false;
    bool visualisables_ = false;
    QPointer<frmequation> equations_;
    QPointer<QWidget> dessin_;
    QPointer<frmdetailcalcul> detail_;
};

}  // namespace solidor
