/*
 * Works out which locale variables to change so that numbers, dates and messages come out in
 * French while the other categories keep the user's choice, then applies those changes to the
 * process. Environnement_Francais and Locale_Nombres take a reader function, so they work on any
 * environment; Applique_Environnement_Francais reads the real one, keeps the user's number locale,
 * and then sets or removes each variable.
 */
#include "app/locale_programme.h"

#include <cstdlib>

namespace solidor {

namespace {
// The categories that stay the user's.
const char* const CATEGORIES_UTILISATEUR[] = {"LC_CTYPE", "LC_COLLATE",     "LC_MONETARY",      "LC_PAPER",
                                              "LC_NAME",  "LC_ADDRESS",     "LC_TELEPHONE",     "LC_MEASUREMENT",
                                              "LC_IDENTIFICATION"};
const char* const CATEGORIES_FRANCAISES[] = {"LC_NUMERIC", "LC_TIME", "LC_MESSAGES"};

std::optional<std::string> Non_Vide(const std::optional<std::string>& v) {
    return v && !v->empty() ? v : std::nullopt;
}
}  // namespace

std::vector<Variable_Environnement> Environnement_Francais(const Lecture_Environnement& lit) {
    std::vector<Variable_Environnement> r;
    const std::optional<std::string> tout = lit("LC_ALL");
    // LC_ALL would override every category, so when it is set and non-empty its value goes to each
    // user category that has no value of its own; with LC_ALL=de_DE.UTF-8 and LC_CTYPE unset,
    // LC_CTYPE becomes de_DE.UTF-8.
    if (Non_Vide(tout)) {
        for (const char* c : CATEGORIES_UTILISATEUR)
            if (!Non_Vide(lit(c))) r.push_back({c, *tout});
    }
    // Removed whenever it is set, even to an empty value that was not spread.
    if (tout) r.push_back({"LC_ALL", std::nullopt});
    for (const char* c : CATEGORIES_FRANCAISES) r.push_back({c, LOCALE_FRANCAISE});
    return r;
}

std::string Locale_Nombres(const Lecture_Environnement& lit) {
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const auto valeur = Non_Vide(lit(v))) return *valeur;
    return "C";
}

std::string Applique_Environnement_Francais() {
    const auto lit = [](const std::string& nom) -> std::optional<std::string> {
        const char* v = std::getenv(nom.c_str());
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Read before the changes, because afterwards LC_ALL is gone and LC_NUMERIC is French.
    const std::string nombres = Locale_Nombres(lit);
    for (const Variable_Environnement& v : Environnement_Francais(lit)) {
        if (v.valeur)
            setenv(v.nom.c_str(), v.valeur->c_str(), 1);
        else
            unsetenv(v.nom.c_str());
    }
    return nombres;
}

}  // namespace solidor
