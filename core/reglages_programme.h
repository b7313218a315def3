// The program-wide state that the windows share besides the study: the
// settings read at start, the folders, the joint names in use and the
// environment checks. The program's start keeps the one instance, which
// outlives the main window.
#pragma once

#include <string>
#include <vector>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "core/reglages.h"

namespace solidor {

struct Reglages_Programme {
    bool Dans_IDE = false;               // never true in a delivered build
    bool Mode_Debug = false;
    std::string Repertoire_Appli;        // folder of the program, ends with "/"
    std::string Dossier_Personnel;       // the user's documents folder, ends with "/"
    std::string Repertoire_Initial;      // initial folder of the file dialogs, ends with "/"
    std::string Fichier_Aide;            // the help file beside the program

    std::string Unites_Defaut = "N;mm";
    long Precision_Defaut = 2;
    double Tolerance_Verif = 1e-6;
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;  // notation of torsors on the board
    long rectamtl = 1;
    long incleq = 1;
    long nlimodif = 0;
    bool son_coupe = false;
    std::string fichier_son = "chord.wav";
    std::vector<std::string> Liaisons_Noms = Liaisons_Defaut;

    Ruche ruche = Ruche::Utilisateur;    // where the settings are read from
    bool administrateur = false;
    bool preferences_interdites = false; // machine's "lim" is 1 for a non-administrator
    int SepDec_Change = 0;               // 1 when the program set "," as its separator
    // The locale the user's environment names for numbers ("" = the
    // system's), whose decimal separator the start-up checks.
    std::string Locale_Nombres_Utilisateur;

    Defauts_Etude Defauts() const { return {Unites_Defaut, Precision_Defaut, Repertoire_Initial}; }
};

// Settings steps of the main window's load: the first-run defaults, the
// settings scope, the values read from it and the joint names. Returns true
// on a first run on this account. The folders are left to the caller.
bool Charge_Reglages(Magasin_Reglages& magasin, bool administrateur, Reglages_Programme& r);

// The initial folder from "repdef": "" the documents folder, "0" the folder
// of the most recent file (the documents folder when there is none), any
// other text that folder. The result ends with "/".
std::string Repertoire_Initial_De(const std::string& repdef, const std::string& premier_recent,
                                  const std::string& dossier_personnel);

}  // namespace solidor
