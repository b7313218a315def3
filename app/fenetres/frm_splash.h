// frmsplash: the start-up dialog "Repères généraux de calculs", where the
// user may choose the kind of problem before anything else.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace solidor {

class frmSolidor;
class Dessin_Repere;

class frmsplash : public QDialog {
    Q_OBJECT
public:
    // `ne_plus_afficher`: the state of the check box.
    frmsplash(frmSolidor& principale, bool ne_plus_afficher);

    void OptType_Pb_Click(int i);
    void Command1_Click();
    void Check1_Click();

    // The chosen option, -1 when none.
    int CasRep = -1;

    Dessin_Repere* Image1[4] = {};
    QRadioButton* OptType_Pb[4] = {};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    frmSolidor& principale_;
};

}  // namespace solidor
