// frmSolidor: the main window. Its set-up zone, its actions board, the
// File menu with the recent files, the menus of the actions and of help,
// and the status bar. The rules it applies live in the logic library.
#pragma once

#include <QMainWindow>
#include <array>
#include <QLocale>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/historique_etude.h"
#include "app/mise_en_place.h"
#include "core/fichier_sdr.h"
#include "solver/fenetres/resultats_etude.h"
#include "core/reglages_programme.h"
#include "app/tableau_actions.h"
#include "core/fichiers_recents.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QTimer;
class QUndoStack;

namespace solidor {

class Barre_Etat;
class Delimiteur;
class Recuperation;

class frmSolidor;

// The windows of the other folders, plugged into the main window (by
// app/fenetres/branchements.h for the program). Each is called with the main
// window; an empty one does nothing, and its menu entry stays disabled.
struct Branchements_Principale {
    // The action editor (frmAM), opened modally for Etude::Action_AM and Numero_AM.
    std::function<void(frmSolidor&)> editeur;
    // The deletion dialog (frmsupprimer), opened modally.
    std::function<void(frmSolidor&)> suppression;
    // The preferences window (frmPreference), opened modally.
    std::function<void(frmSolidor&)> preferences;
    // The supplementary equations window (frmeqsup).
    std::function<void(frmSolidor&)> equations_supplementaires;
    // "Résoudre en appliquant le P.F.S.".
    std::function<void(frmSolidor&)> resoudre;
    // "&Visualiser..." and "&Imprimer...".
    std::function<void(frmSolidor&)> dessin;
    std::function<void(frmSolidor&)> impression;
    // "Détail du calcul..." of the equations window and of the results box's
    // context menu (the window "Détail du calcul au point P").
    std::function<void(frmSolidor&)> detail;
    // Whether the user is an administrator (root when empty).
    std::function<bool()> administrateur;
};

class frmSolidor : public QMainWindow {
    Q_OBJECT
public:
    // `ligne_commande`: the study named when the program was started ("" for none).
    frmSolidor(Etude& etude, Reglages_Programme& reglages, Magasin_Reglages& magasin,
               const QString& ligne_commande = {}, Branchements_Principale branchements = {},
               QWidget* parent = nullptr);
    ~frmSolidor() override;

    // The load step: settings, status bar, recent files, decimal separator,
    // joint names and the initial study. False when the program cannot go
    // on (the change of the decimal separator was refused).
    bool Charge();

    // ---- Operations of the board used by the other windows.
    void Valide();     // confirms the set-up and creates the board's columns
    void de_valide();  // undoes Valide when the action editor is abandoned
    void MiseAjour();  // writes every column's texts from the study
    void Montrer();    // lays out and shows the board
    // The preferences changed the torsor notation: the board is drawn in it at once.
    void Change_Notation(Notation_Torseur tsrtype);
    void Dimensione(int n);  // places of columns 1 to n
    void ReTaille();         // sizes the window and the results box around the board
    void Nettoifrm();        // clears the board and reopens the set-up
    // "&Imprimer..." enabled as the study allows, and only when its window
    // is plugged in: no entry is a dead click.
    void Active_Impression(bool actif);
    // Removes the board's columns from `premiere` on (never the first).
    void Supprime_Colonnes_Depuis(int premiere);
    // The window after an action was deleted, by the menu or by the board's
    // pop-up menu; `dernier` is the number of actions before the deletion,
    // `supprimee` the deleted action's (0 when not known).
    void Apres_Suppression(int dernier, int supprimee = 0);
    // Offers to save before the study is replaced.
    void Enreg_Modif();
    // The quit steps; false when the user cancelled.
    bool Decharge();

