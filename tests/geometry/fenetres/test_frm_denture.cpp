// The gear dialog driven as the user does: its questions per kind of teeth,
// the checks of its fields, "Terminé", and "Modifier" bringing every answer
// back.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>

#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/frm_denture.h"
#include "core/aide.h"
#include "core/fenetres/modal.h"
#include "geometry/fenetres/calculette_geometrie.h"
#include "tests/geometry/fenetres/fenetre_geometrie.h"
#include "tests/outils/legendes.h"
#include "tests/outils/interlocuteur_scripte.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace solidor;
using namespace solidor::test;

namespace {

// Short form for the UTF-8 literals that hold accented French text.
QString U(const char* s) { return QString::fromUtf8(s); }

class FenetreDenture : public Fenetre_Geometrie {
protected:
    // Shown and active, without the second activation request.
    static void Montre(QWidget& w) {
        // Replaces the fixture's Montre for this dialog: it shows, activates and raises the
        // window, then waits until the window is active and fails the test if it never becomes
        // active.
        w.show();
        w.activateWindow();
        w.raise();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Left click on the button, replacing the fixture's Clic in these tests.
    static void Clic(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Opens a new gear dialog and replaces f_. The point defaults to (0 ; 50 ; 0), with index 0
    // unused. A non-empty command text switches the dialog into modification, so it restores those
    // answers.
    frmdenture& Ouvre(const std::string& typ, int plan = 3, std::array<std::string, 4> point = {"", "0", "50", "0"},
                      const std::string& text_cde = "") {
        Dialogue_Denture::Ouverture o;
        o.Typ_Dent = typ;
        o.Type_Plan = plan;
        o.nom_point = "B";
        o.Point_Saisi = point;
        o.modification = !text_cde.empty();
        o.Text_Cde = text_cde;
        Options_frmdenture opt;
        // aide_ is read here, so a test that changes it must call Ouvre again for a dialog to use
        // the new path.
        opt.fichier_aide = aide_;
        opt.principale = &principale_;
        f_ = std::make_unique<frmdenture>(o, &principale_, opt);
        Montre(*f_);
        return *f_;
    }
    // The spur pinion of reference: T = 1000, axis "Z +", driven.
    void Pignon_De_Reference() {
        // Case 0 (T known) with T typed as 1000, axis option 2 and drive option 1. The pressure
        // angle keeps its default of 20.
        Ouvre("pigdrtext");
        Clic(f_->optchoix[0]);
        Tape(f_->txtnorme, "1000");
        Clic(f_->optaxe[2]);
        Clic(f_->optmot[1]);
    }
    QString aide_ = "/nulle/part/aide/index.htm";
    std::unique_ptr<frmdenture> f_;
};

}  // namespace

TEST_F(FenetreDenture, OuvertureAvantLeChoixDuCas) {
    frmdenture& f = Ouvre("pigdrtext");
    EXPECT_EQ(f.windowTitle(), U("Pignon isolé à denture droite extérieure"));
    EXPECT_EQ(f.Frame4->title(), "Cas de calcul :");
    EXPECT_EQ(f.optchoix[0]->text(), U("Module de l'effort tangentiel T exercé connu."));
    EXPECT_EQ(f.optchoix[1]->text(), U("Module de l'effort exercé inconnu."));
    EXPECT_EQ(f.lblpt->text(), U("Coordonnées du point d'application B :"));
    EXPECT_EQ(f.txtcoord[2]->text(), "50");
    EXPECT_EQ(f.txtangle->text(), "20");
    EXPECT_FALSE(f.txtnorme->isVisible());
    EXPECT_FALSE(f.Label4->isVisible());
    EXPECT_FALSE(f.VScroll1->isVisible());
    EXPECT_EQ(f.Label1[1]->text(), U("Quel est l'axe de rotation du pignon isolé ?"));
    EXPECT_EQ(f.Label1[3]->text(), U("Quel est l'angle de pression (en °) ?"));
    EXPECT_EQ(f.btcterm->text(), U("Terminé"));
    EXPECT_EQ(f.btcterm->toolTip(), U("Crée l'action mécanique et ferme la feuille"));
    EXPECT_EQ(f.CmdHlp->text(), "Aide");
    // Nothing can be answered before a case is chosen.
    for (QRadioButton* b : f.optaxe) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(f.optmot[0]->isEnabled());
    EXPECT_FALSE(f.txtangle->isEnabled());
    EXPECT_FALSE(f.Label1[1]->isEnabled());
    // Only the three questions of straight teeth are shown.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.ligne[i]->isVisible(), i <= 3) << i;

    // Choosing the unknown-effort case enables the questions and shows the resultant letter.
    // Setting the scrollbar to 2 picks R instead of F.
    Clic(f.optchoix[1]);
    EXPECT_TRUE(f.optaxe[0]->isEnabled());
    EXPECT_TRUE(f.txtangle->isEnabled());
    EXPECT_TRUE(f.Label4->isVisible());
    EXPECT_EQ(f.Label4->text(), U("Choisissez une lettre pour représenter la résultante :"));
    EXPECT_EQ(f.Label3->text(), "F");
    f.VScroll1->setValue(2);
    EXPECT_EQ(f.Label3->text(), "R");
    // Switching back to known T shows its field with the focus, adds a colon to the caption and
    // hides the letter row again.
    Clic(f.optchoix[0]);
    EXPECT_EQ(f.optchoix[0]->text(), U("Module de l'effort tangentiel T exercé connu :"));
    EXPECT_TRUE(f.txtnorme->isVisible());
    EXPECT_TRUE(f.txtnorme->hasFocus());
    EXPECT_FALSE(f.Label4->isVisible());
}

TEST_F(FenetreDenture, LignesEtHauteursParDenture) {
    struct Cas {
        const char* typ;
        std::array<bool, 6> lignes;
        int options_sens;
    } cas[] = {
        {"pigdrtext", {true, true, true, false, false, false}, 0},
        {"pighelext", {true, true, true, true, true, false}, 2},
        {"pigconichel", {true, true, true, true, true, true}, 2},
        {"cremaildr", {true, true, true, false, true, false}, 4},
        {"cremailhel", {true, true, true, true, true, true}, 4},
    };
    // The first case, pigdrtext, fills this value, so the order of the array matters: the
    // pigconichel case compares its height against it.
    int hauteur_droite = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typ);
        frmdenture& f = Ouvre(c.typ);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.ligne[i]->isVisible(), c.lignes[i - 1]) << i;
        int n = 0;
        // Counts the visible direction options, since each bool adds 0 or 1.
        for (QRadioButton* b : f.optsens) n += b->isVisible();
        EXPECT_EQ(n, c.options_sens);
        EXPECT_EQ(f.txtconhel->isVisible(), std::string(c.typ) == "pigconichel");
        EXPECT_EQ(f.Option1[0]->isVisible(), std::string(c.typ) == "cremailhel");
        if (std::string(c.typ) == "pigdrtext") hauteur_droite = f.height();
        // Hidden questions take no room: more questions, a taller window.
        if (std::string(c.typ) == "pigconichel") {
            EXPECT_GT(f.height(), hauteur_droite);
        }
        // The racks ask for their teeth second.
        if (Est_Cremaillere(c.typ)) {
            EXPECT_LT(f.ligne[5]->y(), f.ligne[2]->y());
        }
        f.close();
    }
    frmdenture& h = Ouvre("pigconichel");
    EXPECT_EQ(h.Label1[6]->text(),
              U("Quel est l'angle d'hélice (en °) ?\n Si > 0 : hélice à droite, si < 0 : hélice à gauche"));
    EXPECT_EQ(h.optsens[0]->text(), "Sens +");
    EXPECT_EQ(h.optsens[1]->text(), "Sens -");
}

