// An action of a study put in as the action editor stores it, for the
// tests of the action entry and of its windows.
#pragma once

#include <string>

#include "core/etude.h"

namespace solidor::test {

inline void Action(Etude& e, int k, const std::string& sol, const std::string& pt, const std::string& r,
                   const std::string& m, const std::string& info = "0|0;;") {
    e.Tab_AM[k].sol.Affecte(sol + ";");
    e.Tab_AM[k].pt = pt;
    e.Tab_AM[k].resultante = r;
    e.Tab_AM[k].moment = m;
    e.Tab_AM[k].info = info;
}

}  // namespace solidor::test
