// The program's help: a folder "aide" beside the program, whose
// "index.htm" is the default topic; a topic reference such as
// "::/Html\Zone_generale.htm>Popup" names the page "Html/Zone_generale.htm".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace solidor {

inline constexpr std::string_view SUJET_ZONE_GENERALE = "::/Html\\Zone_generale.htm>Popup";

// The help file whose presence is checked: Repertoire_Appli + "aide/index.htm".
std::string Fichier_Aide_De(const std::string& repertoire_appli);
// Where the help is looked for: beside the program (the build tree), then
// in the installed data folder (the program in P/bin, the help in
// P/share/solidor/aide). The first that exists, or the first of all when
// none does (the one the missing-help message names).
std::string Fichier_Aide_Trouve(const std::string& repertoire_appli,
                                const std::function<bool(const std::string&)>& existe);
// "Le fichier d'aide ... est introuvable."
std::string Msg_Aide_Introuvable(const std::string& fichier_aide);

// The help topic of a window, by the window's name ("frmUnits",
// "frmPreference"...): what F1 opens there. "" for the default topic (the
// main window and the windows without a page of their own).
std::string Sujet_Aide_Fenetre(std::string_view fenetre);

struct Page_Aide {
    std::string page;    // relative to the help folder, "/" separated
    std::string ancre;   // "" when none
};
// "" gives the default topic "index.htm".
Page_Aide Page_Du_Sujet(std::string_view sujet);

}  // namespace solidor
