// frmPreference: "Préférences", the program's settings in two tabs,
// "Application" and "Système". Every change is kept in memory at once; the
// settings are written by "OK", the only way out (Escape and the close box
// confirm too).
#pragma once

#include <QDialog>

#include "app/preferences.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QVBoxLayout;

namespace solidor {

class frmSolidor;

class frmPreference : public QDialog {
    Q_OBJECT
public:
    explicit frmPreference(frmSolidor& principale);

    // The handlers (also driven by the window tests).
    void Command3_Click();  // "Changer"
    void Command2_Click();  // "Restaurer"
    void Command1_Click();  // the working folder
    void CmdUnit_Click();   // the default units
    void Check2_Click();    // the ".sdr" association
    void cmdOK_Click();

    QTabWidget* Onglets = nullptr;  // "Application", "Système"
    QRadioButton* Option1[3] = {};
    QGroupBox* Frame3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Img_Liaison = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Lblunit[2] = {};
    QPushButton* CmdUnit = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QLabel* Lbldosappli = nullptr;
    QLabel* Lblrepdef = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label5 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check6 = nullptr;
    QLabel* lblinfo = nullptr;
    QPushButton* cmdOK = nullptr;

    const Choix_Preferences& Choix() const { return choix_; }

public slots:
    void reject() override;  // Escape and the close box: as "OK"

private:
    // The window, step by step: the choices as the program holds them, the
    // tab "Application" and its frames (notation, joints, units), the tab
    // "Système" and its frame (folders, recent files, boxes), "OK", the
    // layout.
    void Lit_Choix();
    void Cree_Onglet_Application(QWidget* onglet);
    void Cree_Cadre_Notation(QVBoxLayout* la, QWidget* onglet);
    void Cree_Cadre_Liaisons(QVBoxLayout* la);
    void Cree_Cadre_Unites(QVBoxLayout* la, QWidget* onglet);
    void Cree_Onglet_Systeme(QWidget* onglet);
    void Cree_Dossiers(QGroupBox* Frame1, QGridLayout* l1);
    QHBoxLayout* Cree_Nombre_Recents(QGroupBox* Frame1);
    void Cree_Cases_Systeme(QGroupBox* Frame1, QGridLayout* l1);
    void Cree_Bouton_OK();
    void Dispose();

    void Remplit_Liste(int selection);
    void Montre_Image(int i);
    void Affiche_Repdef();
    void Coche_Association();

    frmSolidor& principale_;
    Choix_Preferences choix_;
    bool ferme_ = false;
};

// Opens the preferences modally over the main window.
void Ouvre_frmPreference(frmSolidor& principale);

}  // namespace solidor
