// The preferences window: renaming the joints, "Restaurer", "OK" and the
// lock seen by a later start of a non-administrator.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <QTest>

#include "app/fenetres/frm_preference.h"
#include "app/fenetres/frm_splash.h"
#include "app/fenetres/frm_units.h"
#include "core/fenetres/delimiteur.h"
#include "tests/outils/banc.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// The administrator's role, for the main windows the bench creates next.
void Administrateur(Banc& b, bool oui) {
    // oui is captured by value because the parameter no longer exists when later windows call the
    // lambda.
    b.branchements.administrateur = [oui] { return oui; };
}

}  // namespace

TEST(Preferences, RenommerUneLiaison) {
    Banc b(true);
    Administrateur(b, true);
    frmSolidor& f = b.Charge_Seulement();
    // The dialog is built directly on the window, without going through its menu.
    frmPreference p(f);
    EXPECT_EQ(p.windowTitle(), "Préférences");
    EXPECT_EQ(p.Onglets->tabText(0), "Application");
    EXPECT_EQ(p.Onglets->tabText(1), "Système");
    ASSERT_EQ(p.List1->count(), 10);
    EXPECT_EQ(p.Frame3->title(), "Noms des liaisons normalisées");
    // Every joint of the list shows its picture, each a different one.
    std::vector<QImage> images;
    // Each row is selected in turn, and its picture is compared with every earlier one so that two
    // equal pictures fail.
    for (int i = 0; i < p.List1->count(); ++i) {
        p.List1->setCurrentRow(i);
        const QImage image = p.Img_Liaison->pixmap().toImage();
        const std::string nom = p.List1->item(i)->text().toStdString();
        EXPECT_FALSE(image.isNull()) << nom;
        for (const QImage& autre : images) EXPECT_NE(image, autre) << nom;
        images.push_back(image);
    }
    p.List1->setCurrentRow(8);  // "Pivot"
    // One typed name per case: the expected warning (null for none), the name the row shows
    // afterwards, and the expected nlimodif.
    struct Cas { const char* saisie; const char* message; const char* nom; long nlimodif; };
    const Cas cas[] = {
        {"pivot à axe", "Que des lettres svp !\n(et é, è et ï seulement)", "Pivot", 0},
        {"Pivo", "Trop ou pas assez de caractères !", "Pivot", 0},
        {"Éclisse", "Que des lettres sans accents pour la 1ère lettre svp !", "Pivot", 0},
        {"PIVOT", nullptr, "Pivot", 0},  // the built-in name: nothing changed
        {"Liaison-pivot", nullptr, "Liaison-pivot", 1},
    };
    // The cases run in order on one dialog, so only the last one leaves a change behind.
    for (const Cas& c : cas) {
        b.dialogues.messages.clear();
        // One queued answer per click of the rename button.
        b.dialogues.saisies.push_back({0, c.saisie, -1});
        p.Command3->click();
        ASSERT_FALSE(b.dialogues.demandes_saisie.empty());
        const Demande_Saisie& d = b.dialogues.demandes_saisie.back();
        EXPECT_EQ(d.titre, "Changer le nom de la liaison");
        EXPECT_EQ(d.image, 106);
        EXPECT_TRUE(d.invite.startsWith("Solidor nomme cette liaison : Pivot\n")) << d.invite.toStdString();
        if (c.message) {
            ASSERT_EQ(b.dialogues.messages.size(), 1u) << c.saisie;
            EXPECT_EQ(b.dialogues.messages[0].texte, c.message);
            EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Attention);
        } else {
            EXPECT_TRUE(b.dialogues.messages.empty()) << c.saisie;
        }
        EXPECT_EQ(p.List1->item(8)->text(), c.nom) << c.saisie;
        EXPECT_EQ(p.Choix().nlimodif, c.nlimodif) << c.saisie;
    }
    EXPECT_EQ(p.Frame3->title(), "Noms des liaisons normalisées (Modifiés)");
    EXPECT_EQ(b.reglages.Liaisons_Noms[8], "Liaison-pivot");  // in memory at once
    EXPECT_EQ(b.Lit(CLE_LIAISONS, "l8"), "");                  // written by "OK" only
    p.cmdOK->click();
    // "OK" writes the count of renamed joints and the new name under their keys.
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "nlimodif"), "1");
    EXPECT_EQ(b.Lit(CLE_LIAISONS, "l8"), "Liaison-pivot");
}

