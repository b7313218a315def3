// The main window's history of the study's changes (the menu "Édition"),
// and the copy of a study with unsaved changes kept for a crash.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUndoStack>
#include <ctime>
#include <utility>

#include "app/fenetres/frm_solidor.h"
#include "app/recuperation.h"
#include "app/textes_messages.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// The copy is written this long after the first change that follows the
// last copy: at most once in that time, whatever the user does.
constexpr int DELAI_COPIE_MS = 2000;

// One change of the study: undoing and redoing it bring the study back to
// its file text before and after.
class Commande_Etude : public QUndoCommand {
public:
    Commande_Etude(frmSolidor& f, Pas_Etude pas) : QUndoCommand(Q(pas.libelle)), f_(f), pas_(std::move(pas)) {}
    // Undo rereads the text saved before the change through Restaure.
    void undo() override { f_.Restaure(pas_.avant); }
    void redo() override {
        // Pushed once the change is made.
        if (std::exchange(premiere_, false)) return;
        f_.Restaure(pas_.apres);
    }

private:
    frmSolidor& f_;
    Pas_Etude pas_;
    // QUndoStack::push calls redo at once, while the study is already in its after state. This
    // flag makes that first call do nothing, and later redos restore pas_.apres.
    bool premiere_ = true;
};

}  // namespace

// Only the outermost Modification records a step; one built while another is running does nothing.
// action_supprimee_ is zeroed so an action number set during the change can be picked up at the
// end.
frmSolidor::Modification::Modification(frmSolidor& f, Changement_Etude quoi, int action)
    : f_(f), quoi_(quoi), action_(action), externe_(!f.modification_en_cours_) {
    if (!externe_) return;
    f_.modification_en_cours_ = true;
    f_.action_supprimee_ = 0;
    // Called after the flag is set, so Undo and Redo are disabled for the length of the change.
    f_.Suit_Historique();
    avant_ = f_.Etat_Courant();
}

// The action passed in wins; when it is 0, whatever was stored in action_supprimee_ during the
// change is used instead.
frmSolidor::Modification::~Modification() {
    if (!externe_) return;
    f_.modification_en_cours_ = false;
    const int action = action_ ? action_ : f_.action_supprimee_;
    // Only when Pas_Entre returns a step are the results made stale and the command pushed. The
    // menus, counter and copy timer are refreshed in every case.
    if (auto pas = Pas_Entre(std::move(avant_), f_.Etat_Courant(), quoi_, action)) {
        f_.resultats_.Perimes();
        f_.historique_->push(new Commande_Etude(f_, std::move(*pas)));
    }
    f_.Suit_Historique();
}

std::string frmSolidor::Texte_Etude() const { return Texte_Fichier(etude_, S(txtisolement_->text())); }

Etat_Etude frmSolidor::Etat_Courant() const {
    // The typed number is kept only while txtnbeam_ is enabled; otherwise it is empty.
    return {Texte_Etude(), etude_.Nb_Inconnues, txtnbeam_->isEnabled() ? S(txtnbeam_->text()) : std::string()};
}

// This must run before any call to Suit_Historique or any Modification, since both use
// historique_, the menu actions and the timer.
void frmSolidor::Cree_Menu_Edition() {
    historique_ = new QUndoStack(this);
    QMenu* edition = menuBar()->addMenu("É&dition");
    mnuAnnuler_ = edition->addAction(Q(Texte_Annuler({})));
    mnuAnnuler_->setShortcuts(QKeySequence::Undo);
    mnuRetablir_ = edition->addAction(Q(Texte_Retablir({})));
    mnuRetablir_->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    connect(mnuAnnuler_, &QAction::triggered, this, [this] {
        // Undo and Redo do nothing during a Modification or while a modal dialog is open, whatever
        // the shortcut.
        if (!modification_en_cours_ && !QApplication::activeModalWidget()) historique_->undo();
    });
    connect(mnuRetablir_, &QAction::triggered, this, [this] {
        if (!modification_en_cours_ && !QApplication::activeModalWidget()) historique_->redo();
    });
    connect(historique_, &QUndoStack::indexChanged, this, [this] { Suit_Historique(); });
    connect(historique_, &QUndoStack::cleanChanged, this, [this] { Suit_Historique(); });
    minuterie_copie_ = new QTimer(this);
    minuterie_copie_->setSingleShot(true);
    minuterie_copie_->setInterval(DELAI_COPIE_MS);
    connect(minuterie_copie_, &QTimer::timeout, this, [this] { Ecrit_Copie(); });
    Suit_Historique();
}

