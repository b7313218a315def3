// The window that shows the equations of the fundamental principle of
// statics and the supplementary equations in use, beside the results. It
// can stay above the other windows and remembers its place.
#pragma once

#include <QWidget>
#include <string>

#include "core/etude.h"
#include "core/reglages.h"
#include "solver/matrice.h"
#include "solver/regles_fenetres_resolution.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace solidor {

class frmequation : public QWidget {
    Q_OBJECT
public:
    // `aff_eq` is set to 1 while the window is open (the study's Aff_Eq).
    frmequation(const Equations_PFS& equations, const std::string& nom_systeme,
                const std::string& Nom_Ptcalcul, Magasin_Reglages& magasin, std::int16_t& aff_eq,
                QWidget* principale = nullptr);
    ~frmequation() override;

    QLabel* Proj(int i) const { return proj_[i]; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label4() const { return label4_; }
    const std::vector<QLabel*>& Label5() const { return label5_; }
    QToolButton* Check1() const { return check1_; }
    // "Détail du calcul...": hidden until Offre_Detail, which shows it and
    // makes room for it (the window is then plugged into the detail).
    QPushButton* btcdetail() const { return btcdetail_; }
    void Offre_Detail();

signals:
    // The box "stay on top" was unticked (the drawing window goes back on
    // top when its own box is ticked).
    void Epingle_Liberee();
    // "Détail du calcul..." was clicked.
    void Detail_Demande();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Bascule_Dessus(bool dessus);
    // Wide and high enough for every line.
    void Agrandit_Au_Besoin();

    Magasin_Reglages& magasin_;
    std::int16_t& aff_eq_;
    QLabel* proj_[6] = {};
    QLabel* label2_ = nullptr;
    QLabel* label4_ = nullptr;
    std::vector<QLabel*> label5_;
    QToolButton* check1_ = nullptr;
    QPushButton* btcdetail_ = nullptr;
};

}  // namespace solidor