TEST(Preferences, Restaurer) {
    Banc b(true);
    Administrateur(b, true);
    frmSolidor& f = b.Charge_Seulement();
    // The renamed state is set before the dialog is built, so its title already shows
    // "(Modifiés)".
    b.reglages.Liaisons_Noms[8] = "Liaison-pivot";
    b.reglages.nlimodif = 1;
    frmPreference p(f);
    EXPECT_EQ(p.Frame3->title(), "Noms des liaisons normalisées (Modifiés)");
    // Queued button indexes: 1 answers the question with "Non", which keeps the names.
    b.dialogues.boutons = {1};  // "Non"
    p.Command2->click();
    EXPECT_EQ(p.List1->item(8)->text(), "Liaison-pivot");
    b.dialogues.boutons = {0, 0};  // "Oui", then "OK"
    p.Command2->click();
    // Three messages: the first question, the second question, and the confirmation.
    ASSERT_EQ(b.dialogues.messages.size(), 3u);
    EXPECT_EQ(b.dialogues.messages[1].texte, "Restaurer les noms des liaisons\nnormalisées (NF EN 23952) ?");
    // The question's default button is "Non".
    EXPECT_EQ(b.dialogues.messages[1].defaut, 1);
    EXPECT_EQ(b.dialogues.messages[1].icone, Icone_Msg::Question);
    EXPECT_EQ(b.dialogues.messages[2].texte, "Noms restaurés !");
    EXPECT_EQ(b.dialogues.messages[2].icone, Icone_Msg::Information);
    EXPECT_EQ(p.List1->item(8)->text(), "Pivot");
    EXPECT_EQ(p.List1->currentRow(), 0);
    EXPECT_EQ(p.Frame3->title(), "Noms des liaisons normalisées");
    EXPECT_EQ(b.reglages.nlimodif, 0);
}

TEST(Preferences, LaNotationChangeLeTableauAussitot) {
    Banc b(true);
    Administrateur(b, true);
    frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple("poutre_plane.sdr"));
    ASSERT_TRUE(f.Tableau_Montre());
    frmPreference p(f);
    // Option1[2] gives notation 2, and unchecking Check3 turns incleq off.
    p.Option1[2]->click();
    p.Check3->setChecked(false);
    p.cmdOK->click();
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "tsrtype"), "2");
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "incleq"), "0");
    EXPECT_EQ(b.reglages.incleq, 0);
    // On "OK", column 1's delimiter and its R label change at once, without reloading the study.
    EXPECT_EQ(f.colonne(1).imgPG->Forme_Actuelle(), Delimiteur::Forme::Lettre_R);
    EXPECT_TRUE(f.colonne(1).lblR->isHidden());
}

TEST(Preferences, LeVerrouEstVuAuDemarrageSuivantDUnNonAdministrateur) {
    Banc b(true);
    {
        Administrateur(b, true);
        frmSolidor& f = b.Charge_Seulement();
        frmPreference p(f);
        EXPECT_TRUE(p.Check6->isEnabled());
        EXPECT_TRUE(p.lblinfo->text().isEmpty());
        p.Option1[1]->click();
        // Locking shows the explanation at once; "OK" then writes both the lock and the notation
        // into the machine hive.
        p.Check6->click();
        EXPECT_EQ(p.lblinfo->text(),
                  "Les préférences actuelles seront attribuées aux utilisateurs ne possédant pas les droits "
                  "administrateurs.\n\nLe panneau 'Préférences' leurs sera interdit.");
        p.cmdOK->click();
        EXPECT_EQ(b.Lit(CLE_SOLIDOR, "lim", Ruche::Machine), "1");
        EXPECT_EQ(b.Lit(CLE_SOLIDOR, "tsrtype", Ruche::Machine), "1");
        ASSERT_TRUE(f.close());
    }
    // The user's own settings say otherwise: the shared ones win.
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "tsrtype", "0");
    b.branchements.preferences = [](frmSolidor&) {};
    {
        Administrateur(b, false);
        frmSolidor& f = b.Charge_Seulement();
        EXPECT_FALSE(f.mnuPreferences()->isEnabled());
        // With the lock set, the settings come from the machine hive: tsrtype 1, not the user's 0.
        EXPECT_EQ(b.reglages.ruche, Ruche::Machine);
        EXPECT_EQ(b.reglages.tsrtype, Notation_Torseur::Point_Avec_R);
        frmPreference p(f);  // as "E&diter..." would not open it, but its boxes say so
        EXPECT_FALSE(p.Check6->isEnabled());
        EXPECT_TRUE(p.Check6->isChecked());
    }
}

TEST(Preferences, EchapEtLaCaseDeFermetureValidentCommeOK) {
    Banc b(true);
    Administrateur(b, true);
    frmSolidor& f = b.Charge_Seulement();
    frmPreference p(f);
    p.Check1->setChecked(true);
    // reject() is what Escape and the close box call; the dialog still ends Accepted and saves
    // Check1 as sep.
    p.reject();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "sep"), "1");
}

TEST(Preferences, F1OuvreLAideDeChaqueFenetre) {
    Banc b(true);
    Administrateur(b, true);
    frmSolidor& f = b.Charge_Seulement();
    const QString fichier = QString::fromStdString(b.reglages.Fichier_Aide);
    frmPreference preferences(f);
    frmUnits unites(frmUnits::Mode::Etude, f, &f);
    frmsplash reperes(f, true);
    const std::pair<QDialog*, const char*> cas[] = {
        {&preferences, "::/Html\\Preferences.htm>Popup"},
        {&unites, "::/Html\\Unites.htm>Popup"},
        {&reperes, "::/Html\\Reperes.htm>Popup"},
    };
    for (const auto& [fenetre, sujet] : cas) {
        fenetre->show();
        // F1 goes to the focused widget if there is one, where a real key press would land.
        QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
        QTest::keyClick(cible, Qt::Key_F1);
        ASSERT_FALSE(b.dialogues.aides.isEmpty()) << sujet;
        // Each help request is recorded as the help file, a "|", then the dialog's own topic.
        EXPECT_EQ(b.dialogues.aides.back(), fichier + "|" + sujet);
        fenetre->hide();
    }
}
