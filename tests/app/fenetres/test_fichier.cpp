// The File menu: opening, "Enregistrer sous..." and its refusals, the offers
// to save, the recent files and damaged studies. A refused or failed save
// keeps the file and the study as they were.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include "core/fichier_sdr.h"
#include "tests/outils/fichiers_test.h"
#include "tests/outils/banc.h"
#include "core/fenetres/barre_etat.h"
#include "core/cp1252.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// If the file cannot be opened, readAll returns an empty array, so a comparison against expected
// contents fails instead of crashing.
QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Only the read bits for owner and user are left, so a later attempt to write the file is refused.
void Lecture_Seule(const QString& chemin) {
    QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

// The main window loaded on its bench, with no study.
class Fichier : public ::testing::Test {
protected:
    // Opens `chemin` through "&Ouvrir...".
    void Ouvre(const QString& chemin) {
        // dialogues.fichiers queues the path the next file dialog returns; mnuFileItem(1) is
        // "&Ouvrir...".
        b.dialogues.fichiers.push_back(chemin);
        f.mnuFileItem(1)->trigger();
    }
    // Writes a study in the documents folder and opens it; returns its path.
    QString Ecrit_Et_Ouvre(const QString& nom, const QByteArray& contenu) {
        const QString chemin = b.Ecrit_Etude(nom, contenu);
        Ouvre(chemin);
        return chemin;
    }

    // b is declared before f, so the bench exists when f's initializer calls Charge_Seulement on
    // it.
    Banc b{true};
    frmSolidor& f = b.Charge_Seulement();
};

}  // namespace

// The open dialog is asked once, with its title, the ".sdr" filter and the documents folder. The
// study shows four columns, Option4(1) is checked and the counter is 0.
TEST_F(Fichier, OuvrirMontreLeTableau) {
    const QString chemin = b.Copie_Exemple("arbre_spatial.sdr");
    Ouvre(chemin);
    ASSERT_EQ(b.dialogues.demandes_fichier.size(), 1u);
    const Demande_Fichier& d = b.dialogues.demandes_fichier[0];
    EXPECT_EQ(d.titre, "Solidor - Ouvrir un fichier");
    EXPECT_EQ(d.filtre, "Fichier solidor (*.sdr)|*.sdr");
    EXPECT_EQ(d.dossier, b.Documents());
    EXPECT_EQ(f.windowTitle(), "Solidor - " + chemin);
    EXPECT_TRUE(f.Tableau_Montre());
    EXPECT_EQ(f.Nb_Colonnes(), 4);
    EXPECT_TRUE(f.Option4(1)->isChecked());
    EXPECT_EQ(b.etude.Compteur_Modif, 0);
    EXPECT_TRUE(b.dialogues.messages.empty());
    // A name that does not end with ".sdr" opens nothing.
    Ouvre(b.Documents() + "autre.SDR");
    EXPECT_EQ(b.etude.Fichier_Courant, chemin.toStdString());
}

