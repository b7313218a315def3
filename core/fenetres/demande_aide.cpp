#include "core/fenetres/demande_aide.h"

#include <QFileInfo>

#include "core/aide.h"
#include "core/fenetres/interlocuteur.h"
#include "core/reglages_programme.h"

namespace solidor {

void Demande_Aide(const std::string& sujet, QWidget* proprietaire) {
    Demande_Aide(Reglages_Courants().Fichier_Aide, sujet, proprietaire);
}

void Demande_Aide(const std::string& fichier, const std::string& sujet, QWidget* proprietaire) {
    if (fichier.empty() || !QFileInfo(QString::fromStdString(fichier)).isFile()) {
        Msg_Dialog(QString::fromStdString(Msg_Aide_Introuvable(fichier)), "", MSG_OK, 0, ICONE_ERREUR, proprietaire);
        return;
    }
    Interlocuteur_Courant().Aide(QString::fromStdString(fichier), QString::fromStdString(sujet));
}

}  // namespace solidor
