// Solving from the main window's button, end to end.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "tests/outils/banc.h"
#include "tests/outils/fichiers_test.h"
#include "tests/outils/lance_solidor.h"
#include "app/fenetres/branchement_solveur.h"
#include "core/trace.h"
#include "solver/fenetres/frm_eqsup.h"
#include "solver/fenetres/frm_equation.h"
#include "solver/fenetres/pilote_resolution.h"
#include "solver/texte_diagnostic.h"

using namespace solidor;
using solidor::test::Banc;

namespace {

QString Resultats(frmSolidor& f) { return f.txtresultats()->toPlainText(); }

// SetUp connects the solver to the bench's branchements before any test loads a study through the
// bench.
class Resolution : public ::testing::Test {
protected:
    void SetUp() override { Branche_Solveur(banc.branchements); }
    Banc banc;
};

}  // namespace

struct CasSolve {
    const char* fichier;
    int option;      // 1 = O, k + 1 = action k
    bool equations;
};

// gtest uses this to name each case in its output, printing the option as Ind_Ptcalcul, that is
// option − 1.
void PrintTo(const CasSolve& c, std::ostream* os) {
    *os << c.fichier << " Ind_Ptcalcul " << c.option - 1 << (c.equations ? " avec" : " sans") << " équations";
}

class ResolutionExemples : public Resolution, public ::testing::WithParamInterface<CasSolve> {};

// Each case solves an example with a scripted point answer. It expects no message, the results box
// shown, the Visualisation menu enabled and text identical to the command line's for the same
// index and equations flag.
TEST_P(ResolutionExemples, LaBoiteMontreLeTexteDeLaLigneDeCommande) {
    const auto& c = GetParam();
    const QString chemin = banc.Copie_Exemple(c.fichier);
    frmSolidor& f = banc.Charge_Seulement(chemin);
    banc.Repond_Point(c.option, c.equations);
    // The window is not necessarily shown, so the check only requires that the button is not
    // explicitly hidden.
    ASSERT_TRUE(f.btcresoudre()->isVisible() || !f.btcresoudre()->isHidden());
    f.btcresoudre()->click();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    EXPECT_FALSE(f.txtresultats()->isHidden());
    EXPECT_TRUE(f.mnuvisual()->isEnabled());
    EXPECT_EQ(Resultats(f).toStdString(),
              test::Resultats_Ligne_Commande(chemin.toStdString(), c.option - 1, c.equations));
    EXPECT_TRUE(Resultats(f).endsWith("\nDiagnostic : système isostatique (h = 0, m = 0).\n"));
    EXPECT_EQ(f.txtresultats()->toPlainText().startsWith("Equations du PFS"), c.equations);
}

INSTANTIATE_TEST_SUITE_P(Cas, ResolutionExemples,
                         ::testing::Values(CasSolve{"poutre_plane.sdr", 1, true}, CasSolve{"poutre_plane.sdr", 3, false},
                                           CasSolve{"equerre_plan_yz.sdr", 2, true},
                                           CasSolve{"arbre_spatial.sdr", 1, false},
                                           CasSolve{"arbre_spatial.sdr", 4, true},
                                           CasSolve{"echelle_frottement.sdr", 2, true}));

// Debug on: one click writes the system once in the trace, the diagnosis
// under the results reading the solve's.
TEST_F(Resolution, LaTraceMontreLeSystemeUneFois) {
    frmSolidor& f = banc.Charge_Seulement(banc.Copie_Exemple("poutre_plane.sdr"));
    banc.Repond_Point(1, false);
    // Tracing is switched on into a temporary folder for this one click and switched off again
    // once the file is read.
    const test::Dossier_Test dossier("solidor_trace");
    Trace_Programme().Configure(true, dossier.chemin().string());
    f.btcresoudre()->click();
    const std::string trace = test::Lis_Fichier(Trace_Programme().Chemin());
    Trace_Programme().Configure(false, "");
    const std::string etape = "Création du système d'équation\r\n";
    const auto premiere = trace.find(etape);
    EXPECT_NE(premiere, std::string::npos);
    // Searching again from just after the first match finds nothing, so the step is written once
    // per click.
    EXPECT_EQ(trace.find(etape, premiere + 1), std::string::npos);
    EXPECT_TRUE(Resultats(f).endsWith("\nDiagnostic : système isostatique (h = 0, m = 0).\n"));
}

