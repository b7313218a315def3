// A help request of any window: the topic is shown when the help file is
// there, otherwise "Le fichier d'aide ... est introuvable." is said.
#pragma once

#include <string>

class QWidget;

namespace solidor {

// `sujet`: a topic reference such as "::/Html\Zone_generale.htm>Popup",
// "" for the default topic.
// The program's help file (Reglages_Courants) is used.
void Demande_Aide(const std::string& sujet, QWidget* proprietaire);
void Demande_Aide(const std::string& fichier_aide, const std::string& sujet, QWidget* proprietaire);

// F1 in every window opens that window's topic (Sujet_Aide_Fenetre), where
// the window has no F1 of its own. Installed once for the whole program.
void Installe_F1_Partout();

}  // namespace solidor
