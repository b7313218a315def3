/*
 * Lets F1 open the help of whichever window has the focus, and shows a help topic or an error
 * message. Installe_F1_Partout puts one F1_Partout filter on the whole application. On a plain F1,
 * the filter takes the top-level window's class name without its namespace, turns it into a topic
 * with Sujet_Aide_Fenetre and calls Demande_Aide. That call hands the topic to the current
 * Interlocuteur.
 */
#include "core/fenetres/demande_aide.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include "core/aide.h"
#include "core/fenetres/interlocuteur.h"

namespace solidor {

namespace {

class F1_Partout : public QObject {
public:
    F1_Partout(QObject& proprietaire, const std::string& fichier_aide)
        : QObject(&proprietaire), fichier_aide_(fichier_aide) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning false lets every other event go on to its widget untouched.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
        QWidget* fenetre = static_cast<QWidget*>(o)->window();
        QString nom = QString::fromLatin1(fenetre->metaObject()->className());
        // "solidor::frmDialog" becomes "frmDialog". A name without ':' gives lastIndexOf -1, so
        // mid(0) keeps it whole.
        nom = nom.mid(nom.lastIndexOf(':') + 1);
        Demande_Aide(fichier_aide_, Sujet_Aide_Fenetre(nom.toStdString()), fenetre);
        // The F1 is consumed here, so the widget itself never receives it.
        return true;
    }

private:
    const std::string& fichier_aide_;
};

}  // namespace

void Installe_F1_Partout(QObject& proprietaire, const std::string& fichier_aide) {
    if (!qApp) return;
    // The filter goes with its owner, and the application forgets it then.
    qApp->installEventFilter(new F1_Partout(proprietaire, fichier_aide));
}

void Demande_Aide(const std::string& fichier, const std::string& sujet, QWidget* proprietaire) {
    // An empty name, a missing path or a folder all give the error message, and no help is opened.
    if (fichier.empty() || !QFileInfo(QString::fromStdString(fichier)).isFile()) {
        Msg_Dialog(QString::fromStdString(Msg_Aide_Introuvable(fichier)), "", MSG_OK, 0, ICONE_ERREUR, proprietaire);
        return;
    }
    Interlocuteur_Courant().Aide(QString::fromStdString(fichier), QString::fromStdString(sujet));
}

}  // namespace solidor
