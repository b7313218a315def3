// The real dialogs behind the seam: the program's own frmDialog for the
// messages and input forms, the toolkit's file and printer dialogs, and the
// help window.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/aide.h"
#include "core/fenetres/frm_dialog.h"
#include "core/fenetres/centrage.h"
#include "core/fenetres/interlocuteur.h"

namespace solidor {

namespace {

QString Filtre_Qt(const QString& filtre) {
    // "Fichier solidor (*.sdr)|*.sdr" -> "Fichier solidor (*.sdr)"
    const QStringList p = filtre.split('|');
    QStringList r;
    for (int i = 0; i + 1 < p.size(); i += 2) r << p[i].trimmed() + (p[i].contains('(') ? "" : " (" + p[i + 1].trimmed() + ")");
    return r.join(";;");
}

// The help pages, shown in one window of the program. It is never modal:
// asked for from a modal window, it becomes a window of that one (a modal
// window blocks every other), and a window of its own again when that one
// goes, staying open.
class Fenetre_Aide : public QDialog {
public:
    Fenetre_Aide() {
        setObjectName("Fenetre_Aide");
        setWindowTitle(QStringLiteral("Aide de Solidor"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        navigateur = new QTextBrowser(this);
        navigateur->setOpenExternalLinks(false);
        l->addWidget(navigateur);
        resize(620, 520);
    }
    QTextBrowser* navigateur;

    // Over `dessus` (nullptr: on its own), where it was on the screen.
    void Rattache(QWidget* dessus) {
        if (parentWidget() == dessus) return;
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        const bool visible = isVisible();
        const QRect place = geometry();
        setParent(dessus, Qt::Window);
        if (visible) {
            setGeometry(place);
            show();
        }
        if (dessus) dessus->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The window it stands over goes (it may be destroyed right after):
        // the help stays, on its own.
        if (o == parentWidget() && e->type() == QEvent::Hide && !parentWidget()->isMinimized()) Rattache(nullptr);
        return QDialog::eventFilter(o, e);
    }
};

class Dialogues_Reels : public Interlocuteur {
public:
    int Message(const Demande_Message& d) override {
        frmDialog f(d);
        f.exec();
        return f.Bouton();
    }
    Reponse_Saisie Saisie(const Demande_Saisie& d) override {
        frmDialog f(d);
        f.exec();
        return {f.Bouton(), f.Texte(), f.Index()};
    }
    Reponse_Saisie Choix(const Demande_Choix& d) override {
        frmDialog f(d);
        f.exec();
        return {f.Bouton(), f.Texte(), f.Index()};
    }
    QString Fichier_Ouvrir(const Demande_Fichier& d) override {
        return QFileDialog::getOpenFileName(d.proprietaire, d.titre, d.dossier, Filtre_Qt(d.filtre));
    }
    QString Fichier_Enregistrer(const Demande_Fichier& d) override {
        // The program asks itself before replacing a file.
        return QFileDialog::getSaveFileName(d.proprietaire, d.titre, d.dossier + d.nom, Filtre_Qt(d.filtre),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    }
    QString Dossier(const Demande_Fichier& d) override {
        return QFileDialog::getExistingDirectory(d.proprietaire, d.titre, d.dossier, QFileDialog::ShowDirsOnly);
    }
    bool Imprimante(QPrinter& imprimante, QWidget* proprietaire) override {
        QPrintDialog d(&imprimante, proprietaire);
        return d.exec() == QDialog::Accepted;
    }
    QStringList Imprimantes() override { return QPrinterInfo::availablePrinterNames(); }
    void Aide(const QString& fichier_aide, const QString& sujet) override {
        const Page_Aide p = Page_Du_Sujet(sujet.toStdString());
        const QString dossier = fichier_aide.left(fichier_aide.lastIndexOf('/') + 1);
        QUrl url = QUrl::fromLocalFile(dossier + QString::fromStdString(p.page));
        if (!p.ancre.empty()) url.setFragment(QString::fromStdString(p.ancre));
        Fenetre_Aide* fenetre = Visionneuse();
        if (!fenetre) fenetre = new Fenetre_Aide;
        const bool ouverte = fenetre->isVisible();
        fenetre->Rattache(QApplication::activeModalWidget());
        fenetre->navigateur->setSource(url);
        fenetre->show();
        // Opened over a small dialog near the top, its title bar would be off the screen.
        if (!ouverte) Garde_Sur_L_Ecran(*fenetre);
        fenetre->raise();
        fenetre->activateWindow();
    }
    void Ferme_Aide() override {
        if (Fenetre_Aide* fenetre = Visionneuse()) fenetre->close();
    }

private:
    // The program's one help viewer, found among its windows: the dialogs
    // keep no window of their own.
    static Fenetre_Aide* Visionneuse() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Fenetre_Aide*>(w)) return f;
        return nullptr;
    }
};

}  // namespace

Interlocuteur& Interlocuteur_Reel() {
    static Dialogues_Reels reels;
    return reels;
}

}  // namespace solidor