TEST_F(FenetreDenture, PignonDeReferenceEcritSonAction) {
    Pignon_De_Reference();
    EXPECT_TRUE(f_->optaxe[2]->isChecked());
    Clic(f_->btcterm);
    EXPECT_TRUE(scripte_.messages.empty());
    EXPECT_FALSE(f_->isVisible());
    const auto& r = f_->Resultat();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->torseur[1].exacte, "-1000");
    // Worked example: with T = 1000 and the 20° pressure angle, 1000 × tan 20° ≈ 363,9702. The
    // displayed form has four decimals and the exact form twelve.
    EXPECT_EQ(r->torseur[2].affichee, "-363,9702");
    EXPECT_EQ(r->torseur[2].exacte, "-363,970234266202");
    // This command text is what Modifier hands back to a later dialog, so it is checked whole.
    EXPECT_EQ(r->Text_Cde, "0;2;1;1000;20;0;0;1;0;0;0;");
    EXPECT_EQ(r->description, "Pignon à denture droite");
    EXPECT_EQ(r->Ind_Menu, 1);
}

TEST_F(FenetreDenture, ControlesALaSortieDesChamps) {
    Ouvre("pigconichel");
    Clic(f_->optchoix[1]);
    struct Cas {
        Champ_Geometrie* champ;
        const char* texte;
        const char* message;
    } cas[] = {
        {f_->txtangle, "90", "L'angle doit être inférieur à 90 °"},
        {f_->txtangle, "0", "L'angle ne peut être nul !"},
        {f_->txtangle, "-5", "Ne peut pas être négatif"},
        {f_->txtbeta, "95", "L'angle doit être inférieur à 90 °"},
        {f_->txtconhel, "-30", ""},
        {f_->txtconhel, "-91", "L'angle doit être inférieur à 90 °"},
        {f_->txtcoord[1], "-5", ""},
        {f_->txtcoord[1], "1,2,3", "Erreur de syntaxe"},
    };
    // Each case types into a field and leaves it by clicking optmot[0], which fires the field's
    // check. An empty message, tested by *c.message == 0, means the value is accepted and kept as
    // typed.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        scripte_.messages.clear();
        Tape(c.champ, c.texte);
        Clic(f_->optmot[0]);
        if (*c.message == 0) {
            EXPECT_TRUE(scripte_.messages.empty());
            EXPECT_EQ(c.champ->text(), c.texte);
            continue;
        }
        ASSERT_EQ(scripte_.messages.size(), 1u);
        EXPECT_EQ(scripte_.messages[0].texte, U(c.message));
        EXPECT_EQ(scripte_.messages[0].titre, "");
        EXPECT_EQ(scripte_.messages[0].boutons, Boutons_Msg::OK);
        EXPECT_EQ(scripte_.messages[0].icone, Icone_Msg::Attention);
        // Back into the field; Escape brings the refused text back.
        EXPECT_TRUE(c.champ->hasFocus());
        Touche(Qt::Key_Escape);
        EXPECT_EQ(c.champ->text(), c.texte);
        // Cleared so that the next case on the same field starts from an empty text rather than
        // the refused one.
        c.champ->setText("");
    }
    EXPECT_TRUE(f_->isVisible());
}

