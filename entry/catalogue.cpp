#include "entry/catalogue.h"

#include <functional>

namespace solidor {

namespace {

using A = Article_Catalogue;
using D = Dialogue_Catalogue;

// The three components that lie in each plane, in the order the plane
// entries give them: (X,Y) X, Y, N; (Y,Z) Y, Z, L; (Z,X) X, Z, M.
constexpr int DANS_LE_PLAN[3][3] = {{1, 2, 6}, {2, 3, 4}, {1, 3, 5}};

// A plane cell "0YN" as the six-component pattern of plane p.
std::string Motif_Plan(int p, const std::string& cellule) {
    if (cellule.empty()) return "";
    std::string m = "000000";
    for (int k = 0; k < 3; ++k) m[DANS_LE_PLAN[p][k] - 1] = cellule[k];
    return m;
}

A Menu(std::string nom, std::string legende, std::vector<A> articles, int nom_liaison = -1) {
    A a;
    a.genre = Genre_Article::Menu;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.nom_liaison = nom_liaison;
    a.articles = std::move(articles);
    return a;
}

A Separateur(std::string nom) {
    A a;
    a.genre = Genre_Article::Separateur;
    a.nom = std::move(nom);
    return a;
}

A Cache(std::string nom, std::string legende) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.cache = true;
    return a;
}

// A direct entry of the plane tree: one cell per plane ("" = hidden there).
A Plan(std::string nom, std::string legende, std::array<std::string, 3> cellules, int liaison, std::string suffixe) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    for (int p = 0; p < 3; ++p) {
        a.motif[p] = Motif_Plan(p, cellules[p]);
        a.dans_plan[p] = !cellules[p].empty();
    }
    a.liaison = liaison;
    a.suffixe = std::move(suffixe);
    a.plan = true;
    return a;
}

// A direct entry of the spatial tree.
A Espace(std::string nom, std::string legende, std::string motif, int liaison, std::string suffixe) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.motif[3] = std::move(motif);
    a.liaison = liaison;
    a.suffixe = std::move(suffixe);
    return a;
}

const std::string NORMALE = "Définir une normale par son vecteur unitaire";
const std::string AXE = "Définir un axe par son vecteur unitaire";
const std::string DIRECTION = "Définir une direction par son vecteur unitaire";
const std::string INCLINAISON = "Définir l'inclinaison de la résultante";

constexpr std::array<bool, 3> TOUS_PLANS{true, true, true};

A Direction(std::string nom, std::string legende, int ind_menu, std::string text_cas, std::string legende_dialogue,
            bool plan, bool cache_resultante = false, bool cache_moment = false, std::string option1_2 = "",
            std::array<bool, 3> dans_plan = TOUS_PLANS) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.dialogue = D::Direction;
    a.Ind_Menu = ind_menu;
    a.Text_Cas = std::move(text_cas);
    a.legende_dialogue = std::move(legende_dialogue);
    a.cache_resultante = cache_resultante;
    a.cache_moment = cache_moment;
    a.Option1_2 = std::move(option1_2);
    a.dans_plan = dans_plan;
    a.plan = plan;
    return a;
}

A Particuliere(std::string nom, std::string legende, bool plan) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.dialogue = D::Particuliere;
    a.plan = plan;
    return a;
}

A Denture(std::string nom, std::string legende, int ind_menu, std::string legende_dialogue, std::string typ_dent,
          bool plan) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.dialogue = D::Denture;
    a.Ind_Menu = ind_menu;
    a.legende_dialogue = std::move(legende_dialogue);
    a.Typ_Dent = std::move(typ_dent);
    a.plan = plan;
    return a;
}

// The captions and dialogs of the gear entries, shared by both trees.
A Pignon_Droit(std::string nom, bool plan) {
    return Denture(std::move(nom), "&Pignon à denture droite extérieure...", 1,
                   "Pignon isolé à denture droite extérieure", "pigdrtext", plan);
}
A Roue_Interieure(std::string nom, bool plan) {
    return Denture(std::move(nom), "&Roue à denture droite intérieure...", 4, "Roue isolée à denture droite intérieure",
                   "roudrtint", plan);
}
A Cremaillere_Droite(std::string nom, bool plan) {
    return Denture(std::move(nom), "Cré&maillère à denture droite...", 8, "Crémaillère isolée à denture droite",
                   "cremaildr", plan);
}

