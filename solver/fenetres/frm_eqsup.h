// The supplementary-equations window: builds equations from typed numbers
// and unknown names dragged from a row of labels, lists, orders and deletes
// them, and writes them into the study on "Terminé".
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <vector>

#include "core/etude.h"
#include "solver/editeur_eqsup.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMimeData;
class QListWidget;
class QPushButton;
class QToolButton;

namespace solidor {

// An unknown's name that can be dragged onto the equation box.
class Etiquette_Inconnue : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette_Inconnue(const QString& nom, QWidget* parent = nullptr);
    // What a drag of the label carries.
    static QMimeData* Donnees(const QString& nom);

signals:
    // Return or Space on the focused label: its name goes into the equation.
    void choisie(const QString& nom);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPoint depart_;
};

// The equation box: filtered keys, names dropped from the labels.
class Boite_Equation : public QLineEdit {
    Q_OBJECT
public:
    explicit Boite_Equation(QWidget* parent = nullptr);
    std::function<void(const QString& nom)> sur_depot;
    // A drop of `donnees`; false when they carry no unknown's name.
    bool Recoit(const QMimeData* donnees);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frmeqsup : public QDialog {
    Q_OBJECT
public:
    // `etude` is written only by "Terminé".
    frmeqsup(Etude& etude, const std::vector<std::string>& inconnues, int nb_inconnues,
             QWidget* parent = nullptr);
    ~frmeqsup() override;

    // What the tests and the calculator reach.
    Boite_Equation* Texteqsup() const { return texteqsup_; }
    QListWidget* List1() const { return list1_; }
    QCheckBox* chkAll() const { return chkall_; }
    QPushButton* cmdAjout() const { return cmdajout_; }
    QPushButton* cmdedit() const { return cmdedit_; }
    QPushButton* cmdsup() const { return cmdsup_; }
    QPushButton* BtcTermine() const { return btctermine_; }
    QToolButton* cmdupdown(int i) const { return i == 0 ? cmdhaut_ : cmdbas_; }
    QToolButton* cmdcalcul() const { return cmdcalcul_; }
    QLabel* LblCom() const { return lblcom_; }
    QLabel* Bilan(int i) const { return bilan_[i]; }
    const std::vector<Etiquette_Inconnue*>& lblinc() const { return lblinc_; }
    // Drops a name as a drag from its label does.
    void Depose(const QString& nom);

signals:
    // The calculator is asked for the equation box: it appends its result to the box.
    void Calculette_Demandee();
    // A help topic is asked for.
    void Aide_Demandee(const QString& sujet);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // The window, step by step: the frame of the count, the instruction,
    // the row of the unknowns, the entry row, the list with its buttons,
    // the bottom buttons.
    QGroupBox* Cree_Bilan();
    QLabel* Cree_Consigne();
    QHBoxLayout* Cree_Inconnues();
    QHBoxLayout* Cree_Saisie();
    QHBoxLayout* Cree_Liste();
    QHBoxLayout* Cree_Boutons();
    void Ajouter();
    void Selection();
    void Deplacer(int sens);
    void Editer();
    void Supprimer();
    void Terminer();
    void Remplit_Liste(int selection);
    void Etat_Tout();
    void Boutons_Liste(bool actifs);

    Etude& etude_;
    Editeur_EqSup editeur_;
    bool termine_ = false;
    QLabel* bilan_[3] = {};
    std::vector<Etiquette_Inconnue*> lblinc_;
    Boite_Equation* texteqsup_ = nullptr;
    QListWidget* list1_ = nullptr;
    QToolButton* cmdhaut_ = nullptr;
    QToolButton* cmdbas_ = nullptr;
    QToolButton* cmdcalcul_ = nullptr;
    QPushButton* cmdajout_ = nullptr;
    QPushButton* cmdedit_ = nullptr;
    QPushButton* cmdsup_ = nullptr;
    QPushButton* btctermine_ = nullptr;
    QLabel* lblcom_ = nullptr;
    QCheckBox* chkall_ = nullptr;
};

}  // namespace solidor