TEST_F(FenetreDenture, RefusDeTermine) {
    Pignon_De_Reference();
    // Messages are not cleared between the three refusals, so each check reads the newest entry at
    // index 0, then 1, then 2.
    f_->txtcoord[2]->setText("");
    Clic(f_->btcterm);
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, U("Les données sont incomplètes !"));
    EXPECT_TRUE(f_->txtcoord[2]->hasFocus());
    EXPECT_TRUE(f_->isVisible());
    // A point on the rotation axis.
    Tape(f_->txtcoord[2], "0");
    f_->txtcoord[3]->setText("25");
    Clic(f_->optaxe[5]);
    Clic(f_->btcterm);
    ASSERT_EQ(scripte_.messages.size(), 2u);
    EXPECT_EQ(scripte_.messages[1].texte,
              U("Le point où est appliquée l'action mécanique ne peut pas être sur l'axe de rotation !"));
    EXPECT_TRUE(f_->isVisible());
    EXPECT_TRUE(f_->optaxe[5]->isChecked());
    EXPECT_EQ(f_->txtnorme->text(), "1000");
    // T known but 0.
    Tape(f_->txtcoord[1], "10");
    Tape(f_->txtnorme, "0");
    Clic(f_->btcterm);
    ASSERT_EQ(scripte_.messages.size(), 3u);
    EXPECT_EQ(scripte_.messages[2].texte, U("L'effort tangentiel ne peut être nul !"));
    EXPECT_TRUE(f_->txtnorme->hasFocus());
    EXPECT_FALSE(f_->Resultat().has_value());
}

