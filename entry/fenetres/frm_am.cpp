/*
 * Shows the action editor's window over an Editeur_AM, which holds all the rules and the state.
 * The constructor builds every control, then lets the editor load, lays the window out and places
 * it. Keys, text edits, focus entries and exits, and button or menu clicks are handed to the
 * editor, and Rafraichit then copies the editor's state back into the controls. A box the editor
 * refuses on exit is tracked in refusee_, which blocks the buttons until it is put right. Once
 * ferme_ is set, by Ferme, closeEvent or the destructor, the focus handlers stop reaching the
 * editor.
 */
#include "entry/fenetres/frm_am.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include "core/cp1252.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/demande_aide.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/texte.h"
#include "core/twips.h"
#include "core/fenetres/delimiteur.h"
#include "entry/disposition_editeur.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/dessin_liaison.h"
#include "entry/fenetres/frm_calc.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// Writes only when the text differs, because setText moves the cursor to the end; a box already
// showing the editor's text keeps the user's cursor and selection.
void Synchronise(QLineEdit* w, const std::string& texte) {
    const QString t = Q(texte);
    if (w->text() != t) w->setText(t);
}

// Only the Active and Inactive groups get the colour, so the Disabled group keeps the style's
// grey: a name box that Rafraichit disables still looks disabled.
void Couleur_Texte(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

// The undo button's picture: an arrow turning back.
QIcon Icone_Annuler() {
    // A transparent 20 x 20 pixmap, so only the arc and the arrowhead show on the auto-raised
    // button.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath arc;
    arc.moveTo(5, 8);
    arc.cubicTo(9, 3, 17, 5, 16, 11);
    arc.cubicTo(15, 16, 9, 17, 7, 15);
    p.drawPath(arc);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    // The filled triangle is the arrowhead at the arc's start near (5, 8). It is drawn after the
    // pen is dropped so it has no outline.
    p.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(9, 7), QPointF(3, 11)}));
    return QIcon(pm);
}


}  // namespace

// The order matters. Controls exist before Charge and Rafraichit, which fill them. Dispose reads
// the controls' size hints and fixes the window's size. Place needs that final size to centre the
// window.
frmAM::frmAM(Etude& etude, Mode_Editeur mode, int numero, QWidget* principale, Options_frmAM options)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      etude_(etude), principale_(principale), options_(std::move(options)) {
    setObjectName("frmAM");
    setModal(true);
    ed_ = std::make_unique<Editeur_AM>(
        etude, mode, numero, Editeur_AM::Options{options_.tsrtype, options_.rectamtl, options_.liaisons_noms});
    // The editor's three-way model question is asked through this window's Choix_Modele, owned by
    // the main window.
    ed_->Choix_Dialog = [this](const std::string& texte, const std::array<std::string, 3>& liste,
                               const std::string& titre) { return Choix_Modele(texte, liste, titre); };
    Cree_Controles();
    // Focus_Change settles a box whose exit was left pending when the editor lost the front to a
    // window not yet known.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmAM::Focus_Change);
    if (options_.a_l_ouverture) options_.a_l_ouverture();
    ed_->Charge();
    setWindowTitle(Q(ed_->Legende()));
    Dispose();
    Place();
    Rafraichit();
}

frmAM::~frmAM() {
    // The window is hidden by the base class after the editor is gone:
    // nothing may reach it any more.
    ferme_ = true;
    // No more focusWindowChanged calls reach Focus_Change. The box callbacks below are cleared
    // because they capture this and reach ed_.
    disconnect(qApp, nullptr, this, nullptr);
    for (Boite_Saisie* b : findChildren<Boite_Saisie*>()) {
        b->sur_touche = nullptr;
        b->sur_touche_relachee = nullptr;
        b->sur_entree = nullptr;
        b->sur_sortie = nullptr;
        b->bulle = nullptr;
    }
}

void frmAM::Cree_Controles() {
    // Text1 and LblAM have NB_AM_MAX + 1 slots with slot 0 unused, so the count is kept within
    // 0..NB_AM_MAX. Ordre_Clavier comes last because it chains widgets made by the other steps.
    const int n = std::clamp<int>(etude_.Nbre_AM, 0, NB_AM_MAX);
    Cree_Menus();
    Cree_Solides(n);
    Cree_Torseur(options_.tsrtype);
    Cree_Coordonnees();
    Cree_Boutons();
    Cree_Barre();
    Ordre_Clavier(n);
}

// The catalogue's menus and "?" with its help (F1).
void frmAM::Cree_Menus() {
    Menus = new QMenuBar(this);
    // A non-native bar stays inside the dialog, where Dispose can set its geometry and its height
    // can be measured.
    Menus->setNativeMenuBar(false);
    Cree_Catalogue();
    mnucache = Menus->addMenu("?");
    mnucache->setObjectName("mnucache");
    mnuHelp = mnucache->addAction("Aide");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // Added to the dialog too, so F1 works while the "?" menu is closed.
    addAction(mnuHelp);
    connect(mnuHelp, &QAction::triggered, this, &frmAM::mnuHelp_Click);
}

