// The solver's refusals as the user reads them, for the solve tests.
#pragma once

#include <string>

namespace solidor::test {

// The advice under a refusal, indented to stand under its text.
inline const std::string REVOIR_17 =
    "                 Revoir la modélisation des actions mécaniques\r\n"
    "                 et/ou les équations supplémentaires s'il y a lieu.";
inline const std::string REVOIR_20 =
    "                    Revoir la modélisation des actions mécaniques\r\n"
    "                    et/ou les équations supplémentaires s'il y a lieu.";

// Equation `n` does not hold: the system is not in equilibrium.
inline std::string Non_Verifiee(int n) {
    return "Système impossible à résoudre : au moins une équation (n°" + std::to_string(n) +
           ") n'est pas vérifiée.\r\nLe système n'est pas en équilibre.\r\n\r\n" + REVOIR_20;
}

}  // namespace solidor::test
