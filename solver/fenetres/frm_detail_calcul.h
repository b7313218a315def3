// The window "Détail du calcul au point P": each action's torsor at its
// point, the transport of its moment to the calculation point and its
// torsor there, then the equations of the fundamental principle of statics
// with each term in the colour of its action and followed by its number.
// It shows what solver/detail_calcul.h computed; "Copier" puts the same
// text as "solidor --resoudre ... --detail" on the clipboard.
#pragma once

#include <QColor>
#include <QWidget>

#include "core/reglages.h"
#include "solver/detail_calcul.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace solidor {

class frmdetailcalcul : public QWidget {
    Q_OBJECT
public:
    // `tsrtype`: the torsor notation of the actions board.
    frmdetailcalcul(const Detail_Calcul& detail, Notation_Torseur tsrtype, QWidget* principale = nullptr);

    // Shows another detail (a new solve, another calculation point).
    void Montre_Detail(const Detail_Calcul& detail);
    // The text that "Copier" puts on the clipboard.
    QString Texte() const;
    // The colour of action k's terms (1 to 12).
    static QColor Couleur_Action(int action);

    QScrollArea* zone = nullptr;
    QPushButton* btccopier = nullptr;
    QPushButton* btcfermer = nullptr;
    // The labels of the equations, in order (their plain text is the
    // command line's line).
    std::vector<QLabel*> lignes_equations;

protected:
    bool event(QEvent* e) override;

private:
    Detail_Calcul detail_;
    Notation_Torseur tsrtype_ = Notation_Torseur::Point_A_Gauche;
};

}  // namespace solidor