void frmSolidor::Suit_Historique() {
    // The menus are free only outside a Modification and while no modal window blocks this one.
    const bool libre = !modification_en_cours_ && !bloquee_;
    mnuAnnuler_->setText(Q(Texte_Annuler(S(historique_->undoText()))));
    mnuAnnuler_->setEnabled(libre && historique_->canUndo());
    mnuRetablir_->setText(Q(Texte_Retablir(S(historique_->redoText()))));
    mnuRetablir_->setEnabled(libre && historique_->canRedo());
    // During a Modification only the menus are updated; the counter and the copy wait for its
    // destructor.
    if (modification_en_cours_) return;
    const bool enregistree = historique_->isClean();
    etude_.Compteur_Modif = Compteur_Selon_Historique(etude_.Compteur_Modif, enregistree);
    if (!recuperation_) return;
    if (enregistree) {
        minuterie_copie_->stop();
        recuperation_->Efface();
    } else if (!minuterie_copie_->isActive()) {
        minuterie_copie_->start();
    }
}

void frmSolidor::Oublie_Historique() {
    historique_->clear();
    Suit_Historique();
}

void frmSolidor::Restaure(const Etat_Etude& etat) {
    // The counter is kept across Nettoifrm and the rereading, which may reset it. Fichier_Courant
    // is not changed here.
    const std::int16_t compteur = etude_.Compteur_Modif;
    Nettoifrm();
    etude_.Action_AM = Mode_Editeur::Aucun;
    const Resultat_Ouverture r = Relit_Contenu(etude_, etat.texte, reglages_.Defauts());
    Montre_Lecture(r, etude_.Fichier_Courant);
    // The count of unknowns is restored only when the state holds one.
    if (etat.Nb_Inconnues) etude_.Nb_Inconnues = *etat.Nb_Inconnues;
    etude_.Compteur_Modif = compteur;
    if (etude_.Limite_AM != 1) {
        MiseAjour();
        Montrer();
    }
    // What was typed in the zone before its "OK".
    if (txtnbeam_->isEnabled() && !etat.nombre_saisi.empty()) txtnbeam_->setText(Q(etat.nombre_saisi));
    // mnueqsup_ is enabled when the table is shown or the study has a name.
    mnueqsup_->setEnabled(Tableau_Montre() || Etude_Nommee(etude_.Fichier_Courant));
    resultats_.Perimes();
}

bool frmSolidor::event(QEvent* e) {
    if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
        // A modal dialog sends WindowBlocked to this window and WindowUnblocked when it closes.
        // The flag feeds the menus' enabled state.
        bloquee_ = e->type() == QEvent::WindowBlocked;
        Suit_Historique();
    }
    return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------
// The copy kept for a crash

void frmSolidor::Active_Recuperation(const std::string& dossier) {
    recuperation_ = std::make_unique<Recuperation>(dossier);
    // A store that isn't active is dropped, so every later check of recuperation_ skips the copy.
    if (!recuperation_->Active()) recuperation_.reset();
}

void frmSolidor::Ecrit_Copie() {
    if (!recuperation_ || historique_->isClean()) return;
    // Not in the middle of a change: its windows are still open.
    if (modification_en_cours_) {
        // The write is put off by another 2000 ms instead of being lost.
        minuterie_copie_->start();
        return;
    }
    Copie_Etude c;
    c.chemin = etude_.Fichier_Courant;
    c.systeme = S(txtisolement_->text().trimmed());
    // modifiee is in seconds since the epoch, from std::time.
    c.modifiee = static_cast<std::int64_t>(std::time(nullptr));
    c.texte = Texte_Etude();
    recuperation_->Ecrit(std::move(c));
}

bool frmSolidor::Propose_Recuperation() {
    if (!recuperation_) return false;
    std::vector<Copie_Orpheline> orphelines = recuperation_->Orphelines();
    // Each orphan is offered in turn. A no abandons it and moves on; the first yes is restored,
    // and the function returns true at once.
    for (Copie_Orpheline& o : orphelines) {
        const Copie_Etude& c = o.Copie();
        const QString question = Q(Msg_Recuperer(Nom_Etude_Copie(c), Date_Copie(c.modifiee)));
        if (Msg_Dialog(question, "", MSG_OUI_NON, 0, ICONE_QUESTION, this) != Reponse_Msg::Oui) {
            Recuperation::Abandonne(o);
            continue;
        }
        // Opened as it was, with its changes still to save.
        etude_.Fichier_Courant = c.chemin;
        // Restored with no count of unknowns and no typed number.
        Restaure({c.texte, std::nullopt, {}});
        setWindowTitle(Q("Solidor - " + c.chemin));
        if (Etude_Nommee(c.chemin)) Active_Menus_Etude_Nommee();
        historique_->clear();
        recuperation_->Adopte(o);
        // After the stack is cleared, resetClean leaves no state counted as saved. The study
        // therefore shows unsaved changes, and Suit_Historique restarts the copy timer.
        historique_->resetClean();
        Suit_Historique();
        // The other copies wait for the next start.
        return true;
    }
    return false;
}

}  // namespace solidor