TEST_F(Fichier, EnregistrerSousSurUnFichierExistant) {
    const QString source = b.Ecrit_Etude("source.sdr", Etude_De(3));
    const QString cible = b.Ecrit_Etude("cible.sdr", Etude_De(4, "Ancienne"));
    Ouvre(source);
    // Modify the count: delete the third action from the board.
    b.popups = {2};
    b.dialogues.boutons = {0};
    f.lblnom_Clic_Droit(3);
    ASSERT_EQ(b.etude.Nbre_AM, 2);
    EXPECT_EQ(b.etude.Compteur_Modif, 1);

    // "Non" to replacing: the old path and the target stay.
    b.dialogues.messages.clear();
    b.dialogues.fichiers = {cible};
    // Button 1 declines; the question also defaults to button 1, as checked below.
    b.dialogues.boutons = {1};
    f.mnuFileItem(2)->trigger();
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    EXPECT_EQ(b.dialogues.messages[0].texte, "Ecraser le fichier existant ?");
    EXPECT_EQ(b.dialogues.messages[0].boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(b.dialogues.messages[0].defaut, 1);
    EXPECT_EQ(b.dialogues.messages[0].icone, Icone_Msg::Question);
    EXPECT_EQ(b.etude.Fichier_Courant, source.toStdString());
    EXPECT_EQ(Contenu(cible), Etude_De(4, "Ancienne"));
    // The save dialog proposes the current file's own name.
    const Demande_Fichier& d = b.dialogues.demandes_fichier.back();
    EXPECT_EQ(d.titre, "Solidor - Enregistrer un fichier");
    EXPECT_EQ(d.nom, "source.sdr");

    // "Oui": written, the caption and the counter follow.
    b.dialogues.fichiers = {cible};
    b.dialogues.boutons = {0};
    f.mnuFileItem(2)->trigger();
    EXPECT_EQ(b.etude.Fichier_Courant, cible.toStdString());
    EXPECT_EQ(f.windowTitle(), "Solidor - " + cible);
    EXPECT_EQ(b.etude.Compteur_Modif, 0);
    // The target is read back from cp1252 as UTF-8; nb_AM holds the edited count "2;", and the
    // target becomes recent entry 1.
    EXPECT_EQ(Lit_Cle(Cp1252_Vers_Utf8(Contenu(cible).toStdString()), "parametre", "nb_AM"), "2;");
    EXPECT_EQ(f.recents().Entree(1), cible.toStdString());
}

// The overwrite is confirmed, then the second message refuses the read-only target. Neither the
// current file nor the target changes.
TEST_F(Fichier, EnregistrerSousSurUnFichierEnLectureSeule) {
    const QString source = b.Ecrit_Etude("source.sdr", Etude_De(3));
    const QString cible = b.Ecrit_Etude("protege.sdr", Etude_De(4, "Protege"));
    Lecture_Seule(cible);
    Ouvre(source);
    b.dialogues.fichiers = {cible};
    b.dialogues.boutons = {0, 0};
    f.mnuFileItem(2)->trigger();
    ASSERT_EQ(b.dialogues.messages.size(), 2u);
    EXPECT_EQ(b.dialogues.messages[1].texte,
              "Le fichier \n      " + cible + "\nest en 'Lecture seule'.\n\nImpossible d'enregistrer sous ce nom.");
    EXPECT_EQ(b.dialogues.messages[1].icone, Icone_Msg::Erreur);
    EXPECT_EQ(b.etude.Fichier_Courant, source.toStdString());
    EXPECT_EQ(Contenu(cible), Etude_De(4, "Protege"));
}

// Each failed save says its own cause; the file and the study stay as they were.
TEST_F(Fichier, EcritureRateeGardeLeFichierEtLEtudeEtDitPourquoi) {
    const QString source = Ecrit_Et_Ouvre("source.sdr", Etude_De(3));
    const QString autre = b.Ecrit_Etude("autre.sdr", Etude_De(4, "Autre"));
    QDir(b.Documents()).mkdir("dossier.sdr");
    b.etude.Tab_AM[1].pt = "A;5;0;0;";
    const Etude avant = b.etude;
    const QString intact = "\n\nLe fichier existant n'a pas été modifié.";
    struct Cas { QString cible; int erreur; QString message; };
    // Only the cases that overwrite the existing "autre.sdr" append the note that it was left
    // unchanged; the folder target and the new "neuf.sdr" do not.
    const Cas cas[] = {
        {b.Documents() + "dossier.sdr", 0,
         "Le fichier \n      " + b.Documents() + "dossier.sdr\n n'a pas pu être enregistré : c'est un dossier."},
        {autre, ENOSPC, "Le fichier \n      " + autre + "\n n'a pas pu être enregistré : le disque est plein." + intact},
        {autre, EDQUOT,
         "Le fichier \n      " + autre + "\n n'a pas pu être enregistré : le quota d'espace disque est atteint." + intact},
        {autre, EIO,
         "Le fichier \n      " + autre + "\n n'a pas pu être enregistré : le disque a signalé une erreur d'écriture." +
             intact},
        {b.Documents() + "neuf.sdr", ENOSPC,
         "Le fichier \n      " + b.Documents() + "neuf.sdr\n n'a pas pu être enregistré : le disque est plein."},
        // The system refuses the folder: the folder's own message.
        {autre, EACCES,
         "Le dossier \n      " + b.Documents() +
             "\n n'est pas accessible en écriture.\n\nContactez le propriétaire du dossier ou un administrateur."},
    };
    // The folder listing is taken once and compared after each case, so a failed save must leave
    // no extra file behind.
    const QStringList noms = QDir(b.Documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        b.dialogues.fichiers = {c.cible};
        b.dialogues.boutons = {0};
        {
            // The braces limit the Disque_En_Panne guard to the save alone, so the checks below
            // run without it.
            const Disque_En_Panne panne(c.erreur != 0 ? 0 : SIZE_MAX, c.erreur);
            f.mnuFileItem(2)->trigger();
        }
        const Demande_Message& m = b.dialogues.messages.back();
        EXPECT_EQ(m.texte, c.message);
        EXPECT_EQ(m.icone, Icone_Msg::Erreur);
        EXPECT_EQ(b.etude.Fichier_Courant, source.toStdString());
        EXPECT_EQ(f.windowTitle(), "Solidor - " + source);
        // Tab_AM must still hold the edited point "A;5;0;0;", so a failed save neither reloads nor
        // clears the study in memory.
        EXPECT_EQ(b.etude.Tab_AM, avant.Tab_AM);
        EXPECT_EQ(Contenu(source), Etude_De(3));
        EXPECT_EQ(Contenu(autre), Etude_De(4, "Autre"));
        EXPECT_EQ(QDir(b.Documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), noms);
    }
}

// A name as long as the folder takes is saved, and saved again over itself.
TEST_F(Fichier, UnNomTresLongSEnregistre) {
    const QString source = Ecrit_Et_Ouvre("source.sdr", Etude_De(3));
    // 251 'e' plus ".sdr" makes a 255-character name. The second pass saves over the first, so
    // only that pass meets the overwrite question, and the folder ends with exactly two files.
    const QString cible = b.Documents() + QString(251, 'e') + ".sdr";
    for (int fois = 0; fois < 2; ++fois) {
        b.dialogues.fichiers = {cible};
        b.dialogues.boutons = {0};
        b.dialogues.messages.clear();
        f.mnuFileItem(2)->trigger();
        EXPECT_EQ(b.etude.Fichier_Courant, cible.toStdString());
        EXPECT_EQ(Contenu(cible), Contenu(source));
        EXPECT_EQ(b.dialogues.Textes(), fois == 0 ? QStringList() : QStringList{"Ecraser le fichier existant ?"});
    }
    EXPECT_EQ(QDir(b.Documents()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Fichier, SansTitreRedemandeLeNom) {
    Ecrit_Et_Ouvre("source.sdr", Etude_De(3));
    // "Sans titre" is refused and the dialog is asked again; "bon" gets ".sdr" appended.
    b.dialogues.fichiers = {b.Documents() + "Sans titre", b.Documents() + "bon"};
    f.mnuFileItem(2)->trigger();
    EXPECT_EQ(b.dialogues.demandes_fichier.size(), 3u);  // open, then asked twice
    EXPECT_EQ(b.etude.Fichier_Courant, (b.Documents() + "bon.sdr").toStdString());
    EXPECT_TRUE(QFile::exists(b.Documents() + "bon.sdr"));
}

TEST_F(Fichier, QuitterUneEtudeNommeeModifiee) {
    const QString chemin = Ecrit_Et_Ouvre("etude.sdr", Etude_De(3));
    b.etude.Compteur_Modif = 1;
    b.etude.Tab_AM[1].pt = "A;5;0;0;";
    // Button 2 cancels: close returns false and the file keeps its contents. Button 0 then writes
    // the edited point, and the path is stored as recent key "1".
    b.dialogues.boutons = {2};  // "Annuler"
    EXPECT_FALSE(f.close());
    const Demande_Message& m = b.dialogues.messages.back();
    EXPECT_EQ(m.texte, "Voulez-vous enregistrer les modifications de \n       " + chemin + "\navant de quitter ?");
    EXPECT_EQ(m.boutons, Boutons_Msg::Oui_Non_Annuler);
    EXPECT_EQ(m.defaut, 0);
    EXPECT_EQ(m.icone, Icone_Msg::Question);
    EXPECT_EQ(Contenu(chemin), Etude_De(3));
    b.dialogues.boutons = {0};  // "Oui"
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Lit_Cle(Contenu(chemin).toStdString(), "AM1", "pt"), "A;5;0;0;");
    EXPECT_EQ(b.Lit(CLE_RECENT, "1"), chemin.toStdString());
}

TEST_F(Fichier, QuitterUneEtudeSansTitre) {
    f.txtisolement()->setText("Poutre");
    b.etude.Compteur_Modif = 1;
    // "Oui", then the save dialog cancelled: quitting is cancelled.
    b.dialogues.boutons = {0};
    b.dialogues.fichiers = {""};
    EXPECT_FALSE(f.close());
    EXPECT_EQ(b.dialogues.messages.back().texte, "Voulez-vous enregistrer dans un fichier ?");
    EXPECT_EQ(b.dialogues.messages.back().boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(b.etude.Fichier_Courant, (b.Documents() + "Sans titre.sdr").toStdString());
    // "Non": the program ends without writing.
    b.dialogues.boutons = {1};
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(QFile::exists(b.Documents() + "Sans titre.sdr"));
}

TEST_F(Fichier, QuitterEnregistreLaSauvegardeRateeGardeLaFenetre) {
    const QString chemin = Ecrit_Et_Ouvre("etude.sdr", Etude_De(3));
    b.etude.Compteur_Modif = 2;
    QFile::remove(chemin);
    // A folder now holds the study's name, so the save on quit fails. Closing is refused and the
    // counter stays 2, so the changes still count as unsaved.
    QDir(b.Documents()).mkdir("etude.sdr");  // the file can no longer be written
    b.dialogues.boutons = {0, 0};
    EXPECT_FALSE(f.close());
    EXPECT_EQ(b.dialogues.messages.back().texte,
              "Le fichier \n      " + chemin + "\n n'a pas pu être enregistré : c'est un dossier.");
    EXPECT_EQ(b.etude.Compteur_Modif, 2);
}

TEST_F(Fichier, EnregModifAvantNouveau) {
    const QString chemin = Ecrit_Et_Ouvre("etude.sdr", Etude_De(3));
    b.etude.Compteur_Modif = 1;
    // "Non" discards the changes and resets the window to the untitled, empty state with the F1
    // hint.
    b.dialogues.boutons = {1};  // "Non"
    f.mnuFileItem(0)->trigger();
    EXPECT_EQ(b.dialogues.messages.back().texte, "Voulez-vous enregistrer " + chemin + " ?");
    EXPECT_EQ(b.dialogues.messages.back().boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(f.windowTitle(), "Solidor - " + b.Documents() + "Sans titre.sdr");
    EXPECT_FALSE(f.Tableau_Montre());
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    EXPECT_EQ(f.txtisolement()->text(), "");
    EXPECT_EQ(f.barre()->Texte(2), "\t...Appuyer sur F1 pour l'aide...");
}

TEST_F(Fichier, ListeDesFichiersRecents) {
    EXPECT_TRUE(f.mnuRfic().empty());
    EXPECT_FALSE(f.mnuRfic0()->isEnabled());
    QStringList chemins;
    for (int i = 1; i <= 6; ++i) chemins << b.Ecrit_Etude(QString("etude%1.sdr").arg(i), Etude_De(2));
    for (const QString& c : chemins) Ouvre(c);
    // Opening the fourth file again leaves five entries, with it at the top just once and etude1
    // dropped. mnuRfic0 is hidden while entries exist.
    Ouvre(chemins[3]);  // opened again: back at the top, once
    ASSERT_EQ(f.mnuRfic().size(), 5u);
    EXPECT_FALSE(f.mnuRfic0()->isVisible());
    const QStringList attendus = {chemins[3], chemins[5], chemins[4], chemins[2], chemins[1]};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QString::fromStdString(f.recents().Entree(i + 1)), attendus[i]);
        EXPECT_TRUE(f.mnuRfic()[i]->text().startsWith(QString::number(i + 1) + " ")) << i;
        // The caption must end with its file's name: for ".../etude4.sdr", right(5) is "4.sdr" and
        // left(1) is "4".
        EXPECT_TRUE(f.mnuRfic()[i]->text().endsWith(QString("etude%1.sdr").arg(attendus[i].right(5).left(1))));
    }
    // The recent entry opens its study.
    f.mnuRfic_Click(3);
    EXPECT_EQ(b.etude.Fichier_Courant, chemins[4].toStdString());
    EXPECT_EQ(f.recents().Entree(1), chemins[4].toStdString());
    ASSERT_TRUE(f.close());
    EXPECT_EQ(b.Lit(CLE_RECENT, "1"), chemins[4].toStdString());
    EXPECT_EQ(b.Lit(CLE_RECENT, "5"), chemins[1].toStdString());
    EXPECT_EQ(b.Lit(CLE_RECENT, "6"), "");
}

TEST_F(Fichier, RaccourciDesEntreesRecentes) {
    const QString profond = b.Documents() + "un/dossier/tres/tres/profond/pour/un/nom/de/chemin/bien/trop/long/";
    QDir().mkpath(profond);
    const QString chemin = profond + "etude.sdr";
    QFile::copy(b.Copie_Exemple("poutre_plane.sdr"), chemin);
    Ouvre(chemin);
    const QString texte = f.mnuRfic()[0]->text();
    EXPECT_TRUE(texte.startsWith("1 "));
    EXPECT_TRUE(texte.endsWith(".../etude.sdr")) << texte.toStdString();
    // Past the "1 " prefix, the shortened text must fit within f.P(3500) less 5 pixels.
    EXPECT_LE(f.fontMetrics().horizontalAdvance(texte.mid(2)), f.P(3500) - 5);
}

// The damaged study is reported, the window returns to untitled, and only the good study remains
// in the recent list.
TEST_F(Fichier, FichierAbimeDepuisLeMenu) {
    Ecrit_Et_Ouvre("bon.sdr", Etude_De(3));
    const QString abime = Ecrit_Et_Ouvre("abime.sdr", Etude_De(13));
    const Demande_Message& m = b.dialogues.messages.back();
    EXPECT_EQ(m.texte, "Le fichier \n      " + abime + "\nn'est pas conforme.");
    EXPECT_EQ(m.icone, Icone_Msg::Erreur);
    EXPECT_EQ(f.windowTitle(), "Solidor - " + b.Documents() + "Sans titre.sdr");
    EXPECT_FALSE(f.Tableau_Montre());
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    // Only a conforming study enters the list.
    ASSERT_EQ(f.recents().Liste().size(), 1u);
}

TEST_F(Fichier, ValeurNonConforme) {
    QByteArray t = Etude_De(2);
    // Precision 4 makes the file non-conforming; the message carries no path, and the status bar
    // keeps the default units.
    t.replace("precision=2;", "precision=4;");
    Ecrit_Et_Ouvre("precision.sdr", t);
    EXPECT_EQ(b.dialogues.messages.back().texte, "Le fichier n'est pas conforme.");
    EXPECT_EQ(f.barre()->Texte(0), "Unités : N et mm");
}

TEST_F(Fichier, FichierAbimeDepuisUneEntreeRecente) {
    const QString un = b.Ecrit_Etude("un.sdr", Etude_De(2));
    const QString deux = b.Ecrit_Etude("deux.sdr", Etude_De(2));
    Ouvre(un);
    Ouvre(deux);
    // "un.sdr" damaged behind the program's back, "deux.sdr" removed.
    b.Ecrit_Etude("un.sdr", Etude_De(14));
    // Entry 2 is "un.sdr", rewritten from Etude_De(14): clicking it reports the file and drops it
    // from the list. The removed "deux.sdr" fails the same way and empties the list and menu.
    f.mnuRfic_Click(2);
    EXPECT_EQ(b.dialogues.messages.back().texte, "Le fichier \n      " + un + "\nn'existe pas ou n'est pas conforme.");
    EXPECT_EQ(f.recents().Liste().size(), 1u);
    EXPECT_EQ(f.windowTitle(), "Solidor - " + b.Documents() + "Sans titre.sdr");
    QFile::remove(deux);
    f.mnuRfic_Click(1);
    EXPECT_EQ(b.dialogues.messages.back().texte, "Le fichier \n      " + deux + "\nn'existe pas ou n'est pas conforme.");
    EXPECT_TRUE(f.recents().Liste().empty());
    EXPECT_TRUE(f.mnuRfic().empty());
}

TEST_F(Fichier, OuvrirEnLectureSeule) {
    const QString chemin = b.Ecrit_Etude("lu.sdr", Etude_De(2));
    Lecture_Seule(chemin);
    // Button 1 to the read-only warning abandons, so the file is not made current.
    b.dialogues.boutons = {1};
    Ouvre(chemin);
    ASSERT_FALSE(b.dialogues.messages.empty());
    EXPECT_EQ(b.dialogues.messages.back().texte,
              "Le fichier \n      " + chemin +
                  "\nest en 'Lecture seule'.\n\nVous ne pourrez pas sauvegarder vos modifications, souhaitez-vous "
                  "poursuivre ?");
    EXPECT_EQ(b.dialogues.messages.back().icone, Icone_Msg::Attention);
    EXPECT_NE(b.etude.Fichier_Courant, chemin.toStdString());
}

TEST_F(Fichier, NouveauApresUneMiseEnPlaceSansTableau) {
    f.txtisolement()->setText("Poutre");
    f.txtnbeam()->setText("3");
    // popups answers, with item 1, the menu that clicking Option4(0) pops up. "Nouveau" then
    // unlocks the fields, brings back the count button, and leaves one column with Option4(0)
    // unchecked.
    b.popups = {1};
    f.Option4(0)->click();
    f.btcnbeam()->click();  // confirmed; the board waits for the action editor
    ASSERT_FALSE(f.txtnbeam()->isEnabled());
    f.mnuFileItem(0)->trigger();
    EXPECT_TRUE(f.txtnbeam()->isEnabled());
    EXPECT_TRUE(f.txtisolement()->isEnabled());
    EXPECT_FALSE(f.btcnbeam()->isHidden());
    EXPECT_EQ(f.Nb_Colonnes(), 1);
    EXPECT_FALSE(f.Option4(0)->isChecked());
}

TEST_F(Fichier, EnregModifSansTitrePasseParEnregistrerSous) {
    f.txtisolement()->setText("Poutre");
    b.etude.Compteur_Modif = 1;
    b.dialogues.boutons = {0};
    b.dialogues.fichiers = {b.Documents() + "nouvelle"};
    // The untitled study goes through the save dialog with an empty proposed name, and "nouvelle"
    // is written as "nouvelle.sdr".
    f.mnuFileItem(0)->trigger();
    EXPECT_EQ(b.dialogues.messages[0].texte, "Voulez-vous enregistrer " + b.Documents() + "Sans titre.sdr ?");
    ASSERT_EQ(b.dialogues.demandes_fichier.size(), 1u);
    EXPECT_EQ(b.dialogues.demandes_fichier[0].titre, "Solidor - Enregistrer un fichier");
    EXPECT_EQ(b.dialogues.demandes_fichier[0].nom, "");
    EXPECT_TRUE(QFile::exists(b.Documents() + "nouvelle.sdr"));
    EXPECT_EQ(b.dialogues.imprevus, 0);
}
