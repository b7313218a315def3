// The actions board: the example studies, the layout of the columns in the
// three notations, scrolling, and the pop-up menu on an action's name.
#include <gtest/gtest.h>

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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "core/fenetres/delimiteur.h"
#include "tests/outils/banc.h"
#include "core/fenetres/barre_etat.h"
#include "core/texte.h"
#include "core/twips.h"

using namespace solidor;
using namespace solidor::test;

TEST(Tableau, ChaqueExempleMontreSonTableau) {
    // Every .sdr file of the source tree's exemples folder, each in a fresh bench with the results
    // windows set up through Fenetres_Resultats_Factices.
    const QStringList exemples = QDir(QString(SOLIDOR_SOURCE) + "/exemples").entryList({"*.sdr"});
    ASSERT_FALSE(exemples.isEmpty());
    for (const QString& nom : exemples) {
        Banc b(true);
        Fenetres_Resultats_Factices(b.branchements);
        frmSolidor& f = b.Charge_Seulement(b.Copie_Exemple(nom));
        SCOPED_TRACE(nom.toStdString());
        EXPECT_TRUE(b.dialogues.messages.empty());
        ASSERT_TRUE(f.Tableau_Montre());
        ASSERT_GE(b.etude.Nbre_AM, 2);
        EXPECT_EQ(f.Nb_Colonnes(), b.etude.Nbre_AM);
        // Column i matches action i of Tab_AM, from 1 to Nbre_AM. Each label shows one
        // ';'-separated field of the action's record, formatted.
        for (int i = 1; i <= b.etude.Nbre_AM; ++i) {
            frmSolidor::Colonne& c = f.colonne(i);
            const AM_Rec& a = b.etude.Tab_AM[i];
            EXPECT_EQ(c.lblnom->text().toStdString(), "Action de " + Extrait_Champ(a.sol.Texte(), ';', 1));
            EXPECT_EQ(c.lblX->text().toStdString(), Format_Compo(Extrait_Champ(a.resultante, ';', 1)));
            EXPECT_EQ(c.lblN->text().toStdString(), Format_Compo(Extrait_Champ(a.moment, ';', 3)));
            EXPECT_EQ(c.lblpt->text().toStdString(), "en " + Extrait_Champ(a.pt, ';', 1));
            EXPECT_FALSE(c.lblnom->isHidden());
            EXPECT_FALSE(c.imgPG->isHidden());
            EXPECT_FALSE(c.Line1->isHidden());
        }
        EXPECT_FALSE(f.btcresoudre()->isHidden());
        EXPECT_TRUE(f.mnuprint()->isEnabled());
    }
}

namespace {

// Every column: aligned components, braces around them, nothing overlapping.
void Verifie_Colonnes(frmSolidor& f, int n) {
    // Starts at -1 so the first separator at x 0 or more passes. Each Line1 must then lie strictly
    // right of the previous one.
    int separateur_precedent = -1;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        frmSolidor::Colonne& c = f.colonne(i);
        EXPECT_EQ(c.lblX->x(), c.lblY->x());
        EXPECT_EQ(c.lblY->x(), c.lblZ->x());
        EXPECT_EQ(c.lblPTX->x(), c.lblPTZ->x());
        EXPECT_LT(c.imgPG->geometry().right(), c.lblX->x() + 1);
        EXPECT_LE(c.imgPG->y(), c.lblX->y());
        EXPECT_GE(c.imgPG->geometry().bottom(), c.lblZ->geometry().bottom() - 1);
        // The right end of the widest of the X, Y and Z texts.
        const int droite_resultante =
            std::max({c.lblX->x() + c.lblX->fontMetrics().horizontalAdvance(c.lblX->text()),
                      c.lblY->x() + c.lblY->fontMetrics().horizontalAdvance(c.lblY->text()),
                      c.lblZ->x() + c.lblZ->fontMetrics().horizontalAdvance(c.lblZ->text())});
        // For right-aligned labels the text starts at x + width − advance. For example, lblL at x
        // 200, width 60, text 40 px starts at 220, and the resultant must end before the first
        // such start.
        EXPECT_LT(droite_resultante, std::min({c.lblL->x() + c.lblL->width() - c.lblL->fontMetrics().horizontalAdvance(c.lblL->text()),
                                               c.lblM->x() + c.lblM->width() - c.lblM->fontMetrics().horizontalAdvance(c.lblM->text()),
                                               c.lblN->x() + c.lblN->width() - c.lblN->fontMetrics().horizontalAdvance(c.lblN->text())}));
        EXPECT_LE(c.lblpt->x() + c.lblpt->fontMetrics().horizontalAdvance(c.lblpt->text()), c.lblrep->x());
        EXPECT_LT(c.lblrep->x() + c.lblrep->fontMetrics().horizontalAdvance("R"), c.Line3->x());
        EXPECT_GT(c.Line1->x(), c.imgPD->geometry().right());
        EXPECT_GT(c.Line1->x(), c.lblnom->x() + c.lblnom->fontMetrics().horizontalAdvance(c.lblnom->text()));
        // Checked only when that text box is shown.
        if (!c.txtLs->isHidden()) {
            EXPECT_LT(c.txtLs->geometry().right(), c.Line1->x());
        }
        EXPECT_GT(c.Line1->x(), separateur_precedent);
        separateur_precedent = c.Line1->x();
        // Line5 sits one pixel left of Line1.
        EXPECT_EQ(c.Line5->x(), c.Line1->x() - 1);
    }
}

}  // namespace