TEST_F(FenetreDenture, ModifierRameneChaqueReponse) {
    // A helical rack: travel "Y -", driving, teeth "Sens Z-", pinion "Droite".
    Ouvre("cremailhel", 3, {"", "0", "0", "0"});
    Clic(f_->optchoix[0]);
    Tape(f_->txtnorme, "500");
    Clic(f_->optaxe[4]);
    EXPECT_EQ(f_->optsens[3]->text(), "Sens Z-");
    Clic(f_->optsens[3]);
    Clic(f_->optmot[0]);
    Tape(f_->txtangle, "20");
    Tape(f_->txtbeta, "15");
    Clic(f_->Option1[1]);
    Clic(f_->btcterm);
    ASSERT_TRUE(f_->Resultat().has_value());
    // Copied into a string before the next Ouvre destroys the dialog that owns this result.
    const std::string cde = f_->Resultat()->Text_Cde;
    EXPECT_EQ(cde, "0;4;0;500;20;15;3;2;1;0;0;");

    // Reopened in modification with that command text. Every choice must come back checked and the
    // axis options enabled, and Terminé must rebuild the identical text.
    frmdenture& m = Ouvre("cremailhel", 3, {"", "0", "0", "0"}, cde);
    EXPECT_TRUE(m.optchoix[0]->isChecked());
    EXPECT_EQ(m.txtnorme->text(), "500");
    EXPECT_TRUE(m.optaxe[4]->isChecked());
    EXPECT_TRUE(m.optmot[0]->isChecked());
    EXPECT_TRUE(m.optsens[3]->isChecked());
    EXPECT_EQ(m.optsens[3]->text(), "Sens Z-");
    EXPECT_TRUE(m.Option1[1]->isChecked());
    EXPECT_EQ(m.txtbeta->text(), "15");
    EXPECT_TRUE(m.optaxe[0]->isEnabled());
    Clic(m.btcterm);
    ASSERT_TRUE(m.Resultat().has_value());
    EXPECT_EQ(m.Resultat()->Text_Cde, cde);
}

TEST_F(FenetreDenture, PlanRestreintLesChoix) {
    frmdenture& f = Ouvre("pigdrtext", 0, {"", "0", "50", "0"});
    // Plane 0 leaves only axis options 2 and 5 visible and locks the third coordinate. Plane 2
    // hides option 1 and locks the second coordinate.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.optaxe[i]->isVisible(), i == 2 || i == 5) << i;
    EXPECT_FALSE(f.txtcoord[3]->isEnabled());
    EXPECT_TRUE(f.txtcoord[1]->isEnabled());
    f.close();
    // A rack in the plane (Z,X): the teeth follow the travel.
    frmdenture& c = Ouvre("cremaildr", 2, {"", "0", "0", "0"});
    EXPECT_FALSE(c.optaxe[1]->isVisible());
    EXPECT_FALSE(c.txtcoord[2]->isEnabled());
    Clic(c.optchoix[1]);
    Clic(c.optaxe[0]);
    // The teeth options follow the travel. With axis option 0, only "Sens Z+" shows among the
    // first two. With option 2, "Sens X+" appears and option 3 stays hidden.
    EXPECT_FALSE(c.optsens[0]->isVisible());
    EXPECT_TRUE(c.optsens[1]->isVisible());
    EXPECT_EQ(c.optsens[1]->text(), "Sens Z+");
    Clic(c.optaxe[2]);
    EXPECT_TRUE(c.optsens[0]->isVisible());
    EXPECT_EQ(c.optsens[0]->text(), "Sens X+");
    EXPECT_FALSE(c.optsens[3]->isVisible());
}

TEST_F(FenetreDenture, CalculetteDepuisUnChamp) {
    QWidget* dialogue = nullptr;
    QString depart;
    Ouvre("pigdrtext");
    // Stub calculator: it notes the calling dialog and the starting text, then writes 1500 as the
    // result, so the action below is built from T = 1500.
    f_->etat.calculette = [&](QLineEdit* cible, const QString& d, QWidget* dlg, const QPoint&) {
        dialogue = dlg;
        depart = d;
        cible->setText("1500");
        return true;
    };
    Clic(f_->optchoix[0]);
    Tape(f_->txtnorme, "1000+");
    EXPECT_EQ(depart, "1000+");
    EXPECT_EQ(dialogue, f_.get());
    EXPECT_EQ(f_->txtnorme->text(), "1500");
    Clic(f_->optaxe[2]);
    Clic(f_->optmot[1]);
    Clic(f_->btcterm);
    ASSERT_TRUE(f_->Resultat().has_value());
    // This is the reference pinion with T at 1500 instead of 1000, which gives −1500 where the
    // reference gives −1000.
    EXPECT_EQ(f_->Resultat()->torseur[1].exacte, "-1500");
}

