/*
 * Recognises a torsor typed by hand by turning the six component boxes into a six-character
 * pattern and looking it up in a fixed table. Reconnait gives up on empty boxes and on boxes
 * holding a dot, and reports six numbers as a known action. Otherwise it scans LIGNES, where the
 * plane or spatial column names a catalogue entry, nothing, or a choice letter. Choix turns that
 * letter into two candidate models plus "Autre". A pattern found in no row is a particular action.
 */
#include "entry/reconnaissance.h"

#include <string_view>

#include "core/texte.h"

namespace solidor {

namespace {

using G = Reconnaissance::Genre;

// One row of the pattern table: the entry in a plane problem and in a
// spatial one ("" = nothing); a plane choice is written "?A", "?B" or "?C"
// followed by its data in the table of choices below.
struct Ligne {
    std::string_view motif;
    std::string_view plan;
    std::string_view espace;
};

// In the order they are looked up; the first match decides.
constexpr Ligne LIGNES[] = {
    {"X00000", "mnuponx", "mnuponxsp"},
    {"0Y0000", "mnupony", "mnuponysp"},
    {"00Z000", "mnuponz", "mnuponzsp"},
    {"XY0000", "?A", "mnuannz"},
    {"X0Z000", "?A", "mnuanny"},
    {"0YZ000", "?A", "mnuannx"},
    {"X0000N", "?B", "mnurecyprx"},
    {"X000M0", "?B", "mnureczprx"},
    {"0Y000N", "?B", "mnurecxpry"},
    {"0Y0L00", "?B", "mnureczpry"},
    {"00Z0M0", "?B", "mnurecxprz"},
    {"00ZL00", "?B", "mnurecyprz"},
    {"X000MN", "mnuappxsp", "mnuappxsp"},
    {"0Y0L0N", "mnuappysp", "mnuappysp"},
    {"00ZLM0", "mnuappzsp", "mnuappzsp"},
    {"XYZ000", "?C", "?C"},
    {"0YZ0MN", "mnupivglix", "mnupivglix"},
    {"X0ZL0N", "mnupivgliy", "mnupivgliy"},
    {"XY0LM0", "mnupivgliz", "mnupivgliz"},
    {"0YZLMN", "mnuglixsp", "mnuglixsp"},
    {"X0ZLMN", "mnugliysp", "mnugliysp"},
    {"XY0LMN", "mnuglizsp", "mnuglizsp"},
    {"XYZ0MN", "mnupivx", "mnupivx"},
    {"XYZL0N", "mnupivy", "mnupivy"},
    {"XYZLM0", "mnupivz", "mnupivz"},
    {"XYZLMN", "mnuencastrementsp", "mnuencastrementsp"},
    {"XY000N", "mnuencastrementpl", ""},
    {"0YZL00", "mnuencastrementpl", ""},
    {"X0Z0M0", "mnuencastrementpl", ""},
    {"00000N", "mnucouplepl", "mnucouz"},
    {"0000M0", "mnucouplepl", "mnucouy"},
    {"000L00", "mnucouplepl", "mnucoux"},
};

// Choice A: point contact of unknown normal, or the plane's articulation.
struct Choix_A {
    std::string_view motif, axe, articulation;
};
constexpr Choix_A CHOIX_A[] = {
    {"XY0000", "Z", "mnuartinconnue"}, {"X0Z000", "Y", "mnuartinconnueZX"}, {"0YZ000", "X", "mnuartinconnueYZ"}};

// Choice B: a slide along one in-plane axis or a planar support whose
// normal is the other.
struct Choix_B {
    std::string_view motif, axe_glissiere, glissiere, normale, appui;
};
constexpr Choix_B CHOIX_B[] = {
    {"X0000N", "Y", "mnugliy", "X", "mnuappx"}, {"X000M0", "Z", "mnugliz", "X", "mnuappx"},
    {"0Y000N", "X", "mnuglix", "Y", "mnuappy"}, {"0Y0L00", "Z", "mnugliz", "Y", "mnuappy"},
    {"00Z0M0", "X", "mnuglix", "Z", "mnuappz"}, {"00ZL00", "Y", "mnugliy", "Z", "mnuappz"},
};

// Always the third entry of a choice list.
const std::string AUTRE = "Autre (Pas d'information affichée)";

// Gives an empty name for a family index beyond the list, so the caption then begins with its
// suffix.
std::string Nom(const std::vector<std::string>& noms, int k) {
    return k < static_cast<int>(noms.size()) ? noms[k] : std::string();
}

// Only a row whose pattern equals motif fills the list. With no match, the list holds just AUTRE
// at index 2 and the entries stay empty. Choice C ignores the pattern and offers a ball joint or a
// point contact of unknown normal.
Reconnaissance Choix(const std::string& motif, char genre, const std::vector<std::string>& noms) {
    Reconnaissance r;
    r.genre = G::Choix;
    r.liste[2] = AUTRE;
    if (genre == 'A') {
        for (const Choix_A& c : CHOIX_A)
            if (c.motif == motif) {
                r.liste[0] = Nom(noms, 0) + " de normale inconnue";
                r.liste[1] = "Articulation d'axe " + std::string(c.axe) + ", direction inconnue";
                r.entrees = {"mnuponautreinc", std::string(c.articulation)};
            }
    } else if (genre == 'B') {
        for (const Choix_B& c : CHOIX_B)
            if (c.motif == motif) {
                r.liste[0] = Nom(noms, 7) + " d'axe " + std::string(c.axe_glissiere);
                r.liste[1] = Nom(noms, 3) + " de normale " + std::string(c.normale);
                r.entrees = {std::string(c.glissiere), std::string(c.appui)};
            }
    } else {
        r.liste[0] = Nom(noms, 4);
        r.liste[1] = Nom(noms, 0) + " de normale inconnue";
        r.entrees = {"mnurotule", "mnuponautreincsp"};
    }
    return r;
}

}  // namespace

// For example, unknowns XA and YB with zeros everywhere else give "XY0000". An empty box gives a
// space.
std::string Motif_Torseur(const std::array<std::string, 7>& boites) {
    std::string m;
    for (int i = 1; i <= 6; ++i) {
        const std::string& t = boites[i];
        if (const auto v = Lire_Nombre(t))
            m += *v == 0 ? '0' : '*';
        else
            m += t.empty() ? ' ' : t[0];
    }
    return m;
}

Reconnaissance Reconnait(const std::array<std::string, 7>& boites, bool plan, const std::vector<std::string>& noms) {
    Reconnaissance r;
    bool nombres = true;
    for (int i = 1; i <= 6; ++i) {
        // Any empty box, or any box holding '.', ends the recognition with Rien before a pattern
        // is built.
        if (boites[i].empty() || boites[i].find('.') != std::string::npos) return r;
        if (!Lire_Nombre(boites[i])) nombres = false;
    }
    // Six numbers, zero or not, mean a known action without consulting the table.
    if (nombres) {
        r.genre = G::Connue;
        return r;
    }
    const std::string motif = Motif_Torseur(boites);
    for (const Ligne& l : LIGNES) {
        if (l.motif != motif) continue;
        const std::string_view e = plan ? l.plan : l.espace;
        // An empty column, such as "XY000N" in space, leaves the entry unrecognised rather than
        // particular.
        if (e.empty()) return r;
        // A '?' entry hands its letter to Choix. For example, "XY0000" in a plane gives choice A.
        if (e[0] == '?') return Choix(motif, e[1], noms);
        r.genre = G::Entree;
        r.entree = std::string(e);
        return r;
    }
    // Patterns in no row reach here, including every pattern with a '*' from a non-zero number,
    // since no row holds one.
    r.genre = G::Particuliere;
    return r;
}

}  // namespace solidor
