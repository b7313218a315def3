// Start-up: first run, settings, status bar, the start-up dialog, the
// command line, help, placement and quitting.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QTextEdit>

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>

#include <QApplication>
#include <QTest>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QScreen>

#include "app/fenetres/frm_about.h"
#include "app/fenetres/frm_splash.h"
#include "app/textes_messages.h"
#include "tests/outils/banc.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/frm_dialog.h"

using namespace solidor;
using namespace solidor::test;

// On an empty settings store the first start writes each default below under CLE_SOLIDOR, runs the
// start-up dialog as the only modal window, and reports the missing help file. Each failing check
// prints the key name so the faulty default is named.
TEST(Demarrage, PremierLancementEcritLesDefautsEtMontreLesReperes) {
    Banc b;
    frmSolidor& f = b.Demarre();
    const std::pair<const char*, const char*> defauts[] = {
        {"ver", "4.2"}, {"splash", "0"}, {"tsrtype", "0"}, {"nlimodif", "0"}, {"unitedef", "N;mm"},
        {"precisiondef", "2"}, {"max", "5"}, {"sep", "0"}, {"rectamtl", "1"}, {"incleq", "1"},
        {"son", "0;chord.wav"}};
    for (auto [nom, valeur] : defauts) EXPECT_EQ(b.Lit(CLE_SOLIDOR, nom), valeur) << nom;
    EXPECT_EQ(b.modales, QStringList{"frmsplash"});
    // The help folder is missing beside the program.
    ASSERT_GE(b.dialogues.messages.size(), 1u);
    const Demande_Message& m = b.dialogues.messages[0];
    EXPECT_EQ(m.texte, "Le fichier d'aide " + QString::fromStdString(b.reglages.Fichier_Aide) + " est introuvable.");
    EXPECT_EQ(m.titre, "");
    EXPECT_EQ(m.boutons, Boutons_Msg::OK);
    EXPECT_EQ(m.icone, Icone_Msg::Erreur);
    // The message must be owned by the main window itself, compared by address.
    EXPECT_EQ(m.proprietaire, &f);
    // A new untitled study with the default units.
    EXPECT_EQ(f.windowTitle(), "Solidor - " + b.Documents() + "Sans titre.sdr");
    EXPECT_EQ(f.barre()->Texte(0), "Unités : N et mm");
    EXPECT_EQ(f.barre()->Texte(1), "Résultats : Centième");
    EXPECT_EQ(f.barre()->Texte(2), "\t...Appuyer sur F1 pour l'aide...");
    // With no actions set up, the action editor menu is off and the count field is open; a loaded
    // study reverses both (see EtudeSurLaLigneDeCommande).
    EXPECT_FALSE(f.mnuAm()->isEnabled());
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    EXPECT_EQ(b.etude.Unit_Force, "N");
    EXPECT_EQ(b.etude.Precis_Affichage, "2");
}

// Each of the five sizes must be offered by the icon itself, and more than half of its pixels must
// have non-zero alpha, so a blank image fails. For 16 that means more than 128 of 256 pixels.
TEST(Demarrage, LIconeDeLaFenetreADesImagesDeToutesLesTailles) {
    Banc b;
    frmSolidor& f = b.Demarre();
    const QIcon icone = f.windowIcon();
    for (const int cote : {16, 32, 48, 64, 128}) {
        EXPECT_TRUE(icone.availableSizes().contains(QSize(cote, cote))) << cote;
        const QImage image = icone.pixmap(QSize(cote, cote)).toImage();
        // ASSERT ends the test before the pixel loop could read outside an image of the wrong
        // size.
        ASSERT_EQ(image.size(), QSize(cote, cote)) << cote;
        int peints = 0;
        for (int y = 0; y < cote; ++y)
            for (int x = 0; x < cote; ++x) peints += image.pixelColor(x, y).alpha() > 0;
        EXPECT_GT(peints, cote * cote / 2) << cote;
    }
}

TEST(Demarrage, AvecAideEtSplashCoupeRienNeSeMontre) {
    // With "ver" already at "4.2" this is not a first run, and "splash" at "1" turns the start-up
    // dialog off. Unlike Banc(false) in AideDeLaZoneEtF1, Banc(true) raises no missing-help
    // message here, so neither a modal window nor a message appears.
    Banc b(true);
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash", "1");
    b.Demarre();
    EXPECT_TRUE(b.modales.isEmpty());
    EXPECT_TRUE(b.dialogues.messages.empty());
    // "max" is one of the first-run defaults, so an empty value proves the defaults were not
    // written again.
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "max"), "");  // not a first run: nothing else written
}

