// The gear lines of the printed inventory, read from the command text the
// gear dialog really writes: the report and the dialog must agree on which
// field holds the axis, the hand of the helix, the cone's direction and the
// rack's teeth.
#include <gtest/gtest.h>

#include <variant>

#include "geometry/dialogue_denture.h"
#include "tests/geometry/reponses_denture.h"
#include "solver/rapport.h"

using namespace solidor;

namespace {

struct Reponses {
    const char* typ;
    Reponses_Denture r;
    std::vector<std::string> lignes;  // the texts of the gear lines, in order
};

void PrintTo(const Reponses& r, std::ostream* os) { *os << r.typ << " axe " << r.r.axe << " sens " << r.r.sens; }

class LignesDenture : public testing::TestWithParam<Reponses> {};

TEST_P(LignesDenture, SuiventLesReponsesDuDialogue) {
    const Reponses& r = GetParam();
    Dialogue_Denture::Ouverture o;
    o.Typ_Dent = r.typ;
    o.nom_point = "B";
    o.Point_Saisi = {"", "10", "20", "30"};
    Dialogue_Denture d(o);
    Repond(d, r.r);
    const auto fin = d.Termine();
    ASSERT_TRUE(std::holds_alternative<Ecriture_Denture>(fin)) << std::get<Refus_Denture>(fin).message;
    const Ecriture_Denture& e = std::get<Ecriture_Denture>(fin);

    // What the editor stores: the entry, the description, then the command text.
    AM_Rec am;
    am.info = "4|" + std::to_string(e.Ind_Menu) + ";" + e.description + ";" + e.Text_Cde;
    std::vector<std::string> textes;
    for (const Texte_Page& t : Lignes_Engrenage(am, "N", 0)) textes.push_back(t.texte);
    EXPECT_EQ(textes, r.lignes) << am.info;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LignesDenture,
    testing::Values(
        Reponses{"pigdrtext", {0, 2, 1, -1, -1, "1000", "", ""},
                 {"α", " = 20°", "Sens de rotation : Z+", "Module de l'effort tangentiel : 1000 N"}},
        Reponses{"pighelext", {0, 4, 0, 1, -1, "250,5", "15", ""},
                 {"α", " = 20°", "β", " = 15°", "L'hélice est à droite", "Sens de rotation : Y-",
                  "Module de l'effort tangentiel : 250,5 N"}},
        Reponses{"rouhelint", {1, 0, 1, 0, -1, "", "12", ""},
                 {"α", " = 20°", "β", " = 12°", "L'hélice est à gauche", "Sens de rotation : X+"}},
        Reponses{"pigconic", {1, 3, 1, 1, -1, "", "40", ""},
                 {"α", " = 20°", "δ", " = 40°", "Sens de rotation : X-", "Le sommet du cône pointe vers les -"}},
        Reponses{"pigconichel", {0, 5, 1, 0, -1, "900", "35", "-25"},
                 {"α", " = 20°", "δ", " = 35°", "β", " = 25° Hélice à gauche", "Sens de rotation : Z-",
                  "Le sommet du cône pointe vers les +", "Module de l'effort tangentiel : 900 N"}},
        Reponses{"cremaildr", {0, 0, 0, 3, -1, "700", "", ""},
                 {"α", " = 20°", "Déplacement : X+", "La denture pointe vers : Z-",
                  "Module de l'effort tangentiel : 700 N"}},
        Reponses{"cremailhel", {1, 1, 0, 2, 1, "", "25", ""},
                 {"α", " = 20°", "β", " = 25°", "Le pignon en liaison à l'hélice à droite", "Déplacement : Y+",
                  "La denture pointe vers : X-"}}),
    [](const testing::TestParamInfo<Reponses>& i) { return std::string(i.param.typ) + std::to_string(i.index); });

}  // namespace
