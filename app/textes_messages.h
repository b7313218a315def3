// The texts of the main window's messages, word for word, and the texts it
// writes into its status bar. Line breaks are "\n".
#pragma once

#include <string>

#include "core/octets_fichier.h"

namespace solidor {

// Start-up.
extern const std::string MSG_PETITES_POLICES;
extern const std::string TITRE_REGLAGE_SYSTEME;       // "Solidor - Réglage système"

// Decimal separator.
extern const std::string MSG_SEPARATEUR;
extern const std::string MSG_NE_PEUT_PAS_POURSUIVRE;

// Quitting and replacing a study.
std::string Msg_Enregistrer_Avant_Quitter(const std::string& chemin);
extern const std::string MSG_ENREGISTRER_DANS_FICHIER;
std::string Msg_Enregistrer(const std::string& chemin);  // Enreg_Modif
std::string Msg_Dossier_Non_Accessible(const std::string& repertoire_initial);
// A save of `chemin` that failed: the folder's message above when the
// system refused to write there; otherwise the cause itself (a full disk, a
// name too long...), and, when the file existed, that it was not changed.
std::string Msg_Echec_Enregistrement(const std::string& chemin, const Echec_Ecriture& echec, bool existait);

// File menu.
extern const std::string MSG_ECRASER;
std::string Msg_Lecture_Seule_Enregistrer(const std::string& chemin);
std::string Msg_Lecture_Seule_Ouvrir(const std::string& chemin);
std::string Msg_Ouverture_Non_Conforme(const std::string& chemin);
std::string Msg_Recent_Introuvable(const std::string& chemin);
extern const std::string MSG_FONCTION_PREFERENCES;
extern const std::string TITRE_OUVRIR;
extern const std::string TITRE_ENREGISTRER;
extern const std::string FILTRE_SDR;

// A study left unsaved by a program that stopped: its name and the date of the copy.
std::string Msg_Recuperer(const std::string& etude, const std::string& date);

// Set-up zone and actions board.
extern const std::string MSG_UNE_ACTION;
extern const std::string MSG_RENSEIGNEZ;
std::string Msg_Limite_AM(int maximum);
extern const std::string MSG_AUTRE_ETUDE;              // menu entry
extern const std::string MSG_AUTRE_ETUDE_NOUVEAU;      // board's pop-up menu
std::string Msg_Supprimer_Action(const std::string& solide, const std::string& point);
extern const std::string INVITE_NOUVEAU_NOM;
extern const std::string TITRE_NOUVEAU_NOM;

// Status bar.
extern const std::string VOLET_AIDE_F1;               // tab + "...Appuyer sur F1 pour l'aide..."
extern const std::string VOLET_CLICK_DROIT;           // tab + "...Click droit sur les champs bleus..."

}  // namespace solidor
