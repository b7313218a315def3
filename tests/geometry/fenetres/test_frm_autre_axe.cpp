/*
 * Drives the direction dialog frmautreaxe through its widgets, the way a user would, for several
 * menu entries in plane and spatial problems. Each test opens a new dialog through the fixture and
 * fills one calculation case. It then presses the compute button and either reads the scripted
 * messages or presses Command2 and reads the written Resultat. The inherited scripte_ records each
 * message instead of showing it, so a refusal shows up as its text in scripte_.messages. Each
 * Ouvre replaces f_, so a reference it returned must not be used after the next Ouvre.
 */
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "core/fichier_sdr.h"
#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_autre_axe.h"
#include "geometry/fenetres/vue_schema.h"
#include "tests/geometry/fenetres/fenetre_geometrie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class FenetreAxe : public Fenetre_Geometrie {
protected:
    frmautreaxe& Ouvre(const std::string& entree, const std::string& type_pb, int type_plan,
                       const Action_Editee& a = {"A"}) {
        Reglages_Geometrie g;
        g.type_pb = *Type_Pb_Du_Texte(type_pb);
        g.type_plan = type_plan;
        const auto cas = Cas_De_L_Entree(entree);
        EXPECT_TRUE(cas);
        f_ = std::make_unique<frmautreaxe>(&principale_, g, a, *cas, "/nulle/part/aide/index.htm");
        Montre(*f_);
        return *f_;
    }
    // Chooses the coordinates case (option 1) and types only into the vector fields that are
    // enabled, because a case can lock one coordinate, as VEC_Z is locked in the normal-Z test.
    // Then it computes.
    void Coordonnees(const QString& x, const QString& y, const QString& z) {
        Clic(f_->cadre.option[1]);
        const QString v[] = {x, y, z};
        for (int i = 0; i < 3; ++i)
            if (f_->cadre.champ[VEC_X + i]->isEnabled()) Tape(f_->cadre.champ[VEC_X + i], v[i]);
        Clic(f_->cadre.calculer);
    }
    std::unique_ptr<frmautreaxe> f_;
};

}  // namespace

TEST_F(FenetreAxe, ArticulationDansLePlanXYParUnAngle) {
    frmautreaxe& f = Ouvre("mnuartconnu", "Plan", 0);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Définir une direction par son vecteur unitaire"));
    EXPECT_EQ(f.Frame1->title(), "Cas de calcul :");
    EXPECT_EQ(f.cadre.option[2]->text(), QString::fromUtf8("avec un angle par rapport à l'axe X"));
    EXPECT_TRUE(f.Label2->isVisible());
    EXPECT_FALSE(f.Label4->isVisible());
    EXPECT_FALSE(f.Pict->Dessin().arcs.empty());  // the flat schema of 60°
    Clic(f.cadre.option[2]);
    EXPECT_TRUE(f.cadre.champ[THETA]->hasFocus());
    EXPECT_FALSE(f.cadre.champ[PSI]->isVisible());
    // Worked example: 30° from the X axis gives cos 30° = 0,8660 and sin 30° = 0,5, and z stays 0
    // in the XY plane.
    Tape(f.cadre.champ[THETA], "30");
    Clic(f.cadre.calculer);
    EXPECT_TRUE(scripte_.messages.empty());
    EXPECT_EQ(f.cadre.champ[VEC_X]->text(), "0,8660");
    EXPECT_EQ(f.cadre.champ[VEC_Y]->text(), "0,5");
    EXPECT_EQ(f.cadre.champ[VEC_Z]->text(), "0");
    EXPECT_EQ(f.cadre.coordonnees->text(), "x : 0,8660     y : 0,5     z : 0");
    EXPECT_FALSE(f.cadre.lblAgl[3]->isVisible());
    ASSERT_TRUE(f.Command2->isEnabled());
    Clic(f.Command2);
    ASSERT_TRUE(f.Resultat());
    const Resultat_Geometrie& r = *f.Resultat();
    // Components are written from index 1. The non-zero ones carry the suffix shown here, and zero
    // ones stay plain.
    EXPECT_EQ(r.affichees[1], "0,8660.FA");
    EXPECT_EQ(r.affichees[2], "0,5.FA");
    EXPECT_EQ(r.affichees[6], "0");
    EXPECT_EQ(r.description, "Articulation d'axe Z, direction connue ( 0,8660 ; 0,5 ; 0 )");
    EXPECT_EQ(r.ind_menu, 9);
}