TEST_F(Resolution, SansIncleqLesEquationsOuvrentLeurFenetre) {
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
    frmSolidor& f = banc.Charge_Seulement(banc.Copie_Exemple("poutre_plane.sdr"));
    // With incleq at 0 the equations open their own window, Aff_Eq becomes 1 and the results box
    // holds no equations.
    banc.Repond_Point(2, true);
    f.btcresoudre()->click();
    const Resultats_Etude& resultats = f.resultats();
    ASSERT_TRUE(resultats.Fenetre_Equations());
    EXPECT_TRUE(resultats.Fenetre_Equations()->isVisible());
    EXPECT_EQ(resultats.Fenetre_Equations()->Label2()->text(), "Théorème du moment résultant en A :");
    EXPECT_EQ(f.etude().Aff_Eq, 1);
    EXPECT_FALSE(f.txtresultats()->toPlainText().contains("Equations du PFS"));
    // Unticked: no equations anywhere, and the window is closed.
    banc.Repond_Point(2, false);
    f.btcresoudre()->click();
    // Events are processed before the check so the window's closing has completed.
    QApplication::processEvents();
    EXPECT_FALSE(resultats.Fenetre_Equations());
    EXPECT_EQ(f.etude().Aff_Eq, 0);
}

TEST_F(Resolution, RefusAvecLesEquationsDAbord) {
    // Three actions, four unknowns in a plane: too many unknowns.
    QByteArray etude = solidor::test::Etude_De(3);
    frmSolidor& f = banc.Charge_Seulement(banc.Ecrit_Etude("trop.sdr", etude));
    Etude& e = f.etude();
    // A at x=100 with XA, YA; B at x=200 with XB, YB; C at x=300 with a known load of −100 on Y.
    // Moments about A give 100·YB − 200·100 = 0, so YB = 200. ΣY gives YA = −100. Only XA + XB = 0
    // is known.
    e.Tab_AM[1].resultante = "XA;YA;0;";
    e.Tab_AM[2].resultante = "XB;YB;0;";
    e.Tab_AM[3].resultante = "0;-100;0;";
    for (int i = 1; i <= 3; ++i) {
        e.Tab_AM[i].moment = "0;0;0;";
        e.Tab_AM[i].pt = std::string(1, char('A' + i - 1)) + ";" + std::to_string(i * 100) + ";0;0;";
    }
    banc.Repond_Point(1, true);
    // This runs when the message is raised, so it sees the box as it stands at that moment.
    banc.dialogues.a_chaque_message = [&f](const Demande_Message&) {
        // The equations are in the box before the refusal is shown, and
        // the diagnosis under them.
        const QString boite = f.txtresultats()->toPlainText();
        EXPECT_TRUE(boite.startsWith("Equations du PFS sur"));
        EXPECT_TRUE(boite.endsWith("\n\nDiagnostic du système d'équations :\n"
                                   "4 inconnues, 3 équations, rang 3.\n"
                                   "Système hyperstatique d'ordre 1 (h = 4 - 3) : la statique ne peut pas séparer "
                                   "toutes les inconnues.\n"
                                   "Inconnues déterminées : YA = -100 ; YB = 200.\n"
                                   "Inconnues indéterminées : XA, XB.\n"
                                   "Seule la somme XA + XB est déterminée : XA + XB = 0.\n"))
            << boite.toStdString();
        EXPECT_FALSE(f.txtresultats()->isHidden());
    };
    f.btcresoudre()->click();
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].texte.toStdString(), Message_Trop_D_Inconnues(4, 3).texte);
    EXPECT_EQ(banc.dialogues.messages[0].icone, Icone_Msg::Attention);
    // After a refusal the Visualisation menu stays disabled.
    EXPECT_FALSE(f.mnuvisual()->isEnabled());
}

// Without the equations in the results, the box shows the diagnosis
// alone behind the refusal, whose message does not change.
TEST_F(Resolution, RefusExpliqueSansLesEquations) {
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
    banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "incleq", "0");
    frmSolidor& f = banc.Charge_Seulement(banc.Ecrit_Etude("appuis.sdr", solidor::test::Etude_De(3)));
    Etude& e = f.etude();
    // A beam on two rollers pushed sideways.
    const char* const torseurs[3] = {"0;YA;0;", "0;YB;0;", "100;-500;0;"};
    for (int i = 1; i <= 3; ++i) {
        e.Tab_AM[i].resultante = torseurs[i - 1];
        e.Tab_AM[i].moment = "0;0;0;";
        e.Tab_AM[i].pt = std::string(1, char('A' + i - 1)) + ";" + std::to_string((i - 1) * 500) + ";0;0;";
    }
    banc.Repond_Point(2, false);
    QString boite_au_message;
    banc.dialogues.a_chaque_message = [&](const Demande_Message&) {
        // Records the box text only when it is visible, and an empty string otherwise.
        boite_au_message = f.txtresultats()->isHidden() ? QString() : f.txtresultats()->toPlainText();
    };
    f.btcresoudre()->click();
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].texte.toStdString(), Message_Equation_Non_Verifiee(1).texte);
    EXPECT_EQ(boite_au_message.toStdString(),
              "Diagnostic du système d'équations :\n"
              "2 inconnues, 3 équations, rang 2.\n"
              "Aucune inconnue en trop (h = 0), mais l'équilibre est impossible.\n"
              "Mobilité 1 (m = 3 - 2) : mouvement qu'aucune inconnue n'empêche :\n"
              "  - Translation suivant X : les actions connues y travaillent, l'équilibre est donc impossible "
              "(l'équation n°1 (résultante sur X) n'est pas vérifiée).\n");
    EXPECT_FALSE(f.mnuvisual()->isEnabled());
}

