#include <gtest/gtest.h>

#include "core/etude.h"

using namespace solidor;

TEST(ChampFixe, NulJusquALAffectationPuisComplete) {
    Champ_Fixe c(10);
    EXPECT_EQ(c.Brut(), std::string(10, '\0'));
    EXPECT_EQ(c.Texte(), "");
    c.Affecte("N;mm;");
    EXPECT_EQ(c.Brut(), "N;mm;     ");
    EXPECT_EQ(c.Texte(), "N;mm;");
    c.Affecte("Spatial;3;");
    EXPECT_EQ(c.Brut(), "Spatial;3;");
    c.Affecte("Spatial;3;extra");
    EXPECT_EQ(c.Brut(), "Spatial;3;");
}

TEST(ChampFixe, CoupeEnCaracteresPasEnOctets) {
    Champ_Fixe c(3);
    c.Affecte("éèà;");
    EXPECT_EQ(c.Brut(), "éèà");
    c.Affecte("é");
    EXPECT_EQ(c.Brut(), "é  ");
}

TEST(AMRec, SolideSansNom) {
    AM_Rec am;
    am.sol.Affecte(std::string(1, '\0') + ";");
    EXPECT_EQ(am.sol.Brut().size(), 15u);
    EXPECT_EQ(am.sol.Texte(), "");
}

TEST(Etude, TableDeTreizeEntrees) {
    Etude e;
    EXPECT_EQ(e.Tab_AM.size(), static_cast<std::size_t>(NB_AM_MAX + 1));
    EXPECT_EQ(NB_AM_MAX, 12);
    e.Tab_AM[12].pt = "A;0;0;0;";
    e.Reset_Actions();
    EXPECT_EQ(e.Tab_AM[12].pt, "");
    EXPECT_EQ(e.Tab_AM[12].sol.Brut(), std::string(15, '\0'));
}

TEST(Etude, EtudeNommee) {
    EXPECT_FALSE(Etude_Nommee("/home/u/Sans titre.sdr"));
    EXPECT_FALSE(Etude_Nommee("/home/u/SANS TITRE.SDR"));
    EXPECT_TRUE(Etude_Nommee("/home/u/poutre.sdr"));
    EXPECT_TRUE(Etude_Nommee(""));
}

TEST(Etude, TorseurDeLAction) {
    AM_Rec am;
    am.resultante = "XA;YA;0;";
    am.moment = "0;0;NA;";
    Torseur t = Torseur_De(am);
    EXPECT_EQ(t[1], "XA");
    EXPECT_EQ(t[2], "YA");
    EXPECT_EQ(t[3], "0");
    EXPECT_EQ(t[6], "NA");
}