std::vector<A> Construit_Plan() {
    const std::array<bool, 3> XY{true, false, false}, YZ{false, true, false}, ZX{false, false, true};
    A couple = Plan("mnucouplepl", "Couple", {"00N", "00L", "00M"}, -1, "");
    couple.couple_plan = true;
    return {
        Menu("mnuamlplan", "Actions mécaniques inconnues de &liaisons",
             {
                 Menu("mnuponctuellepl", "Ponctuelle",
                      {
                          Plan("mnuponx", "Normale &X", {"X00", "", "X00"}, 0, " de normale X"),
                          Plan("mnupony", "Normale &Y", {"0Y0", "Y00", ""}, 0, " de normale Y"),
                          Plan("mnuponz", "Normale &Z", {"", "0Z0", "0Z0"}, 0, " de normale Z"),
                          Plan("mnuponautreinc", "Autre normale &inconnue", {"XY0", "YZ0", "XZ0"}, 0,
                               " de normale inconnue"),
                          Direction("mnuponautre", "Autre normale &connue...", 1, "ponc_pl", NORMALE, true),
                          Direction("mnuponfrotpl", "Avec &frottement...", 10, "ponc_pl_frot", INCLINAISON, true),
                      },
                      0),
                 Menu("mnuarticulation", "Articulation",
                      {
                          Plan("mnuartinconnue", "Direction dans (X,Y) &inconnue", {"XY0", "", ""}, -1,
                               "Articulation d'axe Z"),
                          Direction("mnuartconnu", "Direction dans (X,Y) &connue...", 9, "articul_pl", DIRECTION, true,
                                    false, false, "", XY),
                          Plan("mnuartinconnueYZ", "Direction dans (Y,Z) &inconnue", {"", "YZ0", ""}, -1,
                               "Articulation d'axe X"),
                          Direction("mnuartconnuYZ", "Direction dans (Y,Z) &connue...", 9, "articul_pl", DIRECTION,
                                    true, false, false, "", YZ),
                          Plan("mnuartinconnueZX", "Direction dans (Z,X) &inconnue", {"", "", "XZ0"}, -1,
                               "Articulation d'axe Y"),
                          Direction("mnuartconnuZX", "Direction dans (Z,X) &connue...", 9, "articul_pl", DIRECTION,
                                    true, false, false, "", ZX),
                      }),
                 Menu("mnuglissierepl", "Glissière",
                      {
                          Plan("mnuglix", "Axe &X", {"0YN", "", "0ZM"}, 7, " d'axe X"),
                          Plan("mnugliy", "Axe &Y", {"X0N", "0ZL", ""}, 7, " d'axe Y"),
                          Plan("mnugliz", "Axe &Z", {"", "Y0L", "X0M"}, 7, " d'axe Z"),
                          Direction("mnugliautre", "&Autre axe connu...", 2, "glis_pl", AXE, true),
                      },
                      7),
                 couple,
                 Menu("mnuappuiplanpl", "Appui plan",
                      {
                          Plan("mnuappx", "Normale &X", {"X0N", "", "X0M"}, 3, " de normale X"),
                          Plan("mnuappy", "Normale &Y", {"0YN", "Y0L", ""}, 3, " de normale Y"),
                          Plan("mnuappz", "Normale &Z", {"", "0ZL", "0ZM"}, 3, " de normale Z"),
                          Direction("mnuappautre", "&Autre normale connue...", 3, "appl_pl", NORMALE, true),
                      },
                      3),
                 [] {
                     A a = Plan("mnuencastrementpl", "Encastrement", {"XYN", "YZL", "XZM"}, 9, "");
                     a.nom_liaison = 9;
                     return a;
                 }(),
                 Particuliere("mnuparticulierepl", "Particulière...", true),
             }),
        Menu("mnucedpl", "Contacts entres &dentures",
             {
                 Pignon_Droit("mnupigdrtextpl", true),
                 Roue_Interieure("mnuroudrtintpl", true),
                 Cremaillere_Droite("mnucremdrtpl", true),
             }),
    };
}

