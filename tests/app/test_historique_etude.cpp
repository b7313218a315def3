/*
 * Tests the undo history of a study, which works on the study file's text. Pas_Entre makes an undo
 * step from a "before" and an "after" snapshot, and only when their texts differ.
 * Libelle_Changement names the change that the step undoes. Texte_Annuler and Texte_Retablir turn
 * that name into menu entries. Compteur_Selon_Historique derives a counter from the history and
 * from whether the study is saved, and Relit_Contenu reads a saved text back into a study.
 */
#include <gtest/gtest.h>

#include "app/historique_etude.h"
#include "core/etude.h"
#include "core/fichier_sdr.h"

using namespace solidor;

namespace {

// Tab_AM is indexed from 1, so entry 0 of the names is an unused placeholder; the ampersand in
// "Tige & bielle" is there for the menu test.
std::string Etude_De_Trois() {
    Etude e;
    NewFile(e, {});
    e.Param.nb_AM.Affecte("3;");
    const char* const solides[] = {"", "Bâti", "Tige & bielle", "Charge"};
    for (int i = 1; i <= 3; ++i) {
        e.Tab_AM[i].sol.Affecte(std::string(solides[i]) + ";");
        // For i = 1, 2, 3 this gives points A, B and C, each written as name;x;y;z; at the origin.
        e.Tab_AM[i].pt = std::string(1, static_cast<char>('A' + i - 1)) + ";0;0;0;";
    }
    return Texte_Fichier(e, "S");
}

}  // namespace

TEST(HistoriqueEtude, UnChangementEstUnTexteDifferent) {
    const std::string t = Etude_De_Trois();
    // The texts are equal, so no step is made even though the second field changes from 2 to 3.
    EXPECT_FALSE(Pas_Entre({t, 2, ""}, {t, 3, ""}, Changement_Etude::Unites));
    // Appending "x" is enough to make the texts differ and so produce a step.
    const auto pas = Pas_Entre({t, 2, ""}, {t + "x", 3, ""}, Changement_Etude::Unites);
    ASSERT_TRUE(pas);
    EXPECT_EQ(pas->avant.texte, t);
    EXPECT_EQ(pas->apres.Nb_Inconnues, 3);
    EXPECT_EQ(pas->libelle, "le changement d'unités");
}

TEST(HistoriqueEtude, LibellesDesChangements) {
    const std::string t = Etude_De_Trois();
    // With action 1 to 3 the label names that action's solid and point; 0 and 7 fall outside the
    // three actions and give the generic wording.
    const struct {
        Changement_Etude quoi;
        int action;
        const char* libelle;
    } cas[] = {
        {Changement_Etude::Mise_En_Place, 0, "la mise en place de l'étude"},
        {Changement_Etude::Ajout_Action, 0, "l'ajout d'une action mécanique"},
        {Changement_Etude::Modification_Actions, 0, "la modification des actions mécaniques"},
        {Changement_Etude::Suppression_Action, 1, "la suppression de l'action de Bâti en A"},
        {Changement_Etude::Suppression_Action, 3, "la suppression de l'action de Charge en C"},
        {Changement_Etude::Suppression_Action, 0, "la suppression d'une action mécanique"},
        {Changement_Etude::Suppression_Action, 7, "la suppression d'une action mécanique"},
        {Changement_Etude::Equations_Supplementaires, 0, "la modification des équations supplémentaires"},
        {Changement_Etude::Unites, 0, "le changement d'unités"},
        {Changement_Etude::Nom_Systeme, 0, "le changement de nom du système isolé"},
    };
    // Streaming the expected label names the failing row.
    for (const auto& c : cas) EXPECT_EQ(Libelle_Changement(c.quoi, t, c.action), c.libelle) << c.libelle;
}

// A "&" typed in a name is shown, not taken for the menu's shortcut letter.
TEST(HistoriqueEtude, TextesDuMenu) {
    const std::string t = Etude_De_Trois();
    // Action 2 is the second entry, "Tige & bielle" at point B.
    const std::string libelle = Libelle_Changement(Changement_Etude::Suppression_Action, t, 2);
    EXPECT_EQ(libelle, "la suppression de l'action de Tige & bielle en B");
    // The name's "&" is doubled so the menu shows it as a literal character; only the leading "&A"
    // marks the shortcut letter.
    EXPECT_EQ(Texte_Annuler(libelle), "&Annuler la suppression de l'action de Tige && bielle en B");
    EXPECT_EQ(Texte_Retablir("le changement d'unités"), "&Rétablir le changement d'unités");
    EXPECT_EQ(Texte_Annuler(""), "&Annuler");
    EXPECT_EQ(Texte_Retablir(""), "&Rétablir");
}

// When the current state is the saved one, the counter is 0 whatever the first argument; when it
// is not saved, 0 gives 1 and 2 stays 2.
TEST(HistoriqueEtude, LeCompteurSuitLEtatEnregistre) {
    EXPECT_EQ(Compteur_Selon_Historique(0, true), 0);
    EXPECT_EQ(Compteur_Selon_Historique(3, true), 0);
    EXPECT_EQ(Compteur_Selon_Historique(0, false), 1);
    EXPECT_EQ(Compteur_Selon_Historique(2, false), 2);
}

// Undoing and redoing go through the study file's text: what a study was,
// read back, is written again byte for byte, saved or untitled.
TEST(HistoriqueEtude, LeTexteRelitLEtudeALIdentique) {
    const std::string t = Etude_De_Trois();
    Etude e;
    // With no path given, the study is read but not named.
    const Resultat_Ouverture r = Relit_Contenu(e, t, {});
    EXPECT_EQ(r.issue, Issue_Ouverture::Ouverte);
    EXPECT_FALSE(r.nommee);
    // Writing the study again with its own system name gives back the same bytes.
    EXPECT_EQ(Texte_Fichier(e, Nom_Systeme(e)), t);
    // Where opening an untitled path takes the defaults.
    Etude sans_titre;
    // Opened under the untitled name, the content is not loaded, so the three actions in the text
    // give way to a study with none.
    Ouvre_Contenu(sans_titre, t, "/tmp/Sans titre.sdr", {});
    EXPECT_EQ(sans_titre.Nbre_AM, 0);
}
