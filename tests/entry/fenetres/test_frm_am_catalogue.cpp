// The catalogue in the action editor's menu bar, its pictures, the
// recognition of a typed torsor and "Modifier", through the real menus and
// boxes.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "core/reglages.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/dessin_liaison.h"
#include "entry/fenetres/frm_am.h"
#include "fenetre_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

class Catalogue_AM : public Fenetre_Saisie {
protected:
    // The editor is destroyed before the base fixture's own teardown runs, since it was built on
    // `etude_` and `principale_`, which come from that fixture.
    void TearDown() override {
        f_.reset();
        Fenetre_Saisie::TearDown();
    }
    // Assigning to `f_` builds the new editor while the old one still exists, so tests that open a
    // second editor call `f_.reset()` first. Dialog hooks must already be in `dialogues_` when
    // this is called.
    frmAM& Ouvre(Mode_Editeur mode, int numero = 0, std::vector<std::string> noms = Liaisons_Defaut) {
        Options_frmAM o;
        o.rectamtl = 1;
        o.fichier_aide = "/nulle/part/Solidor.chm";
        // These names reach both the menu texts and the descriptions. Renaming index 8 turns
        // "Pivot" into "Rotoïde" in `mnupivot` and in "Rotoïde d'axe Z".
        o.liaisons_noms = std::move(noms);
        o.dialogues = dialogues_;
        f_ = std::make_unique<frmAM>(etude_, mode, numero, &principale_, o);
        // The window is shown before returning, because every `isVisible()` check below is false
        // on a widget that was never shown.
        Montre(*f_);
        return *f_;
    }
    // Point `nom` typed into the point box of the shown action.
    void Point(frmAM& f, const QString& nom) {
        // The focus arrives as if by Tab, so the box behaves as when a user reaches it. After the
        // final Tab the focus sits in the X component box, as the recognition test relies on.
        f.txtcoord[0]->setFocus(Qt::TabFocusReason);
        Tape(nom);
        Tab();
    }
    // Reads the six displayed component boxes 1 to 6 (X, Y, Z, L, M, N) and joins them with ";"
    // and no trailing separator, for example "XB;YB;ZB;LB;MB;0".
    static QString Torseur(frmAM& f) {
        QStringList t;
        for (int i = 1; i <= 6; ++i) t << f.txttorseur[i]->text();
        return t.join(";");
    }
    // Reads the editor's stored components 1 to 6, each followed by ";", so the result ends with a
    // separator, for example "XB;YB;ZB;LB;MB;0;". Comparing it with `Torseur` shows whether the
    // stored strings match the boxes.
    static std::string Exact(frmAM& f) {
        std::string t;
        for (int i = 1; i <= 6; ++i) t += f.Editeur().Torseur_Saisi[i] + ";";
        return t;
    }
    // Chooses the entry through its menu item.
    static void Choisit(frmAM& f, const char* nom) {
        // An `ASSERT` in a helper returns only from the helper, so the calling test goes on after
        // a failed lookup. `trigger()` acts like a click, which is why hidden or greyed items are
        // refused here. `UneEntreeADialogueSansDialogueEstGrisee` calls `frmAM::Choisit` directly
        // to get round this.
        QAction* a = f.Article(nom);
        ASSERT_NE(a, nullptr) << nom;
        ASSERT_TRUE(a->isVisible()) << nom;
        ASSERT_TRUE(a->isEnabled()) << nom;
        a->trigger();
    }

    // The joint dialogs of the editors opened next.
    Dialogues_Catalogue dialogues_;
    // Owns the editor of the current case; loops reset it before the next case opens another.
    std::unique_ptr<frmAM> f_;
};

}  // namespace