TEST_F(FenetreDenture, AideEtFermeture) {
    Ouvre("pigconic");
    Clic(f_->CmdHlp);
    ASSERT_EQ(scripte_.messages.size(), 1u);
    EXPECT_EQ(scripte_.messages[0].texte, U("Le fichier d'aide /nulle/part/aide/index.htm est introuvable."));
    EXPECT_EQ(scripte_.messages[0].icone, Icone_Msg::Erreur);
    // An empty file at a temporary path is enough for the help to be found. aide_ is changed
    // before Ouvre so that the new dialog takes the new path.
    QTemporaryDir dossier;
    aide_ = dossier.path() + "/index.htm";
    QFile fichier(aide_);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    Ouvre("pigconic");
    Clic(f_->CmdHlp);
    // The recorded request joins the help file, the page for the conical case and the popup
    // target.
    EXPECT_EQ(scripte_.aides, QStringList{aide_ + "|::/Html\\Cas_denture_conique.htm>Popup"});
    // Escape stays in the dialog; the close box writes nothing.
    Touche(Qt::Key_Escape);
    // Here Escape leaves the dialog open, and closing by the box leaves Resultat empty.
    EXPECT_TRUE(f_->isVisible());
    f_->close();
    EXPECT_FALSE(f_->Resultat().has_value());
}

TEST(AideDenture, ChaqueSujetDesDenturesASaPage) {
    // Each gear sheet's help subject must map to a page that exists in the source resources. When
    // the subject names an anchor, the page must also contain an element with that id.
    for (const Fiche_Denture& f : Fiches_Denture()) {
        SCOPED_TRACE(f.Typ_Dent);
        const Page_Aide p = Page_Du_Sujet(f.sujet_aide);
        QFile page(QString(SOLIDOR_SOURCE) + "/resources/aide/" + QString::fromStdString(p.page));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << p.page;
        if (!p.ancre.empty())
            EXPECT_TRUE(page.readAll().contains(("id=\"" + p.ancre + "\"").c_str())) << p.ancre;
    }
}

TEST_F(FenetreDenture, TabulerGardeChaqueValeur) {
    // Every field passed through with Tab then Shift+Tab keeps its text,
    // the pressure angle's "20" included; "Terminé" writes the same action.
    Pignon_De_Reference();
    const std::string attendu = "0;2;1;1000;20;0;0;1;0;0;0;";
    std::vector<std::pair<QLineEdit*, QString>> avant;
    for (QLineEdit* c : f_->findChildren<QLineEdit*>())
        if (c->isVisible() && c->isEnabled()) avant.emplace_back(c, c->text());
    // At least four visible, enabled fields must take part in the walk.
    ASSERT_GE(avant.size(), 4u);
    f_->txtnorme->setFocus(Qt::TabFocusReason);
    // Thirty Tab presses and then thirty Shift+Tab presses walk the focus chain forward and back,
    // and no check may fire along the way.
    for (int i = 0; i < 30; ++i) Tab();
    for (int i = 0; i < 30; ++i) Touche(Qt::Key_Backtab);
    EXPECT_TRUE(scripte_.messages.empty());
    for (const auto& [c, t] : avant) EXPECT_EQ(c->text(), t) << c->objectName().toStdString();
    // A field emptied and left stays empty.
    f_->txtcoord[2]->setFocus(Qt::TabFocusReason);
    // Delete and then Tab must leave the field empty. Retyping 50 must then give the reference
    // action again.
    Touche(Qt::Key_Delete);
    Tab();
    EXPECT_EQ(f_->txtcoord[2]->text(), "");
    Tape(f_->txtcoord[2], "50");
    Clic(f_->btcterm);
    EXPECT_TRUE(scripte_.messages.empty());
    ASSERT_TRUE(f_->Resultat().has_value());
    EXPECT_EQ(f_->Resultat()->Text_Cde, attendu);
}

TEST_F(FenetreDenture, AucuneLegendeCoupeeQuelQueSoitLeCas) {
    // Each kind of teeth, each case: the frames grow with their options.
    for (const char* typ : {"pigdrtext", "pigconichel", "cremailhel"}) {
        Ouvre(typ);
        for (int cas = 0; cas < 2; ++cas) {
            Clic(f_->optchoix[cas]);
            // Events are processed first, so the frames have their final size before the labels
            // are checked for clipping.
            QApplication::processEvents();
            const QStringList coupees = Legendes_Coupees(*f_);
            EXPECT_TRUE(coupees.isEmpty()) << typ << " " << cas << ": " << coupees.join(" | ").toStdString();
        }
    }
}
