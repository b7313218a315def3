// The drawing window and the print dialog, from the main window's menus,
// and the report of "solidor --resoudre ... --rapport".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

#include "app/fenetres/branchement_resultats.h"
#include "app/fenetres/branchement_solveur.h"
#include "app/fenetres/rapport_ligne_commande.h"
#include "core/octets_fichier.h"
#include "core/fenetres/barre_etat.h"
#include "core/reglages_programme.h"
#include "geometry/fenetres/frm_graph.h"
#include "solver/fenetres/frm_choix_print.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "solver/fenetres/frm_equation.h"
#include "tests/outils/banc.h"
#include "tests/outils/fichiers_test.h"
#include "tests/outils/legendes.h"
#include "tests/outils/lance_solidor.h"

using namespace solidor;
using solidor::test::Banc;

namespace {

// Runs pdftotext with -layout and "-" so the page text goes to standard output, waiting up to 30
// s. If the tool cannot start or is still running, whatever output was read comes back, possibly
// empty, and the callers' contains() checks then fail.
QString Texte_Pdf(const QString& chemin) {
    QProcess p;
    p.start("pdftotext", {"-layout", chemin, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Scans pdfinfo's output for the "Pages:" line; mid(6) drops that six-character prefix, so "Pages:
// 3" gives 3. With no such line (tool absent, unreadable file) the result is 0, which fails the
// callers' at-least-one-page check.
int Pages_Pdf(const QString& chemin) {
    QProcess p;
    p.start("pdfinfo", {chemin});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return 0;
}

// Converts the arguments to std::string and runs the program through test::Lance_Solidor with
// Rapport_Pdf. The error text it reports is copied into `erreurs` and the exit code is returned,
// so callers can test both.
int Ligne_Commande(const QStringList& args, std::string& erreurs) {
    std::vector<std::string> a;
    for (const QString& s : args) a.push_back(s.toStdString());
    const test::Sortie_Solidor s = test::Lance_Solidor(a, Rapport_Pdf);
    erreurs = s.erreurs;
    return s.code;
}

// Each test gets its own Banc, with the solver connected in SetUp. `sur_impression` lets a test
// act inside the print dialog while it is open. `sons` counts the drawing window's capacity
// signals.
class Resultats : public ::testing::Test {
protected:
    // Runs before every test body, so the first Resout already reaches the solver through the
    // bench's branchements.
    void SetUp() override { Branche_Solveur(banc.branchements); }

    // Opens the example and solves it at the point of option `option`.
    frmSolidor& Resout(const char* exemple, int option = 1, bool equations = true) {
        // The study is loaded without solving. The dialog answers are queued before the click
        // because the solve opens them modally.
        frmSolidor& f = banc.Charge_Seulement(banc.Copie_Exemple(exemple));
        Repond(option, equations);
        f.btcresoudre()->click();
        return f;
    }
    // Registers the handler for the print-choice dialog: it runs the test's hook, if any, then
    // returns the dialog's result. It then queues the point and equation answers. It must be
    // called again before each new solve, as the tests below do.
    void Repond(int option, bool equations) {
        banc.Sur<frmchoixprint>([this](frmchoixprint& c) {
            if (sur_impression) sur_impression(c);
            return c.result();
        });
        banc.Repond_Point(option, equations, banc.sur_modal);
    }
    // Triggers "Visualiser..." and fetches the drawing window; the result is null if the window is
    // absent or not a frmgraph. The connection uses `g` as its context, so it goes away with the
    // window.
    frmgraph* Ouvre_Dessin(frmSolidor& f) {
        f.mnuvisual()->trigger();
        auto* g = qobject_cast<frmgraph*>(f.resultats().Fenetre_Dessin());
        if (g) QObject::connect(g, &frmgraph::Capacite_Atteinte, g, [this] { ++sons; });
        return g;
    }

    Banc banc;
    // Incremented once per connection each time Capacite_Atteinte is emitted.
    int sons = 0;
    // When empty, the print dialog's handler just returns the dialog's result untouched.
    std::function<void(frmchoixprint&)> sur_impression;
};

TEST_F(Resultats, VisualiserOuvreLeDessinQuUneNouvelleResolutionFerme) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    ASSERT_TRUE(f.mnuvisual()->isEnabled());
    frmgraph* g = Ouvre_Dessin(f);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), "Visualisation des actions exercées");
    EXPECT_TRUE(test::Legendes_Coupees(*g).isEmpty()) << test::Legendes_Coupees(*g).join(" | ").toStdString();
    // The letters of the view buttons are whole: nothing drawn on the
    // edges of their pictures.
    for (QToolButton* b : g->opt_vu_sp) {
        // Each view button's icon is rendered at its own icon size. Every pixel of the top and
        // bottom rows, then of the left and right columns, must be under half opacity.
        const QImage image = b->icon().pixmap(b->iconSize()).toImage();
        for (int x = 0; x < image.width(); ++x)
            for (int y : {0, image.height() - 1}) EXPECT_LT(qAlpha(image.pixel(x, y)), 128) << x << "," << y;
        for (int y = 0; y < image.height(); ++y)
            for (int x : {0, image.width() - 1}) EXPECT_LT(qAlpha(image.pixel(x, y)), 128) << x << "," << y;
    }
    EXPECT_EQ(f.etude().Aff_Visual, 1);
    // The plane study: the view of its plane only, and its message.
    EXPECT_EQ(g->barre()->Texte(0), "Le problème est plan dans (X,Y)\t");
    // For this plane study, button 3 of the view set stays and buttons 4 and 5 are hidden, with
    // button 0 selected.
    EXPECT_FALSE(g->opt_vu_sp[3]->isHidden());
    EXPECT_TRUE(g->opt_vu_sp[4]->isHidden());
    EXPECT_TRUE(g->opt_vu_sp[5]->isHidden());
    EXPECT_TRUE(g->opt_vu_sp[0]->isChecked());
    EXPECT_FALSE(g->Dessin_Courant().segments.empty());
    // A second "Visualiser..." keeps the one window.
    EXPECT_EQ(Ouvre_Dessin(f), g);

    // Selecting view button 3 switches the view to mode 1, changes the status hint and hides
    // Label2 and the second moment-scale button. Going back to button 0 shows Label2 again.
    g->opt_vu_sp[3]->click();
    EXPECT_EQ(g->Vue().Mode_Vue(), 1);
    EXPECT_EQ(g->barre()->Texte(0), "...Click droit sur la zone de tracé...\t");
    EXPECT_TRUE(g->Label2->isHidden());
    EXPECT_TRUE(g->btc_ech_mom[1]->isHidden());
    EXPECT_EQ(g->Dessin_Courant().textes[0].texte, "X");
    g->opt_vu_sp[0]->click();
    EXPECT_FALSE(g->Label2->isHidden());

    // Unticking every box leaves the axes and the names.
    for (QToolButton* b : {g->ChK_Rappel, g->chk_compo_res, g->chk_compo_mom}) b->click();
    // With the three toggles off, exactly 3 segments and no arcs are left.
    const Dessin d = g->Dessin_Courant();
    EXPECT_EQ(d.segments.size(), 3u);
    EXPECT_TRUE(d.arcs.empty());

    // A second solve needs freshly queued answers, here without equations.
    Repond(1, false);
    f.btcresoudre()->click();
    // Lets the closing of the drawing window be processed before its absence is checked.
    QApplication::processEvents();
    EXPECT_FALSE(f.resultats().Fenetre_Dessin());
    EXPECT_EQ(f.etude().Aff_Visual, 0);
}

TEST_F(Resultats, MenuContextuelCopieEtZoom) {
    frmSolidor& f = Resout("arbre_spatial.sdr");
    frmgraph* g = Ouvre_Dessin(f);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->barre()->Texte(0), "...Click droit sur la zone de tracé...\t");
    // Emptied first, so any image found afterwards can only come from "Copier".
    QApplication::clipboard()->clear();
    // The bench answers the next two menus with choices 1 and 3. With the entries checked below,
    // that is "Copier", then a zoom that narrows the window to 0.9 of its width.
    banc.popups = {1, 3};
    g->Menu_Contextuel();
    ASSERT_EQ(banc.menus.size(), 1u);
    EXPECT_EQ(banc.menus[0], (QStringList{"Copier", "-", "Zoom +", "Zoom -"}));
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), g->pict()->size());
    // The width of the view window in drawing units: for example 1000 before the zoom must become
    // 900 after it.
    const double largeur = g->Vue().Fen_Droite - g->Vue().Fen_Gauche;
    g->Menu_Contextuel();
    EXPECT_NEAR(g->Vue().Fen_Droite - g->Vue().Fen_Gauche, largeur * 0.9, 1e-9);
    // Zooming in until the window can no longer be drawn.
    int clics = 0;
    // Zoom in until the capacity signal arrives. The cap of 1000 clicks ends the loop if the
    // signal never comes, and `sons == 1` shows it fired exactly once.
    while (sons == 0 && clics < 1000) {
        g->btc_Zoom[0]->click();
        ++clics;
    }
    EXPECT_EQ(sons, 1);
    EXPECT_EQ(g->barre()->Texte(0), "CAPACITE MAXIMUM ATTEINTE !!");
    // One zoom out is enough to bring back the normal status hint.
    g->btc_Zoom[1]->click();
    EXPECT_EQ(g->barre()->Texte(0), "...Click droit sur la zone de tracé...\t");
}

