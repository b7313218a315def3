/*
 * Tests the dialog frmparticuliere, which defines a mechanical action component by component over
 * an Editeur_AM. Editeur builds a one-action study and loads the editor on it; Ouvre builds the
 * dialog on `ed_`, so Editeur must come first. Tests click the option radio buttons, type into the
 * value boxes and step with btcsuiv. They finish with btcterm or the window's close, then check
 * the dialog's labels and the editor's txttorseur and Torseur_Saisi entries 1 to 6.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entry/editeur_am.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_particuliere.h"
#include "fenetre_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class FenetreParticuliere : public Fenetre_Saisie {
protected:
    Editeur_AM& Editeur(const std::string& type_pb, int type_plan) {
        Prepare_Etude(etude_, 1, type_pb, type_plan);
        // Action 1 is solid S1 at point A with resultant XA;YA;0 and a zero moment, so the unknown
        // names end in "A".
        Action(etude_, 1, "S1", "A;0;0;0;", "XA;YA;0;", "0;0;0;", "0|0;;");
        ed_ = std::make_unique<Editeur_AM>(etude_, Mode_Editeur::Modification, 1, Editeur_AM::Options{Notation_Torseur::Point_A_Gauche, 0});
        ed_->Charge();
        return *ed_;
    }
    frmparticuliere& Ouvre(bool entree_plane = false) {
        // The tolerance is 1e-6; the help path points to no file.
        f_ = std::make_unique<frmparticuliere>(*ed_, &principale_, 1e-6, entree_plane, "/nulle/part/aide/index.htm");
        Montre(*f_);
        return *f_;
    }
    static void Clic(QRadioButton* b, Qt::MouseButton bouton) {
        // Clicks near the radio button's left edge at mid-height rather than at the widget's
        // centre.
        QTest::mouseClick(b, bouton, {}, QPoint(8, b->height() / 2));
    }
    std::unique_ptr<Editeur_AM> ed_;
    std::unique_ptr<frmparticuliere> f_;
};

}  // namespace

// X is set independent (XA), Y a constant 0 and Z a coefficient 0,3 of X. The preview shows "0,3.
// XA" with a space, while the editor stores "0,3.XA". L, M and N, never visited, end as "0".
TEST_F(FenetreParticuliere, FrottementDefiniComposanteParComposante) {
    Editeur_AM& ed = Editeur("Spatial", 3);
    frmparticuliere& f = Ouvre();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(" Définition d'une action mécanique particulière"));
    EXPECT_EQ(f.lblcompo->text(), "X");
    EXPECT_EQ(f.Label3[0]->text(), QString::fromUtf8("Indépendante"));
    EXPECT_EQ(f.Label3[2]->text(), ". XA");
    EXPECT_EQ(f.Text1[3]->text(), "Constante");
    EXPECT_EQ(f.btcsuiv->toolTip(), QString::fromUtf8("Ecrit la composante et passe à la suivante"));
    // X independent.
    Clic(f.Option1[0], Qt::LeftButton);
    EXPECT_EQ(f.lbltorseur[1]->text(), "XA");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(f.lblcompo->text(), "Y");
    // Y constant 0: the box gets the focus with "Constante" selected.
    Clic(f.Option1[1], Qt::LeftButton);
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_EQ(f.Text1[1]->selectedText(), "Constante");
    Tape("0");
    EXPECT_EQ(f.lbltorseur[2]->text(), "0");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    // Z = 0,3 × X, typed with a "." that becomes ",".
    Clic(f.Option1[2], Qt::LeftButton);
    Tape("0.3");
    EXPECT_EQ(f.Text1[2]->text(), "0,3");
    EXPECT_EQ(f.lbltorseur[3]->text(), "0,3. XA");
    QTest::mouseClick(f.btcterm, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // Index 0 is unused; 1 to 6 follow the order X, Y, Z, L, M, N shown in lblcompo.
    const std::array<const char*, 7> attendu{"", "XA", "0", "0,3.XA", "0", "0", "0"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(ed.txttorseur[i], attendu[i]) << i;
        EXPECT_EQ(ed.Torseur_Saisi[i], attendu[i]) << i;
    }
    EXPECT_EQ(ed.lblinfo, "Action particulière");
    EXPECT_EQ(ed.Ind_Type, 3);
    EXPECT_TRUE(scripte_.messages.empty());
}

// Closing by the window's close undoes what btcsuiv wrote: component 1 goes back from "5" to "XA",
// Termine() is false and lblinfo stays empty.
TEST_F(FenetreParticuliere, FermerParLaCaseRendLesComposantes) {
    Editeur_AM& ed = Editeur("Spatial", 3);
    frmparticuliere& f = Ouvre();
    Clic(f.Option1[1], Qt::LeftButton);
    Tape("5");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(ed.Torseur_Saisi[1], "5");
    f.close();
    EXPECT_FALSE(f.Termine());
    EXPECT_EQ(ed.Torseur_Saisi[1], "XA");
    EXPECT_EQ(ed.Torseur_Saisi[2], "YA");
    EXPECT_EQ(ed.txttorseur[1], "XA");
    EXPECT_EQ(ed.lblinfo, "");
}

// "1,5,2" has two decimal commas and raises one syntax error owned by the dialog. The box then
// gets the focus back with its text selected.
TEST_F(FenetreParticuliere, SyntaxeEtCalculette) {
    Editeur(("Spatial"), 3);
    frmparticuliere& f = Ouvre();
    Clic(f.Option1[1], Qt::LeftButton);
    Tape("1,5,2");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(scripte_.Textes(), QStringList{"Erreur de syntaxe"});
    EXPECT_EQ(scripte_.messages[0].proprietaire, f_.get());
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_EQ(f.Text1[1]->selectedText(), "1,5,2");
    // Escape does not close the window nor change the box.
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1[1]->text(), "1,5,2");
}

// Opened as a plane entry on plan 1, the dialog starts on Y, shows X and M as "0" and cycles Y, Z,
// L, then back to Y.
TEST_F(FenetreParticuliere, PlanYZCommenceSurY) {
    Editeur("Plan", 1);
    frmparticuliere& f = Ouvre(true);
    EXPECT_EQ(f.lblcompo->text(), "Y");
    EXPECT_EQ(f.lbltorseur[1]->text(), "0");
    EXPECT_EQ(f.lbltorseur[5]->text(), "0");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(f.lblcompo->text(), "Z");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(f.lblcompo->text(), "L");
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(f.lblcompo->text(), "Y");
}
