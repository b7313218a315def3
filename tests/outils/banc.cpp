/*
 * Implements the test bench: a temporary folder with docs and programme/aide, settings in two ini
 * files inside it, and global hooks. The hooks send every modal dialog to sur_modal and answer
 * every pop-up menu from the popups queue. A test sets etude, reglages, branchements or
 * recuperation before Charge_Seulement or Demarre, because the window reads them when it is
 * created. The destructor destroys the window before it removes the hooks.
 */
#include "tests/outils/banc.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "app/fenetres/fenetre_principale.h"
#include "core/fenetres/menu_surgissant.h"
#include "core/fenetres/modal.h"
#include "solver/fenetres/frm_pt_de_calcul.h"

namespace solidor::test {

Banc::Banc(bool avec_aide) {
    // The default locale follows the system, as it does for the application.
    QLocale::setDefault(QLocale::system());
    QDir(dossier_.path()).mkpath("docs");
    QDir(dossier_.path()).mkpath("programme/aide");
    magasin = std::make_unique<Magasin_QSettings>(dossier_.path() + "/utilisateur.ini",
                                                  dossier_.path() + "/machine.ini");
    // Repertoire_Appli ends in '/', so file names are added to it directly.
    reglages.Repertoire_Appli = (dossier_.path() + "/programme/").toStdString();
    reglages.Fichier_Aide = reglages.Repertoire_Appli + "aide/index.htm";
    reglages.Dossier_Personnel = Documents().toStdString();
    // The help page exists only on request, so tests can cover help both present and missing.
    if (avec_aide) {
        QFile f(QString::fromStdString(reglages.Fichier_Aide));
        f.open(QIODevice::WriteOnly);
        f.write("<html><body>Aide</body></html>");
    }
    // Records each modal by its object name, then lets sur_modal close it. With no handler the
    // modal is rejected at once, so no exec waits.
    Installe_Montre_Modal([this](QDialog& d) {
        modales << d.objectName();
        if (sur_modal) return sur_modal(d);
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    // Records the entries, then takes the answers from the front of popups. An empty queue answers
    // 0, a dismissed menu.
    Installe_Reponse_Popup([this](const QStringList& entrees) {
        menus.push_back(entrees);
        if (popups.empty()) return 0;
        const int r = popups.front();
        popups.pop_front();
        return r;
    });
    // The default editor records only Action_AM at each call.
    branchements.editeur = [this](frmSolidor& f) { editeur << f.etude().Action_AM; };
}

Banc::~Banc() {
    // The window goes first, while the hooks still point at this bench. The hooks are then cleared
    // so that no later code calls into it.
    fenetre.reset();
    Installe_Montre_Modal(nullptr);
    Installe_Reponse_Popup(nullptr);
}

frmSolidor& Banc::Charge_Seulement(const QString& ligne) {
    fenetre = std::make_unique<frmSolidor>(etude, reglages, *magasin, ligne, branchements);
    // The recovery folder is given before Charge.
    if (!recuperation.empty()) fenetre->Active_Recuperation(recuperation);
    fenetre->Charge();
    return *fenetre;
}

frmSolidor& Banc::Demarre(const QString& ligne) {
    Charge_Seulement(ligne);
    // Tells the start-up steps whether a command line was given.
    Apres_Chargement(*fenetre, !ligne.isEmpty());
    return *fenetre;
}

QString Banc::Ecrit_Etude(const QString& nom, const QByteArray& contenu) {
    const QString chemin = Documents() + nom;
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
    return chemin;
}

QString Banc::Copie_Exemple(const QString& nom) {
    const QString chemin = Documents() + nom;
    // Copies from the source tree's exemples folder into the documents folder.
    QFile::copy(QString(SOLIDOR_SOURCE) + "/exemples/" + nom, chemin);
    return chemin;
}

frmSolidor& Banc::Nouvelle_Etude(const QString& systeme, int n, bool plan) {
    Charge_Seulement();
    Devant(*fenetre);
    fenetre->txtisolement()->setText(systeme);
    fenetre->txtnbeam()->setText(QString::number(n));
    // Plan (X,Y) is chosen through a pop-up, so its answer, entry 1, is queued before the click.
    if (plan) popups = {1};  // "Plan (X,Y)"
    fenetre->Option4(plan ? 0 : 1)->click();
    return *fenetre;
}

void Banc::Repond_Point(int option, bool equations, std::function<int(QDialog&)> sinon) {
    // sinon is moved into the handler, which may outlive this call.
    sur_modal = [option, equations, sinon = std::move(sinon)](QDialog& d) {
        // Only the calculation-point dialog is answered: the option is clicked, the equations box
        // set, and the dialog confirmed.
        if (auto* p = qobject_cast<frmptdecalcul*>(&d)) {
            p->Option1(option)->click();
            p->Check1()->setChecked(equations);
            p->btcoksup()->click();
            return static_cast<int>(QDialog::Accepted);
        }
        if (sinon) return sinon(d);
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    };
}

QString Banc::Resout(int option, bool equations) {
    Repond_Point(option, equations);
    fenetre->btcresoudre()->click();
    return fenetre->txtresultats()->toPlainText();
}

QString Banc::Enregistre_Sous(const QString& nom) {
    const QString chemin = Documents() + nom;
    // The scripted file dialog will answer with chemin when item 2 of the File menu asks for a
    // name.
    dialogues.fichiers = {chemin};
    fenetre->mnuFileItem(2)->trigger();
    return chemin;
}

void Fenetres_Resultats_Factices(Branchements_Principale& b) {
    if (!b.dessin) b.dessin = [](frmSolidor&) {};
    if (!b.impression) b.impression = [](frmSolidor&) {};
}

// Writes the study text with CRLF lines. Action i uses the letter 'A' + i − 1, is placed at x =
// 100(i − 1) and has unknowns X and Y. So n = 2 gives A at 0 and B at 100.
QByteArray Etude_De(int n, const char* nom) {
    QByteArray t = "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=";
    t += nom;
    t += ";\r\nnb_AM=" + QByteArray::number(n) + ";\r\ntype=Plan;0;\r\nnb_EqSup=0;0;\r\n";
    for (int i = 1; i <= n; ++i) {
        const char p = static_cast<char>('A' + i - 1);
        t += "\r\n[AM" + QByteArray::number(i) + "]\r\n";
        t += "sol=S" + QByteArray::number(i) + ";\r\n";
        t += QByteArray("pt=") + p + ";" + QByteArray::number(100 * (i - 1)) + ";0;0;\r\n";
        t += QByteArray("resultante=X") + p + ";Y" + p + ";0;\r\n";
        t += "moment=0;0;0;\r\n";
        t += "info=0|0;Pivot d'axe Z;\r\n";
    }
    return t + "\r\n";
}

}  // namespace solidor::test