TEST_F(Resultats, FenetreToujoursVisibleRetenue) {
    frmSolidor& f = Resout("arbre_spatial.sdr");
    frmgraph* g = Ouvre_Dessin(f);
    ASSERT_TRUE(g);
    // Not on top by default.
    EXPECT_FALSE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    g->move(300, 240);
    g->Check1->click();
    // The stored value starts with the on-top flag and ';'; the rest of it is not checked here.
    const std::string valeur = banc.Lit(CLE_FENETRE, "fen_graph");
    EXPECT_EQ(valeur.substr(0, 2), "1;");
    EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    // Closing clears Aff_Visual. Reopening reads the flag back from the settings and applies the
    // on-top hint again.
    g->close();
    QApplication::processEvents();
    EXPECT_EQ(f.etude().Aff_Visual, 0);
    g = Ouvre_Dessin(f);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->Check1->isChecked());
    EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    g->Check1->click();
    EXPECT_EQ(banc.Lit(CLE_FENETRE, "fen_graph").substr(0, 2), "0;");
}

TEST_F(Resultats, DialogueImprimerSesCasesEtRienAImprimer) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    // Set inside the hook, so the test fails if the dialog never ran it.
    bool vu = false;
    sur_impression = [&](frmchoixprint& c) {
        vu = true;
        EXPECT_EQ(c.windowTitle(), "Imprimer");
        EXPECT_EQ(c.lblprinterdefaut->text(), frmchoixprint::NOM_PDF);
        // Equations inside the results (incleq 1): ticked, not enabled;
        // no drawing window: no drawing.
        EXPECT_TRUE(c.Check[0]->isChecked());
        EXPECT_TRUE(c.Check[1]->isChecked());
        EXPECT_FALSE(c.Check[1]->isEnabled());
        EXPECT_TRUE(c.Check[2]->isChecked());
        EXPECT_FALSE(c.Check[3]->isChecked());
        EXPECT_FALSE(c.Check[3]->isEnabled());
        EXPECT_TRUE(c.ChkZoomauto->isChecked());
        // Annuler, not OK, is the default button.
        EXPECT_TRUE(c.btcanulsup->isDefault());
        // The detail of the calculation: offered with the results, not ticked.
        EXPECT_TRUE(c.Check_Detail->isEnabled());
        EXPECT_FALSE(c.Check_Detail->isChecked());
        // Unticking the results unticks the equations that are inside them.
        c.Check[2]->click();
        EXPECT_FALSE(c.Check[1]->isChecked());
        c.Check[0]->click();
        c.btcoksup->click();
        EXPECT_EQ(banc.dialogues.Textes(), QStringList{"Rien à imprimer !"});
        EXPECT_EQ(banc.dialogues.messages.back().icone, Icone_Msg::Information);
        // Typed before cancelling, so the next opening can be checked for proposing it.
        c.Text1->setText("Jean, TS2");
        c.btcanulsup->click();
    };
    f.mnuprint()->trigger();
    EXPECT_TRUE(vu);
    EXPECT_EQ(banc.dialogues.demandes_fichier.size(), 0u);
    // The comment is proposed again at the next opening, even after "Annuler".
    QString propose;
    sur_impression = [&](frmchoixprint& c) {
        propose = c.Text1->text();
        c.btcanulsup->click();
    };
    f.mnuprint()->trigger();
    EXPECT_EQ(propose, "Jean, TS2");
}

