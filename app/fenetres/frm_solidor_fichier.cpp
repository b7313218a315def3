// The main window's File menu, its recent files, and the offers to save.
#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTextEdit>
#include <QUndoStack>
#include <cerrno>

#include "core/chemins.h"
#include "core/fichier_sdr.h"
#include "app/fenetres/frm_solidor.h"
#include "app/textes_messages.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/interlocuteur.h"
#include "core/precision.h"
#include "core/texte.h"
#include "core/trace.h"
#include "core/twips.h"
#include "solver/inconnues.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// True only for an existing regular file; a folder or a missing path gives false.
bool Existe(const std::string& chemin) { return QFileInfo(Q(chemin)).isFile(); }
// A file nobody may write (no write permission at all), or that this user may not write.
bool Lecture_Seule(const std::string& chemin) {
    const QFileInfo f(Q(chemin));
    // A missing path or a folder is never read-only, since isFile fails first, so callers that
    // care check existence apart. An existing file counts as read-only when none of the owner,
    // group or other write bits is set, even if isWritable would allow it.
    const auto ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return f.isFile() && (!f.isWritable() || !(f.permissions() & ecriture));
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths shown in captions and menus

QString frmSolidor::Chemin_Court(const std::string& chemin, int largeur_twips) const {
    // The width arrives in twips, goes through P and loses 5. Raccourcit_Chemin then measures each
    // candidate text with horizontalAdvance in this window's own font. Menus ask for 3500 twips
    // and the caption for 4000.
    const QFontMetrics fm(font());
    return Q(Raccourcit_Chemin(chemin, P(largeur_twips) - 5,
                               [&fm](const std::string& t) { return fm.horizontalAdvance(Q(t)); }));
}

// Dialogs start in the folder of the current study when it has a name, otherwise in the folder
// kept in the settings.
std::string frmSolidor::Dossier_Initial_Dialogue() const {
    const std::string& f = etude_.Fichier_Courant;
    if (!f.empty() && Etude_Nommee(f)) return Dossier_De(f);
    return reglages_.Repertoire_Initial;
}

// The recent-file entries are rebuilt from scratch on every call. mnuRfic0_ is the placeholder: it
// is shown disabled when the list is empty, hidden otherwise.
void frmSolidor::Aff_Rfic() {
    Trace_Debug("mod_Rfic, Aff_Rfic, entrée");
    // The old actions are taken out of the menu and deleted before the vector is cleared, so no
    // stale entry survives a rebuild.
    for (QAction* a : mnuRfic_) {
        mnuFichier_->removeAction(a);
        delete a;
    }
    mnuRfic_.clear();
    const auto& liste = recents_.Liste();
    if (liste.empty()) {
        mnuRfic0_->setVisible(true);
        mnuRfic0_->setEnabled(false);
    } else {
        const QList<QAction*> actions = mnuFichier_->actions();
        // The new entries go before the action that follows mnuRfic0_. When mnuRfic0_ is last,
        // avant is null and insertAction appends. Inserting each one before the same avant keeps
        // the list order.
        const int apres = static_cast<int>(actions.indexOf(mnuRfic0_)) + 1;
        QAction* avant = apres < actions.size() ? actions[apres] : nullptr;
        // At most 9 entries are shown. The number in the text is also the 1-based index passed to
        // mnuRfic_Click: liste[0] reads "1 …" and its click calls mnuRfic_Click(1), which reads
        // recents_.Entree(1).
        for (std::size_t j = 0; j < liste.size() && j < 9; ++j) {
            const int index = static_cast<int>(j) + 1;
            auto* a = new QAction(QString::number(index) + " " + Chemin_Court(liste[j], 3500), mnuFichier_);
            // The label is shortened, so the full path goes in the tooltip.
            a->setToolTip(Q(liste[j]));
            connect(a, &QAction::triggered, this, [this, index] { mnuRfic_Click(index); });
            mnuFichier_->insertAction(avant, a);
            mnuRfic_.push_back(a);
        }
        mnuRfic0_->setVisible(false);
    }
    Trace_Debug("mod_Rfic, Aff_Rfic, sortie");
}

void frmSolidor::Active_Menus_Etude_Nommee() {
    mnuFileItem_[0]->setEnabled(true);
    mnuFileItem_[4]->setEnabled(true);
    mnueqsup_->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Opening a study

bool frmSolidor::Applique_Ouverture(const std::string& chemin) {
    Trace_Debug("mod_FicSdr, OpenFile " + chemin + ", entrée");
    // Only a read error gives false, and it leaves the history and the window untouched. Every
    // other outcome clears the history and counts as opened.
    const Resultat_Ouverture r = OpenFile(etude_, chemin, reglages_.Defauts());
    if (r.issue == Issue_Ouverture::Erreur_Lecture) return false;
    // The history is forgotten before the new content is shown, so undo can never bring back the
    // previous study.
    Oublie_Historique();
    // A non-conforming file has already had its message shown by Montre_Lecture. It returns true
    // so the caller adds no second error, and it skips the caption, the recents and the counter
    // reset.
    if (!Montre_Lecture(r, chemin)) return true;
    if (r.nommee) {
        recents_.Add_Rfic(chemin);
        Aff_Rfic();
    }
    setWindowTitle(Q("Solidor - " + chemin));
    if (r.nommee) Active_Menus_Etude_Nommee();
    // The counter is reset last, after Montre_Lecture and Valide may have changed the study.
    etude_.Compteur_Modif = 0;
    Trace_Debug("mod_FicSdr, OpenFile, sortie");
    return true;
}

// The reading's result is applied to the window: status panes 0 and 1, the two text zones, the
// problem choice, the count of unknowns and validation. The panes and zones are filled even for a
// non-conforming file. Only that case returns false, after its error message, and it skips
// everything below.
bool frmSolidor::Montre_Lecture(const Resultat_Ouverture& r, const std::string& chemin) {
    if (!r.volet_unites.empty()) barre_->SetText(0, Q(r.volet_unites));
    if (!r.volet_precision.empty()) {
        barre_->SetText(1, Q(r.volet_precision));
        txtisolement_->setText(Q(r.boite_nom));
        txtnbeam_->setText(Q(r.boite_nb));
    }
    if (r.issue == Issue_Ouverture::Non_Conforme) {
        Msg_Dialog(Q(r.message), "", MSG_OK, 0, ICONE_ERREUR, this);
        if (r.legende_chemin_court) setWindowTitle("Solidor - " + Chemin_Court(chemin, 4000));
        return false;
    }
    // Selectionne_Probleme gets 0 for a plane problem with its caption, 1 for spatial, -1 for
    // none. Inchangee keeps the current selection.
    switch (r.option) {
        case Option_Probleme::Plan: Selectionne_Probleme(0, Q(r.legende_plan)); break;
        case Option_Probleme::Spatial: Selectionne_Probleme(1); break;
        case Option_Probleme::Aucune: Selectionne_Probleme(-1, Q(r.legende_plan)); break;
        case Option_Probleme::Inchangee: break;
    }
    // The unknowns are recounted from Tab_AM and narrowed to int16.
    if (r.recenser) etude_.Nb_Inconnues = static_cast<std::int16_t>(NbreInconnus(etude_.Tab_AM, etude_.Nbre_AM).Nb_Inconnues);
    if (r.valider)
        Valide();
    else
        mnuAm_->setEnabled(false);
    return true;
}

void frmSolidor::Nouvelle_Etude() {
    // NewFile resets etude_ with the default settings. The fresh study then goes through
    // Applique_Ouverture like any opened file, so it is displayed the same way; the result is
    // ignored.
    NewFile(etude_, reglages_.Defauts());
    mnuAm_->setEnabled(false);
    Nettoifrm();
    Applique_Ouverture(etude_.Fichier_Courant);
    Largeur_Initiale();
}

bool frmSolidor::Poursuit_Si_Lecture_Seule(const std::string& chemin) {
    // A file that isn't read-only passes without a question. A read-only one passes only when the
    // user answers Oui.
    return !Lecture_Seule(chemin) ||
           Msg_Dialog(Q(Msg_Lecture_Seule_Ouvrir(chemin)), "", MSG_OUI_NON, 1, ICONE_ATTENTION, this) == Reponse_Msg::Oui;
}

void frmSolidor::Ouvre_Etude(const std::string& chemin, bool depuis_recent) {
    // Fichier_Courant is set before reading so that Applique_Ouverture and its captions see the
    // new path.
    Nettoifrm();
    etude_.Fichier_Courant = chemin;
    if (!Applique_Ouverture(chemin)) {
        Msg_Dialog(Q(depuis_recent ? Msg_Recent_Introuvable(chemin) : Msg_Ouverture_Non_Conforme(chemin)), "",
                   MSG_OK, 0, ICONE_ERREUR, this);
        // For a recent entry, the first entry matching the path case-insensitively is removed and
        // the menu is redrawn. In every failure case the window falls back to a new study.
        if (depuis_recent) {
            // Entree is 1-based, hence the loop from 1 to the list size.
            for (int i = 1; i <= static_cast<int>(recents_.Liste().size()); ++i)
                if (Egal_Sans_Casse(recents_.Entree(i), chemin)) {
                    recents_.Sup_Rfic(i);
                    break;
                }
            Aff_Rfic();
        }
        Nouvelle_Etude();
        return;
    }
    // When Limite_AM is 1, MiseAjour and Montrer are skipped.
    if (etude_.Limite_AM == 1) return;
    MiseAjour();
    Montrer();
}

// ---------------------------------------------------------------------------
// Saving

bool frmSolidor::Enregistre(const std::string& chemin) {
    Trace_Debug("mod_FicSdr, CloseFile  " + chemin + ", entré");
    // A file the user may not change is never replaced behind its back.
    // A read-only file is refused as the system refuses a folder.
    Echec_Ecriture echec{Etape_Ecriture::Creation, EACCES};
    // Existence is recorded before writing, so the failure message can tell a new file from a
    // replaced one.
    const bool existait = Existe(chemin);
    // The && short-circuits: for a read-only file CloseFile never runs, and echec keeps its preset
    // Creation/EACCES for the message.
    const bool ok = !Lecture_Seule(chemin) && CloseFile(etude_, chemin, S(txtisolement_->text()), echec);
    // The message is cleared on success. Callers show it only after a false return.
    message_enregistrement_ = ok ? std::string() : Msg_Echec_Enregistrement(chemin, echec, existait);
    // setClean marks the undo stack's current state as saved. Through cleanChanged and
    // Suit_Historique this updates Compteur_Modif and erases the crash copy.
    if (ok) historique_->setClean();
    if (ok && Etude_Nommee(chemin)) {
        mnuFileItem_[0]->setEnabled(true);
        mnuFileItem_[4]->setEnabled(true);
    }
    Trace_Debug("mod_FicSdr, CloseFile  " + chemin + ", sortie");
    return ok;
}

// "&Enregistrer sous...": true when the study was written.
bool frmSolidor::Enregistrer_Sous() {
    // Every exit that doesn't save puts this path back into Fichier_Courant.
    const std::string ancien = etude_.Fichier_Courant;
    Demande_Fichier d;
    d.titre = Q(TITRE_ENREGISTRER);
    d.filtre = Q(FILTRE_SDR);
    d.dossier = Q(Dossier_Initial_Dialogue());
    d.nom = Etude_Nommee(ancien) ? Q(Nom_De(ancien)) : QString();
    d.proprietaire = this;
    std::string choisi;
    // The dialog is asked again until the completed name gives a named study; an unnamed choice is
    // stored meanwhile. An empty reply is a cancel and returns false, restoring the old path when
    // nothing was chosen yet.
    for (;;) {
        const QString reponse = Interlocuteur_Courant().Fichier_Enregistrer(d);
        if (reponse.isEmpty()) {
            if (choisi.empty()) etude_.Fichier_Courant = ancien;
            return false;
        }
        choisi = Complete_Sdr(S(reponse));
        if (Etude_Nommee(choisi)) break;
        etude_.Fichier_Courant = choisi;
    }
    etude_.Fichier_Courant = choisi;
    // Replacing needs a yes first. A read-only target is then refused with its own message, before
    // any write.
    if (Existe(choisi)) {
        if (Msg_Dialog(Q(MSG_ECRASER), "", MSG_OUI_NON, 1, ICONE_QUESTION, this) != Reponse_Msg::Oui) {
            etude_.Fichier_Courant = ancien;
            return false;
        }
        if (Lecture_Seule(choisi)) {
            Msg_Dialog(Q(Msg_Lecture_Seule_Enregistrer(choisi)), "", MSG_OK, 0, ICONE_ERREUR, this);
            etude_.Fichier_Courant = ancien;
            return false;
        }
    }
    if (!Enregistre(choisi)) {
        Msg_Dialog(Q(message_enregistrement_), "", MSG_OK, 0, ICONE_ERREUR, this);
        etude_.Fichier_Courant = ancien;
        return false;
    }
    // The caption, the counter reset and the recent entry follow only a successful write.
    setWindowTitle(Q("Solidor - " + choisi));
    etude_.Compteur_Modif = 0;
    recents_.Add_Rfic(choisi);
    Aff_Rfic();
    return true;
}

void frmSolidor::Enreg_Modif() {
    // Nothing is offered for an empty zone or an unchanged study (counter 0 or below).
    if (Zone_Vide(etude_, Zone()) || etude_.Compteur_Modif <= 0) return;
    const std::string chemin = etude_.Fichier_Courant;
    if (Msg_Dialog(Q(Msg_Enregistrer(chemin)), "", MSG_OUI_NON, 0, ICONE_QUESTION, this) != Reponse_Msg::Oui) return;
    // An unnamed study goes through Save As. Its result is ignored, so the caller carries on
    // whether or not it was saved.
    if (!Etude_Nommee(chemin)) {
        Enregistrer_Sous();
        return;
    }
    if (!Enregistre(chemin))
        Msg_Dialog(Q(message_enregistrement_), "", MSG_OK, 0, ICONE_ERREUR, this);
}

// ---------------------------------------------------------------------------
// The File menu

void frmSolidor::mnuFileItem_Click(int index) {
    // Indices: 0 new, 1 open, 2 save as, 4 edit. Any other index does nothing.
    switch (index) {
        case 0: {  // "&Nouveau"
            // Unsaved changes are offered before the study is replaced.
            Enreg_Modif();
            barre_->SetText(2, Q(VOLET_AIDE_F1));
            Nouvelle_Etude();
            txtisolement_->setFocus();
            break;
        }
        case 1: {  // "&Ouvrir..."
            Enreg_Modif();
            Demande_Fichier d;
            d.titre = Q(TITRE_OUVRIR);
            d.filtre = Q(FILTRE_SDR);
            d.dossier = Q(Dossier_Initial_Dialogue());
            d.proprietaire = this;
            const std::string choisi = S(Interlocuteur_Courant().Fichier_Ouvrir(d));
            // A cancelled dialog (empty path) or a file without the sdr extension ends here
            // silently.
            if (choisi.empty() || !Extension_Sdr(choisi)) return;
            if (!Poursuit_Si_Lecture_Seule(choisi)) return;
            Ouvre_Etude(choisi, false);
            break;
        }
        case 2: Enregistrer_Sous(); break;
        case 4: {  // "E&diter..."
            // The editor path comes from the user's registry key "editeur". It is launched
            // detached only when it names an existing executable file.
            const std::string editeur = magasin_.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "editeur");
            const QFileInfo f(Q(editeur));
            if (!editeur.empty() && f.isFile() && f.isExecutable()) {
                // The editor gets the study's path as its one argument, no shell in between.
                QProcess::startDetached(Q(editeur), {Q(etude_.Fichier_Courant)});
                return;
            }
            // Otherwise the preferences open inside a Modification of kind Unites. Its destructor
            // runs at the end of this block, after the callback, so whatever the preferences
            // change becomes one undo step. A non-empty unusable path is erased first.
            if (mnuPreferences_->isEnabled()) {
                if (!editeur.empty()) magasin_.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "editeur", "");
                const Modification m(*this, Changement_Etude::Unites);
                if (branchements_.preferences) branchements_.preferences(*this);
            } else {
                Msg_Dialog(Q(MSG_FONCTION_PREFERENCES), "", MSG_OK, 0, ICONE_ERREUR, this);
            }
            break;
        }
        default: break;
    }
}

