/*
 * Locates the help file, turns a window name into a topic, and turns a topic into a page and an
 * anchor. Sujet_Aide_Fenetre builds the "::/Html\page>Popup" references that Page_Du_Sujet later
 * takes apart.
 */
#include "core/aide.h"

#include <algorithm>
#include <filesystem>

namespace solidor {

// The folder is joined as it is, so it must already end with a separator.
std::string Fichier_Aide_De(const std::string& repertoire_appli) { return repertoire_appli + "aide/index.htm"; }

std::string Fichier_Aide_Trouve(const std::string& repertoire_appli,
                                const std::function<bool(const std::string&)>& existe) {
    const std::string beside = Fichier_Aide_De(repertoire_appli);
    // For "/opt/p/bin/" the normalized result is "/opt/p/share/solidor/aide/index.htm".
    const std::string installe =
        (std::filesystem::path(repertoire_appli) / ".." / "share" / "solidor" / "aide" / "index.htm")
            .lexically_normal()
            .string();
    // existe is asked in this order, and the search stops at the first true.
    for (const std::string& f : {beside, installe})
        if (existe(f)) return f;
    return beside;
}

std::string Msg_Aide_Introuvable(const std::string& f) { return "Le fichier d'aide " + f + " est introuvable."; }

std::string Sujet_Aide_Fenetre(std::string_view fenetre) {
    static const std::pair<std::string_view, std::string_view> pages[] = {
        {"frmsplash", "Reperes.htm"},
        {"frmUnits", "Unites.htm"},
        {"frmsupprimer", "Supprimer.htm"},
        {"frmPreference", "Preferences.htm"},
        {"frmptdecalcul", "Point_de_calcul.htm"},
        {"frmequation", "Point_de_calcul.htm"},
        {"frmeqsup", "Saisir_equation_suppl.htm"},
        {"frmCalc", "calculette.htm"},
        {"frmAM", "Choix_AM_connue-inconnue.htm"},
        {"frmparticuliere", "Cas_vis.htm"},
        {"frmautrerep", "rectiligne.htm"},
        {"frmautreaxe", "Cas_frottement_Spatial.htm"},
        {"frmdenture", "Cas_denture.htm#Pignon"},
        {"frmgraph", "Visualiser.htm"},
        {"frmchoixprint", "Imprimer.htm"},
        {"frmdetailcalcul", "Detail_calcul.htm"},
    };
    // Names are compared exactly, case included: "frmUnits" gives "::/Html\Unites.htm>Popup".
    for (const auto& [nom, page] : pages)
        if (nom == fenetre) return "::/Html\\" + std::string(page) + ">Popup";
    return "";
}

Page_Aide Page_Du_Sujet(std::string_view sujet) {
    Page_Aide p;
    std::string s(sujet);
    if (s.rfind("::/", 0) == 0) s.erase(0, 3);
    // The ">Popup" suffix is cut before looking for "#", so "::/Html\Cas_denture.htm#Pignon>Popup"
    // gives page "Html/Cas_denture.htm" and anchor "Pignon".
    if (const auto chevron = s.find('>'); chevron != std::string::npos) s.erase(chevron);
    if (const auto diese = s.find('#'); diese != std::string::npos) {
        p.ancre = s.substr(diese + 1);
        s.erase(diese);
    }
    std::replace(s.begin(), s.end(), '\\', '/');
    // An empty topic, or "::/" alone, leaves nothing and falls back to "index.htm".
    p.page = s.empty() ? "index.htm" : s;
    return p;
}

}  // namespace solidor
