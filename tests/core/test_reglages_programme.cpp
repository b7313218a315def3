/*
 * Checks two functions. Charge_Reglages fills a Reglages_Programme from the store and returns true
 * only on the run that wrote the defaults. Repertoire_Initial_De picks the folder first shown,
 * always ending in a slash.
 */
#include <gtest/gtest.h>

#include "core/reglages_programme.h"

using namespace solidor;

TEST(ReglagesProgramme, PremierLancement) {
    Magasin_Memoire m;
    Reglages_Programme r;
    EXPECT_TRUE(Charge_Reglages(m, false, r));
    EXPECT_EQ(r.Unites_Defaut, "N;mm");
    EXPECT_EQ(r.Precision_Defaut, 2);
    EXPECT_EQ(r.ruche, Ruche::Utilisateur);
    EXPECT_FALSE(r.preferences_interdites);
    EXPECT_EQ(r.Liaisons_Noms, Liaisons_Defaut);
    EXPECT_FALSE(Charge_Reglages(m, false, r));
}

TEST(ReglagesProgramme, VerrouMachinePourNonAdministrateur) {
    Magasin_Memoire m;
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim", "1");
    // The machine hive is locked with "lim" and holds its own notation, units and link name. With
    // a false second argument, all of these come from the machine hive and preferences are
    // forbidden.
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "tsrtype", "2");
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "unitedef", "kN;m");
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "nlimodif", "1");
    m.Ecrit_Registre(Ruche::Machine, CLE_LIAISONS, "l8", "Articulation");
    Reglages_Programme r;
    Charge_Reglages(m, false, r);
    EXPECT_TRUE(r.preferences_interdites);
    EXPECT_EQ(r.tsrtype, Notation_Torseur::Vecteurs);
    EXPECT_EQ(r.Unites_Defaut, "kN;m");
    EXPECT_EQ(r.Liaisons_Noms[8], "Articulation");
    Reglages_Programme admin;
    Charge_Reglages(m, true, admin);
    EXPECT_FALSE(admin.preferences_interdites);
    // With a true second argument, the user hive is used instead, so the notation is the user
    // default rather than the machine's "2".
    EXPECT_EQ(admin.tsrtype, Notation_Torseur::Point_A_Gauche);
}

TEST(ReglagesProgramme, RepertoireInitial) {
    // An empty first argument gives the fallback folder, with a slash added. "0" gives the folder
    // of the given file, or the fallback if that file is empty. Any other text is itself the
    // folder.
    EXPECT_EQ(Repertoire_Initial_De("", "/x/y/a.sdr", "/home/e/Documents"), "/home/e/Documents/");
    EXPECT_EQ(Repertoire_Initial_De("0", "/x/y/a.sdr", "/home/e/Documents/"), "/x/y/");
    EXPECT_EQ(Repertoire_Initial_De("0", "", "/home/e/Documents/"), "/home/e/Documents/");
    EXPECT_EQ(Repertoire_Initial_De("/srv/tp", "/x/y/a.sdr", "/home/e/"), "/srv/tp/");
}
