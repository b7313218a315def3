// The preferences window's rules as plain logic: the checks of a joint's
// new name, the texts of its labels, and what "OK" writes, in which order,
// into the user's settings and, for an administrator who locks the
// preferences, into the settings shared by every user.
#pragma once

#include <string>
#include <vector>

#include "core/reglages.h"

namespace solidor {

inline const std::string TITRE_PREFERENCES = "Préférences";
inline const std::string TITRE_CHANGER_LIAISON = "Changer le nom de la liaison";
inline const std::string MSG_TROP_OU_PAS_ASSEZ = "Trop ou pas assez de caractères !";
inline const std::string MSG_PREMIERE_LETTRE = "Que des lettres sans accents pour la 1ère lettre svp !";
inline const std::string MSG_QUE_DES_LETTRES = "Que des lettres svp !\n(et é, è et ï seulement)";
inline const std::string MSG_RESTAURER = "Restaurer les noms des liaisons\nnormalisées (NF EN 23952) ?";
inline const std::string MSG_NOMS_RESTAURES = "Noms restaurés !";
inline const std::string LEGENDE_LIAISONS = "Noms des liaisons normalisées";
inline const std::string LEGENDE_LIAISONS_MODIFIEES = "Noms des liaisons normalisées (Modifiés)";
inline const std::string TEXTE_VERROU =
    "Les préférences actuelles seront attribuées aux utilisateurs ne possédant pas les droits administrateurs.\n\n"
    "Le panneau 'Préférences' leurs sera interdit.";
inline const std::string REPDEF_DOCUMENTS = "Mes Documents de l'utilisateur";
inline const std::string REPDEF_DERNIER = "Dossier du dernier fichier ouvert";
inline const std::string MSG_ASSOCIER =
    "Les fichiers créés, d'extension .SDR, peuvent être associés à l'application.\n\n"
    "                    Souhaitez-vous créer cette association ?";
inline const std::string MSG_ASSOCIATION_CREEE = "L'association a été créée.";
inline const std::string MSG_DISSOCIER =
    "Les fichiers créés, d'extension .SDR, sont associés à l'application.\n\n"
    "                Souhaitez-vous supprimer cette association ?";
inline const std::string MSG_ASSOCIATION_SUPPRIMEE = "L'association a été supprimée.";
// The user's association is removed, but the system's remains.
inline const std::string MSG_ASSOCIATION_SYSTEME =
    "L'association a été supprimée pour votre compte, mais Solidor reste\n"
    "l'application des fichiers .SDR : il est installé pour tous les\n"
    "utilisateurs de cet ordinateur.\n\n"
    "Seul un administrateur peut supprimer cette association.";
// A file of the association that could not be written or removed.
std::string Msg_Association_Impossible(const std::string& chemin, bool creation);

// The prompt of "Changer" for the joint whose standard name is `nom_norme`.
std::string Invite_Nom_Liaison(const std::string& nom_norme);

// A new name typed for a joint.
struct Verdict_Nom_Liaison {
    enum class Issue { Inchange, Refuse, Accepte } issue = Issue::Inchange;
    std::string nom;      // accepted: the name as stored (first letter capital, the others small)
    std::string message;  // refused: the message
};
Verdict_Nom_Liaison Verifie_Nom_Liaison(const std::string& saisie);

// "Résultats : ..." for a default precision code, "" for an unknown one.
std::string Texte_Precision_Defaut(long code);
// "Unités : N et mm" for "N;mm".
std::string Texte_Unites_Defaut(const std::string& unites_defaut);

// Everything "OK" writes.
struct Choix_Preferences {
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;
    long nlimodif = 0;
    std::vector<std::string> liaisons = Liaisons_Defaut;
    std::string unitedef = "N;mm";
    long precisiondef = 2;
    std::string editeur;
    std::string repdef;
    long max = 5;
    bool sep = false, incleq = true, rectamtl = true;
    bool son_coupe = false;
    std::string fichier_son = "chord.wav";
    bool verrou = false;  // the preferences locked for non-administrators
};

// Reads the choices the window opens with (the settings hive for the
// shared ones, the user's for the others, the machine's lock).
Choix_Preferences Lit_Choix_Preferences(Magasin_Reglages& magasin, Ruche ruche);

// "OK": the user's settings, then, for an administrator, the shared ones
// (the lock first) or their removal.
void Ecrit_Choix_Preferences(Magasin_Reglages& magasin, const Choix_Preferences& c, bool administrateur);

}  // namespace solidor