// Naming the point B before choosing the Z pivot makes the five unknowns carry B, with N fixed at
// zero.
TEST_F(Catalogue_AM, PivotDAxeZAuPointB) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    Point(f, "B");
    Choisit(f, "mnupivz");
    EXPECT_EQ(Torseur(f), "XB;YB;ZB;LB;MB;0");
    EXPECT_EQ(Exact(f), "XB;YB;ZB;LB;MB;0;");
    EXPECT_EQ(f.lblinfo->text(), "Pivot d'axe Z");
    EXPECT_EQ(f.Editeur().Ind_Type, 0);
    EXPECT_EQ(f.Editeur().Ind_Menu, 0);
    EXPECT_EQ(f.Editeur().Image, 209);
    ASSERT_EQ(f.Editeur().Image_Lettres.size(), 1u);
    EXPECT_EQ(f.Editeur().Image_Lettres[0].lettre, "Z");
    EXPECT_TRUE(f.Pict_Liaison->isVisible());
    EXPECT_EQ(f.Pict_Liaison->pixmap().size(), QSize(64, 64));
    EXPECT_TRUE(f.btcmodif->isVisible());
    // Stored as the entry wrote it.
    QTest::mouseClick(f.btcsuiv, Qt::LeftButton);
    EXPECT_EQ(f.Editeur().Tab_AM_Edit[1].resultante, "XB;YB;ZB;");
    EXPECT_EQ(f.Editeur().Tab_AM_Edit[1].moment, "LB;MB;0;");
    EXPECT_EQ(f.Editeur().Tab_AM_Edit[1].info, "0|0;Pivot d'axe Z;");
}

TEST_F(Catalogue_AM, LesMenusDuProblemeSpatial) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    QStringList titres;
    // Only visible top-level menus are counted, so the hidden plane menu drops out of the list.
    for (QAction* a : f.Menus->actions())
        if (a->isVisible()) titres << a->text();
    EXPECT_EQ(titres, QStringList({QString::fromUtf8("Actions mécaniques inconnues de &liaisons"),
                                   "Contacts entres &dentures", "?"}));
    EXPECT_FALSE(f.Article("mnuamlplan")->isVisible());
    EXPECT_TRUE(f.Article("mnuamlspatial")->isVisible());
    EXPECT_EQ(f.Article("mnulineaireannulaire")->text(), "Sphère-cylindre");
    EXPECT_EQ(f.Article("mnureczprx")->text(), "Axe  &Z");
    EXPECT_FALSE(f.Article("mnupivautre")->isVisible());
    EXPECT_FALSE(f.Article("mnucl1")->isVisible());
    // The menus are in the order of the catalogue, families named after the joints.
    QStringList familles;
    // Every action is listed here, visible or not, so the joined string fixes both the order and
    // the number of families.
    for (QAction* a : f.Menu("mnuamlspatial")->actions()) familles << a->text();
    EXPECT_EQ(familles.join("|"), QString::fromUtf8("Sphère-plan|Rectiligne|Sphère-cylindre|Appui plan|Rotule|"
                                                    "Pivot glissant|Hélicoïdale|Glissière|Pivot|Encastrement|"
                                                    "Couple|Particulière..."));
}

TEST_F(Catalogue_AM, UnNomDeLiaisonRenommeSeVoitPartout) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    std::vector<std::string> noms = Liaisons_Defaut;
    // Index 8 of the default list is the name the `mnupivot` family shows. The picture number
    // stays 209 whatever the name.
    noms[8] = "Rotoïde";
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie, 0, noms);
    EXPECT_EQ(f.Article("mnupivot")->text(), QString::fromUtf8("Rotoïde"));
    Point(f, "A");
    Choisit(f, "mnupivz");
    EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8("Rotoïde d'axe Z"));
    EXPECT_EQ(f.Editeur().Image, 209);
}

