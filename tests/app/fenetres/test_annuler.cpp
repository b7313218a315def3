// Undo and redo of every kind of change of the study, from the menu
// "Édition" and from the keyboard: the study's file text, the set-up zone,
// the board and the status bar come back to what they were before and
// after the change, and the modification counter follows the history.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

#include "app/fenetres/frm_units.h"
#include "core/fenetres/barre_etat.h"
#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "solver/fenetres/frm_eqsup.h"
#include "tests/app/fenetres/gestes_principale.h"
#include "tests/outils/banc_saisie.h"
#include "tests/outils/gestes.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// The study's file text, as "Enregistrer" writes it now.
std::string Texte(frmSolidor& f) { return f.Texte_Etude(); }

// What the window shows of the study: the set-up zone, the board, the
// status bar and the menus that follow the study.
QStringList Vue(frmSolidor& f) {
    QStringList v;
    auto etat = [](const QWidget* w) { return QString(w->isHidden() ? "caché" : "vu") + (w->isEnabled() ? "" : ", grisé"); };
    v << f.txtisolement()->text() + " | " + etat(f.txtisolement());
    v << f.txtnbeam()->text() + " | " + etat(f.txtnbeam());
    for (int i = 0; i < 2; ++i)
        v << f.Option4(i)->text() + (f.Option4(i)->isChecked() ? " (x)" : " ( )") + " | " + etat(f.Option4(i));
    v << "OK " + etat(f.btcnbeam()) << "renommer " + etat(f.btcnomsys()) << "résoudre " + etat(f.btcresoudre());
    v << f.barre()->Texte(0) << f.barre()->Texte(1);
    v << QString("colonnes %1").arg(f.Nb_Colonnes());
    for (int i = 1; i <= f.Nb_Colonnes(); ++i) {
        frmSolidor::Colonne& c = f.colonne(i);
        QString t;
        for (const QLabel* l : {c.lblnom, c.lblX, c.lblY, c.lblZ, c.lblL, c.lblM, c.lblN, c.lblpt, c.lblPTX, c.lblPTY,
                                c.lblPTZ, c.txtLs})
            t += (l->isHidden() ? QString("~") : l->text()) + ";";
        v << t;
    }
    v << QString("mécaniques %1, équations %2, imprimer %3")
             .arg(f.mnuAm()->isEnabled())
             .arg(f.mnueqsup()->isEnabled())
             .arg(f.mnuprint()->isEnabled());
    return v;
}

// One action of a plane (X,Y) study typed in the editor, from the solid's box.
void Saisit_Action(const QStringList& boites) {
    for (const QString& t : boites) {
        Tape(t);
        Tab();
    }
}

struct Changement {
    const char* nom;
    // The study it starts from: an example (solved first), or a new study set up in the zone.
    const char* exemple;
    // The change, made through the windows.
    std::function<void(Banc&, frmSolidor&)> fait;
    // The entry "Annuler ..." that names it, from the study before it.
    std::function<QString(const Etude&)> annuler;
};

void PrintTo(const Changement& c, std::ostream* os) { *os << c.nom; }

QString Action_De(const Etude& e, int i) {
    const AM_Rec& a = e.Tab_AM[i];
    return QString::fromStdString("l'action de " + Extrait_Champ(a.sol.Texte(), ';', 1) + " en " +
                                  Extrait_Champ(a.pt, ';', 1));
}

