/*
 * Tests the link catalogue: two trees of Article_Catalogue entries, one for plane studies and one
 * for spatial studies, searched by name with Article_Par_Nom. For each entry the tests check what
 * it writes at a point (six torsor components from Composantes_Entree) and its description built
 * from a list of link names. They also check whether it is visible for a given plan type: 0, 1 and
 * 2 are the three planes and 3 is space. Other tests check menu captions, name uniqueness across
 * both trees, and the fields of entries that open a dialogue instead of writing components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/reglages.h"
#include "entry/catalogue.h"

using namespace solidor;

namespace {

// The six components an entry writes at point A, joined by ";".
std::string Torseur(const std::string& nom, int type_plan) {
    // An unknown name yields "introuvable", so a missing entry fails the comparison rather than
    // dereferencing null. Components 1 to 6 are joined with a trailing ";" each, in the order X,
    // Y, Z, L, M, N; index 0 is not read. For example "mnupivx" gives "XA;YA;ZA;0;MA;NA;".
    const Article_Catalogue* a = Article_Par_Nom(nom);
    if (!a) return "introuvable";
    const auto c = Composantes_Entree(*a, type_plan, "A");
    std::string r;
    for (int i = 1; i <= 6; ++i) r += c[i] + ";";
    return r;
}

// By default descriptions use Liaisons_Defaut; passing an edited copy renames link types in the
// result.
std::string Description(const std::string& nom, int type_plan, const std::vector<std::string>& noms = Liaisons_Defaut) {
    const Article_Catalogue* a = Article_Par_Nom(nom);
    return a ? Description_Entree(*a, type_plan, noms) : "introuvable";
}

}  // namespace

TEST(Catalogue, EntreesDirectesDansLEspace) {
    struct Cas {
        const char* nom;
        const char* torseur;
        const char* description;
    };
    // Each unknown is its axis letter followed by the point name "A", and a 0 marks a component
    // the link does not transmit. For example "Pivot d'axe X" frees only the rotation about X, so
    // L is 0.
    const Cas cas[] = {
        {"mnuponxsp", "XA;0;0;0;0;0;", "Sphère-plan de normale X"},
        {"mnuponysp", "0;YA;0;0;0;0;", "Sphère-plan de normale Y"},
        {"mnuponzsp", "0;0;ZA;0;0;0;", "Sphère-plan de normale Z"},
        {"mnuponautreincsp", "XA;YA;ZA;0;0;0;", "Sphère-plan de normale inconnue"},
        {"mnurecyprx", "XA;0;0;0;0;NA;", "Rectiligne de normale X ,d'axe Y"},
        {"mnureczprx", "XA;0;0;0;MA;0;", "Rectiligne de normale X ,d'axe Z"},
        {"mnurecxpry", "0;YA;0;0;0;NA;", "Rectiligne de normale Y ,d'axe X"},
        {"mnureczpry", "0;YA;0;LA;0;0;", "Rectiligne de normale Y ,d'axe Z"},
        {"mnurecxprz", "0;0;ZA;0;MA;0;", "Rectiligne de normale Z ,d'axe X"},
        {"mnurecyprz", "0;0;ZA;LA;0;0;", "Rectiligne de normale Z ,d'axe Y"},
        {"mnuannx", "0;YA;ZA;0;0;0;", "Sphère-cylindre d'axe X"},
        {"mnuanny", "XA;0;ZA;0;0;0;", "Sphère-cylindre d'axe Y"},
        {"mnuannz", "XA;YA;0;0;0;0;", "Sphère-cylindre d'axe Z"},
        {"mnuappxsp", "XA;0;0;0;MA;NA;", "Appui plan de normale X"},
        {"mnuappysp", "0;YA;0;LA;0;NA;", "Appui plan de normale Y"},
        {"mnuappzsp", "0;0;ZA;LA;MA;0;", "Appui plan de normale Z"},
        {"mnurotule", "XA;YA;ZA;0;0;0;", "Rotule"},
        {"mnupivglix", "0;YA;ZA;0;MA;NA;", "Pivot glissant d'axe X"},
        {"mnupivgliy", "XA;0;ZA;LA;0;NA;", "Pivot glissant d'axe Y"},
        {"mnupivgliz", "XA;YA;0;LA;MA;0;", "Pivot glissant d'axe Z"},
        {"mnuglixsp", "0;YA;ZA;LA;MA;NA;", "Glissière d'axe X"},
        {"mnugliysp", "XA;0;ZA;LA;MA;NA;", "Glissière d'axe Y"},
        {"mnuglizsp", "XA;YA;0;LA;MA;NA;", "Glissière d'axe Z"},
        {"mnupivx", "XA;YA;ZA;0;MA;NA;", "Pivot d'axe X"},
        {"mnupivy", "XA;YA;ZA;LA;0;NA;", "Pivot d'axe Y"},
        {"mnupivz", "XA;YA;ZA;LA;MA;0;", "Pivot d'axe Z"},
        {"mnuencastrementsp", "XA;YA;ZA;LA;MA;NA;", "Encastrement"},
        {"mnucoux", "0;0;0;LA;0;0;", "Couple d'axe X"},
        {"mnucouy", "0;0;0;0;MA;0;", "Couple d'axe Y"},
        {"mnucouz", "0;0;0;0;0;NA;", "Couple d'axe Z"},
    };
    // Every spatial entry must be visible for plan type 3 and hidden for plane 0.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Torseur(c.nom, 3), c.torseur);
        EXPECT_EQ(Description(c.nom, 3), c.description);
        EXPECT_TRUE(Article_Visible(*Article_Par_Nom(c.nom), 3));
        EXPECT_FALSE(Article_Visible(*Article_Par_Nom(c.nom), 0));
    }
}

// Each plane entry writes the plane's three components; "" where the entry
// is hidden in that plane.
TEST(Catalogue, EntreesDirectesDansLePlan) {
    struct Cas {
        const char* nom;
        // Index p follows plan types 0, 1, 2: planes (X,Y), (Y,Z), (Z,X).
        std::array<const char*, 3> torseur;  // (X,Y), (Y,Z), (Z,X)
        std::array<const char*, 3> description;
    };
    // The same entry writes different components per plane. For example "mnuglix" writes Y and N
    // in (X,Y), writes Z and M in (Z,X), and is hidden in (Y,Z).
    const Cas cas[] = {
        {"mnuponx", {"XA;0;0;0;0;0;", "", "XA;0;0;0;0;0;"}, {"Sphère-plan de normale X", "", "Sphère-plan de normale X"}},
        {"mnupony", {"0;YA;0;0;0;0;", "0;YA;0;0;0;0;", ""}, {"Sphère-plan de normale Y", "Sphère-plan de normale Y", ""}},
        {"mnuponz", {"", "0;0;ZA;0;0;0;", "0;0;ZA;0;0;0;"}, {"", "Sphère-plan de normale Z", "Sphère-plan de normale Z"}},
        {"mnuponautreinc",
         {"XA;YA;0;0;0;0;", "0;YA;ZA;0;0;0;", "XA;0;ZA;0;0;0;"},
         {"Sphère-plan de normale inconnue", "Sphère-plan de normale inconnue", "Sphère-plan de normale inconnue"}},
        {"mnuartinconnue", {"XA;YA;0;0;0;0;", "", ""}, {"Articulation d'axe Z", "", ""}},
        {"mnuartinconnueYZ", {"", "0;YA;ZA;0;0;0;", ""}, {"", "Articulation d'axe X", ""}},
        {"mnuartinconnueZX", {"", "", "XA;0;ZA;0;0;0;"}, {"", "", "Articulation d'axe Y"}},
        {"mnuglix", {"0;YA;0;0;0;NA;", "", "0;0;ZA;0;MA;0;"}, {"Glissière d'axe X", "", "Glissière d'axe X"}},
        {"mnugliy", {"XA;0;0;0;0;NA;", "0;0;ZA;LA;0;0;", ""}, {"Glissière d'axe Y", "Glissière d'axe Y", ""}},
        {"mnugliz", {"", "0;YA;0;LA;0;0;", "XA;0;0;0;MA;0;"}, {"", "Glissière d'axe Z", "Glissière d'axe Z"}},
        {"mnuappx", {"XA;0;0;0;0;NA;", "", "XA;0;0;0;MA;0;"}, {"Appui plan de normale X", "", "Appui plan de normale X"}},
        {"mnuappy", {"0;YA;0;0;0;NA;", "0;YA;0;LA;0;0;", ""}, {"Appui plan de normale Y", "Appui plan de normale Y", ""}},
        {"mnuappz", {"", "0;0;ZA;LA;0;0;", "0;0;ZA;0;MA;0;"}, {"", "Appui plan de normale Z", "Appui plan de normale Z"}},
        {"mnucouplepl", {"0;0;0;0;0;NA;", "0;0;0;LA;0;0;", "0;0;0;0;MA;0;"}, {"Couple d'axe Z", "Couple d'axe X", "Couple d'axe Y"}},
        {"mnuencastrementpl", {"XA;YA;0;0;0;NA;", "0;YA;ZA;LA;0;0;", "XA;0;ZA;0;MA;0;"}, {"Encastrement", "Encastrement", "Encastrement"}},
    };
    for (const Cas& c : cas)
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(p));
            // An empty expected torsor marks a hidden entry; components and description are
            // compared only where the entry is shown.
            const bool montree = *c.torseur[p] != '\0';
            EXPECT_EQ(Article_Visible(*Article_Par_Nom(c.nom), p), montree);
            // Plane entries are never offered in a spatial study.
            EXPECT_FALSE(Article_Visible(*Article_Par_Nom(c.nom), 3));
            if (!montree) continue;
            EXPECT_EQ(Torseur(c.nom, p), c.torseur[p]);
            EXPECT_EQ(Description(c.nom, p), c.description[p]);
        }
}

TEST(Catalogue, LesNomsDeLiaisonsRenommesFontLesDescriptionsEtLesMenus) {
    std::vector<std::string> noms = Liaisons_Defaut;
    // Slot 8 of the list names the pivot and slot 7 the glissière, as the captions below show.
    noms[8] = "Rotoïde";
    noms[7] = "Coulisse & co";
    EXPECT_EQ(Description("mnupivz", 3, noms), "Rotoïde d'axe Z");
    EXPECT_EQ(Legende_Affichee(*Article_Par_Nom("mnupivot"), noms), "Rotoïde");
    // In captions a single & precedes a shortcut letter, as in "Axe &Z", so an & taken from a link
    // name is doubled.
    EXPECT_EQ(Legende_Affichee(*Article_Par_Nom("mnuglissierepl"), noms), "Coulisse && co");
    EXPECT_EQ(Legende_Affichee(*Article_Par_Nom("mnupivz"), noms), "Axe &Z");
    // These two captions stay as they are even with the edited list, since neither slot 7 nor slot
    // 8 names them.
    EXPECT_EQ(Legende_Affichee(*Article_Par_Nom("mnuencastrementsp"), noms), "Encastrement");
    EXPECT_EQ(Legende_Affichee(*Article_Par_Nom("mnucouplesp"), noms), "Couple");
}

TEST(Catalogue, LesArbresEtLeursLegendes) {
    auto legendes = [](const std::vector<Article_Catalogue>& v) {
        std::string r;
        // Each caption is followed by "|", and a separator shows as "-", so a whole menu level
        // compares as one string.
        for (const auto& a : v) r += (a.genre == Genre_Article::Separateur ? "-" : a.legende) + "|";
        return r;
    };
    // Each tree has exactly two top-level entries: links and gear teeth.
    ASSERT_EQ(Catalogue_Plan().size(), 2u);
    ASSERT_EQ(Catalogue_Spatial().size(), 2u);
    EXPECT_EQ(legendes(Catalogue_Plan()), "Actions mécaniques inconnues de &liaisons|Contacts entres &dentures|");
    EXPECT_EQ(legendes(Catalogue_Plan()[0].articles),
              "Ponctuelle|Articulation|Glissière|Couple|Appui plan|Encastrement|Particulière...|");
    EXPECT_EQ(legendes(Catalogue_Spatial()[0].articles),
              "Ponctuelle|Linéaire rectiligne|Linéaire annulaire|Appui plan|Rotule|Pivot glissant|Hélicoïdale|"
              "Glissière|Pivot|Encastrement|Couple|Particulière...|");
    // Article_Par_Nom also finds submenus nested below the top level. The double space in "Axe
    // &X" is part of the expected caption.
    EXPECT_EQ(legendes(Article_Par_Nom("mnulineairerectiligne")->articles),
              "Normale &X|Normale &Y|Normale &Z|&Autre normale connue...|");
    EXPECT_EQ(legendes(Article_Par_Nom("mnurecynorm")->articles), "Axe  &X|Axe  &Z|&Autre axe connu...|");
    EXPECT_EQ(legendes(Catalogue_Spatial()[1].articles),
              "&Pignon à denture droite extérieure...|Pignon à denture &hélicoïdale extérieure...|-|"
              "Pignon &conique à denture droite...|Pignon co&nique à denture hélicoïdale...|-|"
              "&Roue à denture droite intérieure...|Roue à denture hélicoïdale &intérieure...|-|"
              "&Vis d'un sytème roue-vis sans fin...|R&oue d'un sytème roue-vis sans fin...|-|"
              "Cré&maillère à denture droite...|Crém&aillère à denture hélicoïdale...|");
    // Every name is unique across both trees.
    std::set<std::string> vus;
    // A std::function is used so the lambda can call itself on each entry's sub-articles.
    // insert().second is false on a repeated name.
    std::function<void(const std::vector<Article_Catalogue>&)> parcourt = [&](const auto& v) {
        for (const auto& a : v) {
            EXPECT_TRUE(vus.insert(a.nom).second) << a.nom;
            parcourt(a.articles);
        }
    };
    parcourt(Catalogue_Plan());
    parcourt(Catalogue_Spatial());
    // Hidden for ever.
    for (const char* nom : {"mnuannautre", "mnuappautresp", "mnupivgliautre", "mnugliautresp", "mnupivautre"})
        EXPECT_FALSE(Article_Visible(*Article_Par_Nom(nom), 3)) << nom;
}

// Entries that open a dialogue. Each records the dialogue kind, a menu index, a case key, the
// dialogue's caption, two hide flags and an option text.
TEST(Catalogue, EntreesQuiOuvrentUnDialogue) {
    struct Cas {
        const char* nom;
        Dialogue_Catalogue dialogue;
        int ind_menu;
        // The key is compared against Text_Cas, or against Typ_Dent for gear-teeth entries.
        const char* text_cas;  // Direction: Text_Cas; Denture: Typ_Dent
        const char* legende;
        bool cache_resultante, cache_moment;
        const char* option;
    };
    using D = Dialogue_Catalogue;
    // Captions shared by several cases: defining a normal, defining an axis, and the resultant's
    // inclination.
    const char* N = "Définir une normale par son vecteur unitaire";
    const char* A = "Définir un axe par son vecteur unitaire";
    const char* I = "Définir l'inclinaison de la résultante";
    const Cas cas[] = {
        {"mnuponautre", D::Direction, 1, "ponc_pl", N, false, false, ""},
        {"mnugliautre", D::Direction, 2, "glis_pl", A, false, false, ""},
        {"mnuappautre", D::Direction, 3, "appl_pl", N, false, false, ""},
        {"mnuponautresp", D::Direction, 4, "ponc_sp", N, false, true, ""},
        {"mnurecautreprx", D::Direction, 5, "rec_prx", A, true, false, "avec 2 angles"},
        {"mnurecautrepry", D::Direction, 6, "rec_pry", A, true, false, "avec 2 angles"},
        {"mnurecautreprz", D::Direction, 7, "rec_prz", A, true, false, "avec 2 angles"},
        {"mnucouautre", D::Direction, 8, "coup_sp", A, true, false, ""},
        {"mnuartconnu", D::Direction, 9, "articul_pl", "Définir une direction par son vecteur unitaire", false, false, ""},
        {"mnuartconnuYZ", D::Direction, 9, "articul_pl", "Définir une direction par son vecteur unitaire", false, false, ""},
        {"mnuartconnuZX", D::Direction, 9, "articul_pl", "Définir une direction par son vecteur unitaire", false, false, ""},
        {"mnuponfrotpl", D::Direction, 10, "ponc_pl_frot", I, false, false, ""},
        {"mnuponfrot", D::Direction, 11, "ponc_frot", I, false, true, ""},
        {"mnurecautrenorm", D::Repere_Local, 0, "", "Définir le repère local de la liaison", false, false, ""},
        {"mnuparticuliere", D::Particuliere, 0, "", "", false, false, ""},
        {"mnuparticulierepl", D::Particuliere, 0, "", "", false, false, ""},
        {"mnuzilch", D::Particuliere, 0, "", "", false, false, ""},
        {"mnupigdrtext", D::Denture, 1, "pigdrtext", "Pignon isolé à denture droite extérieure", false, false, ""},
        {"mnupigdrtextpl", D::Denture, 1, "pigdrtext", "Pignon isolé à denture droite extérieure", false, false, ""},
        {"mnupighelext", D::Denture, 2, "pighelext", "Pignon isolé à denture hélicoïdale extérieure", false, false, ""},
        {"mnuconiq", D::Denture, 3, "pigconic", "Pignon conique isolé à denture droite", false, false, ""},
        {"mnuroudrtint", D::Denture, 4, "roudrtint", "Roue isolée à denture droite intérieure", false, false, ""},
        {"mnuroudrtintpl", D::Denture, 4, "roudrtint", "Roue isolée à denture droite intérieure", false, false, ""},
        {"mnurouhelint", D::Denture, 5, "rouhelint", "Roue isolée à denture hélicoïdale intérieure", false, false, ""},
        {"mnuvis", D::Denture, 6, "vis_rouvis", "Vis isolée d'un système roue-vis sans fin", false, false, ""},
        {"mnuroue", D::Denture, 7, "roue_rouvis", "Roue isolée d'un système roue-vis sans fin", false, false, ""},
        {"mnucremdrt", D::Denture, 8, "cremaildr", "Crémaillère isolée à denture droite", false, false, ""},
        {"mnucremdrtpl", D::Denture, 8, "cremaildr", "Crémaillère isolée à denture droite", false, false, ""},
        {"mnucremhel", D::Denture, 9, "cremailhel", "Crémaillère isolée à denture hélicoïdale", false, false, ""},
        {"mnuconiqhel", D::Denture, 10, "pigconichel", "Pignon conique isolé à denture hélicoïdale", false, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Article_Catalogue* a = Article_Par_Nom(c.nom);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->dialogue, c.dialogue);
        EXPECT_EQ(a->Ind_Menu, c.ind_menu);
        EXPECT_EQ(c.dialogue == D::Denture ? a->Typ_Dent : a->Text_Cas, c.text_cas);
        EXPECT_EQ(a->legende_dialogue, c.legende);
        EXPECT_EQ(a->cache_resultante, c.cache_resultante);
        EXPECT_EQ(a->cache_moment, c.cache_moment);
        EXPECT_EQ(a->Option1_2, c.option);
        // The plan flag is expected true for names ending in "pl", for the three plane "autre"
        // entries and for the three "mnuartconnu" entries.
        EXPECT_EQ(a->plan, std::string(c.nom).ends_with("pl") || std::string(c.nom) == "mnuponautre" ||
                               std::string(c.nom) == "mnugliautre" || std::string(c.nom) == "mnuappautre" ||
                               std::string(c.nom).starts_with("mnuartconnu"));
        // A dialogue entry writes nothing directly, so even in space its first component is empty.
        EXPECT_EQ(Composantes_Entree(*a, 3, "A")[1], "");
    }
    const Article_Catalogue& r = *Article_Par_Nom("mnurecautrenorm");
    EXPECT_EQ(r.Frame1, "Définir la normale par son vecteur unitaire :");
    EXPECT_EQ(r.Frame2, "Définir un axe perpendiculaire à la normale :");
    // Ind_Type_Dialogue numbers the four dialogue kinds 1 to 4 in this order.
    EXPECT_EQ(Ind_Type_Dialogue(D::Direction), 1);
    EXPECT_EQ(Ind_Type_Dialogue(D::Repere_Local), 2);
    EXPECT_EQ(Ind_Type_Dialogue(D::Particuliere), 3);
    EXPECT_EQ(Ind_Type_Dialogue(D::Denture), 4);
    // Each plane offers only its own articulation.
    const std::string articulations[3] = {"mnuartconnu", "mnuartconnuYZ", "mnuartconnuZX"};
    // Plane p shows only the articulation listed at index p of the array and hides the other two.
    for (int p = 0; p < 3; ++p)
        for (const std::string& nom : articulations)
            EXPECT_EQ(Article_Visible(*Article_Par_Nom(nom), p), nom == articulations[p]) << nom << p;
}
