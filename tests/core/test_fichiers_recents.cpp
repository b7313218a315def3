/*
 * Checks the list of recent files. Magasin builds an in-memory store holding only the "max"
 * setting, and each test loads a Fichiers_Recents from it. The tests then change the list with
 * Add_Rfic, Sup_Rfic, Fixe_Max and Save_Rfic. They read the result back through Liste, through
 * Entree by rank starting at 1, or as the values the save wrote under CLE_RECENT. Rank 1 is the
 * most recent path.
 */
#include <gtest/gtest.h>

#include "core/fichiers_recents.h"

using namespace solidor;

namespace {
// Every test loads the list from this store before adding anything, so the length limit it works
// under is the "max" written here.
Magasin_Memoire Magasin(int max) {
    Magasin_Memoire m;
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max", std::to_string(max));
    return m;
}
}  // namespace

TEST(FichiersRecents, MemeFichierDeuxFoisUneSeuleEntree) {
    auto m = Magasin(5);
    Fichiers_Recents r;
    r.Load_Rfic(m);
    r.Add_Rfic("/e/a.sdr");
    r.Add_Rfic("/e/b.sdr");
    // This is the same path as "/e/a.sdr" in other case, so it counts as one entry. It moves to
    // rank 1 with the new spelling, and the list stays at two.
    r.Add_Rfic("/E/A.SDR");
    ASSERT_EQ(r.Liste().size(), 2u);
    EXPECT_EQ(r.Entree(1), "/E/A.SDR");
    EXPECT_EQ(r.Entree(2), "/e/b.sdr");
    r.Add_Rfic("/E/A.SDR");
    EXPECT_EQ(r.Liste().size(), 2u);
}

TEST(FichiersRecents, SixiemeFichierChasseLePlusAncien) {
    auto m = Magasin(5);
    Fichiers_Recents r;
    r.Load_Rfic(m);
    // Six adds against a limit of 5: "/f1.sdr" falls out, leaving "/f6.sdr" at rank 1 down to
    // "/f2.sdr" at rank 5.
    for (int i = 1; i <= 6; ++i) r.Add_Rfic("/f" + std::to_string(i) + ".sdr");
    ASSERT_EQ(r.Liste().size(), 5u);
    EXPECT_EQ(r.Entree(1), "/f6.sdr");
    EXPECT_EQ(r.Entree(5), "/f2.sdr");
}

TEST(FichiersRecents, LesTrousSontRefermes) {
    auto m = Magasin(5);
    // Only keys "1" and "3" are stored. The load keeps the two paths in order and closes the gap,
    // so "/c.sdr" comes back at rank 2.
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "/a.sdr");
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "3", "/c.sdr");
    Fichiers_Recents r;
    r.Load_Rfic(m);
    ASSERT_EQ(r.Liste().size(), 2u);
    EXPECT_EQ(r.Entree(2), "/c.sdr");
}

TEST(FichiersRecents, MaxAbaisseGardeLaListeJusquAuRechargement) {
    auto m = Magasin(5);
    Fichiers_Recents r;
    r.Load_Rfic(m);
    for (int i = 1; i <= 5; ++i) r.Add_Rfic("/f" + std::to_string(i) + ".sdr");
    // Lowering the limit to 2 does not shorten the list in memory. The save writes max=2 and still
    // writes key "5", the oldest path. Only a fresh load cuts the list to two.
    r.Fixe_Max(2);
    r.Save_Rfic(m);
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "2");
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "5"), "/f1.sdr");
    Fichiers_Recents relue;
    relue.Load_Rfic(m);
    EXPECT_EQ(relue.Liste().size(), 2u);
}

TEST(FichiersRecents, SupprimeEtSauveSansTrou) {
    auto m = Magasin(5);
    Fichiers_Recents r;
    r.Load_Rfic(m);
    r.Add_Rfic("/a.sdr");
    r.Add_Rfic("/b.sdr");
    r.Add_Rfic("/c.sdr");
    // After adding a, b and c, rank 2 is "/b.sdr". Rank 9 does not exist, so the second removal
    // changes nothing.
    r.Sup_Rfic(2);
    r.Sup_Rfic(9);
    ASSERT_EQ(r.Liste().size(), 2u);
    r.Save_Rfic(m);
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "/c.sdr");
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "2"), "/a.sdr");
    // The save numbers the keys from 1 with no gap, so key "3" is absent and reads empty. Entree
    // also gives an empty text for rank 0 and for a rank past the end.
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "3"), "");
    EXPECT_EQ(r.Entree(0), "");
    EXPECT_EQ(r.Entree(3), "");
}