const Changement CHANGEMENTS[] = {
    {"MiseEnPlace", nullptr,
     [](Banc& b, frmSolidor& f) {
         b.Sur<frmAM>([&f](frmAM& e) {
             // No undo while the editor is open.
             EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
             const QStringList actions[] = {{"Bati", "a", "", "", "0", "0", "0"},
                                            {"Charge", "B", "0", "-1000", "0", "500", "0"},
                                            {"Appui", "c", "0", "", "0", "1000", "0"}};
             for (int k = 0; k < 3; ++k) {
                 Saisit_Action(actions[k]);
                 if (k < 2) QTest::keyClick(e.btcsuiv, Qt::Key_Space);
             }
             QTest::mouseClick(e.btcterminer, Qt::LeftButton);
             return e.result();
         });
         f.btcnbeam()->click();
         EXPECT_EQ(b.etude.Nbre_AM, 3);
     },
     [](const Etude&) { return QString("&Annuler la mise en place de l'étude"); }},
    {"ModificationDesActions", "poutre_plane.sdr",
     [](Banc& b, frmSolidor& f) {
         b.Sur<frmAM>([&f](frmAM& e) {
             EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
             Tape(e.txtcoord[1], "600");
             QTest::mouseClick(e.btcterminer, Qt::LeftButton);
             return e.result();
         });
         f.lblnom_Click(3);
     },
     [](const Etude&) { return QString("&Annuler la modification des actions mécaniques"); }},
    {"AjoutDUneAction", "poutre_plane.sdr",
     [](Banc& b, frmSolidor& f) {
         b.Sur<frmAM>([](frmAM& e) {
             Saisit_Action({"Ressort", "D", "0", "-200", "0", "800", "0"});
             e.btcterminer->click();
             return e.result();
         });
         f.mnuAjam()->trigger();
         EXPECT_EQ(b.etude.Nbre_AM, 4);
     },
     [](const Etude&) { return QString("&Annuler l'ajout d'une action mécanique"); }},
    {"SuppressionParLeMenu", "arbre_spatial.sdr",
     [](Banc& b, frmSolidor& f) {
         Supprime_Par_Le_Menu(b, f, 2);
         EXPECT_EQ(b.etude.Nbre_AM, 3);
     },
     [](const Etude& e) { return "&Annuler la suppression de " + Action_De(e, 2); }},
    {"SuppressionParLeTableau", "arbre_spatial.sdr",
     [](Banc& b, frmSolidor& f) {
         Supprime_Par_Le_Tableau(b, f, 4);
         EXPECT_EQ(b.etude.Nbre_AM, 3);
     },
     [](const Etude& e) { return "&Annuler la suppression de " + Action_De(e, 4); }},
    {"EquationsSupplementaires", "echelle_frottement.sdr",
     [](Banc& b, frmSolidor& f) {
         b.Sur<frmeqsup>([&b](frmeqsup& e) {
             e.List1()->setCurrentRow(0);
             b.dialogues.boutons = {0};  // "Oui" to the deletion
             e.cmdsup()->click();
             e.BtcTermine()->click();
             return e.result();
         });
         f.mnueqsup()->trigger();
         EXPECT_EQ(b.etude.Nb_EqSup, 0);
     },
     [](const Etude&) { return QString("&Annuler la modification des équations supplémentaires"); }},
    {"Unites", "poutre_plane.sdr",
     [](Banc& b, frmSolidor& f) {
         Passe_Les_Forces_En_DaN(b, f);
         EXPECT_EQ(b.etude.Unit_Force, "daN");
     },
     [](const Etude&) { return QString("&Annuler le changement d'unités"); }},
    {"NomDuSysteme", "poutre_plane.sdr",
     [](Banc& b, frmSolidor& f) {
         b.dialogues.saisies = {{0, "Arbre", -1}};
         f.btcnomsys()->click();
         EXPECT_EQ(f.txtisolement()->text(), "Arbre");
     },
     [](const Etude&) { return QString("&Annuler le changement de nom du système isolé"); }},
};

class Annuler : public Banc_Saisie {
protected:
    frmSolidor& Depart(const char* exemple) {
        if (!exemple) return banc.Nouvelle_Etude("Poutre", 3, true);
        banc.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
        frmSolidor& f = banc.Charge_Seulement(banc.Copie_Exemple(exemple));
        Devant(f);
        banc.Resout();
        banc.sur_modal = {};
        banc.dialogues.messages.clear();
        return f;
    }
};

class AnnulerChaqueChangement : public Annuler, public ::testing::WithParamInterface<Changement> {};