// The sunken frame behind everything, the solids' column and its arrows.
void frmAM::Cree_Solides(int n) {
    Label4 = new QFrame(this);
    Label4->setObjectName("Label4");
    Label4->setFrameShape(QFrame::Box);
    Label4->setFrameShadow(QFrame::Sunken);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    // The group's title takes field 1 of the isolated system's text split on ';'.
    Frame1->setTitle("Exercées sur " + Q(Extrait_Champ(etude_.Param.sys_isol.Texte(), ';', 1)));
    // Action numbers run from 1 to n, matching the editor's Text1 indices.
    for (int j = 1; j <= n; ++j) {
        LblAM[j] = new QLabel("Action de", Frame1);
        LblAM[j]->setObjectName(QString("LblAM_%1").arg(j));
        Couleur_Texte(LblAM[j], QPalette::WindowText, Qt::blue);
        Text1[j] = new Boite_Saisie(Frame1);
        Text1[j]->setObjectName(QString("Text1_%1").arg(j));
        Text1[j]->setAlignment(Qt::AlignCenter);
        Text1[j]->setMaxLength(10);
        Couleur_Texte(Text1[j], QPalette::Text, Qt::blue);
        Branche({Genre_Boite::Nom_Solide, j}, Text1[j]);
        // The name boxes get a fixed tooltip once. Branche had set a dynamic bulle callback, and
        // clearing it keeps this fixed text.
        Text1[j]->setToolTip(Q(ed_->Bulle({Genre_Boite::Nom_Solide, j}, false)));
        Text1[j]->bulle = nullptr;
    }

    btcprec = new QToolButton(this);
    btcprec->setObjectName("btcprec");
    btcprec->setArrowType(Qt::LeftArrow);
    btcprec->setToolTip(QString::fromUtf8("Action mécanique précédente"));
    btcsuiv = new QToolButton(this);
    btcsuiv->setObjectName("btcsuiv");
    btcsuiv->setArrowType(Qt::RightArrow);
    btcsuiv->setToolTip(QString::fromUtf8("Action mécanique suivante"));
    // Strong focus lets Tab reach the arrows, which Ordre_Clavier puts after the boxes.
    for (QToolButton* b : {btcprec, btcsuiv}) b->setFocusPolicy(Qt::StrongFocus);
    connect(btcprec, &QToolButton::clicked, this, &frmAM::btcprec_Click);
    connect(btcsuiv, &QToolButton::clicked, this, &frmAM::btcsuiv_Click);
}

// The torsor's frame: the point's name, the six components, their
// delimiters in the notation `tsr`, and the point's labels.
void frmAM::Cree_Torseur(Notation_Torseur tsr) {
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");

    // Slot 0 of txtcoord is the point's name, at most 2 characters; slots 1 to 3 are x, y, z.
    txtcoord[0] = new Boite_Saisie(Frame2);
    txtcoord[0]->setObjectName("txtcoord_0");
    txtcoord[0]->setAlignment(Qt::AlignCenter);
    txtcoord[0]->setMaxLength(2);
    Branche({Genre_Boite::Point, 0}, txtcoord[0]);
    for (int i = 1; i <= 6; ++i) {
        txttorseur[i] = new Boite_Saisie(Frame2);
        txttorseur[i]->setObjectName(QString("txttorseur_%1").arg(i));
        // Components 4 to 6 are right-aligned, except in the vector notation, where all six are
        // left-aligned.
        txttorseur[i]->setAlignment((i >= 4 && tsr != Notation_Torseur::Vecteurs) ? (Qt::AlignRight | Qt::AlignVCenter)
                                                         : (Qt::AlignLeft | Qt::AlignVCenter));
        Branche({Genre_Boite::Composante, i}, txttorseur[i]);
    }
    // In the vector notation the delimiters are the letters R and M; otherwise they are a left and
    // a right brace around the torsor.
    Image1 = new Delimiteur(tsr == Notation_Torseur::Vecteurs ? Delimiteur::Forme::Lettre_R : Delimiteur::Forme::Accolade_Gauche, Frame2);
    Image2 = new Delimiteur(tsr == Notation_Torseur::Vecteurs ? Delimiteur::Forme::Lettre_M : Delimiteur::Forme::Accolade_Droite, Frame2);
    Image1->setObjectName("Image1");
    Image2->setObjectName("Image2");
    // The vector notation closes the moment's column too.
    Image3 = new Delimiteur(Delimiteur::Forme::Accolade_Droite, Frame2);
    Image3->setObjectName("Image3");
    Image3->setVisible(tsr == Notation_Torseur::Vecteurs);
    Label2 = new QLabel(Frame2);
    Label2->setObjectName("Label2");
    // Label2 is bold, and Dispose measures ", R" in this bold font, not in the window's font.
    QFont gras = Label2->font();
    gras.setBold(true);
    Label2->setFont(gras);
    Label1 = new QLabel(Frame2);
    Label1->setObjectName("Label1");
}

