/*
 * Drives frmautrerep, the local-frame dialog, through its widgets. The first frame takes a normal
 * vector and the second a perpendicular axis, each given by two points, by coordinates or by two
 * angles, and then computed. The helpers pick the case in the frame chosen by k (0 for the normal,
 * otherwise the axis), type the values and press that frame's compute button. Terminé (Command2)
 * stays disabled after the normal alone and becomes enabled once the axis is computed too; it then
 * writes a Resultat and closes. Refusals are read from the scripted messages.
 */
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_autre_rep.h"
#include "geometry/fenetres/vue_schema.h"
#include "tests/geometry/fenetres/fenetre_geometrie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class FenetreRepere : public Fenetre_Geometrie {
protected:
    // Each call replaces f_ with a new dialog on default settings. When an edited action is given,
    // the dialog rebuilds both frames from its stored values.
    frmautrerep& Ouvre(const Action_Editee& a = {"A"}) {
        Reglages_Geometrie g;
        f_ = std::make_unique<frmautrerep>(&principale_, g, a, "/nulle/part/aide/index.htm");
        Montre(*f_);
        return *f_;
    }
    // A vector given by its coordinates in frame k, then computed.
    void Coordonnees(int k, const QString& x, const QString& y, const QString& z) {
        Controles_Cadre& c = k == 0 ? f_->normale : f_->axe;
        Clic(c.option[1]);
        // Choosing the coordinates case must put focus in the x field before anything is typed.
        EXPECT_TRUE(c.champ[VEC_X]->hasFocus());
        Tape(c.champ[VEC_X], x);
        Tape(c.champ[VEC_Y], y);
        Tape(c.champ[VEC_Z], z);
        Clic(c.calculer);
    }
    // Same path as Coordonnees, but for the two-angles case (option 2), using THETA and PSI.
    void Angles(int k, const QString& theta, const QString& psi) {
        Controles_Cadre& c = k == 0 ? f_->normale : f_->axe;
        Clic(c.option[2]);
        Tape(c.champ[THETA], theta);
        Tape(c.champ[PSI], psi);
        Clic(c.calculer);
    }
    std::unique_ptr<frmautrerep> f_;
};

}  // namespace

TEST_F(FenetreRepere, OuvertureEtLegendes) {
    frmautrerep& f = Ouvre();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Définir le repère local de la liaison"));
    EXPECT_EQ(f.Frame1->title(), QString::fromUtf8("Définir la normale par son vecteur unitaire :"));
    EXPECT_EQ(f.Frame2->title(), QString::fromUtf8("Définir un axe perpendiculaire à la normale :"));
    EXPECT_EQ(f.normale.option[0]->text(), "avec 2 points");
    EXPECT_EQ(f.normale.option[1]->text(), QString::fromUtf8("avec les coordonnées du vecteur unitaire"));
    EXPECT_EQ(f.axe.option[2]->text(), "avec 2 angles");
    EXPECT_EQ(f.normale.calculer->text(), "Calculer le vecteur unitaire");
    EXPECT_EQ(f.axe.calculer->toolTip(), QString::fromUtf8("Calcule le vecteur unitaire perpendiculaire à la normale"));
    EXPECT_EQ(f.Label3->text(), "F");
    EXPECT_EQ(f.Label5->text(), "C");
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(f.Command2->toolTip(), QString::fromUtf8("Crée l'action mécanique et ferme la feuille"));
    // Before a case is chosen, no input field of the normal frame is shown, but its norm label is
    // shown, and it is empty.
    for (Champ_Geometrie* c : f.normale.champ) EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(f.normale.norme->isVisible());
    EXPECT_TRUE(f.normale.norme->text().isEmpty());
    EXPECT_FALSE(f.Pict->Dessin().traits.empty());
}

