// "solidor ARGUMENTS..." run as a function on streams, for the tests that
// check what the command line writes.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ligne_commande.h"

namespace solidor::test {

struct Sortie_Solidor {
    int code;
    std::string sortie, erreurs;
};

inline Sortie_Solidor Lance_Solidor(std::vector<std::string> args, const Ecrit_Rapport& rapport = {},
                                    bool erreurs_dans_sortie = false) {
    args.insert(args.begin(), "solidor");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream sortie, erreurs;
    const int code = Execute_Ligne_Commande(static_cast<int>(argv.size()), argv.data(), sortie, erreurs, rapport,
                                            erreurs_dans_sortie);
    return {code, sortie.str(), erreurs.str()};
}

// What "solidor --resoudre FICHIER --point P --diagnostic [--equations]"
// writes: the results the main window shows for the same choices. A run
// that fails fails the test.
inline std::string Resultats_Ligne_Commande(const std::string& fichier, int point, bool equations = false) {
    std::vector<std::string> args = {"--resoudre", fichier, "--point", std::to_string(point), "--diagnostic"};
    if (equations) args.push_back("--equations");
    const Sortie_Solidor s = Lance_Solidor(args);
    EXPECT_EQ(s.code, 0) << s.erreurs;
    return s.sortie;
}

}  // namespace solidor::test
