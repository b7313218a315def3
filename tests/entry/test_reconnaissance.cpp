/*
 * Tests how a mechanical action's torsor is recognised from its six typed boxes. Motif_Torseur
 * reduces the boxes to a pattern string, and Reconnait turns the boxes, the plane-or-space flag
 * and the list of link names into a decision. Two helpers split a semicolon-separated text into
 * boxes 1 to 6 and flatten each decision into one comparable string, so every expectation is a
 * single text. Each row of the table is checked twice, in the plane and in space, because the same
 * boxes can lead to different entries.
 */
#include <gtest/gtest.h>

#include "core/reglages.h"
#include "entry/reconnaissance.h"

using namespace solidor;

namespace {

// "XA;0;0;0;0;0" as the six boxes.
std::array<std::string, 7> Boites(const std::string& t) {
    // Index 0 stays empty and boxes run from 1 to 6, the layout that Reconnait and Motif_Torseur
    // take.
    std::array<std::string, 7> b{};
    std::size_t debut = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::size_t fin = t.find(';', debut);
        // When no ';' is left, the rest of the text becomes the box; for "XA;0;0;0;0;" the sixth
        // box starts just past the final ';' and comes out empty.
        b[i] = t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // Once past the last field, debut is set to the end of the text, so any boxes beyond the
        // fields given come out empty instead of reading out of range.
        debut = fin == std::string::npos ? t.size() : fin + 1;
    }
    return b;
}

// What the recognition decides, as one text: "rien", "connue",
// "particuliere", the entry's name, or "choix:" the list and its entries.
std::string Decision(const std::string& boites, bool plan) {
    // The default link names supply the texts that fill the choice lists.
    const Reconnaissance r = Reconnait(Boites(boites), plan, Liaisons_Defaut);
    using G = Reconnaissance::Genre;
    switch (r.genre) {
        case G::Rien: return "rien";
        case G::Connue: return "connue";
        case G::Particuliere: return "particuliere";
        case G::Entree: return r.entree;
        // A choice is flattened as its three list texts, then '>', then its two entry names, for
        // example "choix:Rotule|Sphère-plan de normale inconnue|Autre
        // (...)>mnurotule|mnuponautreincsp".
        case G::Choix:
            return "choix:" + r.liste[0] + "|" + r.liste[1] + "|" + r.liste[2] + ">" + r.entrees[0] + "|" +
                   r.entrees[1];
    }
    // Reached only if genre holds a value outside the enumeration.
    return "?";
}

}  // namespace

TEST(Reconnaissance, Motif) {
    // Per box, the pattern expected here keeps the letter of an unknown whatever its point ("MA"
    // and "NB" give M and N), turns "0" and "-0" into 0, and turns a nonzero number such as "12,5"
    // into '*'.
    EXPECT_EQ(Motif_Torseur(Boites("XA;0;-0;12,5;MA;NB")), "X00*MN");
    EXPECT_EQ(Motif_Torseur(Boites("250;YA;0;0;0;0")), "*Y0000");
}

