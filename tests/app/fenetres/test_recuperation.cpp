// A study with unsaved changes comes back after the program was killed:
// the copy kept in the user's state folder is offered at the next start.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QAction>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/fenetres/branchement_saisie.h"
#include "app/recuperation.h"
#include "core/cp1252.h"
#include "core/octets_fichier.h"
#include "tests/outils/banc.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// Set only by the test below for the program it starts and kills.
constexpr const char* DOSSIER_ENFANT = "SOLIDOR_TEST_RECUPERATION";

const QString QUESTION = "Solidor s'est arrêté sans enregistrer l'étude « %1 » modifiée le %2 . La récupérer ?";

// The copies in `dossier`, read.
std::vector<Copie_Etude> Copies(const QString& dossier) {
    std::vector<Copie_Etude> copies;
    for (const QString& nom : QDir(dossier).entryList({"*.copie"}, QDir::Files)) {
        std::string octets;
        if (!Lit_Octets((dossier + "/" + nom).toStdString(), octets)) continue;
        if (auto c = Lit_Copie(octets)) copies.push_back(*c);
    }
    return copies;
}

QByteArray Lit(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The program killed below: it opens the study, deletes its first action
// from the board, says what its study now is, and waits.
TEST(RecuperationEnfant, DISABLED_ModifiePuisAttend) {
    const char* dossier = std::getenv(DOSSIER_ENFANT);
    if (!dossier) GTEST_SKIP();
    const QString d = QString::fromLocal8Bit(dossier);
    Banc b(true);
    Branche_Saisie(b.branchements);
    b.recuperation = (d + "/etat").toStdString();
    frmSolidor& f = b.Charge_Seulement(d + "/quatre.sdr");
    b.popups = {2};
    b.dialogues.boutons = {0};
    f.lblnom_Clic_Droit(1);
    QFile attendu(d + "/attendu");
    ASSERT_TRUE(attendu.open(QIODevice::WriteOnly));
    attendu.write(QByteArray::fromStdString(f.Texte_Etude()));
    attendu.close();
    QTest::qWait(60000);
}

class Recuperation_Fenetre : public ::testing::Test {
protected:
    QString Etat() const { return dossier_.path() + "/etat"; }
    QTemporaryDir dossier_;
};

TEST_F(Recuperation_Fenetre, ApresUnArretBrutalOuiRameneLEtude) {
    const QString etude = dossier_.path() + "/quatre.sdr";
    {
        QFile f(etude);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Etude_De(4));
    }
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(DOSSIER_ENFANT, dossier_.path());
    env.insert("TMPDIR", dossier_.path());  // what it leaves goes with this test's folder
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=RecuperationEnfant.DISABLED_ModifiePuisAttend", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(enfant.waitForStarted());
    // The copy it keeps of the study, once written.
    std::string attendu;
    const bool copie_ecrite = QTest::qWaitFor(
        [&] {
            attendu = Lit(dossier_.path() + "/attendu").toStdString();
            if (attendu.empty()) return false;
            const auto copies = Copies(Etat());
            return copies.size() == 1 && copies[0].texte == attendu;
        },
        30000);
    enfant.kill();  // SIGKILL
    enfant.waitForFinished();
    ASSERT_TRUE(copie_ecrite);
    EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit);

    Banc b(true);
    b.recuperation = Etat().toStdString();
    b.dialogues.boutons = {0};  // "Oui"
    b.dialogues.a_chaque_message = [&b](const Demande_Message& m) {
        // Only the question: other messages of the start get their default answer.
        if (!m.texte.startsWith("Solidor s'est arrêté")) b.dialogues.boutons.push_front(m.defaut);
    };
    frmSolidor& f = b.Demarre();
    const Copie_Etude copie = Copies(Etat()).at(0);
    const QString question =
        QUESTION.arg("quatre.sdr", QString::fromStdString(Date_Copie(copie.modifiee)));
    const auto m = std::find_if(b.dialogues.messages.begin(), b.dialogues.messages.end(),
                                [&](const Demande_Message& d) { return d.texte == question; });
    ASSERT_NE(m, b.dialogues.messages.end()) << b.dialogues.Textes().join("\n").toStdString();
    EXPECT_EQ(m->boutons, MSG_OUI_NON);
    EXPECT_EQ(m->defaut, 0);
    EXPECT_EQ(m->icone, ICONE_QUESTION);
    // The study as it was in memory, byte for byte, under its own name,
    // modified; its file is as it was.
    EXPECT_EQ(f.Texte_Etude(), attendu);
    EXPECT_EQ(b.etude.Fichier_Courant, etude.toStdString());
    EXPECT_EQ(f.windowTitle(), "Solidor - " + etude);
    EXPECT_EQ(b.etude.Nbre_AM, 3);
    EXPECT_EQ(f.Nb_Colonnes(), 3);
    EXPECT_TRUE(f.Tableau_Montre());
    EXPECT_EQ(b.etude.Compteur_Modif, 1);
    EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
    EXPECT_EQ(Lit(etude), Etude_De(4));
    EXPECT_FALSE(b.modales.contains("frmsplash"));
    // The copy is now this program's: nobody else offers it meanwhile.
    EXPECT_EQ(Copies(Etat()).size(), 1u);
    EXPECT_TRUE(Recuperation(Etat().toStdString()).Orphelines().empty());
    // Saved, nothing is left to bring back.
    f.mnuEnregistrer()->trigger();
    EXPECT_EQ(Lit(etude).toStdString(), Utf8_Vers_Cp1252(attendu));
    f.close();
    EXPECT_TRUE(QDir(Etat()).entryList({"*.copie"}, QDir::Files).isEmpty());
}

