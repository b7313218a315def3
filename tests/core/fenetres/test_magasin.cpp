// The settings store on QSettings: the user's and the machine's files, the
// key paths as groups, values of another kind, deleting keys.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "core/reglages_programme.h"
#include "core/fichiers_recents.h"
#include "core/fenetres/magasin_qsettings.h"

using namespace solidor;

namespace {
struct Magasin_Temporaire {
    QTemporaryDir d;
    Magasin_QSettings m{d.path() + "/u.ini", d.path() + "/m.ini"};
};
}  // namespace

TEST(MagasinQSettings, LitEtEcritParPortee) {
    Magasin_Temporaire t;
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver"), "");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "son", "0;chord.wav");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_LIAISONS, "l8", "Articulation à axe");
    t.m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim", "1");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "/home/élève/a, b.sdr");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "son"), "0;chord.wav");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_LIAISONS, "l8"), "Articulation à axe");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "/home/élève/a, b.sdr");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "lim"), "");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim"), "1");
    // Another process reading the same file sees the values.
    Magasin_QSettings autre(t.m.Fichier(Ruche::Utilisateur), t.m.Fichier(Ruche::Machine));
    EXPECT_EQ(autre.Lit_Registre(Ruche::Utilisateur, CLE_LIAISONS, "l8"), "Articulation à axe");
}

TEST(MagasinQSettings, ValeurDUnAutreGenreLueVide) {
    Magasin_Temporaire t;
    {
        QSettings s(t.m.Fichier(Ruche::Utilisateur), QSettings::IniFormat);
        s.setValue("Software/Solidor/max", QStringList{"5", "6"});
    }
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "");
    EXPECT_EQ(Lit_Entier(t.m, Ruche::Utilisateur, CLE_SOLIDOR, "max"), 0);
}

TEST(MagasinQSettings, EffaceUneCleSansSousCle) {
    Magasin_Temporaire t;
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max", "5");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "/a.sdr");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "2", "/b.sdr");
    t.m.Efface_Cle(Ruche::Utilisateur, CLE_SOLIDOR);  // has sub-keys: kept
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "5");
    t.m.Efface_Cle(Ruche::Utilisateur, CLE_RECENT);
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "5");
    t.m.Efface_Cle(Ruche::Utilisateur, CLE_SOLIDOR);
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max"), "");
}

TEST(MagasinQSettings, MachineNonInscriptibleNeChangeRien) {
    QTemporaryDir d;
    Magasin_QSettings m(d.path() + "/u.ini", "/proc/solidor-interdit/m.ini");
    m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim", "1");
    EXPECT_EQ(m.Lit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim"), "");
}

// The store's files are those QSettings uses for the user and the machine.
TEST(MagasinQSettings, FichiersDuSysteme) {
    const Magasin_QSettings m;
    EXPECT_EQ(m.Fichier(Ruche::Utilisateur),
              QSettings(QSettings::IniFormat, QSettings::UserScope, "Solidor", "Solidor").fileName());
    EXPECT_EQ(m.Fichier(Ruche::Machine),
              QSettings(QSettings::IniFormat, QSettings::SystemScope, "Solidor", "Solidor").fileName());
}

// The user's settings file a FIFO where the program looks for it: the
// store is made and read at once, without waiting for a writer.
TEST(MagasinQSettings, LeMagasinDuProgrammeNAttendPasUnTube) {
    QTemporaryDir d;
    const QByteArray avant = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    QDir(d.path()).mkpath("Solidor");
    const QByteArray tube = (d.path() + "/Solidor/Solidor.ini").toLocal8Bit();
    ASSERT_EQ(::mkfifo(tube.constData(), 0600), 0);
    auto lecture = std::async(std::launch::async, [] {
        Magasin_QSettings m;
        Reglages_Programme r;
        Charge_Reglages(m, false, r);
        return m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver");
    });
    const bool a_temps = lecture.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!a_temps) ::close(::open(tube.constData(), O_WRONLY | O_NONBLOCK));  // frees the blocked reader
    EXPECT_TRUE(a_temps);
    EXPECT_EQ(lecture.get(), "4.2");  // the first run's defaults, in memory
    qputenv("XDG_CONFIG_HOME", avant);
}

// A FIFO (or a link to one, or a folder) where the settings file should
// be: the start gets the defaults without waiting for a writer, and the
// FIFO stays as it is.
TEST(MagasinQSettings, UnFichierQuiNEstPasOrdinaireEstIgnore) {
    QTemporaryDir d;
    const QString tube = d.path() + "/tube.ini", lien = d.path() + "/lien.ini";
    ASSERT_EQ(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(tube, lien));
    for (const QString& fichier : {tube, lien, d.path()}) {
        SCOPED_TRACE(fichier.toStdString());
        Magasin_QSettings m(fichier, fichier);
        Reglages_Programme r;
        EXPECT_TRUE(Charge_Reglages(m, false, r));
        EXPECT_EQ(r.Precision_Defaut, 2);
        EXPECT_EQ(r.Unites_Defaut, "N;mm");
        // Kept in memory for the run.
        m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "/a.sdr");
        EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "/a.sdr");
        m.Efface_Cle(Ruche::Utilisateur, CLE_RECENT);
        EXPECT_EQ(m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "");
    }
    struct stat st {};
    ASSERT_EQ(::lstat(tube.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
}

TEST(MagasinQSettings, PremierLancementEtFichiersRecents) {
    Magasin_Temporaire t;
    Reglages_Programme r;
    EXPECT_TRUE(Charge_Reglages(t.m, false, r));
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "son"), "0;chord.wav");
    EXPECT_FALSE(Charge_Reglages(t.m, false, r));
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "1", "/a.sdr");
    t.m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, "3", "/c.sdr");
    Fichiers_Recents f;
    f.Load_Rfic(t.m);
    EXPECT_EQ(f.Liste(), (std::vector<std::string>{"/a.sdr", "/c.sdr"}));
    f.Add_Rfic("/d.sdr");
    f.Save_Rfic(t.m);
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "1"), "/d.sdr");
    EXPECT_EQ(t.m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, "3"), "/c.sdr");
}