    // ---- Undo and redo, and the copy kept for a crash.
    // The study's file text, as a save would write it now.
    std::string Texte_Etude() const;
    // The study brought back to `etat` (undone, redone or recovered): the
    // set-up zone, the board and the status bar show it, the results of
    // another study are forgotten.
    void Restaure(const Etat_Etude& etat);
    // The changes of the study, from the last study opened or created.
    QUndoStack* historique() const { return historique_; }
    // Keeps a copy of the study with unsaved changes in `dossier`, a few
    // seconds after each change (before Charge; nothing when the folder
    // cannot be used).
    void Active_Recuperation(const std::string& dossier);
    // At start: offers to bring back each study that a program left unsaved
    // in that folder when it stopped; true when one was brought back.
    bool Propose_Recuperation();

    // ---- Handlers (also driven by the window tests).
    void btcnbeam_Click();
    void btcnomsys_Click();
    void CmdHelp_Click();
    void Option4_Click(int index);
    void lblnom_Click(int colonne);
    void lblnom_Clic_Droit(int colonne);
    void btcsuiv_Click();
    void btcprec_Click();
    void mnuFileItem_Click(int index);
    // "&Enregistrer": a saved study in place, an untitled one as "&Enregistrer sous...".
    void mnuEnregistrer_Click();
    void mnuRfic_Click(int index);
    void mnuModam_Click();
    void mnuSupam_Click();
    void mnuAjam_Click();
    void mnuUnits_Click();
    void mnuSplash_Click();
    void mnuAideF1_Click();
    void mnuAbout_Click();
    // "Détail du calcul..." of the results box's context menu.
    void mnuDetail_Click();
    // The deletion from the board's pop-up menu ("Supprimer").
    void Supprime_Depuis_Tableau(int colonne);

    // ---- State.
    Etude& etude() { return etude_; }
    // The results of the last solve and the windows that show them.
    Resultats_Etude& resultats() { return resultats_; }
    Reglages_Programme& reglages() { return reglages_; }
    Magasin_Reglages& magasin() { return magasin_; }
    Fichiers_Recents& recents() { return recents_; }
    Barre_Etat* barre() const { return barre_; }
    Zone_Mise_En_Place Zone() const;
    bool Tableau_Montre() const;     // separator 1 visible
    int Nb_Colonnes() const { return static_cast<int>(colonnes_.size()); }
    // Whether the option "Plan..." shows its plane menu when clicked.
    bool LePopup = true;
    // The board's horizontal scroll (twips, 0 = home).
    int Decalage() const { return decalage_; }
    // Twips of the layout rules to pixels and back. The scale follows the
    // font, so that texts measured in it keep the room the rules give them.
    int P(int twips) const;
    int T(int pixels) const;
    double Echelle() const { return echelle_; }
    // Places of the columns of the last layout (twips, without scroll).
    const std::vector<Place_Colonne>& Places() const { return places_; }

    // ---- Controls (named as the program's other windows know them).
    QFrame* Frame2() const { return Frame2_; }
    QLineEdit* txtisolement() const { return txtisolement_; }
    QLineEdit* txtnbeam() const { return txtnbeam_; }
    QRadioButton* Option4(int i) const { return Option4_[i]; }
    QPushButton* btcnbeam() const { return btcnbeam_; }
    QPushButton* CmdHelp() const { return CmdHelp_; }
    QToolButton* btcnomsys() const { return btcnomsys_; }
    QLabel* lbl_btcnomsys() const { return lbl_btcnomsys_; }
    QPushButton* btcresoudre() const { return btcresoudre_; }
    QTextEdit* txtresultats() const { return txtresultats_; }
    QToolButton* btcprec() const { return btcprec_; }
    QToolButton* btcsuiv() const { return btcsuiv_; }
    QMenu* mnuFichier() const { return mnuFichier_; }
    QAction* mnuFileItem(int i) const { return mnuFileItem_[i]; }
    QAction* mnuEnregistrer() const { return mnuEnregistrer_; }
    QAction* mnuAnnuler() const { return mnuAnnuler_; }
    QAction* mnuRetablir() const { return mnuRetablir_; }
    QAction* mnuprint() const { return mnuprint_; }
    QAction* mnuRfic0() const { return mnuRfic0_; }               // "Fichier(s) récent(s)"
    const std::vector<QAction*>& mnuRfic() const { return mnuRfic_; }  // entries 1 to n
    QAction* mnuQuitter() const { return mnuQuitter_; }
    QMenu* mnuAm() const { return mnuAm_; }
    QAction* mnuModam() const { return mnuModam_; }
    QAction* mnuSupam() const { return mnuSupam_; }
    QAction* mnuAjam() const { return mnuAjam_; }
    QAction* mnueqsup() const { return mnueqsup_; }
    QAction* mnuUnits() const { return mnuUnits_; }
    QAction* mnuvisual() const { return mnuvisual_; }
    QAction* mnuPreferences() const { return mnuPreferences_; }
    QAction* mnuHelp() const { return mnuHelp_; }