TEST_F(FenetreRepere, ContactLineiqueDansUnRepereLocal) {
    frmautrerep& f = Ouvre();
    Coordonnees(0, "0,6", "0", "0,8");
    // Worked example: (0,6 ; 0 ; 0,8) has norm √(0,36 + 0,64) = 1, shown as "1,00".
    EXPECT_EQ(f.normale.norme->text(), "1,00");
    EXPECT_EQ(f.normale.coordonnees->text(), "x : 0,6\ny : 0\nz : 0,8");
    EXPECT_EQ(f.normale.lblAgl[2]->text(), QString::fromUtf8("0°"));
    EXPECT_FALSE(f.Command2->isEnabled());
    Coordonnees(1, "0", "1", "0");
    EXPECT_TRUE(scripte_.messages.empty()) << scripte_.Textes().join("|").toStdString();
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_EQ(f.Label9->text(), QString::fromUtf8("L'angle entre les deux vecteurs unitaires vaut : 90,00°"));
    Clic(f.Command2);
    ASSERT_TRUE(f.Resultat());
    const Resultat_Geometrie& r = *f.Resultat();
    // Worked example: indexes 1 to 3 hold the normal, and indexes 4 to 6 hold n × a = (0,6 ; 0 ;
    // 0,8) × (0 ; 1 ; 0) = (−0,8 ; 0 ; 0,6).
    const std::array<const char*, 7> attendu{"", "0,6.FA", "0", "0,8.FA", "-0,8.CA", "0", "0,6.CA"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.affichees[i], attendu[i]) << i;
    EXPECT_EQ(r.description, "Rectiligne de normale ( 0,6 ; 0 ; 0,8 ), d'axe ( 0 ; 1 ; 0 )");
    EXPECT_EQ(r.ind_type, 2);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FenetreRepere, RefusDeVecteursNonPerpendiculaires) {
    // Both answers to the perpendicularity question are tried in turn. Button 0 is "Oui" and
    // button 1 is "Non", and each is queued in scripte_.boutons before Terminé is pressed.
    for (int reponse : {0, 1}) {
        scripte_.messages.clear();
        frmautrerep& f = Ouvre();
        Angles(0, "65", "35");
        // These angles put the two vectors 89,99° apart, just short of 90°. Terminé is therefore
        // enabled but asks before writing.
        Angles(1, "65", "-54,99");
        ASSERT_TRUE(f.Command2->isEnabled());
        scripte_.boutons = {reponse};
        Clic(f.Command2);
        ASSERT_EQ(scripte_.messages.size(), 1u);
        const Demande_Message& m = scripte_.messages[0];
        EXPECT_EQ(m.texte, QString::fromUtf8("Les deux vecteurs unitaires doivent être perpendiculaires.\n"
                                             "L'angle entre les deux vecteurs unitaires vaut : 89,99°\n\n"
                                             "Souhaitez-vous corriger ?"));
        EXPECT_EQ(m.boutons, MSG_OUI_NON);
        EXPECT_EQ(m.defaut, 1);
        EXPECT_EQ(m.icone, ICONE_QUESTION);
        EXPECT_EQ(m.proprietaire, &f);
        // "Oui" keeps the dialog open with nothing written; "Non" writes.
        EXPECT_EQ(f.isVisible(), reponse == 0);
        EXPECT_EQ(f.Resultat().has_value(), reponse == 1);
    }
}