TEST(Demarrage, LeSplashChoisitLeProbleme) {
    Banc b(true);
    // sur_modal receives each dialog the window runs modally and returns its result code. The
    // reference dynamic_cast throws std::bad_cast if any other dialog arrives, which fails the
    // test.
    b.sur_modal = [](QDialog& d) {
        auto& s = dynamic_cast<frmsplash&>(d);
        EXPECT_EQ(s.windowTitle(), "Repères généraux de calculs");
        EXPECT_TRUE(s.OptType_Pb[0]->isEnabled());
        // Checking OptType_Pb[1] gives, as the checks below show, a plane problem in (Y,Z). Check1
        // stores "splash" as "1", and Command1 closes the dialog with the result that is returned.
        s.OptType_Pb[1]->setChecked(true);
        s.Check1->click();  // "Ne plus afficher..."
        s.Command1->click();
        return s.result();
    };
    frmSolidor& f = b.Demarre();
    EXPECT_EQ(b.etude.Type_Pb, Type_Probleme::Plan);
    EXPECT_EQ(b.etude.Type_Plan, Plan_Probleme::YZ);
    // The main window's Option4(0) mirrors the choice, its caption renamed to the chosen plane.
    EXPECT_TRUE(f.Option4(0)->isChecked());
    EXPECT_EQ(f.Option4(0)->text(), "Plan (Y,Z)");
    EXPECT_EQ(b.Lit(CLE_SOLIDOR, "splash"), "1");
    // b.menus records the popup menus shown. Empty means the plane chosen in the dialog spared the
    // plane menu.
    EXPECT_TRUE(b.menus.empty());  // no plane menu popped up
}

// The path is given bare and then in double quotes. Both passes must give the same caption and
// current file, which shows the quotes are not kept as part of the path.
TEST(Demarrage, EtudeSurLaLigneDeCommande) {
    Banc b(true);
    const QString chemin = b.Copie_Exemple("poutre_plane.sdr");
    for (const QString& ligne : {chemin, "\"" + chemin + "\""}) {
        // modales accumulates over starts, so it is cleared to check only this pass's start.
        b.modales.clear();
        frmSolidor& f = b.Demarre(ligne);
        EXPECT_TRUE(b.modales.isEmpty()) << ligne.toStdString();  // no start-up dialog
        EXPECT_EQ(f.windowTitle(), "Solidor - " + chemin);
        EXPECT_EQ(b.etude.Fichier_Courant, chemin.toStdString());
        // Once loaded, the board shows, the count field locks, the action editor menu is on and
        // the hint turns to right-click guidance. The counter stays 0 because loading is not an
        // edit.
        EXPECT_TRUE(f.Tableau_Montre());
        EXPECT_EQ(f.txtisolement()->text(), "Poutre");
        EXPECT_FALSE(f.txtnbeam()->isEnabled());
        EXPECT_TRUE(f.mnuAm()->isEnabled());
        EXPECT_EQ(f.barre()->Texte(2), "\t...Click droit sur les champs bleus...");
        EXPECT_EQ(b.etude.Compteur_Modif, 0);
    }
}

TEST(Demarrage, EtudeIllisibleSurLaLigneDeCommande) {
    Banc b(true);
    // The file written from Etude_De(13) is refused. One message names the path, and the window
    // falls back to the untitled study with no board.
    const QString chemin = b.Ecrit_Etude("trop.sdr", Etude_De(13));
    frmSolidor& f = b.Demarre(chemin);
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte, "Le fichier \n      " + chemin + "\nn'est pas conforme.");
    EXPECT_EQ(f.windowTitle(), "Solidor - " + b.Documents() + "Sans titre.sdr");
    EXPECT_FALSE(f.Tableau_Montre());
}

// With Banc(true), the zone button and F1 each add a help request to dialogues.aides, in order:
// the zone adds a topic and ">Popup" after "|", and F1 adds nothing after it. With Banc(false),
// the button raises the missing-help message and records no request.
TEST(Demarrage, AideDeLaZoneEtF1) {
    {
        Banc b(true);
        frmSolidor& f = b.Demarre();
        f.CmdHelp()->click();
        f.mnuAideF1_Click();
        const QString fichier = QString::fromStdString(b.reglages.Fichier_Aide);
        EXPECT_EQ(b.dialogues.aides, (QStringList{fichier + "|::/Html\\Zone_generale.htm>Popup", fichier + "|"}));
    }
    {
        Banc b(false);
        frmSolidor& f = b.Charge_Seulement();
        f.CmdHelp()->click();
        ASSERT_EQ(b.dialogues.messages.size(), 1u);
        EXPECT_EQ(b.dialogues.messages[0].texte,
                  "Le fichier d'aide " + QString::fromStdString(b.reglages.Fichier_Aide) + " est introuvable.");
        EXPECT_TRUE(b.dialogues.aides.isEmpty());
    }
}

