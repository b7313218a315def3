#include "core/fenetres/interlocuteur.h"

namespace solidor {

namespace {
Interlocuteur* installe = nullptr;
}

Interlocuteur& Interlocuteur_Courant() { return installe ? *installe : Interlocuteur_Reel(); }

void Installe_Interlocuteur(Interlocuteur* i) { installe = i; }

int Msg_Dialog(const QString& texte, const QString& titre, int boutons, int defaut, int icone,
               QWidget* proprietaire) {
    return Interlocuteur_Courant().Message({texte, titre, boutons, defaut, icone, proprietaire});
}

Reponse_Saisie Saisie_Dialog(const QString& invite, const QString& defaut, const QString& titre, int image,
                             QWidget* proprietaire) {
    Reponse_Saisie r = Interlocuteur_Courant().Saisie({invite, defaut, titre, image, proprietaire});
    if (r.bouton != 0) r.texte.clear();
    return r;
}

}  // namespace solidor