TEST(Tableau, CinqActionsBienRangees) {
    Banc b(true);
    QByteArray t = Etude_De(5);
    // Numeric components replace one action's resultant. Then the action whose block ends before
    // [AM4] becomes a point contact with friction.
    t.replace("resultante=XC;YC;0;", "resultante=-1250,75;0,50.YA;0;");
    t.replace("info=0|0;Pivot d'axe Z;\r\n\r\n[AM4]", "info=1|2;Ponctuelle de normale (X) avec frottement;\r\n\r\n[AM4]");
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("cinq.sdr", t));
    ASSERT_EQ(f.Nb_Colonnes(), 5);
    Verifie_Colonnes(f, 5);
    EXPECT_EQ(f.colonne(3).lblX->text(), "-1250,75");
    EXPECT_EQ(f.colonne(3).lblY->text(), "0,5.YA");
    EXPECT_EQ(f.colonne(3).txtLs->text(), "Ponctuelle de normale (X)");
    // The window is wide enough to reach the fifth column's separator.
    EXPECT_GE(f.width(), f.colonne(5).Line1->x());
}

TEST(Tableau, NotationsUnEtDeux) {
    for (int notation : {1, 2}) {
        SCOPED_TRACE(notation);
        Banc b(true);
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", "4.2");
        // The notation is set in the settings before the study is loaded.
        b.magasin->Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "tsrtype", std::to_string(notation));
        frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("n.sdr", Etude_De(3)));
        Verifie_Colonnes(f, 3);
        frmSolidor::Colonne& c = f.colonne(2);
        if (notation == 2) {
            // In notation 2 the left delimiter takes the R letter shape, and the separate ", R"
            // label is hidden.
            EXPECT_EQ(c.imgPG->Forme_Actuelle(), Delimiteur::Forme::Lettre_R);
            EXPECT_TRUE(c.lblR->isHidden());
            EXPECT_FALSE(c.imgFin->isHidden());
            EXPECT_LT(c.imgFin->geometry().right(), c.Line1->x());
        } else {
            EXPECT_EQ(c.lblR->text(), ", R");
            // ", R" right after the point's name: "B, R", no space before the comma.
            const QFontMetrics fm(c.lblpt_bis->font());
            // lblR starts exactly where the point's text ends.
            EXPECT_EQ(c.lblR->x(), c.lblpt_bis->x() + fm.horizontalAdvance(c.lblpt_bis->text()));
        }
    }
}