TEST_F(Resolution, ActionIncompleteArreteAvantLaQuestion) {
    frmSolidor& f = banc.Charge_Seulement(banc.Ecrit_Etude("vide.sdr", solidor::test::Etude_De(3)));
    // The Y field of action 2 holds a single NUL character. Solving stops with the "not entirely
    // defined" message before the point dialog, so no modal is shown.
    f.etude().Tab_AM[2].resultante = std::string("XB;") + '\0' + ";0;";
    banc.Repond_Point(1, true);
    f.btcresoudre()->click();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList({"Au moins une action mécanique n'est pas entièrement définie !"}));
    EXPECT_TRUE(banc.modales.isEmpty());
}

TEST_F(Resolution, FrottementAjouteEnregistreEtRelu) {
    const QString chemin = banc.Copie_Exemple("echelle_frottement.sdr");
    frmSolidor& f = banc.Charge_Seulement(chemin);
    // Remove the stored equation, then type it again in the window.
    f.etude().Tab_EqSup.clear();
    f.etude().Nb_EqSup = 0;
    banc.Repond_Point(1, false);
    f.btcresoudre()->click();
    ASSERT_FALSE(banc.dialogues.messages.empty());  // 4 unknowns, 3 equations
    banc.dialogues.messages.clear();
    banc.dialogues.saisies.push_back({0, "Glissement en B", -1});
    // Any modal other than frmeqsup is rejected. The typed entry is "0,2.XB-1.YB": the drop after
    // "-" inserts the 1. With the queued comment it is stored as "+0,2.XB-1.YB=0;Glissement en
    // B;".
    banc.sur_modal = [](QDialog& d) {
        auto* w = qobject_cast<frmeqsup*>(&d);
        if (!w) {
            d.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        w->Texteqsup()->setText("0,2");
        w->Depose("XB");
        w->Texteqsup()->insert("-");
        w->Depose("YB");
        w->cmdAjout()->click();
        EXPECT_EQ(w->List1()->count(), 1);
        w->BtcTermine()->click();
        return w->result();
    };
    // The menu is enabled explicitly before trigger.
    f.mnueqsup()->setEnabled(true);
    f.mnueqsup()->trigger();
    ASSERT_EQ(f.etude().Nb_EqSup, 1);
    EXPECT_EQ(f.etude().Tab_EqSup[0], "+0,2.XB-1.YB=0;Glissement en B;");
    banc.Repond_Point(1, false);
    f.btcresoudre()->click();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    EXPECT_EQ(Resultats(f).toStdString(), test::Resultats_Ligne_Commande(chemin.toStdString(), 0));
    // Saved and read again, the equation is intact.
    const QString copie = banc.Documents() + "copie.sdr";
    banc.dialogues.fichiers.push_back(copie);
    // File item 2 writes the study to the path taken from the queued file answer, copie.sdr.
    f.mnuFileItem_Click(2);
    Etude relue;
    ASSERT_EQ(OpenFile(relue, copie.toStdString(), Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(relue.Tab_EqSup, f.etude().Tab_EqSup);
}

TEST_F(Resolution, NoteDesEquationsNonNecessaires) {
    // The motor's couple known and the second bearing 10 mm off the axis:
    // five unknowns for six useful equations, all satisfied
    // (L: -10.YB - 50 x 400 + 18000 = 0 with YB = -200).
    frmSolidor& f = banc.Charge_Seulement(banc.Copie_Exemple("arbre_spatial.sdr"));
    // Moving B 10 mm off the axis and giving the motor's couple leaves five unknowns for six
    // useful equations, all satisfied.
    f.etude().Tab_AM[2].pt = "B;200;0;10;";
    f.etude().Tab_AM[4].moment = "18000;0;0;";
    banc.Repond_Point(1, true);
    f.btcresoudre()->click();
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
    EXPECT_TRUE(f.txtresultats()->toPlainText().contains(
        "La dernière équation n'a pas été nécessaire pour résoudre l'équilibre.\n\n"
        "Composantes inconnues des actions mécaniques :\n"));
    // One motion left free, in which the known actions do not work.
    EXPECT_TRUE(f.txtresultats()->toPlainText().endsWith(
        "\nDiagnostic : système isostatique (h = 0) ; mobilité 1 sans travail des actions connues.\n"));
    // Without the equations, no note.
    banc.Repond_Point(1, false);
    f.btcresoudre()->click();
    // Without the equations the results begin straight with the unknown components, with no note
    // before them.
    EXPECT_TRUE(f.txtresultats()->toPlainText().startsWith("Composantes inconnues des actions mécaniques :"));
}
