// frmDialog: the program's own modal dialog. As a message it shows a text,
// one of the desktop's standard icons and one to three buttons; as an
// input form, a prompt, an entry box (or a drop-down list) and "OK",
// "Annuler". Sized in twips by the program's rules.
#pragma once

#include <QDialog>

#include "core/fenetres/interlocuteur.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace solidor {

class frmDialog : public QDialog {
    Q_OBJECT
public:
    // A message (Msg_Dialog).
    explicit frmDialog(const Demande_Message& d);
    // The input form (Saisie_Dialog).
    explicit frmDialog(const Demande_Saisie& d);
    // The choice form: a drop-down list.
    explicit frmDialog(const Demande_Choix& d);

    // Index of the pressed button (0 = first), the entered or chosen text,
    // the chosen list index.
    int Bouton() const { return bouton_; }
    QString Texte() const { return texte_; }
    int Index() const { return index_; }

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Btc[3] = {nullptr, nullptr, nullptr};
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;

    // False silences the sound played when a message shows ("son").
    static bool son_actif;

public slots:
    void reject() override;

private:
    void Prepare_Fenetre(const QString& titre);
    void Forme_Saisie(const QString& invite, const QString& titre, int image, QWidget* champ);
    void Centre(QWidget* proprietaire);
    void Clic(int i);

    int bouton_echap_ = 0;  // the button Escape presses, -1 for none
    bool saisie_ = false;
    int bouton_ = 0;
    QString texte_;
    int index_ = -1;
};

}  // namespace solidor
