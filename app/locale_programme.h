// The program speaks French whatever the user's environment. The toolkit's
// own dialogs (a file's size, its date, the month names) follow the locale
// that the environment names for numbers, dates and messages, read when
// the application object is created: those three are set to French before
// it, so that every number shown has the program's ",". The decimal
// separator check of the start-up still reads the user's own setting.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solidor {

inline constexpr const char* LOCALE_FRANCAISE = "fr_FR.UTF-8";

struct Variable_Environnement {
    std::string nom;
    std::optional<std::string> valeur;  // nullopt: the variable is removed
    bool operator==(const Variable_Environnement&) const = default;
};

using Lecture_Environnement = std::function<std::optional<std::string>(const std::string&)>;

// The changes to make, given how the environment reads (`lit` gives a
// variable's value, nullopt when it is not set). LC_ALL, which would beat
// every category, is spread over the categories that stay the user's.
std::vector<Variable_Environnement> Environnement_Francais(const Lecture_Environnement& lit);

// The locale the environment names for numbers (LC_ALL, then LC_NUMERIC,
// then LANG; "C" when none is set).
std::string Locale_Nombres(const Lecture_Environnement& lit);

// Applies the changes to this process (before the application object
// exists); returns the user's own locale for numbers.
std::string Applique_Environnement_Francais();

}  // namespace solidor