// The stored "0;1500;1200;8100" gives top 100, left 80 and height 540, which are 1500, 1200 and
// 8100 each divided by 15. Closing writes back the same string, so a round trip does not drift.
TEST(Demarrage, PlacementEnregistreEtRelu) {
    Banc b(true);
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_ppale", "0;1500;1200;8100");
    frmSolidor& f = b.Charge_Seulement();
    EXPECT_EQ(f.geometry().top(), 100);
    EXPECT_EQ(f.geometry().left(), 80);
    EXPECT_EQ(f.height(), 540);
    // close() returns false when closing is refused; ASSERT stops before reading a setting that
    // would not have been written.
    ASSERT_TRUE(f.close());
    EXPECT_EQ(b.Lit(CLE_FENETRE, "fen_ppale"), "0;1500;1200;8100");
}

// The counter claims 3 changes, yet with nothing set up no save offer appears and the window
// closes.
TEST(Demarrage, QuitterSansRienNeDemandeRien) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    b.etude.Compteur_Modif = 3;  // nothing set up: nothing to save
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(b.dialogues.messages.empty());
}

// The test is skipped where the system already uses a comma, since no question would be asked
// then.
TEST(Demarrage, SeparateurRefuseArreteLeProgramme) {
    if (QLocale::system().decimalPoint() == QLatin1String(",")) GTEST_SKIP() << "the system already uses \",\"";
    Banc b(true);
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "sep", "1");
    // dialogues.boutons queues, in order, the button index each message box returns.
    b.dialogues.boutons = {1};  // "Non"
    // The window is built by hand instead of through Demarre so that Charge's return value can be
    // checked. With "sep" at "1", "Non" to the first question makes Charge fail after a second
    // message.
    b.fenetre = std::make_unique<frmSolidor>(b.etude, b.reglages, *b.magasin);
    EXPECT_FALSE(b.fenetre->Charge());
    ASSERT_EQ(b.dialogues.messages.size(), 2u);
    EXPECT_EQ(b.dialogues.messages[0].texte,
              "Pour utiliser Solidor, le séparateur décimal du système\n"
              "doit être la virgule ' , ' (Français standard).\n"
              "Votre reglage sera restitué à la fermeture de Solidor.\n\n"
              "              Modifier le séparateur décimal ?");
    EXPECT_EQ(b.dialogues.messages[0].titre, "Solidor - Réglage système");
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Erreur);
    EXPECT_EQ(b.dialogues.messages[1].texte, "Solidor ne peut pas poursuivre.");
    EXPECT_EQ(b.dialogues.messages[1].icone, Icone_Msg::Attention);
}

// With "sep" at its default "0", the separator switches with no question: SepDec_Change becomes 1
// and the default QLocale uses a comma. Closing restores the system point and clears the flag.
TEST(Demarrage, SeparateurChangePourLeProgrammeSeulEtRendu) {
    if (QLocale::system().decimalPoint() == QLatin1String(",")) GTEST_SKIP() << "the system already uses \",\"";
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    EXPECT_TRUE(b.dialogues.messages.empty());  // "sep" is 0: no question
    EXPECT_EQ(b.reglages.SepDec_Change, 1);
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1String(","));
    ASSERT_TRUE(f.close());
    EXPECT_EQ(b.reglages.SepDec_Change, 0);
    EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint());
}

TEST(Demarrage, ToucheF1OuvreLAide) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    // The window must be shown and active for the key event to reach the field.
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::keyClick(f.txtisolement(), Qt::Key_F1);
    EXPECT_EQ(b.dialogues.aides, QStringList{QString::fromStdString(b.reglages.Fichier_Aide) + "|"});
}

// Typed "Bie;lle" becomes "Bielle". Pasting ";2;" at the cursor adds only "2", so the semicolon is
// filtered on both paths.
TEST(Demarrage, LeNomDuSystemeRefuseLePointVirgule) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    f.show();
    QTest::keyClicks(f.txtisolement(), "Bie;lle");
    EXPECT_EQ(f.txtisolement()->text(), "Bielle");
    // Pasted, the ";" goes as well.
    QApplication::clipboard()->setText(";2;");
    f.txtisolement()->paste();
    EXPECT_EQ(f.txtisolement()->text(), "Bielle2");
}

TEST(Demarrage, LaFenetreRevientLaOuElleEtait) {
    Banc b(true);
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash", "1");
    frmSolidor& f = b.Demarre();
    f.show();
    f.move(137, 91);
    f.resize(f.width(), 560);
    // Without processing events the move and resize may not be applied yet, and frameGeometry
    // would report the old frame.
    QApplication::processEvents();
    const QRect avant = f.frameGeometry();
    ASSERT_TRUE(f.close());
    // Started again twice with the same settings: the same place each time.
    for (int fois = 1; fois <= 2; ++fois) {
        frmSolidor& g = b.Demarre();
        g.show();
        QApplication::processEvents();
        EXPECT_EQ(g.frameGeometry().topLeft(), avant.topLeft()) << fois;
        EXPECT_EQ(g.height(), 560) << fois;
        ASSERT_TRUE(g.close());
    }
}