void frmSolidor::mnuEnregistrer_Click() {
    // An unnamed study goes through Save As. A named one is written in place, and the counter is
    // reset only after a successful write.
    const std::string chemin = etude_.Fichier_Courant;
    if (!Etude_Nommee(chemin)) {
        Enregistrer_Sous();
        return;
    }
    if (!Enregistre(chemin)) {
        Msg_Dialog(Q(message_enregistrement_), "", MSG_OK, 0, ICONE_ERREUR, this);
        return;
    }
    etude_.Compteur_Modif = 0;
}

// index is 1-based, as numbered by Aff_Rfic.
void frmSolidor::mnuRfic_Click(int index) {
    Enreg_Modif();
    const std::string f = recents_.Entree(index);
    // A blank entry is ignored.
    if (Sans_Espaces(f).empty()) return;
    if (Existe(f)) {
        // An existing file without the sdr extension is ignored silently. Action_AM is reset
        // before the read-only question, so it stays reset even if the user declines.
        if (!Extension_Sdr(f)) return;
        etude_.Action_AM = Mode_Editeur::Aucun;
        if (!Poursuit_Si_Lecture_Seule(f)) return;
        Ouvre_Etude(f, true);
        return;
    }
    // A missing file is reported, its entry removed, the menu redrawn and a new study started.
    Msg_Dialog(Q(Msg_Recent_Introuvable(f)), "", MSG_OK, 0, ICONE_ERREUR, this);
    recents_.Sup_Rfic(index);
    Aff_Rfic();
    Nouvelle_Etude();
}

}  // namespace solidor
