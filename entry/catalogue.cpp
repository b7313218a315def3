/*
 * Builds two fixed menu trees of mechanical actions, one for plane problems and one for spatial
 * ones, and answers questions about their items. Construit_Plan and Construit_Spatial assemble
 * Article_Catalogue values through small helpers, each setting only the fields its kind needs. The
 * trees are built on the first call of Catalogue_Plan or Catalogue_Spatial and live in function
 * statics, so pointers into them stay valid. Callers find an item by name, then ask whether it
 * shows for the current plane, its caption, its six torsor components at a point, its description,
 * and which Ind_Type its dialog sets.
 */
#include "entry/catalogue.h"

#include <functional>
#include <string_view>

namespace solidor {

namespace {

using A = Article_Catalogue;
using D = Dialogue_Catalogue;

// The three components that lie in each plane, in the order the plane
// entries give them: (X,Y) X, Y, N; (Y,Z) Y, Z, L; (Z,X) X, Z, M.
constexpr int DANS_LE_PLAN[3][3] = {{1, 2, 6}, {2, 3, 4}, {1, 3, 5}};

// A plane cell "0YN" as the six-component pattern of plane p.
std::string Motif_Plan(int p, const std::string& cellule) {
    // An empty cell means the entry is absent from that plane and gives an empty pattern. For p=1
    // (Y,Z), "0ZL" puts '0' at Y, 'Z' at Z and 'L' at L, giving "00ZL00".
    if (cellule.empty()) return "";
    std::string m = "000000";
    for (int k = 0; k < 3; ++k) m[DANS_LE_PLAN[p][k] - 1] = cellule[k];
    return m;
}

// An item by its name and caption, with the dialog it opens and whether
// it belongs to the plane tree; the other fields keep their defaults.
A Article(std::string nom, std::string legende, D dialogue = D::Aucun, bool plan = false) {
    A a;
    a.nom = std::move(nom);
    a.legende = std::move(legende);
    a.dialogue = dialogue;
    a.plan = plan;
    return a;
}

// When nom_liaison is a valid index into the joint names, Legende_Affichee shows that name instead
// of `legende`; -1 keeps the caption.
A Menu(std::string nom, std::string legende, std::vector<A> articles, int nom_liaison = -1) {
    A a = Article(std::move(nom), std::move(legende));
    a.genre = Genre_Article::Menu;
    a.nom_liaison = nom_liaison;
    a.articles = std::move(articles);
    return a;
}

// A separator has no caption.
A Separateur(std::string nom) {
    A a = Article(std::move(nom), "");
    a.genre = Genre_Article::Separateur;
    return a;
}

// Hidden items stay in the tree, so Article_Par_Nom still finds them, but Article_Visible always
// refuses them.
A Cache(std::string nom, std::string legende) {
    A a = Article(std::move(nom), std::move(legende));
    a.cache = true;
    return a;
}

// A direct entry of the plane tree: one cell per plane ("" = hidden there).
A Plan(std::string nom, std::string legende, std::array<std::string, 3> cellules, int liaison, std::string suffixe) {
    // motif[3] stays empty, which makes Composantes_Entree use the plane's own pattern.
    A a = Article(std::move(nom), std::move(legende), D::Aucun, true);
    for (int p = 0; p < 3; ++p) {
        a.motif[p] = Motif_Plan(p, cellules[p]);
        // dans_plan follows the cells, so Article_Visible hides the entry in any plane whose cell
        // is empty.
        a.dans_plan[p] = !cellules[p].empty();
    }
    a.liaison = liaison;
    a.suffixe = std::move(suffixe);
    return a;
}

// A direct entry of the spatial tree.
A Espace(std::string nom, std::string legende, std::string motif, int liaison, std::string suffixe) {
    A a = Article(std::move(nom), std::move(legende));
    // Only the spatial slot is filled, and Composantes_Entree takes it ahead of any plane slot.
    a.motif[3] = std::move(motif);
    a.liaison = liaison;
    a.suffixe = std::move(suffixe);
    return a;
}

// How a family names its entries along X, Y and Z: the caption before the
// axis letter ("Axe &X") and the description's suffix before it (" d'axe X").
struct Sens_Famille {
    const char* legende;
    const char* suffixe;
};
// COUPLES has no leading blank: couples use liaison -1, so Description_Entree returns the suffix
// alone, "Couple d'axe X".
constexpr Sens_Famille AXES{"Axe &", " d'axe "}, NORMALES{"Normale &", " de normale "},
    COUPLES{"Axe &", "Couple d'axe "};

// A family menu named after the joint `liaison` (none for -1): its direct
// entries along X, Y and Z, each made by `directe` (Plan or Espace) from
// its name and its torsor, then the items `suite`.
template <class Motif>
A Famille(A (*directe)(std::string, std::string, Motif, int, std::string), std::string nom, std::string legende,
          int liaison, Sens_Famille sens, const std::pair<const char*, Motif> (&axes)[3], std::vector<A> suite) {
    static const char* const lettres[3] = {"X", "Y", "Z"};
    std::vector<A> articles;
    // With NORMALES and axis Y, the entry gets caption "Normale &Y" and suffix " de normale Y",
    // which Description_Entree appends to the joint's name.
    for (int i = 0; i < 3; ++i)
        articles.push_back(directe(axes[i].first, sens.legende + std::string(lettres[i]), axes[i].second, liaison,
                                   sens.suffixe + std::string(lettres[i])));
    // The extra items follow the three axis entries in the order given.
    for (A& a : suite) articles.push_back(std::move(a));
    // The menu shares `liaison` as nom_liaison, so its caption is the joint's name whenever one is
    // given.
    return Menu(std::move(nom), std::move(legende), std::move(articles), liaison);
}

const std::string NORMALE = "Définir une normale par son vecteur unitaire";
const std::string AXE = "Définir un axe par son vecteur unitaire";
const std::string DIRECTION = "Définir une direction par son vecteur unitaire";
const std::string INCLINAISON = "Définir l'inclinaison de la résultante";

constexpr std::array<bool, 3> TOUS_PLANS{true, true, true};

A Direction(std::string nom, std::string legende, int ind_menu, std::string text_cas, std::string legende_dialogue,
            bool plan, bool cache_resultante = false, bool cache_moment = false, std::string option1_2 = "",
            std::array<bool, 3> dans_plan = TOUS_PLANS) {
    A a = Article(std::move(nom), std::move(legende), D::Direction, plan);
    a.Ind_Menu = ind_menu;
    a.Text_Cas = std::move(text_cas);
    a.legende_dialogue = std::move(legende_dialogue);
    a.cache_resultante = cache_resultante;
    a.cache_moment = cache_moment;
    a.Option1_2 = std::move(option1_2);
    a.dans_plan = dans_plan;
    return a;
}

// A special-action entry only opens its dialog and carries no pattern, so Composantes_Entree
// returns all empty strings for it.
A Particuliere(std::string nom, std::string legende, bool plan) {
    return Article(std::move(nom), std::move(legende), D::Particuliere, plan);
}

A Denture(std::string nom, std::string legende, int ind_menu, std::string legende_dialogue, std::string typ_dent,
          bool plan) {
    A a = Article(std::move(nom), std::move(legende), D::Denture, plan);
    a.Ind_Menu = ind_menu;
    a.legende_dialogue = std::move(legende_dialogue);
    a.Typ_Dent = std::move(typ_dent);
    return a;
}

// A sub-menu of the line contact, by its normal: its entries along the two
// other axes (name, caption, torsor; the description ends with the axis,
// the caption's last letter), then `autre`, any other axis, given by the
// direction dialog with two angles.
struct Axe_Rectiligne {
    const char* nom;
    const char* legende;
    const char* motif;
};
A Rectiligne(std::string nom, char normale, const Axe_Rectiligne (&axes)[2], std::string autre, int ind_menu,
             std::string text_cas) {
    std::vector<A> articles;
    // Each entry is joint 1, and its suffix ends with the caption's last character. Under normal
    // X, caption "Axe  &Z" gives " de normale X ,d'axe Z".
    for (const Axe_Rectiligne& e : axes)
        articles.push_back(Espace(e.nom, e.legende, e.motif, 1,
                                  std::string(" de normale ") + normale + " ,d'axe " +
                                      std::string_view(e.legende).back()));
    articles.push_back(Direction(std::move(autre), "&Autre axe connu...", ind_menu, std::move(text_cas), AXE, false,
                                 true, false, "avec 2 angles"));
    // The sub-menu has no nom_liaison, so its caption stays "Normale &X" and so on.
    return Menu(std::move(nom), std::string("Normale &") + normale, std::move(articles));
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
    // A one-plane mask keeps a Direction entry in that plane alone; the articulations use them.
    const std::array<bool, 3> XY{true, false, false}, YZ{false, true, false}, ZX{false, false, true};
    // The couple's description depends on the plane, so couple_plan makes Description_Entree name
    // the plane's normal axis. In (Y,Z) the cell "00L" gives "000L00", a couple about X.
    A couple = Plan("mnucouplepl", "Couple", {"00N", "00L", "00M"}, -1, "");
    couple.couple_plan = true;
    // Cells follow DANS_LE_PLAN order, and an empty cell hides an entry in that plane. The point
    // contact along X gives "X00000" in (X,Y) and (Z,X) and is absent from (Y,Z). Articulation
    // entries use liaison -1 with the whole description as suffix, and their menu keeps its own
    // caption.
    return {
        Menu("mnuamlplan", "Actions mécaniques inconnues de &liaisons",
             {
                 Famille(Plan, "mnuponctuellepl", "Ponctuelle", 0, NORMALES,
                         {{"mnuponx", {"X00", "", "X00"}},
                          {"mnupony", {"0Y0", "Y00", ""}},
                          {"mnuponz", {"", "0Z0", "0Z0"}}},
                         {
                             Plan("mnuponautreinc", "Autre normale &inconnue", {"XY0", "YZ0", "XZ0"}, 0,
                                  " de normale inconnue"),
                             Direction("mnuponautre", "Autre normale &connue...", 1, "ponc_pl", NORMALE, true),
                             Direction("mnuponfrotpl", "Avec &frottement...", 10, "ponc_pl_frot", INCLINAISON, true),
                         }),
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
                 Famille(Plan, "mnuglissierepl", "Glissière", 7, AXES,
                         {{"mnuglix", {"0YN", "", "0ZM"}},
                          {"mnugliy", {"X0N", "0ZL", ""}},
                          {"mnugliz", {"", "Y0L", "X0M"}}},
                         {Direction("mnugliautre", "&Autre axe connu...", 2, "glis_pl", AXE, true)}),
                 couple,
                 Famille(Plan, "mnuappuiplanpl", "Appui plan", 3, NORMALES,
                         {{"mnuappx", {"X0N", "", "X0M"}},
                          {"mnuappy", {"0YN", "Y0L", ""}},
                          {"mnuappz", {"", "0ZL", "0ZM"}}},
                         {Direction("mnuappautre", "&Autre normale connue...", 3, "appl_pl", NORMALE, true)}),
                 [] {
                     // The embedding keeps all three in-plane components of each plane; "YZL" in
                     // (Y,Z) gives "0YZL00".
                     A a = Plan("mnuencastrementpl", "Encastrement", {"XYN", "YZL", "XZM"}, 9, "");
                     // nom_liaison 9 takes the caption from the joint names, as liaison 9 does for
                     // the description; with an empty suffix the description is the name alone.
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

// One table of the spatial catalogue, kept whole so that it reads as the menu does.
std::vector<A> Construit_Spatial() {
    A rotule = Espace("mnurotule", "Rotule", "XYZ000", 4, "");
    // The ball joint and the embedding sit directly in the menu, so both their captions and
    // descriptions come from joint names 4 and 9.
    rotule.nom_liaison = 4;
    A encastrement = Espace("mnuencastrementsp", "Encastrement", "XYZLMN", 9, "");
    encastrement.nom_liaison = 9;
    // This entry opens the local-frame dialog, which needs its title and its two frame captions.
    A repere = Article("mnurecautrenorm", "&Autre normale connue...", D::Repere_Local);
    repere.legende_dialogue = "Définir le repère local de la liaison";
    repere.Frame1 = "Définir la normale par son vecteur unitaire :";
    repere.Frame2 = "Définir un axe perpendiculaire à la normale :";
    // Spatial patterns are full six-letter strings; the pivot along X, "XYZ0MN", leaves only L
    // free. Hidden "other axis" entries remain findable by name but never show. The line contact
    // menu takes its caption from joint 1, and the helical one from joint 6, which offers only the
    // special entry.
    return {
        Menu("mnuamlspatial", "Actions mécaniques inconnues de &liaisons",
             {
                 Famille(Espace, "mnuponctuellesp", "Ponctuelle", 0, NORMALES,
                         {{"mnuponxsp", "X00000"}, {"mnuponysp", "0Y0000"}, {"mnuponzsp", "00Z000"}},
                         {
                             Espace("mnuponautreincsp", "Autre normale &inconnue", "XYZ000", 0, " de normale inconnue"),
                             Direction("mnuponautresp", "Autre normale &connue...", 4, "ponc_sp", NORMALE, false,
                                       false, true),
                             Direction("mnuponfrot", "Avec &frottement...", 11, "ponc_frot", INCLINAISON, false,
                                       false, true),
                         }),
                 Menu("mnulineairerectiligne", "Linéaire rectiligne",
                      {
                          Rectiligne("mnurecxnorm", 'X',
                                     {{"mnurecyprx", "Axe &Y", "X0000N"}, {"mnureczprx", "Axe  &Z", "X000M0"}},
                                     "mnurecautreprx", 5, "rec_prx"),
                          Rectiligne("mnurecynorm", 'Y',
                                     {{"mnurecxpry", "Axe  &X", "0Y000N"}, {"mnureczpry", "Axe  &Z", "0Y0L00"}},
                                     "mnurecautrepry", 6, "rec_pry"),
                          Rectiligne("mnurecznorm", 'Z',
                                     {{"mnurecxprz", "Axe  &X", "00Z0M0"}, {"mnurecyprz", "Axe &Y", "00ZL00"}},
                                     "mnurecautreprz", 7, "rec_prz"),
                          repere,
                      },
                      1),
                 Famille(Espace, "mnulineaireannulaire", "Linéaire annulaire", 2, AXES,
                         {{"mnuannx", "0YZ000"}, {"mnuanny", "X0Z000"}, {"mnuannz", "XY0000"}},
                         {Cache("mnuannautre", "&Autre axe connu...")}),
                 Famille(Espace, "mnuappuiplansp", "Appui plan", 3, NORMALES,
                         {{"mnuappxsp", "X000MN"}, {"mnuappysp", "0Y0L0N"}, {"mnuappzsp", "00ZLM0"}},
                         {Cache("mnuappautresp", "&Autre normale connue...")}),
                 rotule,
                 Famille(Espace, "mnupivotglissant", "Pivot glissant", 5, AXES,
                         {{"mnupivglix", "0YZ0MN"}, {"mnupivgliy", "X0ZL0N"}, {"mnupivgliz", "XY0LM0"}},
                         {Cache("mnupivgliautre", "&Autre axe connue...")}),
                 Menu("mnuhelicoidale", "Hélicoïdale", {Particuliere("mnuzilch", "Part&iculière...", false)}, 6),
                 Famille(Espace, "mnuglissieresp", "Glissière", 7, AXES,
                         {{"mnuglixsp", "0YZLMN"}, {"mnugliysp", "X0ZLMN"}, {"mnuglizsp", "XY0LMN"}},
                         {Cache("mnugliautresp", "&Autre axe connu...")}),
                 Famille(Espace, "mnupivot", "Pivot", 8, AXES,
                         {{"mnupivx", "XYZ0MN"}, {"mnupivy", "XYZL0N"}, {"mnupivz", "XYZLM0"}},
                         {Cache("mnupivautre", "&Autre axe connu...")}),
                 encastrement,
                 Famille(Espace, "mnucouplesp", "Couple", -1, COUPLES,
                         {{"mnucoux", "000L00"}, {"mnucouy", "0000M0"}, {"mnucouz", "00000N"}},
                         {Direction("mnucouautre", "&Autre axe connu...", 8, "coup_sp", AXE, false, true)}),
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

// Depth-first in tree order: an item is checked before its children, and the first match wins.
// Returns nullptr when no item has that name.
const A* Cherche(const std::vector<A>& articles, std::string_view nom) {
    for (const A& a : articles) {
        if (a.nom == nom) return &a;
        if (const A* t = Cherche(a.articles, nom)) return t;
    }
    return nullptr;
}

}  // namespace

const std::vector<Article_Catalogue>& Catalogue_Plan() {
    // Built on the first call; the static vector never changes, so pointers that Cherche returns
    // into it stay valid.
    static const std::vector<A> arbre = Construit_Plan();
    return arbre;
}

const std::vector<Article_Catalogue>& Catalogue_Spatial() {
    static const std::vector<A> arbre = Construit_Spatial();
    return arbre;
}

const Article_Catalogue* Article_Par_Nom(std::string_view nom) {
    // The plane tree is searched first, so a name present in both trees resolves to the plane
    // item.
    if (const A* a = Cherche(Catalogue_Plan(), nom)) return a;
    return Cherche(Catalogue_Spatial(), nom);
}

int Ind_Type_Dialogue(Dialogue_Catalogue d) {
    // The codes match the editor's Ind_Type; 3, the special action, is the value that
    // Action_Particuliere::Termine sets.
    switch (d) {
        case D::Direction: return 1;
        case D::Repere_Local: return 2;
        case D::Particuliere: return 3;
        case D::Denture: return 4;
        default: return 0;
    }
}

std::string Legende_Affichee(const Article_Catalogue& a, const std::vector<std::string>& noms) {
    // An item without a valid joint index keeps its own caption. Otherwise the joint name is used
    // with each '&' doubled, the usual way to show a literal '&' in a menu caption, so "A&B"
    // becomes "A&&B".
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
    // Tree membership is found by name on each call.
    const bool arbre_plan = Cherche(Catalogue_Plan(), a.nom) != nullptr;
    // A study with no plane (type_plan outside 0 to 2) shows only spatial items; a plane study
    // shows only plane-tree items marked for that plane.
    if (type_plan < 0 || type_plan > 2) return !arbre_plan;
    return arbre_plan && a.dans_plan[type_plan];
}

std::array<std::string, 7> Composantes_Entree(const Article_Catalogue& a, int type_plan, const std::string& point) {
    std::array<std::string, 7> r{};
    // The spatial pattern wins when set; otherwise the plane's is used. With no valid plane, the
    // empty spatial slot fails the size check below.
    const std::string& m = !a.motif[3].empty() ? a.motif[3] : (type_plan >= 0 && type_plan <= 2 ? a.motif[type_plan] : a.motif[3]);
    if (m.size() != 6) return r;
    // Index 0 stays empty. With point A, "X0000N" gives "XA", "0", "0", "0", "0", "NA" at 1 to 6.
    for (int i = 1; i <= 6; ++i) r[i] = m[i - 1] == '0' ? std::string("0") : std::string(1, m[i - 1]) + point;
    return r;
}

std::string Description_Entree(const Article_Catalogue& a, int type_plan, const std::vector<std::string>& noms) {
    // type_plan 1 is (Y,Z), so the couple is about X; 2 is (Z,X), about Y; anything else is about
    // Z.
    if (a.couple_plan) return std::string("Couple d'axe ") + (type_plan == 1 ? "X" : type_plan == 2 ? "Y" : "Z");
    // A valid joint gets its name followed by the suffix, e.g. joint 0 with " de normale X".
    // Without one, as for articulations and couples, the suffix is the whole description.
    if (a.liaison >= 0 && a.liaison < static_cast<int>(noms.size())) return noms[a.liaison] + a.suffixe;
    return a.suffixe;
}

}  // namespace solidor
