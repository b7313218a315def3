/*
 * Checks the two locale readers against fixed environments, each read through a lambda over a map
 * that answers nullopt for an absent name. Environnement_Francais must return, in order, the
 * assignments that put numbers, dates and messages in French, and Locale_Nombres must name the
 * locale the user chose for numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/locale_programme.h"

using namespace solidor;

TEST(LocaleProgramme, NombresDatesEtMessagesEnFrancaisLeResteAlUtilisateur) {
    using V = Variable_Environnement;
    const std::string fr = LOCALE_FRANCAISE;
    // Each case holds the environment and the whole ordered list of assignments, and EXPECT_EQ
    // compares the vectors, so an extra, missing or reordered entry fails.
    struct Cas {
        const char* nom;
        std::map<std::string, std::string> environnement;
        std::vector<V> attendu;
    };
    // A non-empty LC_ALL is copied onto every other category and then removed with nullopt, and
    // the three French categories come last, overriding the user's LC_NUMERIC; an empty LC_ALL is
    // only removed.
    const Cas cas[] = {
        {"rien de réglé", {}, {{"LC_NUMERIC", fr}, {"LC_TIME", fr}, {"LC_MESSAGES", fr}}},
        {"LANG anglais", {{"LANG", "en_US.UTF-8"}}, {{"LC_NUMERIC", fr}, {"LC_TIME", fr}, {"LC_MESSAGES", fr}}},
        {"LC_TIME anglais remplacé", {{"LANG", "en_GB.UTF-8"}, {"LC_TIME", "en_GB.UTF-8"}},
         {{"LC_NUMERIC", fr}, {"LC_TIME", fr}, {"LC_MESSAGES", fr}}},
        {"LC_ALL réparti sur les autres catégories",
         {{"LC_ALL", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
         {{"LC_CTYPE", "en_US.UTF-8"}, {"LC_COLLATE", "en_US.UTF-8"}, {"LC_MONETARY", "en_US.UTF-8"},
          {"LC_PAPER", "en_US.UTF-8"}, {"LC_NAME", "en_US.UTF-8"}, {"LC_ADDRESS", "en_US.UTF-8"},
          {"LC_TELEPHONE", "en_US.UTF-8"}, {"LC_MEASUREMENT", "en_US.UTF-8"}, {"LC_IDENTIFICATION", "en_US.UTF-8"},
          {"LC_ALL", std::nullopt}, {"LC_NUMERIC", fr}, {"LC_TIME", fr}, {"LC_MESSAGES", fr}}},
        {"LC_ALL vide", {{"LC_ALL", ""}}, {{"LC_ALL", std::nullopt}, {"LC_NUMERIC", fr}, {"LC_TIME", fr}, {"LC_MESSAGES", fr}}},
    };
    for (const Cas& c : cas) {
        const auto lit = [&c](const std::string& nom) -> std::optional<std::string> {
            const auto i = c.environnement.find(nom);
            return i == c.environnement.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        EXPECT_EQ(Environnement_Francais(lit), c.attendu) << c.nom;
    }
}

TEST(LocaleProgramme, LesNombresDeLUtilisateur) {
    struct Cas { std::map<std::string, std::string> environnement; const char* attendu; };
    // Traced: LC_ALL fr_FR wins over LC_NUMERIC de_DE, and LC_NUMERIC wins over LANG; an empty
    // LC_ALL counts as unset, so LANG en_GB is taken; with nothing set the answer is C.
    const Cas cas[] = {
        {{}, "C"},
        {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, "en_GB.UTF-8"},
    };
    for (const Cas& c : cas) {
        const auto lit = [&c](const std::string& nom) -> std::optional<std::string> {
            const auto i = c.environnement.find(nom);
            return i == c.environnement.end() ? std::nullopt : std::optional<std::string>(i->second);
        };
        EXPECT_EQ(Locale_Nombres(lit), c.attendu);
    }
}
