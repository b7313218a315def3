/*
 * A modal base dialog whose fields share `etat`, the dialog owning their messages. Escape is
 * swallowed so that QDialog does not reject the dialog.
 */
#include "geometry/fenetres/dialogue_champs.h"

#include <QKeyEvent>

#include "core/fenetres/demande_aide.h"
#include "core/fenetres/interlocuteur.h"

namespace solidor {

Dialogue_Champs::Dialogue_Champs(QWidget* parent, const QString& nom, const QString& fichier_aide)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fichier_aide_(fichier_aide) {
    setObjectName(nom);
    setModal(true);
    etat.dialogue = this;
}

// From here on, `muet` stays raised, so the focus events sent while widgets are destroyed do
// nothing.
Dialogue_Champs::~Dialogue_Champs() { ++etat.muet; }

void Dialogue_Champs::Aide(const std::string& sujet) { Demande_Aide(fichier_aide_.toStdString(), sujet, this); }

void Dialogue_Champs::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

Dialogue_Geometrie Dialogue_Fenetre(QWidget* proprietaire, Etat_Champs& etat) {
    return [proprietaire, &etat](const Message& m) {
        // The message window takes the focus and gives it back; `muet` keeps the fields from
        // treating this as an entry or an exit.
        ++etat.muet;
        const Reponse_Msg r = Msg_Dialog(m, proprietaire);
        --etat.muet;
        return r;
    };
}

}  // namespace solidor