TEST_P(AnnulerChaqueChangement, RendLEtudeAvantPuisApres) {
    const Changement& c = GetParam();
    frmSolidor& f = Depart(c.exemple);
    EXPECT_EQ(f.mnuAnnuler()->text(), "&Annuler");
    EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
    EXPECT_FALSE(f.mnuRetablir()->isEnabled());
    const Etude etude_avant = banc.etude;
    const std::string avant = Texte(f);
    const QStringList vue_avant = Vue(f);
    const auto inconnues_avant = banc.etude.Nb_Inconnues;

    c.fait(banc, f);
    banc.sur_modal = {};
    const std::string apres = Texte(f);
    const QStringList vue_apres = Vue(f);
    const auto inconnues_apres = banc.etude.Nb_Inconnues;
    ASSERT_NE(apres, avant);
    EXPECT_TRUE(f.txtresultats()->isHidden());
    const QString annuler = c.annuler(etude_avant);
    EXPECT_EQ(f.mnuAnnuler()->text(), annuler);
    EXPECT_TRUE(f.mnuAnnuler()->isEnabled());
    EXPECT_FALSE(f.mnuRetablir()->isEnabled());
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);

    f.mnuAnnuler()->trigger();
    EXPECT_EQ(Texte(f), avant);
    EXPECT_EQ(Vue(f), vue_avant);
    EXPECT_EQ(banc.etude.Nb_Inconnues, inconnues_avant);
    EXPECT_TRUE(f.txtresultats()->isHidden());
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);  // back to the study opened
    EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
    EXPECT_EQ(f.mnuRetablir()->text(), QString(annuler).replace("&Annuler", "&Rétablir"));
    EXPECT_TRUE(f.mnuRetablir()->isEnabled());

    f.mnuRetablir()->trigger();
    EXPECT_EQ(Texte(f), apres);
    EXPECT_EQ(Vue(f), vue_apres);
    EXPECT_EQ(banc.etude.Nb_Inconnues, inconnues_apres);
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
    EXPECT_EQ(f.mnuAnnuler()->text(), annuler);

    // Undone again, the study is as opened: quitting asks nothing.
    f.mnuAnnuler()->trigger();
    const auto messages = banc.dialogues.messages.size();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(banc.dialogues.messages.size(), messages);
}

INSTANTIATE_TEST_SUITE_P(Cas, AnnulerChaqueChangement, ::testing::ValuesIn(CHANGEMENTS),
                         [](const auto& i) { return std::string(i.param.nom); });

// The menu sits between "&Fichier" and "Actions &mécaniques".
TEST_F(Annuler, LeMenuEditionEntreFichierEtActions) {
    frmSolidor& f = banc.Charge_Seulement();
    QStringList menus;
    for (QAction* a : f.menuBar()->actions()) menus << a->text();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus.mid(0, 3), (QStringList{"&Fichier", "É&dition", "Actions &mécaniques"}));
    EXPECT_EQ(f.mnuAnnuler()->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(f.mnuRetablir()->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    QStringList fichier;
    for (QAction* a : f.mnuFichier()->actions()) fichier << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(fichier.mid(0, 4), (QStringList{"&Nouveau Ctrl+N", "&Ouvrir... Ctrl+O", "&Enregistrer Ctrl+S",
                                              "&Enregistrer sous... Ctrl+Shift+S"}));
}

// The keys undo and redo as the menu does; a name typed by the user makes no shortcut in the menu.
TEST_F(Annuler, AuClavier) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    const std::string avant = Texte(f);
    banc.dialogues.saisies = {{0, "R&D", -1}};
    f.btcnomsys()->click();
    const std::string apres = Texte(f);
    ASSERT_NE(apres, avant);
    ASSERT_TRUE(Devant(f));
    f.btcresoudre()->setFocus();
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texte(f), avant);
    QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Texte(f), apres);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Texte(f), apres);
    EXPECT_EQ(f.txtisolement()->text(), "R&D");
}

