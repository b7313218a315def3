// The windows are a module of their own, loaded by "solidor" only when a
// window (or the window toolkit) is needed: a solve on the command line
// never loads it. The module sits beside the program in the build tree,
// and in the installed library folder ("lib/solidor") once installed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace solidor {

// The module's file name and the name of its entry point, a C function
// int (int argc, char** argv) that runs the windowed program.
inline constexpr const char* NOM_MODULE_FENETRES = "solidor_fenetres.so";
inline constexpr const char* ENTREE_MODULE_FENETRES = "solidor_fenetres_principal";

// Where the module is looked for, in this order, for the program at
// `programme`: beside it, then at `relatif` from its folder (the
// installed library folder seen from the installed program's folder).
std::vector<std::filesystem::path> Chemins_Module_Fenetres(const std::filesystem::path& programme,
                                                          const std::string& relatif);

using Entree_Fenetres = int (*)(int, char**);

struct Module_Fenetres {
    Entree_Fenetres entree = nullptr;  // nothing when it could not be loaded
    std::string erreur;                // the loader's reasons, then
};

// Loads the module of the program at `programme` (the running program when
// empty) and finds its entry point.
Module_Fenetres Charge_Module_Fenetres(const std::filesystem::path& programme = {});

// True when the standard output and the error output are the same file (a
// terminal, or "2>&1").
bool Sorties_Confondues();

// Loads the module and runs it with the program's arguments; when it cannot
// be loaded, says so in French on `erreurs` and returns 2.
int Lance_Fenetres(int argc, char** argv, std::ostream& erreurs);

}  // namespace solidor