// Each plane hides the entries for its out-of-plane axis. Every case ends with exactly three
// component boxes enabled, the others locked at zero.
TEST_F(Catalogue_AM, LesEntreesPlanesSelonLePlan) {
    struct Cas {
        int plan;
        const char* entree;
        const char* torseur;
        const char* description;
        int image;
        std::vector<const char*> caches;
    };
    const Cas cas[] = {
        {1, "mnugliz", "0;YA;0;LA;0;0", "Glissière d'axe Z", 105,
         {"mnuponx", "mnuartinconnue", "mnuartconnu", "mnuartinconnueZX", "mnuartconnuZX", "mnuglix", "mnuappx"}},
        {1, "mnuappy", "0;YA;0;LA;0;0", "Appui plan de normale Y", 106, {}},
        {2, "mnucouplepl", "0;0;0;0;MA;0", "Couple d'axe Y", 0,
         {"mnupony", "mnuartinconnue", "mnuartconnu", "mnuartinconnueYZ", "mnuartconnuYZ", "mnugliy", "mnuappy"}},
        {0, "mnuencastrementpl", "XA;YA;0;0;0;NA", "Encastrement", 108,
         {"mnuponz", "mnuartinconnueYZ", "mnuartconnuYZ", "mnuartinconnueZX", "mnuartconnuZX", "mnugliz", "mnuappz"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        // The same `etude_` is prepared again for each case, with only the plane number changed.
        Prepare_Etude(etude_, 1, "Plan", c.plan);
        frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
        EXPECT_TRUE(f.Article("mnuamlplan")->isVisible());
        EXPECT_FALSE(f.Article("mnuamlspatial")->isVisible());
        for (const char* nom : c.caches) EXPECT_FALSE(f.Article(nom)->isVisible()) << nom;
        Point(f, "A");
        Choisit(f, c.entree);
        EXPECT_EQ(Torseur(f), c.torseur);
        EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(f.Editeur().Image, c.image);
        // Only a nonzero picture number shows the picture. The couple case has 0 and so none.
        EXPECT_EQ(f.Pict_Liaison->isVisible(), c.image != 0);
        EXPECT_TRUE(f.btcmodif->isVisible());
        // The plane's zeros stay locked.
        int actives = 0;
        for (int i = 1; i <= 6; ++i) actives += f.txttorseur[i]->isEnabled();
        EXPECT_EQ(actives, 3);
        f_.reset();
    }
}

// An entry chosen before any point is named gives bare unknowns X, Y, Z. Typing "C" then renames
// them at once, with no Tab needed.
TEST_F(Catalogue_AM, SansPointLesLettresSeulesPuisLePointLesSuit) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    Choisit(f, "mnuponautreincsp");
    EXPECT_EQ(Torseur(f), "X;Y;Z;0;0;0");
    EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8("Sphère-plan de normale inconnue"));
    // The unknowns follow the point's name as it is typed.
    f.txtcoord[0]->setFocus(Qt::TabFocusReason);
    Tape("C");
    EXPECT_EQ(Torseur(f), "XC;YC;ZC;0;0;0");
}

// Entries that need a dialog are disabled while their hook is empty, whereas plain entries such as
// `mnupivz` stay enabled.
TEST_F(Catalogue_AM, UneEntreeADialogueSansDialogueEstGrisee) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    for (const char* nom : {"mnuponautresp", "mnurecautrenorm", "mnuparticuliere", "mnuzilch", "mnupigdrtext"})
        EXPECT_FALSE(f.Article(nom)->isEnabled()) << nom;
    EXPECT_TRUE(f.Article("mnupivz")->isEnabled());
    // `frmAM::Choisit` is called directly, past the enabled check, and the torsor keeps its six
    // empty boxes, joined as five separators.
    f.Choisit("mnuponautresp");  // nothing happens
    EXPECT_EQ(Torseur(f), ";;;;;");
}