// The point's coordinates and the undo button of the last change.
void frmAM::Cree_Coordonnees() {
    // Entry 0 is empty because txtcoord[0] is the point's name box, made in Cree_Torseur, and it
    // has no axis label.
    static const char* const axes[] = {"", "x : ", "y : ", "z : "};
    for (int i = 1; i <= 3; ++i) {
        lblcoord[i] = new QLabel(axes[i], Frame2);
        lblcoord[i]->setObjectName(QString("lblcoord_%1").arg(i));
        lblcoord[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtcoord[i] = new Boite_Saisie(Frame2);
        txtcoord[i]->setObjectName(QString("txtcoord_%1").arg(i));
        txtcoord[i]->setAlignment(Qt::AlignCenter);
        Branche({Genre_Boite::Coordonnee, i}, txtcoord[i]);
    }
    lblBtcMemo = new QFrame(Frame2);
    lblBtcMemo->setObjectName("lblBtcMemo");
    lblBtcMemo->setFrameShape(QFrame::Box);
    // The undo frame and button stay hidden until Rafraichit shows them from BtcMemo_Visible.
    lblBtcMemo->hide();
    BtcMemo = new QToolButton(Frame2);
    BtcMemo->setObjectName("BtcMemo");
    BtcMemo->setIcon(Icone_Annuler());
    BtcMemo->setAutoRaise(true);
    BtcMemo->setToolTip(QString::fromUtf8("Annule le dernier évènement"));
    // Click focus only: the undo button is outside the Tab chain and is not part of Ordre_Clavier.
    BtcMemo->setFocusPolicy(Qt::ClickFocus);
    BtcMemo->hide();
    connect(BtcMemo, &QToolButton::clicked, this, &frmAM::BtcMemo_Click);
}

// The description, the joint's picture, "Modifier" and "Terminé".
void frmAM::Cree_Boutons() {
    lblinfo = new QLabel(this);
    lblinfo->setObjectName("lblinfo");
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setWordWrap(true);
    Pict_Liaison = new QLabel(this);
    Pict_Liaison->setObjectName("Pict_Liaison");
    Pict_Liaison->setFrameShape(QFrame::Box);
    // Hidden until Rafraichit has a picture to show.
    Pict_Liaison->hide();

    btcmodif = new QPushButton("Modifier", this);
    btcmodif->setObjectName("btcmodif");
    btcmodif->setToolTip(QString::fromUtf8("Modifie les caractéristiques de l'action mécanique affichée"));
    btcmodif->hide();
    btcterminer = new QPushButton(QString::fromUtf8("Terminé"), this);
    btcterminer->setObjectName("btcterminer");
    btcterminer->setToolTip(QString::fromUtf8("Enregistre toutes les données et ferme la feuille"));
    // With no default button, Enter in a box does not press "Modifier" or "Terminé".
    for (QPushButton* b : {btcmodif, btcterminer}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(btcmodif, &QPushButton::clicked, this, &frmAM::btcmodif_Click);
    connect(btcterminer, &QPushButton::clicked, this, &frmAM::btcterminer_Click);
}

void frmAM::Cree_Barre() {
    Barre = new Barre_Etat(this);
    Barre->setObjectName("Barre");
    Barre->setSizeGripEnabled(false);
    // Two parts: the first 350 pixels wide, the second taking the rest. Dispose later replaces 350
    // with the computed width.
    Barre->SetParts({350, -1});
    Barre->SetText(0, options_.rectamtl == 1
                          ? QString::fromUtf8("La reconnaissance des actions saisies manuellement est active")
                          : QString::fromUtf8("La reconnaissance des actions saisies manuellement est inactive"));
    // The leading tab is stripped by Dispose before measuring and put back after.
    Barre->SetText(1, "\t...Appuyer sur F1 pour l'aide...");
}

// The keyboard order: the solids, the point, the components, the
// coordinates, then the buttons.
void frmAM::Ordre_Clavier(int n) {
    // Each call links the previous widget to the new one, so the Tab chain follows the call order,
    // and the first call only records its widget.
    QWidget* precedent = nullptr;
    auto suite = [&](QWidget* w) {
        if (precedent) setTabOrder(precedent, w);
        precedent = w;
    };
    for (int j = 1; j <= n; ++j) suite(Text1[j]);
    suite(txtcoord[0]);
    for (int i = 1; i <= 6; ++i) suite(txttorseur[i]);
    for (int i = 1; i <= 3; ++i) suite(txtcoord[i]);
    // "Suivant" comes before "précédent" in the chain, unlike on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{btcsuiv, btcprec, btcmodif, btcterminer}) suite(w);
}

void frmAM::Cree_Catalogue() {
    // type_plan is 0 to 2 from Numero_Plan for a plane problem and 3 for a spatial one.
    // Article_Visible decides each item's visibility from it.
    const int type_plan = ed_->Plan() ? std::clamp<int>(Numero_Plan(etude_.Type_Plan), 0, 2) : 3;
    for (const auto* arbre : {&Catalogue_Plan(), &Catalogue_Spatial()})
        for (const Article_Catalogue& a : *arbre) {
            // The other problem type's menus stay out of the bar: their
            // letters would take the Alt+letter of the menus shown.
            const bool visible = Article_Visible(a, type_plan);
            QMenu* m = new QMenu(Q(Legende_Affichee(a, options_.liaisons_noms)), this);
            // A hidden top menu is still made, parented to the dialog and registered, so Article,
            // Menu and Choisit reach it even though it is not in the bar.
            if (visible) Menus->addMenu(m);
            m->setObjectName(Q(a.nom));
            m->menuAction()->setObjectName(Q(a.nom));
            m->menuAction()->setVisible(visible);
            articles_[a.nom] = m->menuAction();
            menus_[a.nom] = m;
            Remplit(m, a.articles, type_plan);
        }
    // "Cliquez --->", never shown.
    QAction* cl = Menus->addAction(QString::fromUtf8("Cliquez --->"));
    cl->setObjectName("mnucl1");
    cl->setVisible(false);
    // Registered under its name so Article("mnucl1") finds it.
    articles_["mnucl1"] = cl;
}

// Builds one level of the catalogue and recurses into sub-menus. Every article, separators
// included, is stored in articles_ under its name, and a later article of the same name replaces
// the earlier one.
void frmAM::Remplit(QMenu* menu, const std::vector<Article_Catalogue>& articles, int type_plan) {
    for (const Article_Catalogue& a : articles) {
        QAction* action = nullptr;
        switch (a.genre) {
            case Genre_Article::Separateur: action = menu->addSeparator(); break;
            case Genre_Article::Menu: {
                QMenu* m = menu->addMenu(Q(Legende_Affichee(a, options_.liaisons_noms)));
                m->setObjectName(Q(a.nom));
                menus_[a.nom] = m;
                Remplit(m, a.articles, type_plan);
                action = m->menuAction();
                break;
            }
            case Genre_Article::Entree: {
                action = menu->addAction(Q(Legende_Affichee(a, options_.liaisons_noms)));
                // A hidden entry gets a menu action but no connection, so it never runs from the
                // menu; Choisit refuses it too.
                if (a.cache) break;
                // A dialog entry whose dialog function is empty is shown disabled.
                if (a.dialogue != Dialogue_Catalogue::Aucun && !Dialogue(a.dialogue)) action->setEnabled(false);
                const std::string nom = a.nom;
                // The name is copied into the lambda, so the article vector does not have to
                // outlive the menu.
                connect(action, &QAction::triggered, this, [this, nom] { Choisit(nom); });
                break;
            }
        }
        action->setObjectName(Q(a.nom));
        action->setVisible(Article_Visible(a, type_plan));
        articles_[a.nom] = action;
    }
}

QAction* frmAM::Article(const std::string& nom) const {
    const auto i = articles_.find(nom);
    return i == articles_.end() ? nullptr : i->second;
}

QMenu* frmAM::Menu(const std::string& nom) const {
    const auto i = menus_.find(nom);
    return i == menus_.end() ? nullptr : i->second;
}

void frmAM::Choisit(const std::string& nom) {
    const Article_Catalogue* a = Article_Par_Nom(nom);
    // Only visible-able catalogue entries run; an unknown name, a menu or a separator does
    // nothing.
    if (!a || a->cache || a->genre != Genre_Article::Entree) return;
    if (a->dialogue == Dialogue_Catalogue::Aucun) {
        // A direct entry fills the torsor through the editor. The focus then goes to the point's
        // first empty box.
        ed_->Applique_Entree(*a);
        Rafraichit();
        Vers_Case_Vide();
        return;
    }
    const Ouvre_Dialogue_Catalogue& ouvre = Dialogue(a->dialogue);
    if (!ouvre) return;
    // A component box being edited is validated first.
    Gest_Focus(this, Text1[ed_->AM_Courante]);
    ouvre(*this, *a);
    Rafraichit();
    Vers_Case_Vide();
}

void frmAM::Vers_Case_Vide() {
    // Scans the point's name, then x, y, z. When no box is visible, enabled and empty, the focus
    // stays where it is.
    for (Boite_Saisie* w : txtcoord)
        if (w && w->isVisible() && w->isEnabled() && w->text().isEmpty()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void frmAM::Ecrit_Retour(const Retour_Dialogue& r) {
    ed_->Ecrit_Retour(r);
    Rafraichit();
}

// Puts the editor's question to the user as a three-way choice without a cancel button, owned by
// the main window when there is one.
int frmAM::Choix_Modele(const std::string& texte, const std::array<std::string, 3>& liste, const std::string& titre) {
    Demande_Choix d;
    d.invite = Q(texte);
    for (const std::string& t : liste) d.choix << Q(t);
    d.titre = Q(titre);
    d.image = 107;
    d.sans_annuler = true;
    d.proprietaire = principale_ ? principale_ : this;
    const Reponse_Saisie r = Interlocuteur_Courant().Choix(d);
    // The choice's index is returned only when the reply came through button 0; any other reply
    // gives -1.
    return r.bouton == 0 ? r.index : -1;
}

void frmAM::Dispose() {
    // Every width and height the layout needs is measured in the current fonts, and
    // Dispose_Editeur turns these measures into the controls' positions.
    const QFontMetrics fm(font());
    Mesures_Editeur m;
    m.nombre_actions = std::clamp<int>(etude_.Nbre_AM, 0, NB_AM_MAX);
    m.notation = options_.tsrtype;
    // A component box is at least 22 pixels high, even when the style's hint is smaller.
    m.hauteur_boite = std::max(22, txttorseur[1]->sizeHint().height());
    m.hauteur_texte = fm.height();
    m.hauteur_menus = Menus->sizeHint().height();
    // The bar is at least the text height plus 8, so its text is never clipped.
    m.hauteur_barre = std::max(Barre->sizeHint().height(), m.hauteur_texte + 8);
    // mid(1) drops the leading tab of the second part, so its width is the visible text's.
    const QString texte1 = Barre->Texte(0), texte2 = Barre->Texte(1).mid(1);
    m.largeur_volet1 = fm.horizontalAdvance(texte1);
    m.largeur_volet2 = fm.horizontalAdvance(texte2);
    // With no action (n = 0), LblAM[1] is null, and the default caption is measured instead.
    m.largeur_action_de = fm.horizontalAdvance(LblAM[1] ? LblAM[1]->text() : QString("Action de"));
    m.largeur_dix_chiffres = fm.horizontalAdvance("0000000000");
    m.largeur_virgule_r = QFontMetrics(Label2->font()).horizontalAdvance(", R");
    m.largeur_point_application = fm.horizontalAdvance(QString::fromUtf8("Point d'application :"));
    m.largeur_x = fm.horizontalAdvance("x : ");
    const Disposition_Editeur d = Dispose_Editeur(m);

    auto place = [](QWidget* w, const Emplacement& p) { w->setGeometry(p.x, p.y, p.largeur, p.hauteur); };
    // The first part takes the computed width, and both texts are written again after the parts
    // change, the tab put back in front of the second.
    Barre->SetParts({d.volet1, -1});
    Barre->SetText(0, texte1);
    Barre->SetText(1, "\t" + texte2);
    place(Menus, d.menus);
    for (int j = 1; j <= m.nombre_actions; ++j) {
        place(LblAM[j], d.libelle_action[j]);
        place(Text1[j], d.nom_solide[j]);
    }
    place(Frame1, d.cadre_solides);
    place(btcprec, d.precedent);
    place(btcsuiv, d.suivant);
    place(Image1, d.image1);
    place(Image2, d.image2);
    // Image3 is placed only in the vector notation; in the others it stays hidden.
    if (m.notation == Notation_Torseur::Vecteurs) place(Image3, d.image3);
    for (int i = 1; i <= 6; ++i) place(txttorseur[i], d.composante[i]);
    for (int i = 0; i <= 3; ++i) place(txtcoord[i], d.coordonnee[i]);
    for (int i = 1; i <= 3; ++i) place(lblcoord[i], d.libelle_coordonnee[i]);
    Label2->setAlignment((d.libelle_point_a_droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    place(Label2, d.libelle_point);
    place(Label1, d.legende_point);
    place(lblBtcMemo, d.cadre_memo);
    place(BtcMemo, d.memo);
    place(Frame2, d.cadre_torseur);
    place(Pict_Liaison, d.image_liaison);
    place(lblinfo, d.description);
    place(btcterminer, d.terminer);
    place(btcmodif, d.modifier);
    place(Label4, d.fond);
    // Lowered so the sunken frame lies behind every other control.
    Label4->lower();
    place(Barre, d.barre);
    // The window's size is fixed to the layout's, so it cannot be resized.
    setFixedSize(d.largeur, d.hauteur);
}

void frmAM::Place() {
    // The primary screen's available area is used, or the main window's screen when there is one.
    QRect ecran = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
    if (principale_) {
        if (principale_->screen()) ecran = principale_->screen()->availableGeometry();
        const QRect p = principale_->frameGeometry();
        // The editor goes a fixed Px offset below the main window's top, centred across it. For
        // example, left 100, width 1000 and a 600-wide editor give gauche = 100 + 200 = 300.
        int haut = p.top() + Px(3600);
        const int gauche = p.left() + (p.width() - width()) / 2;
        // When that would reach the screen's bottom, the editor is centred vertically on the main
        // window instead.
        if (haut + height() >= ecran.bottom()) haut = p.top() + (p.height() - height()) / 2;
        move(gauche, haut);
    } else if (ecran.isValid()) {
        // Without a main window, the editor is centred on the screen, when one is known.
        move(ecran.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmAM::Branche(Boite b, Boite_Saisie* w) {
    // Touche decides each key press; its true means the key is consumed.
    w->sur_touche = [this, b, w](QKeyEvent* e) { return Touche(b, w, e); };
    w->sur_touche_relachee = [this, b, w](QKeyEvent*) {
        // Only the point's name box reacts to key releases: the editor reads its text after every
        // key and reacts with Apres_Touche.
        if (b.genre != Genre_Boite::Point) return;
        ed_->Saisit(b, w->text().toStdString());
        ed_->Apres_Touche(b);
        Rafraichit();
    };
    w->sur_entree = [this, b](Qt::FocusReason r) { Focus_Entree(b, r); };
    w->sur_sortie = [this, b, w](Qt::FocusReason r) { Focus_Sortie(b, w, r); };
    // The tooltip is computed by the editor each time it is shown.
    w->bulle = [this, b](bool remplit) { return Q(ed_->Bulle(b, remplit)); };
    // textEdited fires on the user's edits only, not on setText, so Rafraichit's Synchronise does
    // not echo back into the editor.
    connect(w, &QLineEdit::textEdited, this, [this, b, w](const QString& t) {
        // What an input method brings into a name box obeys its keys' rule.
        if (b.genre == Genre_Boite::Nom_Solide) {
            const std::string texte = t.toStdString();
            const auto hors = Premier_Hors_Cp1252(texte);
            // A name with a character outside cp1252, or with ';', is put back to the editor's
            // text. The message is shown only for the cp1252 case.
            if (hors || texte.find(';') != std::string::npos) {
                w->setText(Q(ed_->Texte(b)));
                if (hors) Msg_Dialog(Q(Msg_Hors_Cp1252(*hors)), "", MSG_OK, 0, ICONE_ATTENTION, principale_ ? principale_ : this);
                return;
            }
        }
        ed_->Saisit(b, t.toStdString());
    });
}

Boite_Saisie* frmAM::Widget(Boite b) const {
    switch (b.genre) {
        // A name index outside 1..NB_AM_MAX gives nullptr, as do out-of-range coordinates and
        // components.
        case Genre_Boite::Nom_Solide: return (b.index >= 1 && b.index <= NB_AM_MAX) ? Text1[b.index] : nullptr;
        case Genre_Boite::Point: return txtcoord[0];
        case Genre_Boite::Coordonnee: return (b.index >= 1 && b.index <= 3) ? txtcoord[b.index] : nullptr;
        // Any genre not named above is taken as a component, 1 to 6.
        default: return (b.index >= 1 && b.index <= 6) ? txttorseur[b.index] : nullptr;
    }
}

void frmAM::Rafraichit() {
    const Editeur_AM& e = *ed_;
    const int n = std::clamp<int>(etude_.Nbre_AM, 0, NB_AM_MAX);
    for (int j = 1; j <= n; ++j) {
        Synchronise(Text1[j], e.Text1[j]);
        // Only the lit action's name box and label are enabled; with Action_Allumee outside 1..n,
        // all are disabled.
        Text1[j]->setEnabled(j == e.Action_Allumee);
        LblAM[j]->setEnabled(j == e.Action_Allumee);
    }
    for (int i = 0; i <= 3; ++i) {
        Synchronise(txtcoord[i], e.txtcoord[i]);
        txtcoord[i]->setEnabled(e.txtcoord_actif[i]);
    }
    for (int i = 1; i <= 6; ++i) {
        Synchronise(txttorseur[i], e.txttorseur[i]);
        txttorseur[i]->setEnabled(e.txttorseur_actif[i]);
    }
    lblinfo->setText(Q(e.lblinfo));
    Label1->setText(Q(e.Label1));
    Label2->setText(Q(e.Label2));
    BtcMemo->setVisible(e.BtcMemo_Visible);
    lblBtcMemo->setVisible(e.BtcMemo_Visible);
    btcmodif->setVisible(e.Modifier_Visible);
    // Each refresh draws the picture afresh (a gear of unknown kind keeps
    // the one shown: the editor keeps its number).
    const QPixmap image = e.Image != 0 ? Dessine_Liaison(e.Image, e.Image_Lettres) : QPixmap();
    if (image.isNull())
        Pict_Liaison->clear();
    else
        Pict_Liaison->setPixmap(image);
    // Shown only when the editor asks for it and a picture was drawn.
    Pict_Liaison->setVisible(e.Image_Visible && !Pict_Liaison->pixmap().isNull());
    btcterminer->setEnabled(e.Termine_Actif);
}

// Returns true when the key is consumed, false to let the box handle it. Backspace and Delete are
// reported to the editor first, and a key with code 0 then goes to the box untouched.
bool frmAM::Touche(Boite b, Boite_Saisie* w, QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Backspace || ev->key() == Qt::Key_Delete) ed_->Efface(b);
    const char32_t code = Boite_Saisie::Code_Touche(ev);
    if (code == 0) return false;
    // The editor gets the box's current text before it decides on the key.
    ed_->Saisit(b, w->text().toStdString());
    const Decision_Touche d = ed_->Touche(b, code);
    switch (d.effet) {
        case Effet_Touche::Refusee: return true;
        case Effet_Touche::Acceptee:
            // The accepted key is unchanged: the box inserts it itself. A replaced character is
            // inserted here and the editor gets the new text.
            if (d.caractere == code) return false;
            w->insert(QString::fromUcs4(&d.caractere, 1));
            ed_->Saisit(b, w->text().toStdString());
            return true;
        case Effet_Touche::Lettres_Reservees:
            Msg_Dialog(Q(MSG_LETTRES_RESERVEES), "", MSG_OK, 0, ICONE_ATTENTION, principale_ ? principale_ : this);
            return true;
        case Effet_Touche::Texte_Avant:
            // The box goes back to the text the editor kept from before.
            ed_->Saisit(b, ed_->Texte_Avant);
            w->setText(Q(ed_->Texte_Avant));
            return true;
        case Effet_Touche::Vide:
            ed_->Saisit(b, "");
            w->clear();
            return true;
        // The key acts exactly as the undo button.
        case Effet_Touche::Annulation: BtcMemo_Click(); return true;
        case Effet_Touche::Calculette: Ouvre_Calculette(b, w, d.caractere); return true;
        case Effet_Touche::Hors_Fichier:
            Msg_Dialog(Q(Msg_Hors_Cp1252(d.caractere)), "", MSG_OK, 0, ICONE_ATTENTION, principale_ ? principale_ : this);
            return true;
    }
    // Reached only for an effect not listed above, which is consumed.
    return true;
}

void frmAM::Focus_Entree(Boite b, Qt::FocusReason r) {
    // Ignored while ignore_focus_ is set (messages and silent focus moves), after closing, and for
    // the name boxes, which have no entry rule.
    if (ignore_focus_ || ferme_ || b.genre == Genre_Boite::Nom_Solide) return;
    // The calculator's callback sets Retour_Calc, so the one entry caused by its return is
    // absorbed.
    if (ed_->Retour_Calc) {
        ed_->Retour_Calc = false;
        return;
    }
    // The window coming back to the front, or a menu closing, does not
    // enter the box again.
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason) return;
    ed_->Entree_Boite(b);
    Rafraichit();
}

void frmAM::Focus_Sortie(Boite b, Boite_Saisie* w, Qt::FocusReason r) {
    if (ignore_focus_ || ferme_ || b.genre == Genre_Boite::Nom_Solide) return;
    // A popup or the menu bar taking the focus is not leaving the box.
    if (r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason) return;
    if (r == Qt::ActiveWindowFocusReason) {
        // The editor left the front: which window takes it decides.
        QWindow* devant = QGuiApplication::focusWindow();
        if (devant == nullptr) {
            // Not known yet, or another program (Focus_Change).
            en_attente_ = w;
            boite_attente_ = b;
            return;
        }
        // premier_plan is true only when the window now in front is the editor itself.
        Sortie(b, w, devant == windowHandle());
        return;
    }
    // A plain focus move inside the application counts as in front when the editor is the active
    // window or holds the focus window.
    Sortie(b, w, QApplication::activeWindow() == this || QGuiApplication::focusWindow() == windowHandle());
}

void frmAM::Focus_Change(QWindow* maintenant) {
    // Runs once per pending box, since en_attente_ is cleared before the exit is settled. QPointer
    // makes it null if the box was deleted.
    if (!en_attente_ || !maintenant || ferme_) return;
    Boite_Saisie* w = en_attente_;
    en_attente_ = nullptr;
    // Back in the editor from another program: the box is as it was.
    if (maintenant == windowHandle()) return;
    // Another window or program took the front: the exit is settled as not in front.
    Sortie(boite_attente_, w, false);
}

// The editor gets the text and validates the exit. On refusal, ignore_focus_ keeps the message's
// focus moves from starting another entry or exit, the box is recorded in refusee_ and its text
// selected for correcting.
void frmAM::Sortie(Boite b, Boite_Saisie* w, bool premier_plan) {
    ed_->Saisit(b, w->text().toStdString());
    if (!ed_->Sortie_Boite(b, premier_plan)) {
        ignore_focus_ = true;
        refusee_ = w;
        Msg_Dialog(Q(MSG_SYNTAXE), "", MSG_OK, 0, ICONE_ATTENTION, principale_ ? principale_ : this);
        w->Selection_Texte();
        ignore_focus_ = false;
        return;
    }
    // The box once refused is now accepted, so the buttons work again.
    if (refusee_ == w) refusee_ = nullptr;
    Rafraichit();
}

// A refusal blocks the buttons only while the refused box still holds the focus.
bool frmAM::Refus_En_Cours() const { return refusee_ && refusee_->hasFocus(); }

void frmAM::Ouvre_Calculette(Boite b, Boite_Saisie* w, char32_t operateur) {
    ed_->Saisit(b, w->text().toStdString());
    // The calculator's corner is 27 pixels right of the torsor frame's left and just under the
    // menu bar, in screen coordinates.
    const QPoint coin = mapToGlobal(QPoint(Frame2->x() + 27, Menus->height()));
    // The calculator starts with the box's text followed by the operator key, and its result
    // replaces the box's text; its callback marks the coming focus entry as the calculator's.
    Ouvre_frmCalc(w, w->text() + QString::fromUcs4(&operateur, 1), this, coin, Retour_Calculette::Remplace,
                  options_.fichier_aide, [this] { ed_->Retour_Calc = true; });
    QWidget* nom = Text1[ed_->AM_Courante];
    // The box's return to the front is not an entry into it: the flag has
    // done its work.
    ed_->Retour_Calc = false;
    // Moving the focus to the solid's name goes through Focus_Sortie, which validates the box.
    if (QApplication::focusWidget() == w && isActiveWindow()) {
        // Leaving the box validates what the calculator wrote.
        Gest_Focus(this, nom);
    } else {
        // The window is not back in front yet: validate here, and let the
        // solid's name have the focus when it is.
        ed_->Saisit(b, w->text().toStdString());
        ed_->Sortie_Boite(b, true);
        Rafraichit();
        // ignore_focus_ keeps this silent move from running the box's entry or exit again, since
        // the exit was already done just above.
        ignore_focus_ = true;
        if (nom) nom->setFocus(Qt::OtherFocusReason);
        ignore_focus_ = false;
    }
}

void frmAM::Gest_Focus(QWidget* fenetre, QWidget* controle) {
    // A null, disabled or hidden control, or a window not in front (active or the active modal),
    // leaves the focus where it is.
    if (!fenetre || !controle || !controle->isEnabled() || !controle->isVisible()) return;
    if (QApplication::activeWindow() == fenetre || QApplication::activeModalWidget() == fenetre)
        controle->setFocus(Qt::OtherFocusReason);
}

void frmAM::Deplace(bool suivant) {
    if (Refus_En_Cours()) return;
    // When the editor asks, the move goes ahead only on "Oui". After it, the new current action's
    // name box takes the focus.
    if (ed_->Question_Deplacement()) {
        const Reponse_Msg r = Msg_Dialog(Q(Editeur_AM::Texte_Question_Deplacement(suivant)), "Solidor", MSG_OUI_NON, 1,
                                 ICONE_INFORMATION, principale_ ? principale_ : this);
        if (r != Reponse_Msg::Oui) return;
    }
    ed_->Deplace(suivant);
    Rafraichit();
    Text1[ed_->AM_Courante]->setFocus(Qt::OtherFocusReason);
}

void frmAM::btcsuiv_Click() { Deplace(true); }
void frmAM::btcprec_Click() { Deplace(false); }

void frmAM::btcterminer_Click() {
    if (Refus_En_Cours()) return;
    const Verdict_Termine v = ed_->Verifie_Termine();
    // Refreshed even on refusal, so the controls show what the check left.
    Rafraichit();
    if (v.refus != Refus_Termine::Aucun) {
        Msg_Dialog(Q(v.message), "", MSG_OK, 0, ICONE_ATTENTION, principale_ ? principale_ : this);
        if (v.avec_focus)
            if (QWidget* w = Widget(v.focus)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    ed_->Termine();
    if (options_.apres_termine) options_.apres_termine();
    ed_->Mode_Fermeture = 1;
    // Ferme sets ferme_ before done, so the focus handlers stop and no close question is asked.
    Ferme(QDialog::Accepted);
}

void frmAM::btcmodif_Click() {
    // BtcModifClick is -1 while the action is re-opened, so a dialog function called through
    // Choisit can pre-fill its dialog.
    ed_->BtcModifClick = -1;
    const Entree_Modifier e = Entree_A_Modifier(ed_->Ind_Type, ed_->Ind_Menu, ed_->Plan());
    if (e.menu_entier) {
        // The catalogue at the top-left corner of the client area; the
        // user's choice runs the entry as from the menu bar.
        if (QMenu* m = Menu(e.entree)) m->popup(mapToGlobal(QPoint(0, Menus->height() - 1)));
    } else if (!e.entree.empty()) {
        // The rack entries carry their Typ_Dent.
        Choisit(e.entree);
    }
    ed_->BtcModifClick = 0;
    Rafraichit();
}

void frmAM::BtcMemo_Click() {
    ed_->Rep_Annul();
    Rafraichit();
    // After the undo, the focus returns to the current solid's name, when the editor is in front.
    Gest_Focus(this, Text1[ed_->AM_Courante]);
}

void frmAM::mnuHelp_Click() {
    const QString aide = Fichier_Aide_Saisie(options_.fichier_aide);
    // Opens the help file's fixed topic for choosing known and unknown actions, over this window.
    Demande_Aide(aide.toStdString(), "::/Html\\Choix_AM_connue-inconnue.htm>Popup", this);
}

void frmAM::Ferme(int resultat) {
    // The editor is released before done hides the window. ferme_ then lets any close event
    // through at once.
    ed_->Libere();
    ferme_ = true;
    done(resultat);
}

// A close by the user asks the editor's question, and "Non" keeps the editor open. "Oui" may undo
// the set-up (de_valide), closes without storing, reports the count in Ajout mode, releases the
// editor, and rejects.
void frmAM::closeEvent(QCloseEvent* e) {
    if (ferme_) {
        e->accept();
        return;
    }
    const Reponse_Msg r = Msg_Dialog(Q(ed_->Question_Fermeture()), "", MSG_OUI_NON, 1, ICONE_INFORMATION,
                             principale_ ? principale_ : this);
    if (r != Reponse_Msg::Oui) {
        e->ignore();
        return;
    }
    if (ed_->De_Valide_A_La_Fermeture() && options_.de_valide) options_.de_valide();
    ed_->Ferme_Sans_Terminer();
    if (ed_->Action_AM == Mode_Editeur::Ajout && options_.affiche_nombre) options_.affiche_nombre(etude_.Nbre_AM);
    ed_->Libere();
    ferme_ = true;
    setResult(QDialog::Rejected);
    e->accept();
}

// Routed through close, so reject also gets closeEvent's question.
void frmAM::reject() { close(); }

void frmAM::keyPressEvent(QKeyEvent* e) {
    // Esc does not close the editor.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAM::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Once shown, the current action's name box takes the focus.
    if (QWidget* nom = Text1[ed_->AM_Courante]) nom->setFocus(Qt::OtherFocusReason);
}

int Ouvre_frmAM(Etude& etude, Mode_Editeur mode, int numero, QWidget* principale, const Options_frmAM& options) {
    // A study with no action, or more than NB_AM_MAX, opens nothing and returns 0.
    if (etude.Nbre_AM < 1 || etude.Nbre_AM > NB_AM_MAX) return 0;
    frmAM f(etude, mode, numero, principale, options);
    // The dialog lives on the stack for the modal run, and only an Accepted result, from
    // "Terminé", gives 1.
    return Montre_Modal(f) == QDialog::Accepted ? 1 : 0;
}

}  // namespace solidor
