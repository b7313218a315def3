// frmparticuliere: the special action, defined component by component
// (an independent unknown, a constant, or a coefficient times the unknown
// of a component at the same point). The rules live in Action_Particuliere
// (entry/action_particuliere.h), which writes into the action editor; this
// window shows its state and hands it the user's clicks and keys.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <array>
#include <memory>

#include "entry/action_particuliere.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace solidor {

class Boite_Saisie;
class Delimiteur;

class frmparticuliere : public QDialog {
    Q_OBJECT
public:
    // `entree_plane`: opened by the plane catalogue's entry.
    frmparticuliere(Editeur_AM& editeur, QWidget* principale, double tolerance, bool entree_plane = false,
                    const QString& fichier_aide = {});
    ~frmparticuliere() override;

    Action_Particuliere& Logique() { return *logique_; }
    bool Termine() const { return termine_; }

    void Option1_Click(int k);
    void btcsuiv_Click();
    void btcprec_Click();
    void btcterm_Click();
    void CmdHlp_Click();
    void Rafraichit();

    QLabel* Label2 = nullptr;
    QLabel* lblcompo = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    Delimiteur* Image1 = nullptr;
    Delimiteur* Image2 = nullptr;
    std::array<QLabel*, 7> lbltorseur{};
    QLabel* lblpt = nullptr;
    QLabel* lblrep = nullptr;
    std::array<QRadioButton*, 8> Option1{};
    std::array<Boite_Saisie*, 8> Text1{};  // 1 to 7
    std::array<QLabel*, 8> Label3{};       // 0, 2 to 7
    QPushButton* btcprec = nullptr;
    QPushButton* btcsuiv = nullptr;
    QPushButton* btcterm = nullptr;
    QPushButton* CmdHlp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QHBoxLayout* Cree_Titre();
    void Cree_Torseur(Notation_Torseur tsr);
    QGridLayout* Cree_Options();
    QHBoxLayout* Cree_Boutons();
    bool Touche(int k, QKeyEvent* e);
    void Sortie(int k);
    Editeur_AM& ed_;
    QWidget* principale_;
    QString fichier_aide_;
    std::unique_ptr<Action_Particuliere> logique_;
    bool termine_ = false;
    bool muet_ = false;
    // The box whose text was just refused: the buttons wait until it is put right.
    QPointer<Boite_Saisie> refusee_;
    bool Refus_En_Cours() const;
};

// Opens the special action over the editor; true when "Terminé" wrote it.
bool Ouvre_frmparticuliere(Editeur_AM& editeur, QWidget* principale, double tolerance, bool entree_plane = false,
                           const QString& fichier_aide = {});

}  // namespace solidor