// A dialog plugged into its hook gets the entry, reads the editor and
// writes its result back as the editor's own entries do.
TEST_F(Catalogue_AM, UnDialogueBrancheEcritSonResultat) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    std::vector<std::string> appels;
    dialogues_[Indice(Dialogue_Catalogue::Direction)] = [&](frmAM& ed, const Article_Catalogue& e) {
        appels.push_back(e.nom + "|" + e.Text_Cas + "|" + e.legende_dialogue + "|" + std::to_string(e.Ind_Menu) + "|" +
                         std::to_string(ed.Editeur().BtcModifClick));
        Retour_Dialogue r;
        const std::string p = ed.Editeur().txtcoord[0];
        // Element 0 is `nullopt`, and elements 1 to 6 land in boxes 1 to 6. Built from point "A",
        // they give "0,6.FA;0,8.FA;0;0;0;0".
        r.composantes = {std::nullopt, "0,6.F" + p, "0,8.F" + p, "0", "0", "0", "0"};
        r.description = "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )";
        r.Ind_Type = 1;
        r.Ind_Menu = e.Ind_Menu;
        ed.Ecrit_Retour(r);
    };
    dialogues_[Indice(Dialogue_Catalogue::Denture)] = [&](frmAM& ed, const Article_Catalogue& e) {
        appels.push_back(e.nom + "|" + e.Typ_Dent + "|" + std::to_string(ed.Editeur().BtcModifClick));
        Retour_Dialogue r;
        r.composantes = {std::nullopt, "-120", "FA", "0", "0", "0", "0"};
        // The coordinates go to point boxes 1 to 3. "20,50" is displayed as "20,5" yet kept
        // verbatim in `Point_Saisi`.
        r.coordonnees = {std::nullopt, "10", "20,50", "0"};
        r.description = "Pignon";
        r.Ind_Type = 4;
        r.Ind_Menu = e.Ind_Menu;
        r.Text_Cde = "0;2;0;";
        ed.Ecrit_Retour(r);
    };
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    Point(f, "A");
    Choisit(f, "mnuponautresp");
    ASSERT_EQ(appels.size(), 1u);
    // `BtcModifClick` is 0 on a menu choice and -1 when "Modifier" re-opens the dialog, and it is
    // back to 0 afterwards.
    EXPECT_EQ(appels[0], "mnuponautresp|ponc_sp|Définir une normale par son vecteur unitaire|4|0");
    EXPECT_EQ(Torseur(f), "0,6.FA;0,8.FA;0;0;0;0");
    EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8("Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )"));
    EXPECT_EQ(f.Editeur().Ind_Type, 1);
    EXPECT_EQ(f.Editeur().Ind_Menu, 4);
    // `r` sets no picture, yet the editor shows 211, so the picture comes from the chosen entry.
    EXPECT_EQ(f.Editeur().Image, 211);
    EXPECT_TRUE(f.btcmodif->isVisible());
    // "Modifier" re-opens the same dialog, told that it is a modification.
    f.btcmodif->click();
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[1], "mnuponautresp|ponc_sp|Définir une normale par son vecteur unitaire|4|-1");
    EXPECT_EQ(f.Editeur().BtcModifClick, 0);

    Choisit(f, "mnucremhel");
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[2], "mnucremhel|cremailhel|0");
    EXPECT_EQ(Torseur(f), "-120;FA;0;0;0;0");
    EXPECT_EQ(f.txtcoord[2]->text(), "20,5");
    EXPECT_EQ(f.Editeur().Point_Saisi[2], "20,50");
    EXPECT_EQ(f.Editeur().Text_Cde, "0;2;0;");
    EXPECT_EQ(f.Editeur().Image, 309);
    f.btcmodif->click();
    ASSERT_EQ(appels.size(), 4u);
    EXPECT_EQ(appels[3], "mnucremhel|cremailhel|-1");
}

TEST_F(Catalogue_AM, ModifierUneEntreeDuCatalogueOuvreLeMenu) {
    Prepare_Etude(etude_, 1, "Spatial", 3);
    // Action 1 is stored with info "0|0;Rotule;". Opened in modification mode, it is rebuilt with
    // its picture and the "Modifier" button.
    Action(etude_, 1, "S1", "A;0;0;0;", "XA;YA;ZA;", "0;0;0;", "0|0;Rotule;");
    frmAM& f = Ouvre(Mode_Editeur::Modification, 1);
    EXPECT_EQ(f.Editeur().Image, 205);
    EXPECT_TRUE(f.Pict_Liaison->isVisible());
    ASSERT_TRUE(f.btcmodif->isVisible());
    f.btcmodif->click();
    QMenu* m = f.Menu("mnuamlspatial");
    // For a catalogue entry without a dialog, "Modifier" pops up the spatial menu. The popup opens
    // asynchronously, hence the wait of up to 2000 ms, and it is closed so that no popup outlives
    // the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->isVisible(); }, 2000));
    m->close();
}