// While a window that changes the study is open, nothing is undone under it.
TEST_F(Annuler, PendantUnDialogueRienNeSAnnule) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    banc.dialogues.saisies = {{0, "Arbre", -1}};
    f.btcnomsys()->click();
    ASSERT_TRUE(f.mnuAnnuler()->isEnabled());
    bool vu = false;
    banc.Sur<frmUnits>([&](frmUnits& u) {
        vu = true;
        EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
        f.mnuAnnuler()->trigger();
        EXPECT_EQ(f.txtisolement()->text(), "Arbre");
        u.reject();
        return u.result();
    });
    f.mnuUnits()->trigger();
    EXPECT_TRUE(vu);
    EXPECT_TRUE(f.mnuAnnuler()->isEnabled());
    EXPECT_EQ(f.historique()->count(), 1);
    EXPECT_GT(banc.etude.Compteur_Modif, 0);  // still unsaved
}

// Saving marks the state the counter and the question on quitting compare with.
TEST_F(Annuler, EnregistrerMarqueLEtatEnregistre) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    const QString chemin = banc.Documents() + "poutre_plane.sdr";
    banc.dialogues.saisies = {{0, "Arbre", -1}};
    f.btcnomsys()->click();
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
    // "Enregistrer": in place, without a dialog.
    f.mnuEnregistrer()->trigger();
    EXPECT_TRUE(banc.dialogues.demandes_fichier.empty());
    EXPECT_EQ(Lit_Cle_Fichier(chemin.toStdString(), "parametre", "sys_isol"), "Arbre;");
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
    // Undone after the save: the study differs from its file again.
    f.mnuAnnuler()->trigger();
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
    f.mnuRetablir()->trigger();
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(banc.dialogues.messages.empty());
}

TEST_F(Annuler, EnregistrerUneEtudeSansTitreDemandeLeNom) {
    frmSolidor& f = banc.Charge_Seulement();
    f.txtisolement()->setText("Poutre");
    banc.dialogues.fichiers = {banc.Documents() + "poutre"};
    f.mnuEnregistrer()->trigger();
    ASSERT_EQ(banc.dialogues.demandes_fichier.size(), 1u);
    EXPECT_EQ(banc.dialogues.demandes_fichier[0].titre, "Solidor - Enregistrer un fichier");
    EXPECT_EQ(banc.etude.Fichier_Courant, (banc.Documents() + "poutre.sdr").toStdString());
}

// A file that can no longer be written: the save says why and nothing is marked saved.
TEST_F(Annuler, EnregistrerRateGardeLesModifications) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    banc.dialogues.saisies = {{0, "Arbre", -1}};
    f.btcnomsys()->click();
    QFile(banc.Documents() + "poutre_plane.sdr").setPermissions(QFileDevice::ReadOwner);
    banc.dialogues.boutons = {0};
    f.mnuEnregistrer()->trigger();
    ASSERT_EQ(banc.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.dialogues.messages[0].icone, ICONE_ERREUR);
    EXPECT_EQ(banc.etude.Compteur_Modif, 1);
    EXPECT_FALSE(f.historique()->isClean());
    EXPECT_EQ(Lit_Cle_Fichier((banc.Documents() + "poutre_plane.sdr").toStdString(), "parametre", "sys_isol"),
              "Poutre;");
}

// Opening or creating a study leaves nothing to undo.
TEST_F(Annuler, OuvrirOuNouveauVideLHistorique) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    banc.dialogues.saisies = {{0, "Arbre", -1}};
    f.btcnomsys()->click();
    ASSERT_TRUE(f.mnuAnnuler()->isEnabled());
    banc.dialogues.boutons = {1};  // "Non": not saved
    f.mnuFileItem(0)->trigger();
    EXPECT_FALSE(f.mnuAnnuler()->isEnabled());
    EXPECT_FALSE(f.mnuRetablir()->isEnabled());
    EXPECT_EQ(f.historique()->count(), 0);
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
}

// A dialog left by its close box changes nothing, and leaves nothing to undo.
TEST_F(Annuler, UnDialogueAbandonneNAjouteRien) {
    frmSolidor& f = Depart("poutre_plane.sdr");
    banc.Sur<frmUnits>([](frmUnits& u) {
        u.Option1[1]->click();
        u.reject();
        return u.result();
    });
    f.mnuUnits()->trigger();
    EXPECT_EQ(f.historique()->count(), 0);
    EXPECT_EQ(banc.etude.Compteur_Modif, 0);
}

}  // namespace
