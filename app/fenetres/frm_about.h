// frmAbout: "A propos de Solidor".
#pragma once

#include <QDialog>

class QLabel;

namespace solidor {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* proprietaire);
    QLabel* lblAbout1 = nullptr;
    QLabel* lblAbout2 = nullptr;
};

}  // namespace solidor
