#include "core/fenetres/interlocuteur.h"

namespace solidor {

namespace {
Interlocuteur* installe = nullptr;
}

Interlocuteur& Interlocuteur_Courant() { return installe ? *installe : Interlocuteur_Reel(); }

void Installe_Interlocuteur(Interlocuteur* i) { installe = i; }

Resultats_Dialogue& Dernier_Dialogue() {
    static Resultats_Dialogue r;
    return r;
}

int Msg_Dialog(const QString& texte, const QString& titre, int boutons, int defaut, int icone,
               QWidget* proprietaire) {
    const int b = Interlocuteur_Courant().Message({texte, titre, boutons, defaut, icone, proprietaire});
    Dernier_Dialogue() = {b, QString(), -1};
    return b;
}

int Saisie_Dialog(const QString& invite, const QString& defaut, const QString& titre, int image,
                  QWidget* proprietaire) {
    const Reponse_Saisie r = Interlocuteur_Courant().Saisie({invite, defaut, titre, image, proprietaire});
    Dernier_Dialogue() = {r.bouton, r.bouton == 0 ? r.texte : QString(), r.index};
    return r.bouton;
}

}  // namespace solidor
