// frmAM: the action editor. The user names each action's solid, its point
// with the point's coordinates, and its torsor; "Terminé" checks them and
// writes them into the study. The rules live in Editeur_AM (entry/
// editeur_am.h); this window shows its state and hands it the user's keys,
// focus changes and clicks.
//
// Open it with Ouvre_frmAM (modal).
//
// The menu bar holds the catalogue of standard actions (entry/catalogue.h),
// both trees built at load, the one of the other kind of problem hidden.
// Each menu item is a QAction named after its item ("mnupivz"), reached
// with Article(). A direct entry fills the torsor itself. An entry that
// opens a joint dialog calls the function of its dialog's kind, given in
// the editor's options:
//
//     options.dialogues[Indice(Dialogue_Catalogue::Direction)] =
//         [](frmAM& editeur, const Article_Catalogue& entree) { ... };
//
// (app/fenetres/branchement_*.cpp for the program). The function gets the
// editor and the entry with the parameters to set in the dialog (caption,
// Text_Cas, choosers to hide, Typ_Dent, Ind_Menu to return...); it reads
// what it needs from Editeur() (the point name txtcoord[0], Torseur_Saisi,
// Point_Saisi, Ind_Type, Ind_Menu, Text_Cde, and BtcModifClick, -1 when
// "Modifier" re-opens the action to pre-fill the dialog), shows its dialog
// with Montre_Modal, and on confirmation writes back with Ecrit_Retour(),
// which updates the editor and its controls exactly as a catalogue entry
// does (components, coordinates, description, Ind_Menu, Ind_Type,
// Text_Cde, picture). An entry without its dialog function is shown disabled.
//
// "Modifier" re-opens what defined the shown action: for a catalogue entry
// or a recognised torsor the catalogue menu pops up; for a dialog action
// the same function is called with the entry that opened the dialog, while
// Editeur().BtcModifClick is -1.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/etude.h"
#include "core/reglages.h"
#include "entry/catalogue.h"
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

class frmAM;

// The joint dialogs of the catalogue, one function per kind of dialog
// (see the top of this file), indexed by Indice(Dialogue_Catalogue).
using Ouvre_Dialogue_Catalogue = std::function<void(frmAM& editeur, const Article_Catalogue& entree)>;
using Dialogues_Catalogue = std::array<Ouvre_Dialogue_Catalogue, 5>;
constexpr std::size_t Indice(Dialogue_Catalogue genre) { return static_cast<std::size_t>(genre); }

class Delimiteur;
class Barre_Etat;
class Boite_Saisie;

// What the editor needs from the program and the main window.
struct Options_frmAM {
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;  // notation of the torsor
    long rectamtl = 1;     // 1: recognise a torsor typed by hand
    QString fichier_aide;  // "" = the program's help beside it
    // The main window's share (each may be empty):
    std::function<void()> a_l_ouverture;   // hide the results, close the equations and drawing windows, disable "&Visualiser..."
    std::function<void()> apres_termine;   // MiseAjour, Montrer, solve button shown, print and equations menus enabled
    std::function<void()> de_valide;       // the set-up undone (first entry or addition abandoned)
    std::function<void(int)> affiche_nombre;  // the count box shows the new number of actions (addition abandoned)
    std::vector<std::string> liaisons_noms = Liaisons_Defaut;  // the joint names in use
    Dialogues_Catalogue dialogues;  // an entry without its dialog is disabled
};

class frmAM : public QDialog {
    Q_OBJECT
public:
    // `numero`: the action shown first in Modification.
    // `principale`: the main window (owner of the messages, placement).
    frmAM(Etude& etude, Mode_Editeur mode, int numero, QWidget* principale, Options_frmAM options = {});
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

    // The joint dialog of this kind (see the top of this file).
    const Ouvre_Dialogue_Catalogue& Dialogue(Dialogue_Catalogue genre) const {
        return options_.dialogues[Indice(genre)];
    }
    // A joint dialog's result, written into the editor and shown.
    void Ecrit_Retour(const Retour_Dialogue& r);
    // Runs a catalogue entry as if chosen in its menu (also for the
    // recognition and "Modifier"); an unknown or hidden-for-ever name, or a
    // dialog entry without its dialog function, does nothing.
    void Choisit(const std::string& nom);
    // After a catalogue entry: the focus to the first empty box of the
    // point (its name, then x, y, z), where the student goes on typing.
    void Vers_Case_Vide();
    // The menu item of the catalogue with that name (a sub-menu's action
    // for a menu), or nullptr; and a menu by its name.
    QAction* Article(const std::string& nom) const;
    QMenu* Menu(const std::string& nom) const;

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
    void Cree_Menus();
    void Cree_Solides(int n);
    void Cree_Torseur(Notation_Torseur tsr);
    void Cree_Coordonnees();
    void Cree_Boutons();
    void Cree_Barre();
    void Ordre_Clavier(int n);
    void Cree_Catalogue();
    void Remplit(QMenu* menu, const std::vector<Article_Catalogue>& articles, int type_plan);
    int Choix_Modele(const std::string& texte, const std::array<std::string, 3>& liste, const std::string& titre);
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
    std::map<std::string, QAction*> articles_;
    std::map<std::string, QMenu*> menus_;
};

// Opens the action editor modally on `etude` in `mode`, `numero` the action
// to show first in Modification. Returns 1 when "Terminé"
// stored the actions, 0 when the editor was closed otherwise.
int Ouvre_frmAM(Etude& etude, Mode_Editeur mode, int numero, QWidget* principale,
                const Options_frmAM& options = {});

}  // namespace solidor
