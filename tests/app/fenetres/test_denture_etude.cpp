// A study with a gear action, for each kind of teeth: set up in the main
// window, entered in the action editor with the gear dialog, solved,
// saved, and solved again from the file by the command line with the same
// results, gear moduli included.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <sstream>

#include "app/fenetres/branchement_denture.h"
#include "app/fenetres/branchement_saisie.h"
#include "app/fenetres/branchement_solveur.h"
#include "app/ligne_commande.h"
#include "core/fichier_sdr.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "geometry/fenetres/frm_denture.h"
#include "solver/fenetres/frm_pt_de_calcul.h"
#include "solver/fenetres/pilote_resolution.h"
#include "tests/outils/banc.h"

using namespace solidor;
using solidor::test::Banc;

namespace {

void Devant(QWidget& w) {
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w) || QApplication::activeWindow() != &w) {
        if (w.windowHandle()) w.windowHandle()->requestActivate();
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000);
    }
}

void Clic(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// Clicks into a box and types.
void Dans(QLineEdit* boite, const QString& t) {
    boite->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(boite, t);
}

// The answers given in the gear dialog.
struct Reponses {
    int choix = 0;
    QString norme = "1000";
    int axe = 2, moteur = 0, sens = -1, helice = -1;
    QString beta, conhel;
};

// One action entered in the editor: its solid, point and coordinates,
// then a catalogue entry; `N` typed over the moment N afterwards.
struct Action {
    QString solide, point, x, y, z;
    const char* entree;
    QString N;
};

struct Cas_Etude {
    const char* entree;   // the gear entry of the catalogue
    bool plan;            // plane (X,Y), else spatial
    Reponses r;
    std::vector<Action> autres;
    QStringList lignes;   // lines the results must hold
};

// A shaft of axis Z on two bearings (A, C), the gear at B and the motor
// couple at D; with the force unknown the couple is known.
std::vector<Action> Arbre(bool couple_connu) {
    return {{"Bati", "A", "0", "0", "0", "mnurotule", ""},
            {"Bati", "C", "0", "0", "200", "mnuannz", ""},
            {"Moteur", "D", "0", "0", "300", "mnucouz", couple_connu ? "50000" : ""}};
}

// A rack sliding along X at A, pushed back at D.
std::vector<Action> Glissiere() {
    return {{"Bati", "A", "0", "0", "0", "mnuglixsp", ""}, {"Verin", "D", "200", "0", "0", "mnuponxsp", ""}};
}

class Etude_Denture : public ::testing::Test {
protected:
    void SetUp() override {
        Etat_Resolution_Programme() = Etat_Resolution{};
        Branche_Solveur();
        Branche_Saisie();  // after the bench, which puts its own editor hook
        Branche_Denture();
    }
    void TearDown() override {
        Ferme_Fenetre_Equations(Etat_Resolution_Programme());
        frmAM::Dialogue(Dialogue_Catalogue::Denture) = nullptr;
    }

    frmSolidor& Mise_En_Place(int n, bool plan) {
        frmSolidor& f = banc.Charge_Seulement();
        Devant(f);
        f.txtisolement->setText("Arbre");
        f.txtnbeam->setText(QString::number(n));
        if (plan) {
            banc.popups = {1};  // "Plan (X,Y)"
            f.Option4[0]->click();
        } else {
            f.Option4[1]->click();
        }
        return f;
    }

    static void Repond(frmdenture& d, const Reponses& r) {
        Devant(d);
        Clic(d.optchoix[r.choix]);
        if (r.choix == 0) Dans(d.txtnorme, r.norme);
        Clic(d.optaxe[r.axe]);
        Clic(d.optmot[r.moteur]);
        if (r.sens >= 0) Clic(d.optsens[r.sens]);
        if (r.helice >= 0) Clic(d.Option1[r.helice]);
        if (!r.beta.isEmpty()) Dans(d.txtbeta, r.beta);
        if (!r.conhel.isEmpty()) Dans(d.txtconhel, r.conhel);
        Clic(d.btcterm);
    }

    static void Saisit(frmAM& e, const Action& a) {
        const int k = e.Editeur().AM_Courante;
        Dans(e.Text1[k], a.solide);
        Dans(e.txtcoord[0], a.point);
        const QString* c[] = {nullptr, &a.x, &a.y, &a.z};
        for (int i = 1; i <= 3; ++i)
            if (e.txtcoord[i]->isEnabled()) Dans(e.txtcoord[i], *c[i]);
        // Leaving the last box validates it.
        e.Text1[k]->setFocus(Qt::MouseFocusReason);
        QAction* entree = e.Article(a.entree);
        ASSERT_NE(entree, nullptr) << a.entree;
        ASSERT_TRUE(entree->isEnabled()) << a.entree;
        entree->trigger();
        if (!a.N.isEmpty()) {
            Dans(e.txttorseur[6], a.N);
            e.Text1[k]->setFocus(Qt::MouseFocusReason);
        }
    }

    // Enters, solves, saves and solves again from the file; returns the
    // results text.
    QString Etude(const Cas_Etude& c) {
        const Fiche_Denture* fiche = nullptr;
        frmSolidor& f = Mise_En_Place(static_cast<int>(c.autres.size()) + 1, c.plan);
        bool dialogue_vu = false;
        banc.sur_modal = [&](QDialog& d) {
            if (auto* g = qobject_cast<frmdenture*>(&d)) {
                dialogue_vu = true;
                fiche = Fiche_De(g->Logique().Typ_Dent);
                Repond(*g, c.r);
                return g->result();
            }
            auto* e = qobject_cast<frmAM*>(&d);
            if (!e) {
                d.reject();
                return static_cast<int>(QDialog::Rejected);
            }
            Devant(*e);
            // The gear first, at B, its point typed in the editor.
            Saisit(*e, {"Roue", "B", "0", "50", "100", c.entree, ""});
            // The editor comes back to the front when the dialog closes.
            Devant(*e);
            if (fiche) {
                EXPECT_EQ(e->lblinfo->text(), QString::fromStdString(fiche->description));
                EXPECT_EQ(e->Editeur().Ind_Type, 4);
                EXPECT_EQ(e->Editeur().Ind_Menu, fiche->Ind_Menu);
                EXPECT_EQ(e->Editeur().Image, 300 + fiche->Ind_Menu);
                EXPECT_TRUE(e->btcmodif->isVisible());
            }
            for (const Action& a : c.autres) {
                Clic(e->btcsuiv);
                Saisit(*e, a);
            }
            Clic(e->btcterminer);
            return e->result();
        };
        f.btcnbeam->click();
        EXPECT_TRUE(dialogue_vu);
        EXPECT_EQ(banc.dialogues.Textes(), QStringList());
        if (!fiche) return {};
        const std::string info = banc.etude.Tab_AM[1].info;
        EXPECT_EQ(info.rfind("4|" + std::to_string(fiche->Ind_Menu) + ";" + fiche->description + ";", 0), 0u) << info;

        // Solved at the origin...
        banc.sur_modal = [](QDialog& d) {
            if (auto* p = qobject_cast<frmptdecalcul*>(&d)) {
                p->Option1(1)->click();
                p->Check1()->setChecked(false);
                p->btcoksup()->click();
                return static_cast<int>(QDialog::Accepted);
            }
            d.reject();
            return static_cast<int>(QDialog::Rejected);
        };
        f.btcresoudre->click();
        EXPECT_EQ(banc.dialogues.Textes(), QStringList());
        const QString resultats = f.txtresultats->toPlainText();
        // ... saved ...
        const QString chemin = banc.Documents() + c.entree + ".sdr";
        banc.dialogues.fichiers = {chemin};
        f.mnuFileItem[2]->trigger();
        const std::string fichier = chemin.toStdString();
        EXPECT_EQ(Lit_Cle_Fichier(fichier, "AM1", "info"), info);
        // ... and solved again from the file.
        std::vector<const char*> argv = {"solidor", "--resoudre", fichier.c_str(), "--point", "0", "--diagnostic"};
        std::ostringstream sortie, erreurs;
        EXPECT_EQ(Execute_Ligne_Commande(static_cast<int>(argv.size()), argv.data(), sortie, erreurs), 0)
            << erreurs.str();
        EXPECT_EQ(resultats.toStdString(), sortie.str());
        return resultats;
    }

    Banc banc{true};
};

}  // namespace

