/*
 * Routes every dialog request through one Interlocuteur: the one a test installed, or the real
 * dialogs otherwise.
 */
#include "core/fenetres/interlocuteur.h"

namespace solidor {

namespace {
// Not owned; whoever installs it keeps it alive while it is installed.
Interlocuteur* installe = nullptr;
}

Interlocuteur& Interlocuteur_Courant() { return installe ? *installe : Interlocuteur_Reel(); }

void Installe_Interlocuteur(Interlocuteur* i) { installe = i; }

Reponse_Msg Msg_Dialog(const QString& texte, const QString& titre, Boutons_Msg boutons, int defaut, Icone_Msg icone,
                       QWidget* proprietaire) {
    // The dialog returns a button index, and Reponse_Du_Bouton maps it to the reply for that
    // button set.
    return Reponse_Du_Bouton(boutons, Interlocuteur_Courant().Message({texte, titre, boutons, defaut, icone, proprietaire}));
}

Reponse_Msg Msg_Dialog(const Message& m, QWidget* proprietaire) {
    return Msg_Dialog(QString::fromStdString(m.texte), QString::fromStdString(m.titre), m.boutons, m.defaut, m.icone,
                      proprietaire);
}

Reponse_Saisie Saisie_Dialog(const QString& invite, const QString& defaut, const QString& titre, int image,
                             QWidget* proprietaire) {
    Reponse_Saisie r = Interlocuteur_Courant().Saisie({invite, defaut, titre, image, proprietaire});
    // Any answer but OK drops whatever text the dialog returned.
    if (r.bouton != 0) r.texte.clear();
    return r;
}

}  // namespace solidor
