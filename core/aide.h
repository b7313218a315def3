// The program's help: a folder "aide" beside the program, whose
// "index.htm" is the default topic; a topic reference such as
// "::/Html\Zone_generale.htm>Popup" names the page "Html/Zone_generale.htm".
#pragma once

#include <string>
#include <string_view>

namespace solidor {

inline constexpr std::string_view SUJET_ZONE_GENERALE = "::/Html\\Zone_generale.htm>Popup";

// The help file whose presence is checked: Repertoire_Appli + "aide/index.htm".
std::string Fichier_Aide_De(const std::string& repertoire_appli);
// "Le fichier d'aide ... est introuvable."
std::string Msg_Aide_Introuvable(const std::string& fichier_aide);

struct Page_Aide {
    std::string page;    // relative to the help folder, "/" separated
    std::string ancre;   // "" when none
};
// "" gives the default topic "index.htm".
Page_Aide Page_Du_Sujet(std::string_view sujet);

}  // namespace solidor
