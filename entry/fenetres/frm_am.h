// frmAM: the action editor. The user names each action's solid, its point
// with the point's coordinates, and its torsor; "Terminé" checks them and
// writes them into the study. The rules live in Editeur_AM (entry/
// editeur_am.h); this window shows its state and hands it the user's keys,
// focus changes and clicks.
//
// Open it with Ouvre_frmAM (modal). The catalogue of joints plugs in
// through Preparation_Catalogue (its menus before "?", the pictures and the
// recognition) and Applique_Entree (the entries "Modifier" re-opens); the
// joint dialogs write into Editeur() and call Rafraichit().
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/etude.h"
#include "entry/editeur_am.h"
#include "entry/entree_modifier.h"

class QGroupBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QAction;
class QWindow;

namespace solidor {

class Delimiteur;
class Barre_Etat;
class Boite_Saisie;

// What the editor needs from the program and the main window.
struct Options_frmAM {
    long tsrtype = 0;      // notation of the torsor: 0, 1 or 2
    long rectamtl = 1;     // 1: recognise a torsor typed by hand
    QString fichier_aide;  // "" = the program's help beside it
    // The main window's share (each may be empty):
    std::function<void()> a_l_ouverture;   // hide the results, close the equations and drawing windows, disable "&Visualiser..."
    std::function<void()> apres_termine;   // MiseAjour, Montrer, solve button shown, print and equations menus enabled
    std::function<void()> de_valide;       // the set-up undone (modes "ok" and "aj" abandoned)
    std::function<void(int)> affiche_nombre;  // the count box shows the new number of actions ("aj" abandoned)
};

class frmAM : public QDialog {
    Q_OBJECT
public:
    // `mode`: "ok", "aj" or "mod"; `numero`: the action shown first in "mod".
    // `principale`: the main window (owner of the messages, placement).
    frmAM(Etude& etude, const std::string& mode, int numero, QWidget* principale, Options_frmAM options = {});
    ~frmAM() override;

    Editeur_AM& Editeur() { return *ed_; }
    const Options_frmAM& Options() const { return options_; }
    // Shows the editor's state in the controls.
    void Rafraichit();

    // The handlers (also driven by the window tests).
    void btcsuiv_Click();
    void btcprec_Click();
    void btcterminer_Click();
    void btcmodif_Click();
    void BtcMemo_Click();
    void mnuHelp_Click();

    // Gives the focus to `controle` only when `fenetre` is in front.
    static void Gest_Focus(QWidget* fenetre, QWidget* controle);

    // The catalogue: called at load with the editor (its menus go before
    // `mnucache`); and the entry that "Modifier" re-opens.
    static std::function<void(frmAM&)>& Preparation_Catalogue();
    std::function<void(frmAM&, const Entree_Modifier&)> Applique_Entree;

    // The box of a rule.
    Boite_Saisie* Widget(Boite b) const;

    // Controls, by the names the program's other windows know them.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLabel*, NB_AM_MAX + 1> LblAM{};
    std::array<Boite_Saisie*, NB_AM_MAX + 1> Text1{};
    QToolButton* btcprec = nullptr;
    QToolButton* btcsuiv = nullptr;
    std::array<Boite_Saisie*, 4> txtcoord{};
    std::array<Boite_Saisie*, 7> txttorseur{};
    Delimiteur* Image1 = nullptr;
    Delimiteur* Image2 = nullptr;
    Delimiteur* Image3 = nullptr;  // the vector notation's closing brace
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 4> lblcoord{};
    QToolButton* BtcMemo = nullptr;
    QFrame* lblBtcMemo = nullptr;
    QLabel* lblinfo = nullptr;
    QLabel* Pict_Liaison = nullptr;
    QPushButton* btcmodif = nullptr;
    QPushButton* btcterminer = nullptr;
    QFrame* Label4 = nullptr;
    Barre_Etat* Barre = nullptr;
    QMenuBar* Menus = nullptr;
    QMenu* mnucache = nullptr;  // "?"
    QAction* mnuHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

public slots:
    void reject() override;

private:
    void Cree_Controles();
    void Dispose();
    void Place();
    void Branche(Boite b, Boite_Saisie* w);
    bool Touche(Boite b, Boite_Saisie* w, QKeyEvent* e);
    void Focus_Entree(Boite b, Qt::FocusReason r);
    void Focus_Sortie(Boite b, Boite_Saisie* w, Qt::FocusReason r);
    void Focus_Change(QWindow* maintenant);
    void Sortie(Boite b, Boite_Saisie* w, bool premier_plan);
    void Ouvre_Calculette(Boite b, Boite_Saisie* w, char32_t operateur);
    void Deplace(bool suivant);
    void Ferme(int resultat);

    Etude& etude_;
    QWidget* principale_;
    Options_frmAM options_;
    std::unique_ptr<Editeur_AM> ed_;
    bool Refus_En_Cours() const;

    bool ignore_focus_ = false;
    bool ferme_ = false;
    // The box whose text was just refused: the buttons wait until it is put right.
    QPointer<Boite_Saisie> refusee_;
    // The box that lost the focus when the editor left the front, until
    // the window that takes the focus is known.
    QPointer<Boite_Saisie> en_attente_;
    Boite boite_attente_;
};

// Opens the action editor modally on `etude`; `mode` "ok", "aj" or "mod",
// `numero` the action to show first in "mod". Returns 1 when "Terminé"
// stored the actions, 0 when the editor was closed otherwise.
int Ouvre_frmAM(Etude& etude, const std::string& mode, int numero, QWidget* principale,
                const Options_frmAM& options = {});

}  // namespace solidor