// "Non" deletes the copy; a study never saved comes back untitled.
TEST_F(Recuperation_Fenetre, NonEffaceLaCopie) {
    QDir().mkpath(Etat());
    Copie_Etude c;
    c.chemin = (dossier_.path() + "/docs/Sans titre.sdr").toStdString();
    c.systeme = "Poutre";
    c.modifiee = 1765650000;
    c.texte = Etude_De(2).toStdString();
    for (const char* nom : {"/solidor-1-a.copie", "/solidor-2-b.copie"})
        ASSERT_TRUE(Ecrit_Atomique(Etat().toStdString() + nom, Octets_Copie(c)));
    Banc b(true);
    b.recuperation = Etat().toStdString();
    b.dialogues.boutons = {1, 0};  // "Non" to the first, "Oui" to the second
    frmSolidor& f = b.Demarre();
    const QStringList textes = b.dialogues.Textes().filter("La récupérer ?");
    ASSERT_EQ(textes.size(), 2);
    EXPECT_EQ(textes[0], QUESTION.arg("Sans titre (Poutre)", QString::fromStdString(Date_Copie(c.modifiee))));
    EXPECT_EQ(f.Texte_Etude(), c.texte);
    EXPECT_EQ(b.etude.Fichier_Courant, c.chemin);
    EXPECT_EQ(f.txtisolement()->text(), "Poutre");
    EXPECT_EQ(b.etude.Compteur_Modif, 1);
    // One deleted, the other taken: nothing is offered again.
    EXPECT_EQ(QDir(Etat()).entryList({"*.copie"}, QDir::Files).size(), 1);
    // Closed without saving: the copy goes too.
    b.dialogues.boutons = {1};
    EXPECT_TRUE(f.close());
    EXPECT_EQ(b.dialogues.messages.back().texte, "Voulez-vous enregistrer dans un fichier ?");
    EXPECT_TRUE(QDir(Etat()).entryList({"*.copie"}, QDir::Files).isEmpty());
}

// A change writes the copy a moment later, a save removes it.
TEST_F(Recuperation_Fenetre, LaCopieSuitLesModifications) {
    Banc b(true);
    b.recuperation = Etat().toStdString();
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("trois.sdr", Etude_De(3)));
    b.dialogues.saisies = {{0, "Arbre", -1}};
    f.btcnomsys()->click();
    EXPECT_TRUE(Copies(Etat()).empty());  // not at once: off the user's way
    ASSERT_TRUE(QTest::qWaitFor([&] { return Copies(Etat()).size() == 1; }, 10000));
    EXPECT_EQ(Copies(Etat())[0].texte, f.Texte_Etude());
    EXPECT_EQ(Copies(Etat())[0].systeme, "Arbre");
    f.mnuAnnuler()->trigger();  // back to the file: nothing unsaved
    ASSERT_TRUE(QTest::qWaitFor([&] { return Copies(Etat()).empty(); }, 10000));
    f.mnuRetablir()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Copies(Etat()).size() == 1; }, 10000));
    f.mnuEnregistrer()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Copies(Etat()).empty(); }, 10000));
}

}  // namespace