    // One column of the board.
    struct Colonne {
        QLabel *lblnom, *lblX, *lblY, *lblZ, *lblL, *lblM, *lblN, *lblR, *lblpt_bis, *lblpt, *lblrep;
        QLabel *lblPTX, *lblPTY, *lblPTZ, *txtLs, *txtetclbl;
        Delimiteur *imgPG, *imgPD, *imgFin;
        QFrame *Line1, *Line5, *Line3;
        std::vector<QWidget*> Tous() const;
    };
    Colonne& colonne(int i) { return *colonnes_.at(i - 1); }

    // Applies the caption of the option "Plan..." and selects an option
    // (0 "Plan...", 1 "Spatial", -1 none) without its pop-up menu.
    void Selectionne_Probleme(int option, const QString& legende_plan = {});
    // Refreshes the recent files' menu entries (Aff_Rfic).
    void Aff_Rfic();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Records what changed the study while it lives (a handler's whole run)
    // as one step of the history; nested ones leave it to the outer one.
    class Modification {
    public:
        Modification(frmSolidor& f, Changement_Etude quoi, int action = 0);
        ~Modification();
        Modification(const Modification&) = delete;
        Modification& operator=(const Modification&) = delete;

    private:
        frmSolidor& f_;
        Changement_Etude quoi_;
        int action_;
        bool externe_;
        Etat_Etude avant_;
    };
    Etat_Etude Etat_Courant() const;
    void Cree_Menu_Edition();
    // The menu "Édition", the modification counter and the copy follow the history.
    void Suit_Historique();
    // A study opened or created: nothing to undo, nothing unsaved.
    void Oublie_Historique();
    // The copy of the study with unsaved changes, written a moment after a change.
    void Ecrit_Copie();
    // The window after a study was read: status panes, set-up zone, problem
    // option, unknowns, validation. False when the study is not conforming
    // (its message is shown).
    bool Montre_Lecture(const Resultat_Ouverture& r, const std::string& chemin);
    void Cree_Zone();
    std::array<QLabel*, 3> Cree_Mise_En_Place();
    void Place_Mise_En_Place(const std::array<QLabel*, 3>& libelles);
    void Cree_Boutons_Zone();
    void Cree_Boite_Resultats();
    void Cree_Menus();
    // An entry placed directly on the menu bar, after its last one.
    QAction* Action_De_Barre(const QString& texte);
    // The results box and "&Visualiser..." follow the results of the study.
    void Suit_Resultats();
    void Cree_Colonne();
    void Applique_Valide(const Issue_Valide& r, const Zone_Mise_En_Place& z);
    void Place_Colonnes();
    void Applique_Notation();
    void Ouvre_Editeur();
    void Lit_Placement_Fenetre();
    void Ecrit_Placement_Fenetre();
    Etat_Fenetre Etat() const;
    bool SepDecOK();
    void RetabSepDec();
    void Etude_Initiale();

    // The study file.
    // Clears the board and opens `chemin`; a study that cannot be read gives
    // its message and a new untitled study.
    void Ouvre_Etude(const std::string& chemin, bool depuis_recent);
    bool Applique_Ouverture(const std::string& chemin);
    // A new untitled study in a cleared window at its initial width.
    void Nouvelle_Etude();
    // The window at its initial width (in the normal state), the set-up zone at its home place.
    void Largeur_Initiale();
    // "OK" and "Aide" beside the set-up frame, and their right edge (pixels)
    // when the frame is at its home place.
    void Place_Boutons_Zone();
    int Droite_Zone_Chez_Elle() const;
    // False when `chemin` is read-only and the user does not want to go on.
    bool Poursuit_Si_Lecture_Seule(const std::string& chemin);
    bool Enregistrer_Sous();
    // Saves the study to `chemin`; on failure the message that says why is
    // in message_enregistrement_.
    bool Enregistre(const std::string& chemin);
    std::string message_enregistrement_;
    QString Chemin_Court(const std::string& chemin, int largeur_twips) const;
    std::string Dossier_Initial_Dialogue() const;
    void Active_Menus_Etude_Nommee();

    Etude& etude_;
    Reglages_Programme& reglages_;
    Magasin_Reglages& magasin_;
    Branchements_Principale branchements_;
    Resultats_Etude resultats_;
    QString ligne_commande_;
    // The controls.
    QFrame* Frame2_ = nullptr;
    QLineEdit* txtisolement_ = nullptr;
    QLineEdit* txtnbeam_ = nullptr;
    QRadioButton* Option4_[2] = {nullptr, nullptr};
    QPushButton* btcnbeam_ = nullptr;
    QPushButton* CmdHelp_ = nullptr;
    QToolButton* btcnomsys_ = nullptr;
    QLabel* lbl_btcnomsys_ = nullptr;
    QPushButton* btcresoudre_ = nullptr;
    QTextEdit* txtresultats_ = nullptr;
    QToolButton* btcprec_ = nullptr;
    QToolButton* btcsuiv_ = nullptr;
    QMenu* mnuFichier_ = nullptr;
    QAction* mnuFileItem_[5] = {};
    QAction* mnuEnregistrer_ = nullptr;
    QAction* mnuAnnuler_ = nullptr;
    QAction* mnuRetablir_ = nullptr;
    QUndoStack* historique_ = nullptr;
    // A change of the study in progress (its windows are open), and the action it deleted.
    bool modification_en_cours_ = false;
    int action_supprimee_ = 0;
    // A modal window blocks this one.
    bool bloquee_ = false;
    std::unique_ptr<Recuperation> recuperation_;
    QTimer* minuterie_copie_ = nullptr;
    QAction* mnuprint_ = nullptr;
    QAction* mnuRfic0_ = nullptr;                  // "Fichier(s) récent(s)"
    std::vector<QAction*> mnuRfic_;               // entries 1 to n
    QAction* mnuQuitter_ = nullptr;
    QMenu* mnuAm_ = nullptr;
    QAction* mnuModam_ = nullptr;
    QAction* mnuSupam_ = nullptr;
    QAction* mnuAjam_ = nullptr;
    QAction* mnueqsup_ = nullptr;
    QAction* mnuUnits_ = nullptr;
    QAction* mnuvisual_ = nullptr;
    QAction* mnuPreferences_ = nullptr;
    QAction* mnuHelp_ = nullptr;
    Fichiers_Recents recents_;
    Barre_Etat* barre_ = nullptr;
    QWidget* zone_ = nullptr;
    std::vector<std::unique_ptr<Colonne>> colonnes_;
    std::vector<Place_Colonne> places_;
    int decalage_ = 0;
    double echelle_ = 1.0;
    bool decharge_ = false;
    bool en_chargement_ = false;
    std::unique_ptr<QLocale> ancien_locale_;
    // The window's place in its normal state (frame's top left, client size).
    QRect place_normale_;
};

}  // namespace solidor
