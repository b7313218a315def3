/*
 * Holds the fixed French texts of the dialogs, titles, file filter and panel hints, and the
 * functions that build a message around a path, name or count. The builders only join their
 * arguments into fixed text and check none of them. Msg_Echec_Enregistrement is the only one that
 * chooses between messages, from the write failure it is given.
 */
#include "app/textes_messages.h"

#include <cerrno>

#include "core/chemins.h"

namespace solidor {

const std::string MSG_PETITES_POLICES =
    "Pour utiliser Solidor confortablement, choisir les 'Petites polices' !\n\n"
    "(Propriétés de l'affichage>Paramètres>Avancés...>Général)";
const std::string TITRE_REGLAGE_SYSTEME = "Solidor - Réglage système";

// Only the question is built here: it offers to change the system's decimal separator to a comma
// and promises the setting back at closing.
const std::string MSG_SEPARATEUR =
    "Pour utiliser Solidor, le séparateur décimal du système\n"
    "doit être la virgule ' , ' (Français standard).\n"
    "Votre reglage sera restitué à la fermeture de Solidor.\n\n"
    "              Modifier le séparateur décimal ?";
const std::string MSG_NE_PEUT_PAS_POURSUIVRE = "Solidor ne peut pas poursuivre.";

std::string Msg_Enregistrer_Avant_Quitter(const std::string& c) {
    return "Voulez-vous enregistrer les modifications de \n       " + c + "\navant de quitter ?";
}
const std::string MSG_ENREGISTRER_DANS_FICHIER = "Voulez-vous enregistrer dans un fichier ?";
std::string Msg_Enregistrer(const std::string& c) { return "Voulez-vous enregistrer " + c + " ?"; }
std::string Msg_Dossier_Non_Accessible(const std::string& r) {
    return "Le dossier \n      " + r + "\n n'est pas accessible en écriture.\n\n"
           "Contactez le propriétaire du dossier ou un administrateur.";
}

// A failure at a step other than the target file, with a permission, not-permitted or read-only
// file system error, is blamed on the folder that Dossier_De takes from the path. Any other
// failure names the file and the cause. When existait is true, it adds that the existing file was
// not changed.
std::string Msg_Echec_Enregistrement(const std::string& chemin, const Echec_Ecriture& echec, bool existait) {
    const bool refus_du_dossier = echec.etape != Etape_Ecriture::Cible &&
                                  (echec.erreur == EACCES || echec.erreur == EPERM || echec.erreur == EROFS);
    if (refus_du_dossier) return Msg_Dossier_Non_Accessible(Dossier_De(chemin));
    return "Le fichier \n      " + chemin + "\n n'a pas pu être enregistré : " + Cause_Echec_Ecriture(echec) + "." +
           (existait ? "\n\nLe fichier existant n'a pas été modifié." : "");
}

const std::string MSG_ECRASER = "Ecraser le fichier existant ?";
std::string Msg_Lecture_Seule_Enregistrer(const std::string& c) {
    return "Le fichier \n      " + c + "\nest en 'Lecture seule'.\n\nImpossible d'enregistrer sous ce nom.";
}
std::string Msg_Lecture_Seule_Ouvrir(const std::string& c) {
    return "Le fichier \n      " + c + "\nest en 'Lecture seule'.\n\n"
           "Vous ne pourrez pas sauvegarder vos modifications, souhaitez-vous poursuivre ?";
}
std::string Msg_Ouverture_Non_Conforme(const std::string& c) {
    return "Le fichier \n      " + c + "\nn'est pas conforme.";
}
std::string Msg_Recent_Introuvable(const std::string& c) {
    return "Le fichier \n      " + c + "\nn'existe pas ou n'est pas conforme.";
}
const std::string MSG_FONCTION_PREFERENCES = "Fonction à renseigner dans 'Préférences...'";
const std::string TITRE_OUVRIR = "Solidor - Ouvrir un fichier";
const std::string TITRE_ENREGISTRER = "Solidor - Enregistrer un fichier";
const std::string FILTRE_SDR = "Fichier solidor (*.sdr)|*.sdr";

const std::string MSG_UNE_ACTION = "Le système isolé ne pourra pas être en équilibre...";
const std::string MSG_RENSEIGNEZ = "Renseignez tous les éléments de la zone.";
// The maximum is written into the text through std::to_string, and no limit is enforced here.
std::string Msg_Limite_AM(int maximum) {
    return "Vous ne pouvez créer que " + std::to_string(maximum) +
           " actions mécaniques au maximum.\nEssayez de regrouper vos actions mécaniques.";
}
const std::string MSG_AUTRE_ETUDE = "Refaite plutôt une autre étude !";
const std::string MSG_AUTRE_ETUDE_NOUVEAU = "Refaite plutôt une autre étude ! (Fichier>Nouveau)";
std::string Msg_Supprimer_Action(const std::string& solide, const std::string& point) {
    return "Voulez-vous supprimer l'action de " + solide + " en " + point + " ?";
}
// The 12-character limit is only stated to the user.
const std::string INVITE_NOUVEAU_NOM = "Entrer le nouveau nom :\n   (12 caractères maxi)";
const std::string TITRE_NOUVEAU_NOM = "Changer le nom du système isolé";

// Both hints begin with a tab.
const std::string VOLET_AIDE_F1 = "\t...Appuyer sur F1 pour l'aide...";
const std::string VOLET_CLICK_DROIT = "\t...Click droit sur les champs bleus...";

// The study's name and the time text are put in as given, the name between French quotation marks.
std::string Msg_Recuperer(const std::string& etude, const std::string& date) {
    return "Solidor s'est arrêté sans enregistrer l'étude « " + etude + " » modifiée le " + date + " . La récupérer ?";
}

}  // namespace solidor
