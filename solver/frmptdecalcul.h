// The question asked at every solve: at which point the moment theorem is
// written, and whether the equations are shown.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/etude.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace solidor {

// The choice, kept from one solve to the next.
struct Choix_Point_Calcul {
    int Ind_Ptcalcul = 0;       // 0 = origin O, k = the point of action k
    std::string Nom_Ptcalcul;   // "O" or the point's name ("" before any choice)
    int Aff_Equat = 1;          // 1 = show the equations
};

// The caption of option i (1 = the origin, i = action i - 1) and the name a
// click on it gives.
std::string Legende_Option_Point(const Etude& etude, int i);
std::string Nom_Du_Point(const std::string& legende, int i);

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