std::vector<A> Construit_Spatial() {
    const std::string REC = "Définir un axe par son vecteur unitaire";
    A rotule = Espace("mnurotule", "Rotule", "XYZ000", 4, "");
    rotule.nom_liaison = 4;
    A encastrement = Espace("mnuencastrementsp", "Encastrement", "XYZLMN", 9, "");
    encastrement.nom_liaison = 9;
    A repere;
    repere.nom = "mnurecautrenorm";
    repere.legende = "&Autre normale connue...";
    repere.dialogue = D::Repere_Local;
    repere.legende_dialogue = "Définir le repère local de la liaison";
    repere.Frame1 = "Définir la normale par son vecteur unitaire :";
    repere.Frame2 = "Définir un axe perpendiculaire à la normale :";
    return {
        Menu("mnuamlspatial", "Actions mécaniques inconnues de &liaisons",
             {
                 Menu("mnuponctuellesp", "Ponctuelle",
                      {
                          Espace("mnuponxsp", "Normale &X", "X00000", 0, " de normale X"),
                          Espace("mnuponysp", "Normale &Y", "0Y0000", 0, " de normale Y"),
                          Espace("mnuponzsp", "Normale &Z", "00Z000", 0, " de normale Z"),
                          Espace("mnuponautreincsp", "Autre normale &inconnue", "XYZ000", 0, " de normale inconnue"),
                          Direction("mnuponautresp", "Autre normale &connue...", 4, "ponc_sp", NORMALE, false,
                                    false, true),
                          Direction("mnuponfrot", "Avec &frottement...", 11, "ponc_frot", INCLINAISON, false,
                                    false, true),
                      },
                      0),
                 Menu("mnulineairerectiligne", "Linéaire rectiligne",
                      {
                          Menu("mnurecxnorm", "Normale &X",
                               {
                                   Espace("mnurecyprx", "Axe &Y", "X0000N", 1, " de normale X ,d'axe Y"),
                                   Espace("mnureczprx", "Axe  &Z", "X000M0", 1, " de normale X ,d'axe Z"),
                                   Direction("mnurecautreprx", "&Autre axe connu...", 5, "rec_prx", REC, false, true, false, "avec 2 angles"),
                               }),
                          Menu("mnurecynorm", "Normale &Y",
                               {
                                   Espace("mnurecxpry", "Axe  &X", "0Y000N", 1, " de normale Y ,d'axe X"),
                                   Espace("mnureczpry", "Axe  &Z", "0Y0L00", 1, " de normale Y ,d'axe Z"),
                                   Direction("mnurecautrepry", "&Autre axe connu...", 6, "rec_pry", REC, false, true, false, "avec 2 angles"),
                               }),
                          Menu("mnurecznorm", "Normale &Z",
                               {
                                   Espace("mnurecxprz", "Axe  &X", "00Z0M0", 1, " de normale Z ,d'axe X"),
                                   Espace("mnurecyprz", "Axe &Y", "00ZL00", 1, " de normale Z ,d'axe Y"),
                                   Direction("mnurecautreprz", "&Autre axe connu...", 7, "rec_prz", REC, false, true, false, "avec 2 angles"),
                               }),
                          repere,
                      },
                      1),
                 Menu("mnulineaireannulaire", "Linéaire annulaire",
                      {
                          Espace("mnuannx", "Axe &X", "0YZ000", 2, " d'axe X"),
                          Espace("mnuanny", "Axe &Y", "X0Z000", 2, " d'axe Y"),
                          Espace("mnuannz", "Axe &Z", "XY0000", 2, " d'axe Z"),
                          Cache("mnuannautre", "&Autre axe connu..."),
                      },
                      2),
                 Menu("mnuappuiplansp", "Appui plan",
                      {
                          Espace("mnuappxsp", "Normale &X", "X000MN", 3, " de normale X"),
                          Espace("mnuappysp", "Normale &Y", "0Y0L0N", 3, " de normale Y"),
                          Espace("mnuappzsp", "Normale &Z", "00ZLM0", 3, " de normale Z"),
                          Cache("mnuappautresp", "&Autre normale connue..."),
                      },
                      3),
                 rotule,
                 Menu("mnupivotglissant", "Pivot glissant",
                      {
                          Espace("mnupivglix", "Axe &X", "0YZ0MN", 5, " d'axe X"),
                          Espace("mnupivgliy", "Axe &Y", "X0ZL0N", 5, " d'axe Y"),
                          Espace("mnupivgliz", "Axe &Z", "XY0LM0", 5, " d'axe Z"),
                          Cache("mnupivgliautre", "&Autre axe connue..."),
                      },
                      5),
                 Menu("mnuhelicoidale", "Hélicoïdale", {Particuliere("mnuzilch", "Part&iculière...", false)}, 6),
                 Menu("mnuglissieresp", "Glissière",
                      {
                          Espace("mnuglixsp", "Axe &X", "0YZLMN", 7, " d'axe X"),
                          Espace("mnugliysp", "Axe &Y", "X0ZLMN", 7, " d'axe Y"),
                          Espace("mnuglizsp", "Axe &Z", "XY0LMN", 7, " d'axe Z"),
                          Cache("mnugliautresp", "&Autre axe connu..."),
                      },
                      7),
                 Menu("mnupivot", "Pivot",
                      {
                          Espace("mnupivx", "Axe &X", "XYZ0MN", 8, " d'axe X"),
                          Espace("mnupivy", "Axe &Y", "XYZL0N", 8, " d'axe Y"),
                          Espace("mnupivz", "Axe &Z", "XYZLM0", 8, " d'axe Z"),
                          Cache("mnupivautre", "&Autre axe connu..."),
                      },
                      8),
                 encastrement,
                 Menu("mnucouplesp", "Couple",
                      {
                          Espace("mnucoux", "Axe &X", "000L00", -1, "Couple d'axe X"),
                          Espace("mnucouy", "Axe &Y", "0000M0", -1, "Couple d'axe Y"),
                          Espace("mnucouz", "Axe &Z", "00000N", -1, "Couple d'axe Z"),
                          Direction("mnucouautre", "&Autre axe connu...", 8, "coup_sp", AXE, false,
                                    true),
                      }),
                 Particuliere("mnuparticuliere", "Particulière...", false),
             }),
        Menu("mnuced", "Contacts entres &dentures",
             {
                 Pignon_Droit("mnupigdrtext", false),
                 Denture("mnupighelext", "Pignon à denture &hélicoïdale extérieure...", 2,
                         "Pignon isolé à denture hélicoïdale extérieure", "pighelext", false),
                 Separateur("mnusep1"),
                 Denture("mnuconiq", "Pignon &conique à denture droite...", 3, "Pignon conique isolé à denture droite",
                         "pigconic", false),
                 Denture("mnuconiqhel", "Pignon co&nique à denture hélicoïdale...", 10,
                         "Pignon conique isolé à denture hélicoïdale", "pigconichel", false),
                 Separateur("mnusep2"),
                 Roue_Interieure("mnuroudrtint", false),
                 Denture("mnurouhelint", "Roue à denture hélicoïdale &intérieure...", 5,
                         "Roue isolée à denture hélicoïdale intérieure", "rouhelint", false),
                 Separateur("mnusep3"),
                 Denture("mnuvis", "&Vis d'un sytème roue-vis sans fin...", 6,
                         "Vis isolée d'un système roue-vis sans fin", "vis_rouvis", false),
                 Denture("mnuroue", "R&oue d'un sytème roue-vis sans fin...", 7,
                         "Roue isolée d'un système roue-vis sans fin", "roue_rouvis", false),
                 Separateur("mnusep4"),
                 Cremaillere_Droite("mnucremdrt", false),
                 Denture("mnucremhel", "Crém&aillère à denture hélicoïdale...", 9,
                         "Crémaillère isolée à denture hélicoïdale", "cremailhel", false),
             }),
    };
}