TEST(Demarrage, UnePlaceHorsDeLEcranEstRameneeDessus) {
    // Off the screen, too tall, or numbers at the ends of what an int holds
    // (a damaged setting): the whole frame on the screen, title and menus
    // within reach.
    for (const char* place : {"0;1500000;1500000;8100", "0;90000;1500;8100", "0;1500;90000;8100",
                              "0;1500;1500;2000000000", "0;2147483647;2147483647;2147483647",
                              "0;1500;1500;-2147483648", "0;99999999999999999999;1;99999999999999999999"}) {
        // A fresh bench for each value keeps one bad placement from carrying into the next case.
        // The whole frame must then lie inside the primary screen's available area.
        Banc b(true);
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_ppale", place);
        frmSolidor& f = b.Charge_Seulement();
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(ecran.contains(f.frameGeometry())) << place;
    }
}

TEST(Demarrage, LesReperesEtLaSuppressionOuvrentAvecUnControleActif) {
    Banc b(true);
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash", "1");
    frmSolidor& f = b.Demarre();
    // Built with the window and true, the dialog puts focus on Command1. After the main window's
    // Option4(1) is clicked, a new dialog focuses OptType_Pb[3] instead.
    frmsplash s(f, true);
    EXPECT_EQ(s.focusWidget(), s.Command1);
    f.Option4(1)->click();  // "Spatial" chosen: the dialog opens on it
    frmsplash t(f, true);
    EXPECT_EQ(t.focusWidget(), t.OptType_Pb[3]);
    // Return on the focused "Ok" closes it, as a click does.
    s.show();
    s.activateWindow();
    // The window must be active before the key press, or Return could go to another window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    QTest::keyClick(s.Command1, Qt::Key_Return);
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

// Without branchements the preferences, drawing and printing entries stay disabled even after
// results are published. A preferences callback and Fenetres_Resultats_Factices enable them, and
// triggering preferences runs the callback.
TEST(Demarrage, LesEntreesSansFenetreSontDesactivees) {
    // No preferences, drawing or printing window plugged in: no dead entry.
    {
        Banc b(true);
        frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple("poutre_plane.sdr"));
        ASSERT_TRUE(f.Tableau_Montre());
        // An empty Resultat_Resolution is published only so that there are results for the entries
        // to react to.
        f.resultats().Publie(Resultat_Resolution{}, QString(), true);
        EXPECT_FALSE(f.mnuPreferences()->isEnabled());
        EXPECT_FALSE(f.mnuvisual()->isEnabled());
        EXPECT_FALSE(f.mnuprint()->isEnabled());
    }
    // Plugged in, the same entries are offered.
    bool ouvert = false;
    {
        Banc b(true);
        b.branchements.preferences = [&ouvert](frmSolidor&) { ouvert = true; };
        Fenetres_Resultats_Factices(b.branchements);
        frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple("poutre_plane.sdr"));
        f.resultats().Publie(Resultat_Resolution{}, QString(), true);
        EXPECT_TRUE(f.mnuPreferences()->isEnabled());
        EXPECT_TRUE(f.mnuvisual()->isEnabled());
        EXPECT_TRUE(f.mnuprint()->isEnabled());
        f.mnuPreferences()->trigger();
        EXPECT_TRUE(ouvert);
    }
}

// At the default font, 11 points and 13 points, the about box must be at least as wide as its bold
// title plus 100 pixels, and each label at least its size hint. The application font is put back
// at the end.
TEST(Demarrage, LaBoiteAProposMontreSonTitreEtSesTextes) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement();
    const QFont avant = QApplication::font();
    for (int points : {0, 11, 13}) {
        QFont police = avant;
        if (points) police.setPointSize(points);
        QApplication::setFont(police);
        // The box is built after setFont so that it takes the new size.
        frmAbout a(&f);
        a.show();
        QFont titre = a.font();
        titre.setBold(true);
        EXPECT_GE(a.width(), QFontMetrics(titre).horizontalAdvance("A propos de Solidor") + 100) << points;
        EXPECT_GE(a.lblAbout1->width(), a.lblAbout1->sizeHint().width()) << points;
        EXPECT_GE(a.lblAbout2->width(), a.lblAbout2->sizeHint().width()) << points;
        EXPECT_EQ(a.windowTitle(), "A propos de Solidor");
    }
    QApplication::setFont(avant);
}