TEST(Tableau, DefilementQuandLeTableauDepasseLEcran) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("douze.sdr", Etude_De(12)));
    f.show();
    // Shown and laid out, so the twelve columns are measured against the window's real width.
    f.ReTaille();
    ASSERT_FALSE(f.btcsuiv()->isHidden());
    EXPECT_TRUE(f.btcprec()->isHidden());
    const int chez_elle = f.colonne(1).lblpt->x();
    // The home position of column 1's point label, restored exactly after next and then previous.
    EXPECT_EQ(chez_elle, f.P(120));
    f.btcsuiv()->click();
    EXPECT_FALSE(f.btcprec()->isHidden());
    EXPECT_TRUE(f.btcsuiv()->isHidden());
    // After "next", column 1 has moved off the left edge and column 12's separator is inside the
    // window.
    EXPECT_LT(f.colonne(1).lblpt->x(), 0);
    EXPECT_LE(f.colonne(12).Line1->x(), f.width());
    f.btcprec()->click();
    EXPECT_EQ(f.colonne(1).lblpt->x(), chez_elle);
    EXPECT_FALSE(f.btcsuiv()->isHidden());
}

TEST(Tableau, SupprimerDepuisLeMenuDuNom) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("trois.sdr", Etude_De(3)));
    // Menu choices count from 1 and include the separator, so 2 is "Supprimer". Button 0 is the
    // first of Oui/Non, and the deletion shows it is "Oui".
    b.popups = {2};
    b.dialogues.boutons = {0};
    f.lblnom_Clic_Droit(2);
    EXPECT_EQ(b.menus.at(0), (QStringList{"Modifier", "Supprimer", "-", "Ajouter une action mécanique"}));
    ASSERT_EQ(b.dialogues.messages.size(), 1u);
    const Demande_Message& m = b.dialogues.messages[0];
    EXPECT_EQ(m.texte, "Voulez-vous supprimer l'action de S2 en B ?");
    EXPECT_EQ(m.boutons, Boutons_Msg::Oui_Non);
    EXPECT_EQ(m.defaut, 1);
    EXPECT_EQ(m.icone, Icone_Msg::Question);
    EXPECT_EQ(b.etude.Nbre_AM, 2);
    EXPECT_EQ(f.Nb_Colonnes(), 2);
    EXPECT_EQ(f.txtnbeam()->text(), "2");
    // The former third action moves into column 2.
    EXPECT_EQ(f.colonne(2).lblnom->text(), "Action de S3");
    EXPECT_EQ(b.etude.Compteur_Modif, 1);
    EXPECT_TRUE(f.mnueqsup()->isEnabled());
    EXPECT_TRUE(f.txtresultats()->isHidden());
    // Two actions left: refused.
    b.popups = {2};
    f.lblnom_Clic_Droit(1);
    EXPECT_EQ(b.dialogues.messages.back().texte, "Refaite plutôt une autre étude ! (Fichier>Nouveau)");
    EXPECT_EQ(b.dialogues.messages.back().icone, Icone_Msg::Erreur);
    EXPECT_EQ(b.etude.Nbre_AM, 2);
}

TEST(Tableau, NonALaSuppressionNeChangeRien) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("trois.sdr", Etude_De(3)));
    // A full copy of the study, compared after the "Non" answer.
    const Etude avant = b.etude;
    b.popups = {2};
    // Button 1 answers "Non".
    b.dialogues.boutons = {1};
    f.lblnom_Clic_Droit(1);
    EXPECT_EQ(b.etude.Nbre_AM, 3);
    EXPECT_EQ(b.etude.Tab_AM, avant.Tab_AM);
    EXPECT_EQ(b.etude.Compteur_Modif, 0);
}

TEST(Tableau, ModifierEtAjouterDepuisLeMenuDuNom) {
    Banc b(true);
    frmSolidor& f = b.Charge_Seulement(b.Ecrit_Etude("trois.sdr", Etude_De(3)));
    // Choice 1 is "Modifier" on action 3. Choice 4, counting the separator, is "Ajouter une action
    // mécanique".
    b.popups = {1, 4};
    f.lblnom_Clic_Droit(3);
    EXPECT_EQ(b.editeur, QList<Mode_Editeur>{Mode_Editeur::Modification});
    // The editor is opened on the action that was clicked.
    EXPECT_EQ(b.etude.Numero_AM, 3);
    f.lblnom_Clic_Droit(1);
    EXPECT_EQ(b.editeur, (QList<Mode_Editeur>{Mode_Editeur::Modification, Mode_Editeur::Ajout}));
    // The add goes through the bench's editor and leaves one more action than the three loaded.
    EXPECT_EQ(b.etude.Nbre_AM, 4);
}