TEST_F(FenetreRepere, MessagesDesRefus) {
    struct Cas {
        int facon;
        std::array<const char*, 3> valeurs;
        QString message;
    };
    // Worked example: (0,5 ; 0,5 ; 0,5) has norm √0,75 ≈ 0,87, which is 13% short of 1, and (0 ; 0
    // ; 0) has no direction at all.
    const Cas cas[] = {
        {COORDONNEES, {"0", "0", "0"}, QString::fromUtf8("Le point origine n'est pas un vecteur unitaire.")},
        {COORDONNEES, {"0,5", "0,5", "0,5"}, "Erreur de 13% !"},
        {DEUX_ANGLES, {"361", "0", ""}, QString::fromUtf8("Respectez les limites affichées pour les angles.")},
        {DEUX_ANGLES, {"20", "90", ""}, QString::fromUtf8("Utilisez le menu Linéaire rectiligne de normale Z et d'axe ...")},
    };
    // Each refusal must give exactly one warning with no title, and must leave Terminé disabled
    // and the dialog open. A new dialog per case keeps earlier computations out.
    for (const Cas& c : cas) {
        scripte_.messages.clear();
        frmautrerep& f = Ouvre();
        if (c.facon == COORDONNEES)
            Coordonnees(0, c.valeurs[0], c.valeurs[1], c.valeurs[2]);
        else
            Angles(0, c.valeurs[0], c.valeurs[1]);
        ASSERT_EQ(scripte_.messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(scripte_.messages[0].texte, c.message);
        EXPECT_EQ(scripte_.messages[0].icone, ICONE_ATTENTION);
        EXPECT_TRUE(scripte_.messages[0].titre.isEmpty());
        EXPECT_FALSE(f.Command2->isEnabled());
        EXPECT_TRUE(f.isVisible());
    }
    // A field left empty: the message, and the user is put into the field.
    scripte_.messages.clear();
    frmautrerep& f = Ouvre();
    // In the two-points case only PT1_X is filled, so after the message the empty PT1_Y gets the
    // focus.
    Clic(f.normale.option[0]);
    Tape(f.normale.champ[PT1_X], "1");
    Clic(f.normale.calculer);
    EXPECT_EQ(scripte_.Textes(), QStringList{QString::fromUtf8("Les données sont incomplètes !")});
    EXPECT_TRUE(f.normale.champ[PT1_Y]->hasFocus());
}

TEST_F(FenetreRepere, ReglesDesChamps) {
    frmautrerep& f = Ouvre();
    Clic(f.normale.option[1]);
    Champ_Geometrie* x = f.normale.champ[VEC_X];
    // The typed text ends as "0,5": the dot is taken as the decimal comma, and the letter and the
    // trailing space are gone.
    Tape(x, "0.5a ");
    EXPECT_EQ(x->text(), "0,5");
    // Entering the field again keeps its text, selected: typing replaces
    // it; emptied, it stays empty; Escape brings the text back.
    Tape(f.normale.champ[VEC_Y], "");
    // The field is entered again with the mouse, not Tab, and its whole text must still come
    // selected.
    x->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(x->text(), "0,5");
    EXPECT_EQ(x->selectedText(), "0,5");
    Touche(Qt::Key_Backspace);
    EXPECT_EQ(x->text(), "");
    Touche(Qt::Key_Escape);
    EXPECT_EQ(x->text(), "0,5");
    // Entered again, a minus sign starts a new number in its place.
    Tape(f.normale.champ[VEC_Y], "");
    Tape(x, "-2");
    EXPECT_EQ(x->text(), "-2");
    EXPECT_TRUE(f.isVisible());
    // Two commas: refused on leaving, and the user is back in the field.
    Tape(f.normale.champ[VEC_Y], "1,2,3");
    f.normale.champ[VEC_Z]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(scripte_.Textes(), QStringList{"Erreur de syntaxe"});
    EXPECT_TRUE(f.normale.champ[VEC_Y]->hasFocus());
    EXPECT_EQ(f.normale.champ[VEC_Y]->selectedText(), "1,2,3");
    Tape("0");
    EXPECT_EQ(f.normale.champ[VEC_Y]->text(), "0");
    // An operator after a number opens the calculator on the field.
    QString depart;
    // Stub calculator. It records the starting text, checks that this dialog is the caller, and
    // writes 0,25 into the target field as the result.
    f.etat.calculette = [&](QLineEdit* cible, const QString& d, QWidget* dlg, const QPoint&) {
        depart = d;
        EXPECT_EQ(dlg, f_.get());
        cible->setText("0,25");
        return true;
    };
    Tape(f.normale.champ[VEC_Z], "5*");
    EXPECT_EQ(depart, "5*");
    EXPECT_EQ(f.normale.champ[VEC_Z]->text(), "0,25");
}

TEST_F(FenetreRepere, LettresEtSchema) {
    frmautrerep& f = Ouvre();
    // The scrollbars choose the label letters: VScroll1 at 4 shows T, and VScroll2 shows Q at both
    // 3 and 4.
    f.VScroll1->setValue(4);
    EXPECT_EQ(f.Label3->text(), "T");
    f.VScroll2->setValue(3);
    EXPECT_EQ(f.Label5->text(), "Q");
    f.VScroll2->setValue(4);
    EXPECT_EQ(f.Label5->text(), "Q");
    Angles(0, "65", "35");
    // A left click on the schema turns the view and brings Alpha_Vue to −35. A middle click resets
    // it to −45.
    QTest::mouseClick(f.Pict, Qt::LeftButton);
    EXPECT_EQ(f.Logique().Alpha_Vue, -35);
    QTest::mouseClick(f.Pict, Qt::MiddleButton);
    EXPECT_EQ(f.Logique().Alpha_Vue, -45);
    EXPECT_EQ(f.Pict->toolTip(), "Click gauche : Rz+ ; Click droit : Rz- ; Click milieu : RAZ");
    EXPECT_TRUE(scripte_.messages.empty());
}

TEST_F(FenetreRepere, FermerSansTerminerNeRendRien) {
    // By the close box, or by Escape out of the fields.
    for (const bool echap : {false, true}) {
        frmautrerep& f = Ouvre();
        Coordonnees(0, "0,6", "0", "0,8");
        Coordonnees(1, "0", "1", "0");
        if (echap) {
            f.Command2->setFocus(Qt::TabFocusReason);
            Touche(Qt::Key_Escape);
        } else {
            f.close();
        }
        EXPECT_FALSE(f.isVisible()) << echap;
        EXPECT_FALSE(f.Resultat()) << echap;
    }
}

TEST_F(FenetreRepere, ModifierRetrouveLeRepere) {
    // The stored components rebuild the frame. The normal is (0,6 ; 0 ; 0,8), and the axis is C ×
    // n = (−0,8 ; 0 ; 0,6) × (0,6 ; 0 ; 0,8) = (0 ; 1 ; 0), with letter B. Terminé must be enabled
    // at once and must write the same description again.
    Action_Editee a{"B", 2, 0, true, {"", "0,6.FB", "0", "0,8.FB", "-0,8.CB", "0", "0,6.CB"}};
    frmautrerep& f = Ouvre(a);
    EXPECT_TRUE(scripte_.messages.empty());
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_TRUE(f.normale.option[2]->isChecked());
    EXPECT_EQ(f.normale.champ[VEC_X]->text(), "0,6");
    EXPECT_EQ(f.axe.champ[VEC_Y]->text(), "1");
    Clic(f.Command2);
    ASSERT_TRUE(f.Resultat());
    EXPECT_EQ(f.Resultat()->description, "Rectiligne de normale ( 0,6 ; 0 ; 0,8 ), d'axe ( 0 ; 1 ; 0 )");
    EXPECT_EQ(f.Resultat()->exactes[4], "-0,8.CB");
}

TEST_F(FenetreRepere, AideIntrouvable) {
    frmautrerep& f = Ouvre();
    // Because the help path does not exist, the help button reports an error message that names
    // the path.
    Clic(f.CmdHlp);
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, "Le fichier d'aide /nulle/part/aide/index.htm est introuvable.");
    EXPECT_EQ(scripte_.messages[0].icone, ICONE_ERREUR);
}
