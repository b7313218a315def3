/*
 * Tests the preferences module: the check of link names typed by the user, the labels and prompt
 * built from defaults, and how a Choix_Preferences is written and read. The store is
 * Magasin_Memoire, an in-memory set of registry-like keys split into a user hive and a machine
 * hive. An administrator's write also fills the machine hive, and the lock decides whether the
 * shared settings stay there.
 */
#include <gtest/gtest.h>

#include "app/preferences.h"

using namespace solidor;
using I = Verdict_Nom_Liaison::Issue;

TEST(Preferences, NomsDeLiaisons) {
    struct Cas { const char* saisie; I issue; const char* nom_ou_message; };
    // Traced: the name is trimmed and recased with one capital first, so 'LIAISON-PIVOT' gives
    // 'Liaison-pivot'. Names of 5 to 30 characters pass, and the first must be an unaccented
    // letter. After it, spaces, '-', é, è and ï pass, but à or a digit is refused. Blank input
    // leaves the name unchanged with an empty message.
    const Cas cas[] = {
        {"pivot à axe", I::Refuse, "Que des lettres svp !\n(et é, è et ï seulement)"},
        {"Liaison-pivot", I::Accepte, "Liaison-pivot"},
        {"LIAISON-PIVOT", I::Accepte, "Liaison-pivot"},
        {"  glissière  ", I::Accepte, "Glissière"},
        {"Pivo", I::Refuse, "Trop ou pas assez de caractères !"},   // 4 characters
        {"Pivot", I::Accepte, "Pivot"},                             // 5
        {"Ééééé", I::Refuse, "Que des lettres sans accents pour la 1ère lettre svp !"},
        {"éclisse", I::Refuse, "Que des lettres sans accents pour la 1ère lettre svp !"},
        {"1pivot", I::Refuse, "Que des lettres sans accents pour la 1ère lettre svp !"},
        {"Pivot 2", I::Refuse, "Que des lettres svp !\n(et é, è et ï seulement)"},
        {"Appui plan aïe", I::Accepte, "Appui plan aïe"},
        {"Abcdefghijabcdefghijabcdefghij", I::Accepte, "Abcdefghijabcdefghijabcdefghij"},  // 30
        {"Abcdefghijabcdefghijabcdefghijk", I::Refuse, "Trop ou pas assez de caractères !"},
        {"Sphère-cylindre", I::Accepte, "Sphère-cylindre"},
        {"   ", I::Inchange, ""},
    };
    for (const Cas& c : cas) {
        const Verdict_Nom_Liaison v = Verifie_Nom_Liaison(c.saisie);
        EXPECT_EQ(v.issue, c.issue) << c.saisie;
        // One column holds either the accepted name or the refusal message, chosen by the verdict.
        EXPECT_EQ(v.issue == I::Accepte ? v.nom : v.message, c.nom_ou_message) << c.saisie;
    }
}

TEST(Preferences, InviteEtTextes) {
    EXPECT_EQ(Invite_Nom_Liaison("Pivot"),
              "Solidor nomme cette liaison : Pivot\n         (NF EN 23952)\n\n\n\nComment souhaitez-vous l'appeler ?\n"
              "(que des lettres sans accent sauf é, è, ï et - )");
    // Codes 0 to 3 name decimal places, 10, 100 and 1000 name rounding, and 15 names five
    // significant digits; 4 and 20 get no label.
    const std::pair<long, const char*> precisions[] = {
        {0, "Résultats : Entier"}, {1, "Résultats : Dixième"}, {2, "Résultats : Centième"},
        {3, "Résultats : Millième"}, {10, "Résultats : Dizaine"}, {100, "Résultats : Centaine"},
        {1000, "Résultats : Millier"}, {15, "Résultats : 5 chiffres significatifs"}, {4, ""}, {20, ""}};
    for (auto [code, texte] : precisions) EXPECT_EQ(Texte_Precision_Defaut(code), texte) << code;
    // The two units, stored with ';' between them, are joined with 'et'.
    EXPECT_EQ(Texte_Unites_Defaut("daN;cm"), "Unités : daN et cm");
}

TEST(Preferences, OKEcritLUtilisateurEtPourUnAdministrateurLaMachine) {
    Choix_Preferences c;
    c.tsrtype = Notation_Torseur::Vecteurs;
    c.nlimodif = 1;
    c.liaisons[8] = "Liaison-pivot";
    c.unitedef = "daN;cm";
    c.precisiondef = 15;
    c.max = 7;
    c.sep = true;
    c.incleq = false;
    c.son_coupe = true;
    c.fichier_son = " chord.wav ";
    c.verrou = true;
    for (bool administrateur : {false, true}) {
        Magasin_Memoire m;
        // A machine value set beforehand shows whether a write without administrator rights leaves
        // the machine hive alone.
        m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "tsrtype", "0");
        Ecrit_Choix_Preferences(m, c, administrateur);
        for (Ruche r : {Ruche::Utilisateur, Ruche::Machine}) {
            if (r == Ruche::Machine && !administrateur) {
                EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "tsrtype"), "0");  // untouched
                EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "lim"), "");
                continue;
            }
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "tsrtype"), "2");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "nlimodif"), "1");
            EXPECT_EQ(m.Lit_Registre(r, CLE_LIAISONS, "l8"), "Liaison-pivot");
            // Only l8 was chosen, yet l0 is written as 'Sphère-plan', so every link name is
            // stored, defaults included.
            EXPECT_EQ(m.Lit_Registre(r, CLE_LIAISONS, "l0"), "Sphère-plan");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "unitedef"), "daN;cm");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "precisiondef"), "15");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "max"), "7");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "sep"), "1");
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "incleq"), "0");
            // rectamtl was never set on c, so '1' comes from the default of Choix_Preferences.
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "rectamtl"), "1");
            // The sound file name is trimmed and stored after the '1;' flag.
            EXPECT_EQ(m.Lit_Registre(r, CLE_SOLIDOR, "son"), "1;chord.wav");
        }
        // The lock goes only to the machine hive, as lim, and only for an administrator.
        if (administrateur) EXPECT_EQ(m.Lit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim"), "1");
        // The lock read back.
        EXPECT_EQ(Lit_Choix_Preferences(m, Ruche::Utilisateur).verrou, administrateur);
    }
}

// Turning the lock off as administrator removes lim and the stored link names from both hives,
// while nlimodif 0 is still written for the user.
TEST(Preferences, OKSansVerrouEffaceLesReglagesPartages) {
    Magasin_Memoire m;
    Choix_Preferences c;
    c.verrou = true;
    c.nlimodif = 1;
    Ecrit_Choix_Preferences(m, c, true);
    ASSERT_EQ(m.Lit_Registre(Ruche::Machine, CLE_LIAISONS, "l0"), "Sphère-plan");
    c.verrou = false;
    c.nlimodif = 0;
    Ecrit_Choix_Preferences(m, c, true);
    EXPECT_FALSE(m.Existe(Ruche::Machine, CLE_SOLIDOR, "lim"));
    EXPECT_FALSE(m.Existe(Ruche::Machine, CLE_LIAISONS, "l0"));
    EXPECT_FALSE(m.Existe(Ruche::Utilisateur, CLE_LIAISONS, "l0"));
    EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "nlimodif"), "0");
}