const A* Cherche(const std::vector<A>& articles, std::string_view nom) {
    for (const A& a : articles) {
        if (a.nom == nom) return &a;
        if (const A* t = Cherche(a.articles, nom)) return t;
    }
    return nullptr;
}

}  // namespace

const std::vector<Article_Catalogue>& Catalogue_Plan() {
    static const std::vector<A> arbre = Construit_Plan();
    return arbre;
}

const std::vector<Article_Catalogue>& Catalogue_Spatial() {
    static const std::vector<A> arbre = Construit_Spatial();
    return arbre;
}

const Article_Catalogue* Article_Par_Nom(std::string_view nom) {
    if (const A* a = Cherche(Catalogue_Plan(), nom)) return a;
    return Cherche(Catalogue_Spatial(), nom);
}

int Ind_Type_Dialogue(Dialogue_Catalogue d) {
    switch (d) {
        case D::Direction: return 1;
        case D::Repere_Local: return 2;
        case D::Particuliere: return 3;
        case D::Denture: return 4;
        default: return 0;
    }
}

std::string Legende_Affichee(const Article_Catalogue& a, const std::vector<std::string>& noms) {
    if (a.nom_liaison < 0 || a.nom_liaison >= static_cast<int>(noms.size())) return a.legende;
    std::string r;
    for (char c : noms[a.nom_liaison]) {
        r += c;
        if (c == '&') r += '&';
    }
    return r;
}

bool Article_Visible(const Article_Catalogue& a, int type_plan) {
    if (a.cache) return false;
    const bool arbre_plan = Cherche(Catalogue_Plan(), a.nom) != nullptr;
    if (type_plan < 0 || type_plan > 2) return !arbre_plan;
    return arbre_plan && a.dans_plan[type_plan];
}

std::array<std::string, 7> Composantes_Entree(const Article_Catalogue& a, int type_plan, const std::string& point) {
    std::array<std::string, 7> r{};
    const std::string& m = !a.motif[3].empty() ? a.motif[3] : (type_plan >= 0 && type_plan <= 2 ? a.motif[type_plan] : a.motif[3]);
    if (m.size() != 6) return r;
    for (int i = 1; i <= 6; ++i) r[i] = m[i - 1] == '0' ? std::string("0") : std::string(1, m[i - 1]) + point;
    return r;
}

std::string Description_Entree(const Article_Catalogue& a, int type_plan, const std::vector<std::string>& noms) {
    if (a.couple_plan) return std::string("Couple d'axe ") + (type_plan == 1 ? "X" : type_plan == 2 ? "Y" : "Z");
    if (a.liaison >= 0 && a.liaison < static_cast<int>(noms.size())) return noms[a.liaison] + a.suffixe;
    return a.suffixe;
}

}  // namespace solidor