// The typed torsor is recognised when a component box is left.
TEST_F(Catalogue_AM, ReconnaissanceDansLePlanAvecChoix) {
    Prepare_Etude(etude_, 1, "Plan", 0);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    // The scripted answer picks the articulation among the three candidates offered. The request
    // must name `principale_` as its owner.
    scripte_.saisies = {Reponse_Saisie{0, QString::fromUtf8("Articulation d'axe Z, direction inconnue"), 1}};
    Point(f, "A");  // the focus is now in X
    Tab();          // XA
    Tab();          // YA
    Tape("0");      // N
    Tab();
    ASSERT_EQ(scripte_.demandes_choix.size(), 1u);
    const Demande_Choix& d = scripte_.demandes_choix[0];
    EXPECT_EQ(d.invite, QString::fromUtf8("Plusieurs modèles d'action mécanique correspondent à votre saisie.\n\n\n\n"
                                          "Choisissez celui qui vous convient :"));
    EXPECT_EQ(d.titre, QString::fromUtf8("Ambiguïté de reconnaissance"));
    EXPECT_EQ(d.choix, QStringList({QString::fromUtf8("Sphère-plan de normale inconnue"),
                                    QString::fromUtf8("Articulation d'axe Z, direction inconnue"),
                                    QString::fromUtf8("Autre (Pas d'information affichée)")}));
    EXPECT_EQ(d.proprietaire, &principale_);
    EXPECT_EQ(f.lblinfo->text(), "Articulation d'axe Z");
    EXPECT_EQ(f.Editeur().Image, 103);
    EXPECT_EQ(Torseur(f), "XA;YA;0;0;0;0");
}

// An empty string leaves the box as an unknown. A fully known action gets no "Modifier", and
// XY000N matches nothing in space, so the label stays empty. No case may raise a choice request.
TEST_F(Catalogue_AM, ReconnaissanceDansLEspace) {
    struct Cas {
        QStringList saisie;  // X, Y, Z, L, M, N ("" = left empty: an unknown)
        const char* description;
        int ind_type;
        bool modifier;
    };
    const Cas cas[] = {
        {{"", "0", "0", "0", "0", "0"}, "Sphère-plan de normale X", 0, true},
        {{"0", "0", "0", "0", "0", ""}, "Couple d'axe Z", 0, true},
        {{"250", "0", "0", "0", "0", "0"}, "Action connue", 0, false},
        {{"250", "", "0", "0", "0", "0"}, "Action particulière", 3, true},
        {{"", "", "0", "0", "0", ""}, "", 0, false},  // XY000N: nothing in space
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.description);
        Prepare_Etude(etude_, 1, "Spatial", 3);
        frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
        Point(f, "A");
        // Each value is typed and then left with Tab, because recognition runs when a component
        // box is left.
        for (const QString& t : c.saisie) {
            Tape(t);
            Tab();
        }
        EXPECT_EQ(f.lblinfo->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(f.Editeur().Ind_Type, c.ind_type);
        EXPECT_EQ(f.btcmodif->isVisible(), c.modifier);
        EXPECT_TRUE(scripte_.demandes_choix.empty());
        f_.reset();
    }
}

