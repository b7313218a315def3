// A help request of any window: the topic is shown when the help file is
// there, otherwise "Le fichier d'aide ... est introuvable." is said.
#pragma once

#include <string>

class QObject;
class QWidget;

namespace solidor {

// `sujet`: a topic reference such as "::/Html\Zone_generale.htm>Popup",
// "" for the default topic.
void Demande_Aide(const std::string& fichier_aide, const std::string& sujet, QWidget* proprietaire);

// F1 in every window of the application opens that window's topic
// (Sujet_Aide_Fenetre) in `fichier_aide`, where the window has no F1 of its
// own, for as long as `proprietaire` lives (the main window, which holds
// the help file's name).
void Installe_F1_Partout(QObject& proprietaire, const std::string& fichier_aide);

}  // namespace solidor