TEST_F(Resultats, UneImprimanteQueLImpressionNeConnaitPasLaisseLePdf) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    banc.dialogues.messages.clear();
    // A single installed printer is reported; the dialog still proposes the PDF entry, keeps OK
    // enabled and shows no message.
    banc.dialogues.imprimantes_installees = {"Salle_12_eteinte"};
    QString proposee;
    bool ok_actif = false;
    sur_impression = [&](frmchoixprint& c) {
        proposee = c.lblprinterdefaut->text();
        ok_actif = c.btcoksup->isEnabled();
        c.btcanulsup->click();
    };
    f.mnuprint()->trigger();
    EXPECT_EQ(proposee, frmchoixprint::NOM_PDF);
    EXPECT_TRUE(ok_actif);
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
}

TEST_F(Resultats, PdfDepuisLaFenetreEtDepuisLaLigneDeCommande) {
    // Written before loading. With incleq at 0, the equations are separate from the results, so
    // Check[1] is enabled here, unlike the incleq 1 case in the test above.
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
    frmSolidor& f = Resout("poutre_plane.sdr", 2, true);
    ASSERT_EQ(f.etude().Aff_Eq, 1);
    // An open drawing window is what enables Check[3], the drawing box.
    ASSERT_TRUE(Ouvre_Dessin(f));
    const QString pdf = banc.Documents() + "poutre.pdf";
    // The answer the bench gives to the save dialog; demandes_fichier records what that dialog
    // proposed.
    banc.dialogues.fichiers = {pdf};
    sur_impression = [&](frmchoixprint& c) {
        EXPECT_TRUE(c.Check[1]->isEnabled());
        EXPECT_TRUE(c.Check[1]->isChecked());
        EXPECT_TRUE(c.Check[3]->isEnabled());
        // Ticks the drawing and turns the automatic zoom off.
        c.Check[3]->click();
        c.ChkZoomauto->click();
        c.Text1->setText("Jean, TS2");
        c.btcoksup->click();
    };
    f.mnuprint()->trigger();
    ASSERT_EQ(banc.dialogues.demandes_fichier.size(), 1u);
    EXPECT_EQ(banc.dialogues.demandes_fichier[0].nom, "poutre_plane.pdf");
    EXPECT_EQ(banc.dialogues.demandes_fichier[0].dossier, banc.Documents());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString fenetre = Texte_Pdf(pdf);

    // The same study, solved from the command line at point 1, writes a second report to compare
    // with.
    const QString sortie = banc.Documents() + "rapport.pdf";
    std::string erreurs;
    ASSERT_EQ(Ligne_Commande({"--resoudre", banc.Documents() + "poutre_plane.sdr", "--rapport", sortie, "--point", "1"},
                             erreurs),
              0)
        << erreurs;
    const QString commande = Texte_Pdf(sortie);
    // Both PDFs must hold the section titles and every " = " line of the results box. The lines
    // are trimmed because the PDF layout changes the spacing.
    for (const QString& texte : {fenetre, commande}) {
        for (const char* attendu : {"BILAN des actions mécaniques extérieures exercées sur", "Equations du P.F.S. appliqué à",
                                    "RESULTATS :", "VISUALISATION :", "Théorème du moment résultant en A :"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
        for (const QString& ligne : f.txtresultats()->toPlainText().split('\n')) {
            if (ligne.contains(" = ")) {
                EXPECT_TRUE(texte.contains(ligne.trimmed())) << ligne.toStdString();
            }
        }
    }
    // Only the window's report carries the comment typed in the dialog.
    EXPECT_TRUE(fenetre.contains("Jean, TS2"));
    EXPECT_GE(Pages_Pdf(sortie), 1);
}

// Ticked alone, the detail of the calculation is the report, at the point
// of the results shown.
TEST_F(Resultats, PdfDuDetailDuCalcul) {
    frmSolidor& f = Resout("poutre_plane.sdr", 2, true);
    const QString pdf = banc.Documents() + "detail.pdf";
    banc.dialogues.fichiers = {pdf};
    sur_impression = [&](frmchoixprint& c) {
        // Unticking 0 and 2 also unticks 1, and 3 starts unticked, so every box is off before
        // Check_Detail is ticked alone.
        for (int i : {0, 2}) c.Check[i]->click();
        for (QCheckBox* b : c.Check) EXPECT_FALSE(b->isChecked());
        c.Check_Detail->click();
        c.btcoksup->click();
    };
    f.mnuprint()->trigger();
    // No "Rien à imprimer !": the detail alone counts as something to print.
    EXPECT_TRUE(banc.dialogues.Textes().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texte = Texte_Pdf(pdf);
    for (const char* attendu : {"Détail du calcul au point A :", "Vecteur AB = ( 1000 ; 0 ; 0 )",
                                "1000 × YB − 0 × 0 = 1000.YB", "1000.YB [2] -250000 [3] = 0"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
    EXPECT_FALSE(texte.contains("RESULTATS :"));
}

// "Détail du calcul..." of the equations window opens the detail at the
// calculation point; it follows the next solve to its point, shows the
// command line's lines, copies them, and closes when the study changes.
TEST_F(Resultats, DetailDuCalculSuitLesResultats) {
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
    frmSolidor& f = Resout("poutre_plane.sdr", 2, true);
    // Present because equations were requested and incleq is 0.
    const frmequation* equations = f.resultats().Fenetre_Equations();
    ASSERT_TRUE(equations);
    ASSERT_FALSE(equations->btcdetail()->isHidden());
    EXPECT_FALSE(f.resultats().Fenetre_Detail());
    equations->btcdetail()->click();
    frmdetailcalcul* d = f.resultats().Fenetre_Detail();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Détail du calcul au point A");
    // The expected detail for index 1, the point named A in the title, computed the same way the
    // command line computes it.
    const Detail_Calcul attendu = Detaille_Calcul(f.etude(), 1);
    ASSERT_EQ(d->lignes_equations.size(), attendu.equations.size());
    // The equations read as the command line's, each term in its action's colour.
    for (std::size_t i = 0; i < attendu.equations.size(); ++i) {
        // The HTML of each line, turned into plain text with non-breaking spaces made ordinary,
        // must equal the command line's line. It must also name the colour of each term's action.
        const QString html = d->lignes_equations[i]->text();
        EXPECT_EQ(QTextDocumentFragment::fromHtml(html).toPlainText().replace(QChar::Nbsp, ' '),
                  QString::fromStdString(Ligne_Equation_Detail(attendu.equations[i])));
        for (const Terme_Detail& t : attendu.equations[i].termes)
            EXPECT_TRUE(html.contains(frmdetailcalcul::Couleur_Action(t.action).name())) << t.texte;
    }
    // F1 is the window's own help page: the window keeps the key from the
    // main window's whole-program shortcut (offscreen windows have no
    // focus: the events are sent as the shortcut map would send them).
    QKeyEvent priorite(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
    // Starts ignored; the check then shows the window accepted the override, claiming F1 ahead of
    // the program-wide shortcut.
    priorite.ignore();
    QApplication::sendEvent(d->zone, &priorite);
    EXPECT_TRUE(priorite.isAccepted());
    // An empty file is created at the help path before F1 is pressed; on failure the assertion
    // shows the messages the bench received.
    QFile aide(QString::fromStdString(banc.reglages.Fichier_Aide));
    ASSERT_TRUE(aide.open(QIODevice::WriteOnly));
    aide.close();
    banc.dialogues.aides.clear();
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(d->zone, &touche);
    ASSERT_EQ(banc.dialogues.aides.size(), 1) << banc.dialogues.Textes().join("/").toStdString();
    EXPECT_TRUE(banc.dialogues.aides[0].endsWith("|::/Html\\Detail_calcul.htm>Popup")) << banc.dialogues.aides[0].toStdString();
    d->btccopier->click();
    QString texte;
    // Each line of the detail is followed by '\n', the last included, which is what "Copier" must
    // put on the clipboard.
    for (const std::string& l : Lignes_Detail(attendu)) texte += QString::fromStdString(l) + '\n';
    EXPECT_EQ(QApplication::clipboard()->text(), texte);

    // A solve at the origin: the same window, at O.
    Repond(1, true);
    f.btcresoudre()->click();
    // The same window object, retitled for the new point rather than reopened.
    ASSERT_EQ(f.resultats().Fenetre_Detail(), d);
    EXPECT_EQ(d->windowTitle(), "Détail du calcul au point O");
    // Closed, the results box's menu opens it again; a change of the study closes it.
    d->btcfermer->click();
    // Lets the close be processed before the window's absence is checked.
    QApplication::processEvents();
    EXPECT_FALSE(f.resultats().Fenetre_Detail());
    f.mnuDetail_Click();
    d = f.resultats().Fenetre_Detail();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Détail du calcul au point O");
    // Marks the results as out of date; the detail window must close with them.
    f.resultats().Perimes();
    QApplication::processEvents();
    EXPECT_FALSE(f.resultats().Fenetre_Detail());
}

TEST_F(Resultats, EchapFermeLeDessinCommeLaCaseDeFermeture) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    // The file name and modification counter are recorded to show that Escape neither saves nor
    // modifies the study.
    const std::string avant = f.etude().Fichier_Courant;
    const auto modifiee = f.etude().Compteur_Modif;
    frmgraph* g = Ouvre_Dessin(f);
    ASSERT_TRUE(g);
    // Pressed on one of its buttons, Escape goes up to the window.
    QTest::keyClick(g->opt_vu_sp[0], Qt::Key_Escape);
    QApplication::processEvents();
    QWidget* dessin = f.resultats().Fenetre_Dessin();
    // Passes whether the window was deleted or only hidden.
    EXPECT_FALSE(dessin && dessin->isVisible());
    EXPECT_EQ(f.etude().Aff_Visual, 0);
    EXPECT_EQ(f.etude().Fichier_Courant, avant);
    EXPECT_EQ(f.etude().Compteur_Modif, modifiee);
}

TEST_F(Resultats, PdfDansLeFichierChoisiAuDialogueDImpression) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    const QString choisi = banc.Documents() + "choisi.pdf";
    QString propose;
    sur_impression = [&](frmchoixprint& c) {
        // Read before anything is changed: the output file the dialog's printer was given when it
        // opened.
        propose = c.Imprimante().outputFileName();
        EXPECT_TRUE(test::Legendes_Coupees(c).isEmpty()) << test::Legendes_Coupees(c).join(" | ").toStdString();
        // What the print dialog does with the file the user picks.
        banc.dialogues.imprimantes = {true};
        c.Imprimante().setOutputFileName(choisi);
        c.Command1->click();
        c.btcoksup->click();
    };
    f.mnuprint()->trigger();
    // The dialog proposed the study's name beside the study; no other
    // dialog asked for a file.
    EXPECT_EQ(propose, banc.Documents() + "poutre_plane.pdf");
    // The print dialog's own choice is used: no save dialog was asked, the chosen file exists and
    // the proposed one was never written.
    EXPECT_TRUE(banc.dialogues.demandes_fichier.empty());
    EXPECT_TRUE(QFileInfo(choisi).isFile());
    EXPECT_FALSE(QFileInfo::exists(propose));
}

namespace {

// The names in a folder.
QStringList Contenu(const QString& dossier) {
    // Every entry, hidden and system ones included, without "." and "..", sorted by name. Two
    // listings are equal only if nothing was added or removed.
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened reads as an empty array.
QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A report of yesterday at `chemin`.
void Ecrit_Ancien_Rapport(const QString& chemin) {
    QFile a(chemin);
    // A failed ASSERT here only returns from this helper; the calling test goes on.
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("%PDF-1.4 le bon rapport d'hier\n%%EOF\n");
}

}  // namespace

TEST_F(Resultats, RapportImpossibleSansFichierAMoitieEcrit) {
    const QString etude = banc.Copie_Exemple("poutre_plane.sdr");
    // A directory whose name ends in .pdf, a named pipe, a link to the study and an old report:
    // each one an output the program must refuse without touching it.
    const QString dossier = banc.Documents() + "un_dossier.pdf";
    QDir().mkpath(dossier);
    const QString tube = banc.Documents() + "tube.pdf";
    ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    const QString lien_etude = banc.Documents() + "lien_etude.pdf";
    QFile::link(etude, lien_etude);
    const QString ancien = banc.Documents() + "ancien.pdf";
    Ecrit_Ancien_Rapport(ancien);
    // Byte snapshots and a folder listing, taken before any run, that every case is compared
    // against.
    const QByteArray octets_etude = Octets(etude), octets_ancien = Octets(ancien);
    const QStringList avant = Contenu(banc.Documents());
    struct Cas {
        QString sortie;
        std::size_t place;  // bytes left on the disk
        std::string fin;    // the message after the path
    };
    const std::string intact = "\nLe fichier existant n'a pas été modifié.\n";
    // SIZE_MAX leaves the disk effectively unlimited. 0 and 12 × 1024 = 12288 make it full at the
    // first byte, or once 12288 bytes are written.
    const Cas cas[] = {
        {banc.Documents() + "absent/rapport.pdf", SIZE_MAX, " !\nLe dossier n'existe pas.\n"},
        {dossier, SIZE_MAX, " !\nC'est un dossier.\n"},
        {tube, SIZE_MAX, " !\nCe n'est pas un fichier ordinaire.\n"},
        {etude, SIZE_MAX, " !\nC'est le fichier de l'étude." + intact},
        {lien_etude, SIZE_MAX, " !\nC'est le fichier de l'étude." + intact},
        {ancien, 0, " !\nLe disque est plein." + intact},
        {ancien, 12 * 1024, " !\nLe disque est plein." + intact},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortie.toStdString() + " " + std::to_string(c.place));
        std::string erreurs;
        const int code = [&] {
            // Scoped inside the lambda so the disk limit ends before the files are read back for
            // the checks.
            const test::Disque_En_Panne plein(c.place);
            return Ligne_Commande({"--resoudre", etude, "--rapport", c.sortie}, erreurs);
        }();
        // 3 is the code for a report that could not be written; the message is the path followed
        // by the case's own ending.
        EXPECT_EQ(code, 3);
        EXPECT_EQ(erreurs, "Impossible d'écrire le rapport dans le fichier " + c.sortie.toStdString() + c.fin);
        // Every file as it was, and nothing left beside them.
        EXPECT_EQ(Octets(etude), octets_etude);
        EXPECT_EQ(Octets(ancien), octets_ancien);
        // An unchanged listing means no temporary file was left beside the others.
        EXPECT_EQ(Contenu(banc.Documents()), avant);
        EXPECT_TRUE(QFileInfo(dossier).isDir());
        EXPECT_TRUE(Contenu(dossier).isEmpty());
        EXPECT_FALSE(QFileInfo(tube).isFile());
    }
    // With room on the disk, the same report replaces the old one.
    std::string erreurs;
    // With no limit, the same report replaces the old one. It starts with "%PDF" and is larger
    // than the old content, and no other file appears.
    EXPECT_EQ(Ligne_Commande({"--resoudre", etude, "--rapport", ancien}, erreurs), 0) << erreurs;
    EXPECT_TRUE(Octets(ancien).startsWith("%PDF"));
    EXPECT_GT(Octets(ancien).size(), octets_ancien.size());
    EXPECT_EQ(Contenu(banc.Documents()), avant);
    // A study refused by the solver writes no report.
    EXPECT_EQ(Ligne_Commande({"--resoudre", etude, "--rapport"}, erreurs), 2);
    EXPECT_EQ(Ligne_Commande({"--resoudre", etude, "--rapport", "a.pdf", "--rapport", "b.pdf"}, erreurs), 2);
    EXPECT_EQ(erreurs.rfind("Option répétée : --rapport", 0), 0u);
}

// Printing to a PDF file from the window fails as the command line does:
// the message names the cause, the dialog stays open, the file is kept.
TEST_F(Resultats, PdfDeLaFenetreImpossibleGardeLeFichierEtLeDit) {
    frmSolidor& f = Resout("poutre_plane.sdr");
    // The study's own file, reached through a link to make the first case.
    const QString etude = QString::fromStdString(f.etude().Fichier_Courant);
    const QString lien_etude = banc.Documents() + "lien_etude.pdf";
    QFile::link(etude, lien_etude);
    const QString ancien = banc.Documents() + "ancien.pdf";
    Ecrit_Ancien_Rapport(ancien);
    const QByteArray octets_etude = Octets(etude), octets_ancien = Octets(ancien);
    const QStringList avant = Contenu(banc.Documents());
    struct Cas { QString sortie; bool disque_plein; QString cause; };
    const Cas cas[] = {
        {lien_etude, false, "C'est le fichier de l'étude."},
        {ancien, true, "Le disque est plein."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortie.toStdString());
        // Cleared for each case so that exactly one error message is expected.
        banc.dialogues.messages.clear();
        banc.dialogues.fichiers = {c.sortie};
        bool ouvert_apres = false;
        sur_impression = [&](frmchoixprint& p) {
            {
                // The limit covers only the OK click and is lifted before Annuler and the checks.
                const test::Disque_En_Panne plein(c.disque_plein ? 0 : SIZE_MAX);
                p.btcoksup->click();
            }
            // Read after the failed OK: the dialog must still be open.
            ouvert_apres = p.isVisible();
            p.btcanulsup->click();
        };
        f.mnuprint()->trigger();
        EXPECT_TRUE(ouvert_apres);
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].texte, "Impossible d'écrire le rapport dans le fichier " + c.sortie + " !\n" +
                                                        c.cause + "\nLe fichier existant n'a pas été modifié.");
        EXPECT_EQ(banc.dialogues.messages[0].icone, Icone_Msg::Erreur);
        EXPECT_EQ(Octets(etude), octets_etude);
        EXPECT_EQ(Octets(ancien), octets_ancien);
        EXPECT_EQ(Contenu(banc.Documents()), avant);
    }
}

}  // namespace