TEST_F(FenetreAxe, RefusDansLesPlans) {
    struct Cas {
        const char* entree;
        int plan;
        QString theta, psi;
        QString message;
    };
    const Cas cas[] = {
        {"mnuartconnu", 0, "0", "", QString::fromUtf8("Les coordonnées du vecteur unitaire doivent être comprisent entre -1 et 1.")},
        {"mnuartconnu", 0, "90", "", QString::fromUtf8("Les coordonnées du vecteur unitaire doivent être comprisent entre -1 et 1.")},
        {"mnuponautre", 1, "45", "10", QString::fromUtf8("Respectez les limites affichées pour les angles.")},
    };
    // Each case opens its own dialog and clears the messages first, so a message left from an
    // earlier case cannot match the expected list. Terminé must stay disabled after each refusal.
    for (const Cas& c : cas) {
        scripte_.messages.clear();
        frmautreaxe& f = Ouvre(c.entree, "Plan", c.plan);
        Clic(f.cadre.option[2]);
        Tape(f.cadre.champ[THETA], c.theta);
        // Only a dialog that shows a second angle field gets a psi value. In the first two cases
        // THETA alone is asked.
        if (f.cadre.champ[PSI]->isVisible()) Tape(f.cadre.champ[PSI], c.psi);
        Clic(f.cadre.calculer);
        EXPECT_EQ(scripte_.Textes(), QStringList{c.message}) << c.entree;
        EXPECT_FALSE(f.Command2->isEnabled());
    }
}

TEST_F(FenetreAxe, InclinaisonAvecFrottement) {
    frmautreaxe& f = Ouvre("mnuponfrot", "Spatial", 3);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Définir l'inclinaison de la résultante"));
    EXPECT_TRUE(f.Label2->isVisible());
    EXPECT_FALSE(f.Label4->isVisible());
    f.VScroll1->setValue(2);
    Clic(f.cadre.option[2]);
    Tape(f.cadre.champ[THETA], "90");
    Tape(f.cadre.champ[PSI], "60");
    Clic(f.cadre.calculer);
    EXPECT_TRUE(scripte_.messages.empty());
    Clic(f.Command2);
    ASSERT_TRUE(f.Resultat());
    const Resultat_Geometrie& r = *f.Resultat();
    // The expected components match cos 60° = 0,5 and sin 60° = 0,8660, with x at 0 for theta 90.
    // The exact form keeps twelve decimals (0,866025403784).
    EXPECT_EQ(r.affichees[1], "0");
    EXPECT_EQ(r.affichees[2], "0,5.PA");
    EXPECT_EQ(r.affichees[3], "0,8660.PA");
    EXPECT_EQ(r.exactes[3], "0,866025403784.PA");
    EXPECT_EQ(r.affichees[4], "0");
    EXPECT_EQ(r.description, QString::fromUtf8("Sphère-plan avec frottement").toStdString());
    EXPECT_EQ(r.ind_menu, 11);
}