TEST(Reconnaissance, TableDesMotifs) {
    const std::string autre = "Autre (Pas d'information affichée)";
    struct Cas {
        const char* boites;
        const char* plan;
        const char* espace;
    };
    // This is the shared prefix of the first kind of ambiguous choice; each case appends the axis
    // text and its entries.
    const std::string A = "choix:Sphère-plan de normale inconnue|Articulation d'axe ";
    const Cas cas[] = {
        {"XA;0;0;0;0;0", "mnuponx", "mnuponxsp"},
        {"0;YA;0;0;0;0", "mnupony", "mnuponysp"},
        {"0;0;ZA;0;0;0", "mnuponz", "mnuponzsp"},
        {"XA;0;0;0;MA;NA", "mnuappxsp", "mnuappxsp"},
        {"0;YA;0;LA;0;NA", "mnuappysp", "mnuappysp"},
        {"0;0;ZA;LA;MA;0", "mnuappzsp", "mnuappzsp"},
        {"0;YA;ZA;0;MA;NA", "mnupivglix", "mnupivglix"},
        {"XA;0;ZA;LA;0;NA", "mnupivgliy", "mnupivgliy"},
        {"XA;YA;0;LA;MA;0", "mnupivgliz", "mnupivgliz"},
        {"0;YA;ZA;LA;MA;NA", "mnuglixsp", "mnuglixsp"},
        {"XA;0;ZA;LA;MA;NA", "mnugliysp", "mnugliysp"},
        {"XA;YA;0;LA;MA;NA", "mnuglizsp", "mnuglizsp"},
        {"XA;YA;ZA;0;MA;NA", "mnupivx", "mnupivx"},
        {"XA;YA;ZA;LA;0;NA", "mnupivy", "mnupivy"},
        {"XA;YA;ZA;LA;MA;0", "mnupivz", "mnupivz"},
        {"XA;YA;ZA;LA;MA;NA", "mnuencastrementsp", "mnuencastrementsp"},
        {"XA;YA;0;0;0;NA", "mnuencastrementpl", "rien"},
        {"0;YA;ZA;LA;0;0", "mnuencastrementpl", "rien"},
        {"XA;0;ZA;0;MA;0", "mnuencastrementpl", "rien"},
        {"0;0;0;0;0;NA", "mnucouplepl", "mnucouz"},
        {"0;0;0;0;MA;0", "mnucouplepl", "mnucouy"},
        {"0;0;0;LA;0;0", "mnucouplepl", "mnucoux"},
        // Known numbers only; a number next to unknowns; a foreign letter; an
        // unknown where the pattern wants zero.
        {"250;0;0;0;0;0", "connue", "connue"},
        {"250;YA;0;0;0;0", "particuliere", "particuliere"},
        {"YA;0;0;0;0;0", "particuliere", "particuliere"},
        {"XA;YA;ZA;LA;MA;-3", "particuliere", "particuliere"},
        // Not recognised at all: an empty box, a coefficient.
        {"XA;0;0;0;0;", "rien", "rien"},
        {"0,5.FA;0;0;0;0;0", "rien", "rien"},
    };
    // SCOPED_TRACE puts the box text into any failure message, so a failing row can be found among
    // the many checked in this loop.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boites);
        EXPECT_EQ(Decision(c.boites, true), c.plan);
        EXPECT_EQ(Decision(c.boites, false), c.espace);
    }
    // The ambiguous patterns.
    struct Choix {
        const char* boites;
        const char* plan;
        const char* espace;
    };
    const Choix choix[] = {
        {"XA;YA;0;0;0;0", "Z, direction inconnue|@>mnuponautreinc|mnuartinconnue", "mnuannz"},
        {"XA;0;ZA;0;0;0", "Y, direction inconnue|@>mnuponautreinc|mnuartinconnueZX", "mnuanny"},
        {"0;YA;ZA;0;0;0", "X, direction inconnue|@>mnuponautreinc|mnuartinconnueYZ", "mnuannx"},
    };
    for (const Choix& c : choix) {
        SCOPED_TRACE(c.boites);
        std::string attendu = A + c.plan;
        // '@' in the table marks where the long "Autre" label goes, which keeps each row short.
        attendu.replace(attendu.find('@'), 1, autre);
        EXPECT_EQ(Decision(c.boites, true), attendu);
        EXPECT_EQ(Decision(c.boites, false), c.espace);
    }
    struct Choix_B {
        const char* boites;
        const char* liste;
        const char* entrees;
        const char* espace;
    };
    const Choix_B choix_b[] = {
        {"XA;0;0;0;0;NA", "Glissière d'axe Y|Appui plan de normale X", "mnugliy|mnuappx", "mnurecyprx"},
        {"XA;0;0;0;MA;0", "Glissière d'axe Z|Appui plan de normale X", "mnugliz|mnuappx", "mnureczprx"},
        {"0;YA;0;0;0;NA", "Glissière d'axe X|Appui plan de normale Y", "mnuglix|mnuappy", "mnurecxpry"},
        {"0;YA;0;LA;0;0", "Glissière d'axe Z|Appui plan de normale Y", "mnugliz|mnuappy", "mnureczpry"},
        {"0;0;ZA;0;MA;0", "Glissière d'axe X|Appui plan de normale Z", "mnuglix|mnuappz", "mnurecxprz"},
        {"0;0;ZA;LA;0;0", "Glissière d'axe Y|Appui plan de normale Z", "mnugliy|mnuappz", "mnurecyprz"},
    };
    for (const Choix_B& c : choix_b) {
        SCOPED_TRACE(c.boites);
        // For this kind of choice, the "Autre" label is always the third item of the list.
        EXPECT_EQ(Decision(c.boites, true), "choix:" + std::string(c.liste) + "|" + autre + ">" + c.entrees);
        EXPECT_EQ(Decision(c.boites, false), c.espace);
    }
    // The ball-joint pattern gives the same three-way choice in the plane and in space.
    for (bool plan : {true, false})
        EXPECT_EQ(Decision("XA;YA;ZA;0;0;0", plan),
                  "choix:Rotule|Sphère-plan de normale inconnue|" + autre + ">mnurotule|mnuponautreincsp");
}

TEST(Reconnaissance, LesChoixPortentLesNomsEnUsage) {
    // Entry 7 of a copy of the default names is renamed, so the list text has to be built from the
    // names passed in ("Coulisse d'axe Y") and not from fixed wording.
    std::vector<std::string> noms = Liaisons_Defaut;
    noms[7] = "Coulisse";
    const Reconnaissance r = Reconnait(Boites("XA;0;0;0;0;NA"), true, noms);
    EXPECT_EQ(r.liste[0], "Coulisse d'axe Y");
}
