// Study files of the source tree, opened as the program opens them, for the
// solve tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/fichier_sdr.h"

namespace solidor::test {

// `chemin` is below the source tree; a file that does not open fails the test.
inline Etude Ouvre_Etude_Source(const std::string& chemin) {
    Etude e;
    const std::string complet = std::string(SOLIDOR_SOURCE) + "/" + chemin;
    EXPECT_EQ(OpenFile(e, complet, Defauts_Etude{}).issue, Issue_Ouverture::Ouverte) << complet;
    return e;
}

// One of the studies written for these tests, in tests/solver/etudes/.
inline Etude Ouvre_Etude_De_Test(const std::string& nom) { return Ouvre_Etude_Source("tests/solver/etudes/" + nom); }

}  // namespace solidor::test