TEST_F(FenetreAxe, LineiqueDeNormaleZ) {
    frmautreaxe& f = Ouvre("mnurecautreprz", "Spatial", 3);
    EXPECT_FALSE(f.Label2->isVisible());
    EXPECT_TRUE(f.Label4->isVisible());
    EXPECT_EQ(f.cadre.option[2]->text(), "avec 2 angles");
    Coordonnees("0,6", "0,8", "0");
    EXPECT_FALSE(f.cadre.champ[VEC_Z]->isEnabled());
    EXPECT_TRUE(scripte_.messages.empty());
    Clic(f.Command2);
    ASSERT_TRUE(f.Resultat());
    // Worked example: the second vector is Z × (0,6 ; 0,8 ; 0) = (−0,8 ; 0,6 ; 0). It is written
    // at indexes 4 and 5 with the ".CA" suffix, while index 3 names the normal "ZA".
    const std::array<const char*, 7> attendu{"", "0", "0", "ZA", "-0,8.CA", "0,6.CA", "0"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Resultat()->affichees[i], attendu[i]) << i;
}

TEST_F(FenetreAxe, NormeFausse) {
    frmautreaxe& f = Ouvre("mnuponautresp", "Spatial", 3);
    // Worked example: the norm of (0,6 ; 0,6 ; 0) is √0,72 ≈ 0,85 to two decimals, so the error
    // reported against 1 is 15%.
    Coordonnees("0,6", "0,6", "0");
    EXPECT_EQ(scripte_.Textes(), QStringList{"Erreur de 15% !"});
    EXPECT_EQ(f.cadre.norme->text(), "0,85");
    EXPECT_FALSE(f.Command2->isEnabled());
}

TEST_F(FenetreAxe, ModifierUnLineiqueDeNormaleY) {
    // The edited action stores the second vector (0,8 ; 0 ; −0,6). The dialog must rebuild the
    // typed vector (0,6 ; 0 ; 0,8), because Y × (0,6 ; 0 ; 0,8) gives back exactly those stored
    // values.
    Action_Editee a{"A", 1, 6, true, {"", "0", "YA", "0", "0,8.CA", "0", "-0,6.CA"}};
    frmautreaxe& f = Ouvre("mnurecautrepry", "Spatial", 3, a);
    EXPECT_TRUE(scripte_.messages.empty());
    EXPECT_TRUE(f.cadre.option[2]->isChecked());
    EXPECT_EQ(f.cadre.champ[VEC_X]->text(), "0,6");
    EXPECT_EQ(f.cadre.champ[VEC_Y]->text(), "0");
    EXPECT_EQ(f.cadre.champ[VEC_Z]->text(), "0,8");
    EXPECT_EQ(f.cadre.lblangle[1]->text(), QString::fromUtf8("0 ou 180°"));
    EXPECT_TRUE(f.Command2->isEnabled());
}

TEST_F(FenetreAxe, FermerSansTerminer) {
    frmautreaxe& f = Ouvre("mnucouautre", "Spatial", 3);
    Coordonnees("0", "0,6", "0,8");
    // Closing by the close box leaves Resultat empty, even after a successful computation.
    f.close();
    EXPECT_FALSE(f.Resultat());
}

TEST_F(FenetreAxe, EchapFermeCommeLaCaseDeFermeture) {
    frmautreaxe& f = Ouvre("mnucouautre", "Spatial", 3);
    Coordonnees("0", "0,6", "0,8");
    // In a field, Escape brings its former text back and leaves the dialog open.
    Tape(f.cadre.champ[VEC_Y], "0,7");
    Touche(Qt::Key_Escape);
    EXPECT_EQ(f.cadre.champ[VEC_Y]->text(), "0,6");
    EXPECT_TRUE(f.isVisible());
    // Elsewhere it closes the dialog, writing nothing.
    f.Command2->setFocus(Qt::TabFocusReason);
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Resultat());
    EXPECT_TRUE(scripte_.messages.empty());
}

TEST_F(FenetreAxe, AideSelonLeCas) {
    frmautreaxe& f = Ouvre("mnuponfrotpl", "Plan", 0);
    Clic(f.CmdHlp);
    // For this plane entry, the missing help file is reported with its full path.
    EXPECT_EQ(scripte_.Textes(), QStringList{"Le fichier d'aide /nulle/part/aide/index.htm est introuvable."});
}
