#include "core/aide.h"

#include <algorithm>

namespace solidor {

std::string Fichier_Aide_De(const std::string& repertoire_appli) { return repertoire_appli + "aide/index.htm"; }

std::string Msg_Aide_Introuvable(const std::string& f) { return "Le fichier d'aide " + f + " est introuvable."; }

Page_Aide Page_Du_Sujet(std::string_view sujet) {
    Page_Aide p;
    std::string s(sujet);
    if (s.rfind("::/", 0) == 0) s.erase(0, 3);
    if (const auto chevron = s.find('>'); chevron != std::string::npos) s.erase(chevron);
    if (const auto diese = s.find('#'); diese != std::string::npos) {
        p.ancre = s.substr(diese + 1);
        s.erase(diese);
    }
    std::replace(s.begin(), s.end(), '\\', '/');
    p.page = s.empty() ? "index.htm" : s;
    return p;
}

}  // namespace solidor
