// A bench for the main window: a settings store in temporary files, a
// documents folder and a program folder of its own, the dialogs answered by
// script, and every modal window handed to the test.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

#include "app/fenetres/frm_solidor.h"
#include "core/fenetres/magasin_qsettings.h"
#include "tests/outils/gestes.h"
#include "tests/outils/interlocuteur_scripte.h"

// Test failures show a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace solidor::test {

class Banc {
public:
    explicit Banc(bool avec_aide = false);
    ~Banc();

    // Creates and loads the main window, then the start-up steps.
    frmSolidor& Demarre(const QString& ligne_commande = {});
    // Creates and loads without the start-up steps.
    frmSolidor& Charge_Seulement(const QString& ligne_commande = {});

    // A study file in the bench's documents folder.
    QString Ecrit_Etude(const QString& nom, const QByteArray& contenu);
    QString Copie_Exemple(const QString& nom);
    QString Documents() const { return dossier_.path() + "/docs/"; }

    // A new study of `n` actions on `systeme`, plane (X,Y) or spatial, set
    // up in the main window in front and confirmed.
    frmSolidor& Nouvelle_Etude(const QString& systeme, int n, bool plan);

    // Hands each modal window of class `Fenetre` to `f`, in front, and
    // returns what `f` returns; the other modal windows are rejected.
    template <class Fenetre>
    void Sur(std::function<int(Fenetre&)> f) {
        sur_modal = [f = std::move(f)](QDialog& d) {
            auto* w = qobject_cast<Fenetre*>(&d);
            if (!w) {
                d.reject();
                return static_cast<int>(QDialog::Rejected);
            }
            Devant(*w);
            return f(*w);
        };
    }

    // Answers the calculation-point question with option `option` (1 = the
    // origin, k + 1 = action k), the equations shown or not; any other modal
    // window goes to `sinon`, or is rejected.
    void Repond_Point(int option, bool equations, std::function<int(QDialog&)> sinon = {});
    // Solves the loaded study with these answers; returns the results shown.
    QString Resout(int option = 1, bool equations = false);
    // Saves the loaded study under `nom` in the documents folder through
    // "Enregistrer sous"; returns its path.
    QString Enregistre_Sous(const QString& nom);

    std::string Lit(std::string_view cle, std::string_view nom, Ruche r = Ruche::Utilisateur) {
        return magasin->Lit_Registre(r, cle, nom);
    }

    QTemporaryDir dossier_;
    std::unique_ptr<Magasin_QSettings> magasin;
    Reglages_Programme reglages;
    Etude etude;
    Interlocuteur_Scripte dialogues;
    // The windows plugged into the main window created next: at first only
    // an editor that records its calls in `editeur`.
    Branchements_Principale branchements;
    std::unique_ptr<frmSolidor> fenetre;
    // The folder of the copies kept for a crash ("" for none), for the window created next.
    std::string recuperation;

    // Modal windows shown, by object name; each is handed to `sur_modal`
    // (which decides how it closes), or rejected.
    QStringList modales;
    std::function<int(QDialog&)> sur_modal;
    // Answers of the pop-up menus (1-based, 0 = dismissed), and their entries.
    std::deque<int> popups;
    std::vector<QStringList> menus;
    // Calls of the recording editor, with Action_AM at the time.
    QList<Mode_Editeur> editeur;
};

// Stand-ins for the windows of "&Visualiser..." and "&Imprimer..." where
// none is plugged in (those entries stay disabled without a window).
void Fenetres_Resultats_Factices(Branchements_Principale& b);

// A study of n actions (Plan (X,Y)) in the file format.
QByteArray Etude_De(int n, const char* nom = "Poutre");

}  // namespace solidor::test