TEST_F(Etude_Denture, ChaqueDentureSaisieResolueEnregistreeEtReresolue) {
    const QString radial = QString::fromUtf8("Module de l'effort radial ");
    const QString axial = QString::fromUtf8("Module de l'effort axial ");
    const QString tangentiel = QString::fromUtf8("Module de l'effort tangentiel ");
    auto R = [](const char* a) { return QString::fromUtf8(a); };
    const Cas_Etude cas[] = {
        // Straight pinion driven about Z +: radial 1000 tan 20°, no axial line.
        {"mnupigdrtext", false, {0, "1000", 2, 1}, Arbre(false),
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnupighelext", false, {0, "1000", 2, 0, 0, -1, "30"}, Arbre(false),
         {R("Module de l'effort radial 420,28 N"), R("Module de l'effort axial 577,35 N"),
          R("Module de l'effort tangentiel 1000 N")}},
        {"mnuconiq", false, {0, "1000", 2, 0, 0, -1, "30"}, Arbre(false),
         {R("Module de l'effort radial 315,21 N"), R("Module de l'effort axial 181,99 N")}},
        {"mnuroudrtint", false, {1, "", 2, 1}, Arbre(true),
         // Unknown force, couple 50000 N.mm at radius 50: T = 1000.
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnurouhelint", false, {0, "1000", 5, 1, 1, -1, "30"}, Arbre(false),
         {R("Module de l'effort axial 577,35 N")}},
        {"mnuvis", false, {1, "", 2, 0, 1, -1, "10"}, Arbre(true),
         {R("Module de l'effort axial 176,33 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnuroue", false, {0, "1000", 2, 1, 0, -1, "15"}, Arbre(false),
         {R("Module de l'effort axial 267,95 N"), R("Module de l'effort radial 376,81 N")}},
        {"mnuconiqhel", false, {0, "1000", 2, 0, 0, -1, "30", "20"}, Arbre(false),
         {R("Module de l'effort radial 517,42 N"), R("Module de l'effort axial 121,54 N")}},
        {"mnucremdrt", false, {0, "1000", 0, 0, 0}, Glissiere(),
         {R("Module de l'effort radial 363,97 N"), R("Module de l'effort tangentiel 1000 N")}},
        {"mnucremhel", false, {0, "1000", 0, 0, 0, 1, "20"}, Glissiere(), {R("Module de l'effort axial 363,97 N")}},
        // The plane entries.
        {"mnupigdrtextpl", true, {0, "1000", 5, 1}, {{"Bati", "A", "0", "0", "", "mnuartinconnue", ""},
                                                       {"Moteur", "D", "0", "0", "", "mnucouplepl", ""}},
         {R("Module de l'effort radial 363,97 N")}},
        {"mnucremdrtpl", true, {0, "500", 3, 1, 2}, {{"Bati", "A", "0", "0", "", "mnuglix", ""},
                                                     {"Verin", "D", "200", "0", "", "mnuponx", ""}},
         {R("Module de l'effort radial 181,99 N"), R("Module de l'effort tangentiel 500 N")}},
    };
    for (const Cas_Etude& c : cas) {
        SCOPED_TRACE(c.entree);
        banc.dialogues.messages.clear();
        const QString resultats = Etude(c);
        ASSERT_FALSE(resultats.isEmpty());
        EXPECT_TRUE(resultats.contains(radial)) << resultats.toStdString();
        EXPECT_TRUE(resultats.contains(tangentiel)) << resultats.toStdString();
        for (const QString& l : c.lignes) EXPECT_TRUE(resultats.contains(l)) << l.toStdString() << "\n" << resultats.toStdString();
        // Straight teeth have no axial line.
        const bool droite = std::string(c.entree).find("drt") != std::string::npos;
        EXPECT_EQ(resultats.contains(axial), !droite) << resultats.toStdString();
    }
}

TEST_F(Etude_Denture, ModifierRouvreLaCremaillereAvecSesReponses) {
    frmSolidor& f = Mise_En_Place(2, false);
    int ouvertures = 0;
    std::string avant, apres;
    banc.sur_modal = [&](QDialog& d) {
        if (auto* g = qobject_cast<frmdenture*>(&d)) {
            ++ouvertures;
            if (ouvertures == 1) {
                Repond(*g, {0, "1000", 0, 0, 0, 1, "20"});
                return g->result();
            }
            // Every answer is back, the teeth captions following the travel.
            Devant(*g);
            EXPECT_TRUE(g->optchoix[0]->isChecked());
            EXPECT_EQ(g->txtnorme->text(), "1000");
            EXPECT_TRUE(g->optaxe[0]->isChecked());
            EXPECT_TRUE(g->optmot[0]->isChecked());
            EXPECT_TRUE(g->optsens[0]->isChecked());
            EXPECT_EQ(g->optsens[0]->text(), "Sens Y+");
            EXPECT_TRUE(g->Option1[1]->isChecked());
            EXPECT_EQ(g->txtbeta->text(), "20");
            Clic(g->Option1[0]);
            Clic(g->btcterm);
            return g->result();
        }
        auto* e = qobject_cast<frmAM*>(&d);
        if (!e) {
            d.reject();
            return static_cast<int>(QDialog::Rejected);
        }
        Devant(*e);
        Saisit(*e, {"Pignon", "B", "0", "0", "0", "mnucremhel", ""});
        Devant(*e);
        avant = e->Editeur().Text_Cde;
        EXPECT_EQ(e->txttorseur[3]->text(), "363,9702");
        Clic(e->btcmodif);
        Devant(*e);
        apres = e->Editeur().Text_Cde;
        // The pinion's hand turned the axial part round.
        EXPECT_EQ(e->txttorseur[3]->text(), "-363,9702");
        EXPECT_EQ(e->Editeur().Image, 309);
        Clic(e->btcsuiv);
        Saisit(*e, {"Bati", "A", "0", "0", "0", "mnuencastrementsp", ""});
        Clic(e->btcterminer);
        return e->result();
    };
    f.btcnbeam->click();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(avant, "0;0;0;1000;20;20;0;2;1;0;0;");
    EXPECT_EQ(apres, "0;0;0;1000;20;20;0;2;0;0;0;");
    EXPECT_EQ(banc.etude.Tab_AM[1].info, "4|9;Crémaillère à denture hélicoïdale;" + apres);
    EXPECT_EQ(banc.dialogues.Textes(), QStringList());
}
