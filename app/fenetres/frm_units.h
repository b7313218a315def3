// frmUnits: the units and the display precision, of the study ("Unités",
// from the main menu) or of new studies ("Unités par défaut", from the
// preferences window).
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace solidor {

class frmSolidor;

class frmUnits : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Etude, Defauts };
    // In mode Defauts, `proprietaire` is the preferences window.
    frmUnits(Mode mode, frmSolidor& principale, QWidget* proprietaire);

    // Mode Defauts: the preferences window's labels "Unités : ..." and
    // "Résultats : ..." take the new texts.
    std::function<void(const QString& unites, const QString& precision)> Sur_Defauts;

    void Combo1_Click();
    void btcOkUnits_Click();

    Mode mode() const { return mode_; }
    QString Force() const { return force_; }
    QString Longueur() const { return longueur_; }

    QRadioButton* Option1[3] = {};
    QRadioButton* Option2[3] = {};
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* btcOkUnits = nullptr;

    // The close box and Escape.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The window, step by step: the frames of the forces and the lengths
    // side by side, the frame of the precision (its number of digits and
    // their scroll bar), "Ok", the layout.
    QHBoxLayout* Cree_Cadres_Unites();
    QGroupBox* Cree_Cadre_Resultats();
    void Cree_Precision_Chiffres(QGroupBox* Frame3);
    void Cree_Bouton_Ok();
    void Dispose(QHBoxLayout* unites, QGroupBox* resultats);

    frmSolidor& principale_;
    Mode mode_;
    QString force_, longueur_;
    // The study's units and precision when the dialog opened.
    std::string unites_ouverture_;
    bool ferme_par_ok_ = false;
};

}  // namespace solidor
