// frmDialog, the program's own message dialog and input form.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/fenetres/frm_dialog.h"
#include "core/twips.h"

using namespace solidor;

namespace {
// Texts of the buttons in Btc that are not hidden, in array order. It uses isHidden because
// isVisible is false on a dialog that was never shown.
QStringList Boutons_Visibles(const frmDialog& d) {
    QStringList t;
    for (QPushButton* b : d.Btc)
        if (!b->isHidden()) t << b->text();
    return t;
}
}  // namespace

TEST(FrmDialog, BoutonsIconesEtDefaut) {
    struct Cas { Boutons_Msg boutons; int defaut; Icone_Msg icone; QStringList noms; int par_defaut; bool image; };
    // Each button set shows its labels in order, and the default index picks the default button.
    // Index 3 with a lone OK falls back to 0. An icon shows Image1 and moves the label from 240 to
    // 840 twips.
    const Cas cas[] = {
        {MSG_OK, 0, ICONE_ATTENTION, {"OK"}, 0, true},
        {MSG_OK_ANNULER, 1, ICONE_QUESTION, {"OK", "Annuler"}, 1, true},
        {MSG_OUI_NON, 1, ICONE_ERREUR, {"Oui", "Non"}, 1, true},
        {MSG_OUI_NON_ANNULER, 2, ICONE_INFORMATION, {"Oui", "Non", "Annuler"}, 2, true},
        {MSG_OUI_NON_ANNULER, 0, Icone_Msg::Aucune, {"Oui", "Non", "Annuler"}, 0, false},
        {MSG_OK, 3, Icone_Msg::Aucune, {"OK"}, 0, false},
    };
    for (const auto& c : cas) {
        frmDialog d(Demande_Message{"Texte", "", c.boutons, c.defaut, c.icone, nullptr});
        // An empty title gives the program's name.
        EXPECT_EQ(d.windowTitle(), "Solidor");
        EXPECT_EQ(Boutons_Visibles(d), c.noms);
        EXPECT_TRUE(d.Btc[c.par_defaut]->isDefault());
        EXPECT_EQ(!d.Image1->isHidden(), c.image);
        EXPECT_EQ(d.Label1->x(), Px(c.image ? 840 : 240));
    }
}

TEST(FrmDialog, TexteCourtDonne2000Twips) {
    frmDialog d(Demande_Message{"Oui ?", "Titre", MSG_OK, 0, Icone_Msg::Aucune, nullptr});
    EXPECT_EQ(d.windowTitle(), "Titre");
    // A short text keeps the dialog at 2000 twips wide.
    EXPECT_EQ(d.width(), Px(2000));
}

TEST(FrmDialog, TexteLongElargitSansCouper) {
    // The long path line widens the dialog. The label holds that line whole, stays inside the
    // dialog and ends above the buttons.
    const QString texte = "Le fichier \n      /un/chemin/assez/long/pour/elargir/le/dialogue.sdr\nn'est pas conforme.";
    frmDialog d(Demande_Message{texte, "", MSG_OK, 0, ICONE_ERREUR, nullptr});
    EXPECT_GT(d.width(), Px(2000));
    EXPECT_LE(d.Label1->geometry().right(), d.width());
    EXPECT_GE(d.Label1->width(), d.Label1->fontMetrics().horizontalAdvance(
                                     "      /un/chemin/assez/long/pour/elargir/le/dialogue.sdr"));
    EXPECT_GT(d.Btc[0]->y(), d.Label1->geometry().bottom());
}

// Escape on a dialog that has Annuler answers button 2. With only Oui and Non it is refused, and
// the dialog stays open until a button is clicked.
TEST(FrmDialog, BoutonPresseEtEchap) {
    {
        frmDialog d(Demande_Message{"?", "", MSG_OUI_NON_ANNULER, 0, ICONE_QUESTION, nullptr});
        d.Btc[1]->click();
        EXPECT_EQ(d.Bouton(), 1);
    }
    {
        frmDialog d(Demande_Message{"?", "", MSG_OUI_NON_ANNULER, 0, ICONE_QUESTION, nullptr});
        d.reject();  // Escape: "Annuler"
        EXPECT_EQ(d.Bouton(), 2);
    }
    {
        frmDialog d(Demande_Message{"?", "", MSG_OUI_NON, 0, ICONE_QUESTION, nullptr});
        d.show();
        d.reject();  // "Oui" or "Non" must be answered
        EXPECT_TRUE(d.isVisible());
        d.Btc[0]->click();
        EXPECT_EQ(d.Bouton(), 0);
    }
}

TEST(FrmDialog, FormeDeSaisie) {
    // The form opens with the given text selected, 6030 twips wide, and OK as default. OK returns
    // the edited text, while Annuler returns button 1 and an empty text.
    frmDialog d(Demande_Saisie{"Entrer le nouveau nom :\n   (12 caractères maxi)", "Poutre", "Changer", 105, nullptr});
    EXPECT_EQ(d.Text1->text(), "Poutre");
    EXPECT_EQ(d.Text1->selectedText(), "Poutre");
    EXPECT_EQ(d.width(), Px(6030));
    EXPECT_EQ(Boutons_Visibles(d), (QStringList{"OK", "Annuler"}));
    EXPECT_TRUE(d.Btc[0]->isDefault());
    d.Text1->setText("Arbre");
    d.Btc[0]->click();
    EXPECT_EQ(d.Bouton(), 0);
    EXPECT_EQ(d.Texte(), "Arbre");
    frmDialog a(Demande_Saisie{"?", "x", "", 0, nullptr});
    a.Btc[1]->click();
    EXPECT_EQ(a.Bouton(), 1);
    EXPECT_EQ(a.Texte(), "");
}

TEST(FrmDialog, FormeDeChoix) {
    // After OK, Texte and Index give the chosen entry's text and position.
    frmDialog d(Demande_Choix{"Quelle liaison ?", {"Pivot", "Rotule", "Encastrement"}, "Choix", 106, nullptr});
    d.Combo1->setCurrentIndex(2);
    d.Btc[0]->click();
    EXPECT_EQ(d.Texte(), "Encastrement");
    EXPECT_EQ(d.Index(), 2);
}

// The program's chooser among models: only "OK", no close box, Esc does
// not end it, the program's icon, entry 0 selected at first.
TEST(FrmDialog, ChoixSansAnnuler) {
    Demande_Choix c{"Plusieurs modèles", {"A", "B", "Autre"}, "Ambiguïté", 107, nullptr};
    c.sans_annuler = true;
    frmDialog d(c);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Ambiguïté"));
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    EXPECT_FALSE(d.Btc[0]->isHidden());
    EXPECT_EQ(d.Btc[0]->text(), "OK");
    EXPECT_TRUE(d.Btc[1]->isHidden());
    EXPECT_TRUE(d.Btc[2]->isHidden());
    EXPECT_FALSE(d.Image1->isHidden());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    d.show();
    // Escape does nothing here. Only OK closes the dialog, and it keeps the index chosen before
    // the click.
    d.reject();
    EXPECT_TRUE(d.isVisible());
    d.Combo1->setCurrentIndex(1);
    d.Btc[0]->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Index(), 1);
    EXPECT_EQ(d.Bouton(), 0);
}