// Every picture the rules name is drawn at 64 x 64, and a letter is printed
// where it is asked.
TEST_F(Catalogue_AM, ChaqueImageExisteEtPorteSesLettres) {
    for (int n : Numeros_Images_Liaisons()) {
        const QPixmap p = Dessine_Liaison(n, {});
        ASSERT_FALSE(p.isNull()) << n;
        EXPECT_EQ(p.size(), QSize(64, 64)) << n;
    }
    EXPECT_TRUE(Dessine_Liaison(999, {}).isNull());
    const QImage sans = Dessine_Liaison(209, {}).toImage();
    // The letter Z is drawn at (2, 48). Changed pixels are counted inside the box x 2 to 13, y 48
    // to 63: more than 5 must change there, and none anywhere else.
    const QImage avec = Dessine_Liaison(209, {{"Z", 2, 48}}).toImage();
    int differents = 0, ailleurs = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (sans.pixel(x, y) != avec.pixel(x, y)) (x >= 2 && x < 14 && y >= 48 ? differents : ailleurs)++;
    EXPECT_GT(differents, 5);
    EXPECT_EQ(ailleurs, 0);
}

// Alt+L and Alt+D must open the joint and toothing menus that the problem shows, plane or spatial.
// Each is pressed twice so that a second press still works after the menu was closed.
TEST_F(Catalogue_AM, LePremierAltLettreOuvreLeMenuAffiche) {
    struct Cas {
        const char* type_pb;
        int plan;
        const char* liaisons;
        const char* dentures;
    };
    const Cas cas[] = {{"Plan", 0, "mnuamlplan", "mnucedpl"},
                       {"Plan", 1, "mnuamlplan", "mnucedpl"},
                       {"Plan", 2, "mnuamlplan", "mnucedpl"},
                       {"Spatial", 3, "mnuamlspatial", "mnuced"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.type_pb) + " " + std::to_string(c.plan));
        Prepare_Etude(etude_, 2, c.type_pb, c.plan);
        frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
        f.Text1[1]->setFocus(Qt::TabFocusReason);
        for (const auto& [touche, menu] : {std::pair{Qt::Key_L, c.liaisons}, std::pair{Qt::Key_D, c.dentures}}) {
            for (int fois = 0; fois < 2; ++fois) {
                QTest::keyClick(QApplication::focusWidget(), touche, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 1000));
                QWidget* ouvert = QApplication::activePopupWidget();
                ASSERT_NE(ouvert, nullptr);
                EXPECT_EQ(ouvert->objectName(), menu);
                ouvert->close();
                // The close is awaited but not asserted; the refocus below puts the next key press
                // back in the same box.
                QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
                f.Text1[1]->setFocus(Qt::TabFocusReason);
            }
        }
        f_.reset();
    }
}

// With a point already named, the entry moves the focus on to the x box, and a Tab from there
// keeps "B" and the recognised torsor.
TEST_F(Catalogue_AM, ApresUneEntreeLeFocusVaALaPremiereCaseVideDuPoint) {
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& f = Ouvre(Mode_Editeur::Premiere_Saisie);
    // The point named first: the focus goes on to x, and tabbing from
    // there loses nothing.
    f.Text1[1]->setFocus(Qt::TabFocusReason);
    Tape("Bati");
    Tab();
    Tape("B");
    Choisit(f, "mnupivz");
    EXPECT_TRUE(f.txtcoord[1]->hasFocus());
    Tab();
    EXPECT_TRUE(f.txtcoord[2]->hasFocus());
    EXPECT_EQ(f.txtcoord[0]->text(), "B");
    EXPECT_EQ(Torseur(f), "XB;YB;ZB;LB;MB;0");
    EXPECT_EQ(f.lblinfo->text(), "Pivot d'axe Z");

    // No point yet: the focus goes to its name, and the unknowns take it.
    f_.reset();
    Prepare_Etude(etude_, 2, "Spatial", 3);
    frmAM& g = Ouvre(Mode_Editeur::Premiere_Saisie);
    g.Text1[1]->setFocus(Qt::TabFocusReason);
    Tape("Bati");
    Choisit(g, "mnupivz");
    // With no point yet, the focus goes to the point name, and typing "C" renames all five
    // unknowns.
    EXPECT_TRUE(g.txtcoord[0]->hasFocus());
    Tape("C");
    EXPECT_EQ(Torseur(g), "XC;YC;ZC;LC;MC;0");
}
