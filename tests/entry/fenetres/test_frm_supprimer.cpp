/*
 * Tests frmsupprimer, the dialog that deletes one mechanical action from a study. SetUp builds a
 * plane study of four actions, one supplementary equation on YB and YC, four unknowns and
 * Limite_AM at 1. Options passes a callback that records each deleted index. The tests cover the
 * layout, refusal without a choice, deletion with renumbering, the modification counter when
 * closing, and keyboard use.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entry/fenetres/frm_supprimer.h"
#include "fenetre_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class FenetreSupprimer : public Fenetre_Saisie {
protected:
    void SetUp() override {
        Fenetre_Saisie::SetUp();
        Prepare_Etude(etude_, 4, "Plan", 0);
        Action(etude_, 1, "Bati", "A;0;0;0;", "XA;YA;0;", "0;0;0;");
        Action(etude_, 2, "Ressort", "B;500;0;0;", "0;YB;0;", "0;0;0;");
        Action(etude_, 3, "Appui", "C;1000;0;0;", "0;YC;0;", "0;0;0;");
        // Action 4 is a known load (info "Action connue"), so its components add no unknowns: XA,
        // YA, YB and YC make the four.
        Action(etude_, 4, "Poids", "D;700;0;0;", "0;-800;0;", "0;0;0;", "0|0;Action connue;");
        etude_.Tab_EqSup = {"+1.YB-2.YC=0;;"};
        etude_.Nb_EqSup = 1;
        etude_.Nb_Inconnues = 4;
        etude_.Limite_AM = 1;
    }
    std::vector<int> supprimees_;
    Options_frmsupprimer Options() {
        // The callback receives the 1-based index of the deleted action, 2 in the tests below.
        return {[this](int k) { supprimees_.push_back(k); }};
    }
};

}  // namespace

TEST_F(FenetreSupprimer, ListeLesActions) {
    frmsupprimer f(etude_, &principale_, Options());
    Montre(f);
    EXPECT_EQ(f.windowTitle(), "Solidor");
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Quelle action mécanique voulez-vous supprimer ?"));
    EXPECT_TRUE(f.Label1->font().bold());
    // Five slots for four actions: Option1 is indexed from 1 and slot 0 is not an action.
    ASSERT_EQ(f.Option1.size(), 5u);
    EXPECT_EQ(f.Option1[1]->text(), "Action de Bati en A");
    EXPECT_EQ(f.Option1[4]->text(), "Action de Poids en D");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(f.Option1[i]->isChecked());
        if (i > 1) {
            EXPECT_GT(f.Option1[i]->y(), f.Option1[i - 1]->y());
        }
    }
    EXPECT_GT(f.btcoksup->y(), f.Option1[4]->geometry().bottom());
    // Opening the dialog raises Compteur_Modif from 0 to 1.
    EXPECT_EQ(etude_.Compteur_Modif, 1);
}

// OK with no button checked shows an information message with an empty title, owned by the dialog,
// and deletes nothing.
TEST_F(FenetreSupprimer, OkSansChoixDemandeDeChoisir) {
    frmsupprimer f(etude_, &principale_, Options());
    Montre(f);
    QTest::mouseClick(f.btcoksup, Qt::LeftButton);
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, "Cliquez sur celle que vous voulez supprimer !");
    EXPECT_EQ(scripte_.messages[0].titre, "");
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_INFORMATION);
    EXPECT_EQ(scripte_.messages[0].proprietaire, &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(etude_.Nbre_AM, 4);
}

// Deleting action 2 of 4 shifts actions 3 and 4 down to slots 2 and 3 and empties slot 4's point.
// Unknowns are recounted as 3 (XA, YA, YC) and Limite_AM becomes 0, while the equation naming YB
// is kept.
TEST_F(FenetreSupprimer, SupprimeLaDeuxiemeDeQuatre) {
    frmsupprimer f(etude_, &principale_, Options());
    Montre(f);
    QTest::mouseClick(f.Option1[2], Qt::LeftButton);
    EXPECT_EQ(f.Selection(), 2);
    QTest::mouseClick(f.btcoksup, Qt::LeftButton);
    EXPECT_TRUE(scripte_.messages.empty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(supprimees_, std::vector<int>{2});
    EXPECT_EQ(etude_.Nbre_AM, 3);
    EXPECT_EQ(etude_.Param.nb_AM.Texte(), "3;");
    EXPECT_EQ(etude_.Tab_AM[2].sol.Texte(), "Appui;");
    EXPECT_EQ(etude_.Tab_AM[3].sol.Texte(), "Poids;");
    EXPECT_EQ(etude_.Tab_AM[3].info, "0|0;Action connue;");
    EXPECT_EQ(etude_.Tab_AM[4].pt, "");
    EXPECT_EQ(etude_.Nb_Inconnues, 3);  // XA, YA, YC
    EXPECT_EQ(etude_.Limite_AM, 0);
    // The supplementary equations are left as they are.
    ASSERT_EQ(etude_.Tab_EqSup.size(), 1u);
    EXPECT_EQ(etude_.Tab_EqSup[0], "+1.YB-2.YC=0;;");
    // "Ok" keeps the opening's count.
    EXPECT_EQ(etude_.Compteur_Modif, 1);
}

// From 0, opening sets the counter to 1 and closing without a choice sets it back to 0. A counter
// already at 2 ends at 3, so a study already changed stays marked.
TEST_F(FenetreSupprimer, FermerSansChoisirLaisseLEtudeInchangee) {
    const Etude avant = etude_;
    {
        frmsupprimer f(etude_, &principale_, Options());
        Montre(f);
        f.close();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(etude_.Compteur_Modif, 0);
    EXPECT_EQ(etude_.Nbre_AM, 4);
    EXPECT_TRUE(supprimees_.empty());
    // A study already changed stays marked.
    etude_.Compteur_Modif = 2;
    frmsupprimer g(etude_, &principale_, Options());
    g.close();
    EXPECT_EQ(etude_.Compteur_Modif, 3);
}

TEST_F(FenetreSupprimer, OuvreSurUneActionEtEntreValide) {
    frmsupprimer f(etude_, &principale_, Options());
    Montre(f);
    // A visibly focused control: the first action.
    EXPECT_EQ(QApplication::focusWidget(), f.Option1[1]);
    // The Down arrow moves the focus to the next action and Space checks it; Return on the focused
    // OK button then accepts.
    QTest::keyClick(f.Option1[1], Qt::Key_Down);  // the arrows choose
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(f.Option1[2]->isChecked());
    f.btcoksup->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.btcoksup, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(supprimees_, std::vector<int>{2});
}
