// The question asked at every solve: at which point the moment theorem is
// written, and whether the equations are shown.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/etude.h"
#include "solver/regles_fenetres_resolution.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace solidor {

class frmptdecalcul : public QDialog {
    Q_OBJECT
public:
    frmptdecalcul(const Etude& etude, Choix_Point_Calcul& choix, QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const { return options_.at(i - 1); }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* btcoksup() const { return ok_; }
    int Nb_Options() const { return static_cast<int>(options_.size()); }

protected:
    void reject() override {}  // no close box: only "Ok" closes
    void done(int r) override;

private:
    Choix_Point_Calcul& choix_;
    std::vector<QRadioButton*> options_;
    QCheckBox* check1_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace solidor
