/*
 * Main window of the program: it builds the menus, a set-up zone (the isolated system's name, the
 * number of mechanical actions, plane or spatial problem), a board with one column of labels per
 * action, and a results box, all placed by hand in twips and turned into pixels by P and T. The
 * constructor only builds the controls; Charge must then read the settings, the window's place,
 * the decimal separator and the first study. Validating the zone locks it and creates columns;
 * MiseAjour fills them, Montrer, Dimensione and Place_Colonnes lay them out, and ReTaille fits the
 * window. Editing, solving, printing, drawing, preferences, suppression and detail are reached
 * through optional functions in branchements_, each tested before it is called. Closing goes
 * through Decharge, which may ask to save and then writes the recent files, the window's place and
 * the locale back.
 */
#include "app/fenetres/frm_solidor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>
#include <QUndoStack>
#include <cmath>
#include <unistd.h>

#include "core/aide.h"
#include "core/chemins.h"
#include "core/cp1252.h"
#include "core/fenetres/delimiteur.h"
#include "core/fenetres/demande_aide.h"
#include "core/fichier_sdr.h"
#include "app/fenetres/frm_about.h"
#include "app/fenetres/frm_splash.h"
#include "app/fenetres/frm_units.h"
#include "app/placement.h"
#include "app/recuperation.h"
#include "app/textes_messages.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/centrage.h"
#include "core/fenetres/frm_dialog.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/menu_surgissant.h"
#include "core/fenetres/peinture_dessin.h"
#include "core/fenetres/modal.h"
#include "core/texte.h"
#include "core/trace.h"
#include "core/twips.h"
#include "entry/suppression.h"
#include "solver/inconnues.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// Places of the set-up zone and of the controls around the board (twips).
constexpr int FRAME2_HAUT = 60, FRAME2_LARGEUR = 5895, FRAME2_HAUTEUR = 960;
constexpr int HAUT_RESOUDRE = 3600, HAUTEUR_RESOUDRE = 375;
constexpr int HAUT_RESULTATS = 4080;
// Side of the square arrow buttons, in twips; it is also passed to the resizing calculation as the
// width of btcsuiv.
constexpr int LARGEUR_NAVIGATION = 375;
// The blank outer part of the board's braces.
constexpr double MARGE_ACCOLADE = 0.45;
// Room left under a restored window for its title bar and borders (pixels).
constexpr int MARGE_CADRE = 40;

// A hidden label of a board column, shown by Montrer; plain text so that a name or description
// from the study is never read as rich text.
QLabel* Etiquette(QWidget* parent, Qt::Alignment a = Qt::AlignLeft) {
    auto* l = new QLabel(parent);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

// A one-pixel separator drawn by filling its background with the palette's Dark or Light colour;
// Place_Colonnes sets Line5 (dark) one pixel left of Line1 (light) for a raised edge.
QFrame* Ligne_Verticale(QWidget* parent, bool ombre) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, ombre ? p.color(QPalette::Dark) : p.color(QPalette::Light));
    f->setPalette(p);
    f->hide();
    return f;
}

}  // namespace

// P turns twips into pixels and T pixels into twips, both through echelle_, so a larger font
// widens every place at once; with echelle_ 2, P returns twice what it would with 1. Both round,
// so T(P(x)) can differ from x by a few twips.
int frmSolidor::P(int twips) const { return static_cast<int>(std::lround(twips * echelle_ / TWIPS_PAR_PIXEL)); }
int frmSolidor::T(int pixels) const { return static_cast<int>(std::lround(pixels * TWIPS_PAR_PIXEL / echelle_)); }

// Every widget of a column, 22 in all, so that Montrer, Nettoifrm and Supprime_Colonnes_Depuis can
// show, hide or delete a column in one loop; lblR and imgFin are then set apart by the notation.
std::vector<QWidget*> frmSolidor::Colonne::Tous() const {
    return {lblnom, lblX, lblY, lblZ, lblL, lblM, lblN, lblR, lblpt_bis, lblpt, lblrep, lblPTX, lblPTY, lblPTZ,
            txtLs, txtetclbl, imgPG, imgPD, imgFin, Line1, Line5, Line3};
}

// Builds the controls only: the settings, the window's place and the study are read later by
// Charge.
frmSolidor::frmSolidor(Etude& etude, Reglages_Programme& reglages, Magasin_Reglages& magasin,
                       const QString& ligne_commande, Branchements_Principale branchements, QWidget* parent)
    : QMainWindow(parent), etude_(etude), reglages_(reglages), magasin_(magasin),
      branchements_(std::move(branchements)), resultats_(etude_), ligne_commande_(ligne_commande), recents_(&Trace_Programme()) {
    setObjectName("frmSolidor");
    setWindowTitle("Solidor -");
    setWindowIcon(Icone_Programme());
    // "en A" starts at 120 twips and the letter R of the coordinates at 485.
    echelle_ = std::max(1.0, (QFontMetrics(font()).horizontalAdvance("en A") + 5) * 15.0 / (485.0 - 120.0));
    // Every control of the window is a child of zone_ and placed by geometry, with no layout.
    zone_ = new QWidget(this);
    zone_->setObjectName("zone");
    setCentralWidget(zone_);
    barre_ = new Barre_Etat(this);
    setStatusBar(barre_);
    // The menus come first because Action_De_Barre adds to the bar in call order; the zone comes
    // before the first column, and Cree_Zone places its frame before its buttons, which are set to
    // the frame's right.
    Cree_Menus();
    Cree_Zone();
    Cree_Colonne();
    // Wide enough for the minimum board width or for the set-up zone plus a 120-twip margin,
    // whichever is larger.
    resize(std::max(P(tableau::LARGEUR_FENETRE_MIN), Droite_Zone_Chez_Elle() + P(120)), P(HAUTEUR_FENETRE_CENTREE));
    // Each change of the results refills or hides the results box.
    connect(&resultats_, &Resultats_Etude::Change, this, &frmSolidor::Suit_Resultats);
    Installe_F1_Partout(*this, reglages_.Fichier_Aide);
    // The detail of a calculation is only reachable when that window is plugged in.
    if (branchements_.detail)
        connect(&resultats_, &Resultats_Etude::Detail_Demande, this, &frmSolidor::mnuDetail_Click);
}

frmSolidor::~frmSolidor() {
    // The history empties itself as the window goes: nothing is left to follow.
    historique_->disconnect(this);
}

// ---------------------------------------------------------------------------
// Construction of the controls

void frmSolidor::Cree_Menus() {
    QMenuBar* m = menuBar();
    mnuFichier_ = m->addMenu("&Fichier");
    // A null entry makes a separator; the index i passed to mnuFileItem_Click is the place in this
    // table, and touches[i] is the matching shortcut.
    static const char* const fichier[] = {"&Nouveau", "&Ouvrir...", "&Enregistrer sous...", nullptr, "E&diter..."};
    static const QKeySequence touches[] = {QKeySequence("Ctrl+N"), QKeySequence("Ctrl+O"),
                                           QKeySequence("Ctrl+Shift+S"), {}, {}};
    for (int i = 0; i < 5; ++i) {
        if (!fichier[i]) {
            mnuFileItem_[i] = mnuFichier_->addSeparator();
            continue;
        }
        mnuFileItem_[i] = mnuFichier_->addAction(fichier[i]);
        mnuFileItem_[i]->setShortcut(touches[i]);
        connect(mnuFileItem_[i], &QAction::triggered, this, [this, i] { mnuFileItem_Click(i); });
    }
    // "Editer..." stays hidden unless Charge finds reglages_.Dans_IDE set.
    mnuFileItem_[4]->setVisible(false);
    // Saved in place with the key every editor uses.
    mnuEnregistrer_ = new QAction("&Enregistrer", mnuFichier_);
    mnuEnregistrer_->setShortcut(QKeySequence("Ctrl+S"));
    // Inserted before "Enregistrer sous...", so the menu reads Nouveau, Ouvrir, Enregistrer,
    // Enregistrer sous.
    mnuFichier_->insertAction(mnuFileItem_[2], mnuEnregistrer_);
    connect(mnuEnregistrer_, &QAction::triggered, this, [this] { mnuEnregistrer_Click(); });
    mnuFichier_->addSeparator();
    mnuprint_ = mnuFichier_->addAction("&Imprimer...");
    mnuprint_->setShortcut(QKeySequence("Ctrl+P"));
    // Printing stays off until Montrer shows a board and Active_Impression finds a print function
    // plugged in.
    mnuprint_->setEnabled(false);
    connect(mnuprint_, &QAction::triggered, this, [this] {
        if (branchements_.impression) branchements_.impression(*this);
    });
    mnuFichier_->addSeparator();
    mnuRfic0_ = mnuFichier_->addAction("Fichier(s) récent(s)");
    // A disabled caption over the recent files; Charge lists them with Aff_Rfic once Load_Rfic has
    // read them.
    mnuRfic0_->setEnabled(false);
    mnuFichier_->addSeparator();
    mnuQuitter_ = mnuFichier_->addAction("&Quitter");
    // Quitting goes through close(), so closeEvent and Decharge still ask to save.
    connect(mnuQuitter_, &QAction::triggered, this, [this] { close(); });

    Cree_Menu_Edition();
    mnuAm_ = m->addMenu("Actions &mécaniques");
    mnuModam_ = mnuAm_->addAction("&Modifier une action mécanique...");
    mnuSupam_ = mnuAm_->addAction("&Supprimer une action mécanique...");
    mnuAjam_ = mnuAm_->addAction("&Ajouter une action mécanique...");
    connect(mnuModam_, &QAction::triggered, this, [this] { mnuModam_Click(); });
    connect(mnuSupam_, &QAction::triggered, this, [this] { mnuSupam_Click(); });
    connect(mnuAjam_, &QAction::triggered, this, [this] { mnuAjam_Click(); });
    // Off until Applique_Valide accepts the zone; de_valide turns it off again.
    mnuAm_->setEnabled(false);

    mnueqsup_ = Action_De_Barre("&Equations suppl...");
    mnueqsup_->setEnabled(false);
    connect(mnueqsup_, &QAction::triggered, this, [this] {
        // Each handler that changes the study first makes a Modification with the kind of change,
        // and it lives until the handler returns, across the plugged call.
        const Modification m(*this, Changement_Etude::Equations_Supplementaires);
        if (branchements_.equations_supplementaires) branchements_.equations_supplementaires(*this);
    });
    // Entries made with Action_De_Barre sit on the bar itself, in call order: "Equations suppl",
    // "Unités", "Visualiser", then "Préférences", before the "?" menu.
    mnuUnits_ = Action_De_Barre("&Unités...");
    connect(mnuUnits_, &QAction::triggered, this, [this] { mnuUnits_Click(); });
    mnuvisual_ = Action_De_Barre("&Visualiser...");
    mnuvisual_->setEnabled(false);
    connect(mnuvisual_, &QAction::triggered, this, [this] {
        if (branchements_.dessin) branchements_.dessin(*this);
    });
    mnuPreferences_ = Action_De_Barre("P&références...");
    mnuPreferences_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(mnuPreferences_, &QAction::triggered, this, [this] {
        // The defaults chosen there are also the units of a study not set up yet.
        const Modification m(*this, Changement_Etude::Unites);
        if (branchements_.preferences) branchements_.preferences(*this);
    });
    // Actions placed directly on the menu bar keep their shortcut only as
    // actions of the window.
    addAction(mnuPreferences_);

    mnuHelp_ = m->addMenu("&?")->menuAction();
    QMenu* aide = mnuHelp_->menu();
    QAction* reperes = aide->addAction("&Repères généraux...");
    connect(reperes, &QAction::triggered, this, [this] { mnuSplash_Click(); });
    QAction* f1 = aide->addAction("Ai&de...");
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 reaches help from any window of the application, not only from the main one.
    f1->setShortcutContext(Qt::ApplicationShortcut);
    connect(f1, &QAction::triggered, this, [this] { mnuAideF1_Click(); });
    aide->addSeparator();
    QAction* apropos = aide->addAction("&A propos de...");
    connect(apropos, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

// Adds an entry straight on the menu bar, with no submenu, at the end of those already there.
QAction* frmSolidor::Action_De_Barre(const QString& texte) {
    QMenuBar* barre = menuBar();
    QAction* a = barre->addAction(texte);
    // Chosen by its Alt+letter, the bar would keep the entry highlighted for
    // as long as the window it opens stays open: it lets go of it first.
    connect(a, &QAction::triggered, barre, [barre] { barre->setActiveAction(nullptr); });
    return a;
}

void frmSolidor::Cree_Zone() {
    // The frame must be placed before the buttons, whose places are taken from the frame's
    // geometry.
    Place_Mise_En_Place(Cree_Mise_En_Place());
    Cree_Boutons_Zone();
    Cree_Boite_Resultats();
}

// The set-up frame's fields: the system's name, the number of actions, the
// kind of problem and the renaming button. Returns its three captions.
std::array<QLabel*, 3> frmSolidor::Cree_Mise_En_Place() {
    Frame2_ = new QFrame(zone_);
    Frame2_->setObjectName("Frame2");
    Frame2_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* Label1 = new QLabel("Isolement de :", Frame2_);
    txtisolement_ = new QLineEdit(Frame2_);
    txtisolement_->setObjectName("txtisolement");
    // The name is limited to LONGUEUR_NOM_SYSTEME characters; keys are also screened in
    // eventFilter.
    txtisolement_->setMaxLength(LONGUEUR_NOM_SYSTEME);
    txtisolement_->setToolTip("Entrer le nom du système isolé.");
    auto* Label2 = new QLabel("Nombre d'actions mécaniques :", Frame2_);
    txtnbeam_ = new QLineEdit(Frame2_);
    txtnbeam_->setObjectName("txtnbeam");
    txtnbeam_->setAlignment(Qt::AlignCenter);
    txtnbeam_->setMaxLength(LONGUEUR_BOITE_NOMBRE);
    txtnbeam_->setToolTip("Entrer le nombre d'actions mécaniques extérieures exercées sur le systéme isolé.");
    // Both boxes pass their events through eventFilter first, which screens keys, menus and drops.
    txtnbeam_->installEventFilter(this);
    txtisolement_->installEventFilter(this);
    // A pasted or composed text: a character the study file cannot write
    // undoes the edit; a ";" is dropped.
    connect(txtisolement_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (const auto hors = Premier_Hors_Cp1252(S(t))) {
            txtisolement_->undo();
            Msg_Dialog(Q(Msg_Hors_Cp1252(*hors)), "", MSG_OK, 0, ICONE_ATTENTION, this);
            return;
        }
        const QString propre = Q(Sans_Point_Virgule(S(t)));
        // setText is only called when a ";" was removed, and it does not emit textEdited, so this
        // handler is not called again.
        if (propre != t) txtisolement_->setText(propre);
    });
    auto* Label3 = new QLabel("Problème :", Frame2_);
    Label3->setToolTip("Choisir le cas de résolution");
    const char* const options[] = {"Plan...", "Spatial"};
    for (int i = 0; i < 2; ++i) {
        Option4_[i] = new QRadioButton(options[i], Frame2_);
        Option4_[i]->setObjectName(QString("Option4_%1").arg(i));
        // The two buttons are checked by hand in Option4_Click and Selectionne_Probleme, so
        // dismissing the plane menu can leave both unchecked.
        Option4_[i]->setAutoExclusive(false);
        Option4_[i]->setToolTip("Choisir le cas de résolution");
        Option4_[i]->setCursor(Qt::PointingHandCursor);
        connect(Option4_[i], &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
    }
    btcnomsys_ = new QToolButton(Frame2_);
    btcnomsys_->setObjectName("btcnomsys");
    btcnomsys_->setText("...");
    btcnomsys_->setIcon(Icone_Liste());
    btcnomsys_->setToolTip("Changer le nom du système isolé");
    // The renaming button and its frame only appear once Applique_Valide has locked the zone.
    btcnomsys_->hide();
    connect(btcnomsys_, &QToolButton::clicked, this, [this] { btcnomsys_Click(); });
    lbl_btcnomsys_ = new QLabel(Frame2_);
    lbl_btcnomsys_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbl_btcnomsys_->hide();
    // Lowered so that btcnomsys_, placed inside it, stays drawn over it.
    lbl_btcnomsys_->lower();
    return {Label1, Label2, Label3};
}

void frmSolidor::Place_Mise_En_Place(const std::array<QLabel*, 3>& libelles) {
    QLabel* const Label1 = libelles[0];
    QLabel* const Label2 = libelles[1];
    QLabel* const Label3 = libelles[2];
    // The frame's own places, measured on the font so that nothing is cut.
    const QFontMetrics fm(font());
    // Rows at least 22 pixels high, or the font's height plus 8 if that is more.
    const int marge = 8, h = std::max(22, fm.height() + 8);
    const int l2 = fm.horizontalAdvance(Label2->text()) + 6;
    // The boxes start after the wider of the two captions, so both captions are shown whole.
    const int x_boites = marge + std::max(l2, fm.horizontalAdvance(Label1->text()) + 6);
    const int y1 = 6, y2 = y1 + h + 4;
    Label1->setGeometry(marge, y1, x_boites - marge, h);
    Label2->setGeometry(marge, y2, x_boites - marge, h);
    const int largeur_nom = fm.horizontalAdvance("MMMMMMMMMMM") + 10;  // 12 characters
    txtisolement_->setGeometry(x_boites, y1, largeur_nom, h);
    txtnbeam_->setGeometry(x_boites, y2, fm.horizontalAdvance("888") + 14, h);
    // The frame label is 3 pixels right of the name box and 2 pixels wider and taller than the
    // button set 1 pixel inside it, which leaves a 1-pixel border on each side.
    lbl_btcnomsys_->setGeometry(x_boites + largeur_nom + 3, y1, h + 2, h);
    btcnomsys_->setGeometry(x_boites + largeur_nom + 4, y1 + 1, h, h - 2);
    // The options start after the name box, the button's width h and a gap of 14 pixels.
    const int x_options = x_boites + largeur_nom + h + 14;
    // Wide enough for "Plan (Z,X)" plus 30 pixels, since Option4_[0]'s caption is replaced by the
    // chosen plane's legend.
    const int largeur_option = fm.horizontalAdvance("Plan (Z,X)") + 30;
    Label3->setGeometry(x_options, y1 - 2, largeur_option, fm.height());
    Option4_[0]->setGeometry(x_options + 4, y1 + fm.height() - 3, largeur_option, h - 4);
    Option4_[1]->setGeometry(x_options + 4, y2 + 3, largeur_option, h - 4);
    const int largeur_frame = std::max(P(FRAME2_LARGEUR), x_options + largeur_option + marge);
    // At least FRAME2_LARGEUR twips wide, wider if the options need it; as high as the two rows
    // plus 6 pixels, but never more than FRAME2_HAUTEUR twips.
    Frame2_->setGeometry(P(120), P(FRAME2_HAUT), largeur_frame, std::min(P(FRAME2_HAUTEUR), y2 + h + 6));
}

// "OK" and "Aide" beside the set-up frame, the board's arrows and the
// solve button.
void frmSolidor::Cree_Boutons_Zone() {
    const QFontMetrics fm(font());
    btcnbeam_ = new QPushButton("OK", zone_);
    btcnbeam_->setObjectName("btcnbeam");
    QFont gras = btcnbeam_->font();
    gras.setBold(true);
    btcnbeam_->setFont(gras);
    btcnbeam_->setToolTip("Renseignez les éléments de la zone et cliquez pour créer les actions mécaniques");
    connect(btcnbeam_, &QPushButton::clicked, this, [this] { btcnbeam_Click(); });
    CmdHelp_ = new QPushButton("Aide", zone_);
    CmdHelp_->setObjectName("CmdHelp");
    connect(CmdHelp_, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    const int x_ok = Frame2_->geometry().right() + 8;
    const int largeur_ok = std::max(60, fm.horizontalAdvance("Aide") + 24);
    // "OK" and "Aide" share the frame's height, one half each with a 4-pixel gap: for a frame 60
    // pixels high, each is 28 high and "Aide" starts 32 pixels down.
    btcnbeam_->setGeometry(x_ok, Frame2_->y(), largeur_ok, Frame2_->height() / 2 - 2);
    CmdHelp_->setGeometry(x_ok, Frame2_->y() + Frame2_->height() / 2 + 2, largeur_ok, Frame2_->height() / 2 - 2);

    auto navigation = [this](const char* nom, Qt::ArrowType fleche, const char* bulle, void (frmSolidor::*clic)()) {
        auto* b = new QToolButton(zone_);
        b->setObjectName(nom);
        b->setArrowType(fleche);
        b->setToolTip(bulle);
        b->hide();
        connect(b, &QToolButton::clicked, this, clic);
        return b;
    };
    // Both arrows start hidden; ReTaille decides which one shows once the board is wider than the
    // window.
    btcprec_ = navigation("btcprec", Qt::LeftArrow, "Voir la première action mécanique", &frmSolidor::btcprec_Click);
    btcsuiv_ = navigation("btcsuiv", Qt::RightArrow, "Voir la dernière action mécanique", &frmSolidor::btcsuiv_Click);

    btcresoudre_ = new QPushButton("Résoudre en appliquant le P.F.S.", zone_);
    btcresoudre_->setObjectName("btcresoudre");
    btcresoudre_->resize(fm.horizontalAdvance(btcresoudre_->text()) + 40, P(HAUTEUR_RESOUDRE));
    btcresoudre_->move(P(2760), P(HAUT_RESOUDRE));
    btcresoudre_->hide();
    connect(btcresoudre_, &QPushButton::clicked, this, [this] {
        if (branchements_.resoudre) branchements_.resoudre(*this);
    });
}

void frmSolidor::Cree_Boite_Resultats() {
    txtresultats_ = new QTextEdit(zone_);
    txtresultats_->setObjectName("txtresultats");
    txtresultats_->setReadOnly(true);
    txtresultats_->setGeometry(P(120), P(HAUT_RESULTATS), P(6015), P(2000));
    txtresultats_->hide();
    // The box's own menu, and the detail of the calculation of its results.
    txtresultats_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtresultats_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The standard menu returned here belongs to the caller, hence the delete once exec
        // returns.
        QMenu* menu = txtresultats_->createStandardContextMenu(p);
        if (branchements_.detail) {
            menu->addSeparator();
            connect(menu->addAction(QStringLiteral("Détail du calcul...")), &QAction::triggered, this,
                    [this] { mnuDetail_Click(); });
        }
        // The position comes in the viewport's coordinates, so it is mapped to the screen through
        // the viewport.
        menu->exec(txtresultats_->viewport()->mapToGlobal(p));
        delete menu;
    });
}

// One more column on the board; its number n (the second column makes "lblnom_2") names its name
// label and description.
void frmSolidor::Cree_Colonne() {
    auto c = std::make_unique<Colonne>();
    c->lblnom = Etiquette(zone_);
    QPalette bleu = c->lblnom->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    c->lblnom->setPalette(bleu);
    c->lblnom->setCursor(Qt::PointingHandCursor);
    // The name is shown in blue with a hand cursor; clicks on it reach eventFilter, which opens
    // the editor or the column's menu.
    c->lblnom->installEventFilter(this);
    c->lblX = Etiquette(zone_);
    c->lblY = Etiquette(zone_);
    c->lblZ = Etiquette(zone_);
    c->lblL = Etiquette(zone_, Qt::AlignRight);
    c->lblM = Etiquette(zone_, Qt::AlignRight);
    c->lblN = Etiquette(zone_, Qt::AlignRight);
    c->lblR = Etiquette(zone_);
    c->lblpt_bis = Etiquette(zone_);
    c->lblpt = Etiquette(zone_);
    c->lblrep = Etiquette(zone_);
    c->lblrep->setText("R");
    c->lblPTX = Etiquette(zone_);
    c->lblPTY = Etiquette(zone_);
    c->lblPTZ = Etiquette(zone_);
    c->txtLs = Etiquette(zone_, Qt::AlignHCenter);
    c->txtLs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The description is top-aligned and wrapped; Dimensione counts its lines to size the column.
    c->txtLs->setWordWrap(true);
    c->txtetclbl = Etiquette(zone_, Qt::AlignHCenter);
    c->imgPG = new Delimiteur(Delimiteur::Forme::Accolade_Gauche, zone_);
    c->imgPD = new Delimiteur(Delimiteur::Forme::Accolade_Droite, zone_);
    c->imgFin = new Delimiteur(Delimiteur::Forme::Accolade_Droite, zone_);
    // The point's name and "R" are set over the outer part of the braces' boxes.
    c->imgPG->Marge_Exterieure(MARGE_ACCOLADE);
    c->imgPD->Marge_Exterieure(MARGE_ACCOLADE);
    c->imgPG->hide();
    c->imgPD->hide();
    c->imgFin->hide();
    c->Line1 = Ligne_Verticale(zone_, false);
    c->Line5 = Ligne_Verticale(zone_, true);
    c->Line3 = Ligne_Verticale(zone_, true);
    // Columns are numbered from 1, so the new one is the current count plus 1.
    const int n = static_cast<int>(colonnes_.size()) + 1;
    c->lblnom->setObjectName(QString("lblnom_%1").arg(n));
    c->txtLs->setObjectName(QString("txtLs_%1").arg(n));
    colonnes_.push_back(std::move(c));
    // Applied to every column, so a new column takes the current notation.
    Applique_Notation();
}

// Deletes the columns numbered premiere and above, last first; column 1 is never deleted because
// premiere is raised to 2. With 5 columns and premiere 3, columns 5, 4 and 3 go and 2 stay.
void frmSolidor::Supprime_Colonnes_Depuis(int premiere) {
    premiere = std::max(premiere, 2);
    while (static_cast<int>(colonnes_.size()) >= premiere) {
        // The widgets are children of zone_ and deleting them removes them from it.
        for (QWidget* w : colonnes_.back()->Tous()) delete w;
        colonnes_.pop_back();
    }
    // places_ is cut back so it never has more entries than there are columns.
    if (static_cast<int>(places_.size()) > static_cast<int>(colonnes_.size())) places_.resize(colonnes_.size());
}

// Vecteurs swaps the braces for the letters R and M; lblR reads "R" for Point_A_Gauche, ", R" for
// Point_Avec_R and is empty otherwise; the point's name is right-aligned only for Point_A_Gauche.
void frmSolidor::Applique_Notation() {
    const bool vecteurs = reglages_.tsrtype == Notation_Torseur::Vecteurs;
    for (auto& c : colonnes_) {
        c->imgPG->Change_Forme(vecteurs ? Delimiteur::Forme::Lettre_R : Delimiteur::Forme::Accolade_Gauche);
        c->imgPD->Change_Forme(vecteurs ? Delimiteur::Forme::Lettre_M : Delimiteur::Forme::Accolade_Droite);
        c->lblR->setText(reglages_.tsrtype == Notation_Torseur::Point_A_Gauche ? "R" : reglages_.tsrtype == Notation_Torseur::Point_Avec_R ? ", R" : "");
        c->lblpt_bis->setAlignment((reglages_.tsrtype == Notation_Torseur::Point_A_Gauche ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------------------
// Load

bool frmSolidor::Charge() {
    // While set, resizeEvent does not call ReTaille, so the window's sizing during load does not
    // lay out a board not yet filled.
    en_chargement_ = true;
    Trace_Debug("FrmSolidor, Load");
    // With no personal folder yet, it is derived from the user's Documents folder or home folder.
    if (reglages_.Dossier_Personnel.empty()) {
        reglages_.Dossier_Personnel =
            Dossier_Personnel_De(S(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
                                 S(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)));
    }
    Trace_Debug("WinNT = Vrai");
    // Administrator rights come from the plugged function when there is one, else from an
    // effective user id of 0.
    Charge_Reglages(magasin_, branchements_.administrateur ? branchements_.administrateur() : geteuid() == 0, reglages_);
    Lit_Placement_Fenetre();
    mnuFileItem_[4]->setVisible(reglages_.Dans_IDE);
    // Locked for this user, or no preferences window plugged in.
    mnuPreferences_->setEnabled(!reglages_.preferences_interdites && branchements_.preferences);
    Applique_Notation();
    frmDialog::son_actif = !reglages_.son_coupe;

    // Panes of 100 and 160 pixels, wider when the font needs it.
    const QFontMetrics fm(barre_->font());
    const int volet0 = std::max(100, fm.horizontalAdvance("Unités : daN et mm") + 14);
    const int volet1 = std::max(160, fm.horizontalAdvance("Résultats : 9 chiffres significatifs") + 14);
    // The values grow from pane to pane: the second pane ends at volet0 + volet1, and -1 is given
    // for the last.
    barre_->SetParts({volet0, volet0 + volet1, -1});
    barre_->SetText(2, Q(VOLET_AIDE_F1));

    recents_.Load_Rfic(magasin_);
    Aff_Rfic();
    // The initial folder comes from the stored "repdef", the most recent file or the personal
    // folder.
    reglages_.Repertoire_Initial = Repertoire_Initial_De(magasin_.Lit_Registre(reglages_.ruche, CLE_SOLIDOR, "repdef"),
                                                         recents_.Entree(1), reglages_.Dossier_Personnel);
    // A refused decimal separator ends the load; en_chargement_ is reset first so later resizes
    // are handled again.
    if (!SepDecOK()) {
        en_chargement_ = false;
        return false;
    }
    Etude_Initiale();
    Trace_Debug("FrmSolidor, Load fin");
    en_chargement_ = false;
    return true;
}

void frmSolidor::Lit_Placement_Fenetre() {
    const Placement_Lu p = Lit_Placement(magasin_.Lit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_ppale"));
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // With no screen reported, a 1024 × 768 area is assumed.
    const QRect e = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    auto centre = [&] {
        // Centred, with the height cut to the screen's height less 40 pixels.
        resize(width(), std::min(P(HAUTEUR_FENETRE_CENTREE), e.height() - 40));
        move(e.left() + (e.width() - width()) / 2, e.top() + (e.height() - height()) / 2);
    };
    switch (p.action) {
        case Placement_Lu::Action::Placer: {
            // The stored place is the frame's; a place that is no longer on
            // the screens (a screen removed, a smaller one) is brought back.
            const std::vector<Rectangle_Ecran> ecrans = Ecrans_Disponibles();
            // Its size too: never larger than the screen it is brought on.
            const int hauteur = std::max(Px(p.hauteur), 100);
            const Rectangle_Ecran r =
                Ramene_Sur_Ecrans({Px(p.gauche), Px(p.haut), width(), hauteur + MARGE_CADRE}, ecrans);
            // MARGE_CADRE is added before the window is brought onto the screens and taken off
            // after, so its title bar and borders fit too; the height is never under 100 pixels.
            resize(r.largeur, std::max(r.hauteur - MARGE_CADRE, 100));
            move(r.gauche, r.haut);
            break;
        }
        case Placement_Lu::Action::Centrer: centre(); break;
        case Placement_Lu::Action::Rien: break;
    }
    // The normal place is kept for Ecrit_Placement_Fenetre, even if the window is later maximised.
    place_normale_ = {pos(), size()};
}

Etat_Fenetre frmSolidor::Etat() const {
    return isMinimized() ? Etat_Fenetre::Minimise : isMaximized() ? Etat_Fenetre::Maximise : Etat_Fenetre::Normal;
}

void frmSolidor::Ecrit_Placement_Fenetre() {
    // The frame's top left, as the next start places it, and the height;
    // for a minimised or maximised window, those it had in its normal state.
    const Etat_Fenetre etat = Etat();
    if (etat == Etat_Fenetre::Normal) place_normale_ = {pos(), size()};
    const QRect g = place_normale_;
    magasin_.Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_ppale",
                            Texte_Placement(etat, Tw(g.top()), Tw(g.left()), Tw(g.height())));
}

void frmSolidor::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // Only a normal window's place is kept, so a maximised or minimised one never overwrites it.
    if (windowState() == Qt::WindowNoState) place_normale_ = {pos(), size()};
}

bool frmSolidor::SepDecOK() {
    Trace_Debug("Mod_SepDec, SepDecOK, entrée");
    // The user's own setting, when the program has set French for itself.
    const std::string& nombres = reglages_.Locale_Nombres_Utilisateur;
    // Only the language part of the stored name is used: "fr_FR.UTF-8" gives "fr_FR".
    const QLocale systeme = nombres.empty() ? QLocale::system() : QLocale(Q(nombres).section('.', 0, 0));
    if (systeme.decimalPoint() != QLatin1String(",")) {
        Trace_Debug("Séparateur <> ','");
        // With "sep" set to "1" the user is asked first, and "Non" ends the program's start;
        // otherwise the change is made without a question.
        if (magasin_.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "sep") == "1") {
            const Reponse_Msg b = Msg_Dialog(Q(MSG_SEPARATEUR), Q(TITRE_REGLAGE_SYSTEME), MSG_OUI_NON, 0, ICONE_ERREUR,
                                     isVisible() ? this : nullptr);
            if (b == Reponse_Msg::Non) {
                Msg_Dialog(Q(MSG_NE_PEUT_PAS_POURSUIVRE), "", MSG_OK, 0, ICONE_ATTENTION, nullptr);
                Trace_Debug("Mod_SepDec, SepDecOK, sortie");
                return false;
            }
        }
        // The program alone writes and reads its numbers with ",".
        ancien_locale_ = std::make_unique<QLocale>();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Decharge checks this flag to restore the locale on exit.
        reglages_.SepDec_Change = 1;
    }
    Trace_Debug("Mod_SepDec, SepDecOK, sortie");
    return true;
}

void frmSolidor::RetabSepDec() {
    Trace_Debug("Mod_SepDec, RetabSepDec, entrée");
    // Falls back to the system locale if nothing was kept.
    QLocale::setDefault(ancien_locale_ ? *ancien_locale_ : QLocale::system());
    reglages_.SepDec_Change = 0;
    Trace_Debug("Mod_SepDec, RetabSepDec, sortie");
}

void frmSolidor::Etude_Initiale() {
    // Made absolute: reopened from the recent files in another folder, it is the same file.
    const std::string fichier = Chemin_Absolu(Fichier_Ligne_Commande(S(ligne_commande_)), S(QDir::currentPath()));
    if (!fichier.empty()) {
        etude_.Fichier_Courant = fichier;
        // The window is emptied before the file's study is shown.
        Nettoifrm();
        if (!Applique_Ouverture(fichier)) {
            // A study that cannot be read is refused as the File menu does.
            Msg_Dialog(Q(Msg_Ouverture_Non_Conforme(fichier)), "", MSG_OK, 0, ICONE_ERREUR, this);
            // The study is then replaced by a new one.
            Nouvelle_Etude();
            return;
        }
        MiseAjour();
        Montrer();
        return;
    }
    // With no file on the command line, a new study with the default settings is made and opened
    // under its own file name.
    NewFile(etude_, reglages_.Defauts());
    Applique_Ouverture(etude_.Fichier_Courant);
    txtisolement_->setFocus();
}

// ---------------------------------------------------------------------------
// Close and unload

void frmSolidor::closeEvent(QCloseEvent* e) {
    // Once Decharge has succeeded, a later close goes straight through with no question.
    if (decharge_) {
        e->accept();
        return;
    }
    // Every other window first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->inherits("QMenu")) w->close();
    // Decharge can be refused by the user or by a failed save; the window then stays open.
    if (!Decharge()) {
        e->ignore();
        return;
    }
    // Help is closed only when the help file exists.
    if (QFileInfo::exists(Q(reglages_.Fichier_Aide))) Interlocuteur_Courant().Ferme_Aide();
    e->accept();
}

bool frmSolidor::Decharge() {
    const Zone_Mise_En_Place z = Zone();
    // A question is only asked when the zone holds something and the study has counted changes.
    if (!Zone_Vide(etude_, z) && etude_.Compteur_Modif > 0) {
        const std::string chemin = etude_.Fichier_Courant;
        if (Etude_Nommee(chemin)) {
            const Reponse_Msg b = Msg_Dialog(Q(Msg_Enregistrer_Avant_Quitter(chemin)), "", MSG_OUI_NON_ANNULER, 0,
                                     ICONE_QUESTION, this);
            // "Annuler" keeps the window open; "Non" closes without saving.
            if (b == Reponse_Msg::Annuler) return false;
            if (b == Reponse_Msg::Oui && !Enregistre(chemin)) {
                // A failed save shows its message and keeps the window open.
                Msg_Dialog(Q(message_enregistrement_), "", MSG_OK, 0, ICONE_ERREUR, this);
                return false;
            }
        } else {
            const Reponse_Msg b = Msg_Dialog(Q(MSG_ENREGISTRER_DANS_FICHIER), "", MSG_OUI_NON, 0, ICONE_QUESTION, this);
            if (b == Reponse_Msg::Oui && !Enregistrer_Sous()) {
                // The file name is put back as it was before the attempt, and the window stays
                // open.
                etude_.Fichier_Courant = chemin;
                return false;
            }
        }
    }
    // A named study joins the recent files; the list is written whenever the study has a file
    // name.
    if (!etude_.Fichier_Courant.empty()) {
        if (Etude_Nommee(etude_.Fichier_Courant)) recents_.Add_Rfic(etude_.Fichier_Courant);
        recents_.Save_Rfic(magasin_);
    }
    // Saved or given up: the copy kept for a crash goes.
    if (recuperation_) recuperation_->Termine();
    // The window's place is written, then the locale restored, the trace ended and decharge_ set,
    // in that order.
    Ecrit_Placement_Fenetre();
    if (reglages_.SepDec_Change == 1) RetabSepDec();
    Trace_Programme().Fin();
    decharge_ = true;
    return true;
}

void frmSolidor::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (windowState() == Qt::WindowNoState) place_normale_ = {pos(), size()};
    if (!en_chargement_) ReTaille();
}

void frmSolidor::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Laid out on the next turn of the event loop, once the new state's geometry is in place.
    if (e->type() == QEvent::WindowStateChange) QTimer::singleShot(0, this, [this] { ReTaille(); });
}

// ---------------------------------------------------------------------------
// Set-up zone

Zone_Mise_En_Place frmSolidor::Zone() const { return {S(txtisolement_->text()), S(txtnbeam_->text())}; }

// The board counts as shown when column 1's separator is visible.
bool frmSolidor::Tableau_Montre() const { return !colonnes_.empty() && !colonnes_[0]->Line1->isHidden(); }

bool frmSolidor::eventFilter(QObject* o, QEvent* e) {
    if (o == txtisolement_ && e->type() == QEvent::KeyPress) {
        // The name goes into the study file: no ";" (it ends a field), and
        // no character its code page cannot write.
        const auto ucs = static_cast<QKeyEvent*>(e)->text().toUcs4();
        // No text or a control character, such as Backspace or Enter, goes on to the box.
        if (ucs.isEmpty() || ucs[0] < 0x20) return false;
        // A key the name does not accept is dropped with no message.
        if (!Touche_Nom_Systeme_Acceptee(ucs[0])) return true;
        if (Cp1252_Contient(ucs[0])) return false;
        // Any other character outside the code page is refused with a warning.
        Msg_Dialog(Q(Msg_Hors_Cp1252(ucs[0])), "", MSG_OK, 0, ICONE_ATTENTION, this);
        return true;
    }
    if (o == txtnbeam_) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Tab and Backtab go on so focus can still leave the box.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
            const QString t = k->text();
            // Keys with text are screened by Touche_Nombre_Acceptee; keys with none, such as the
            // arrows, go on.
            if (!t.isEmpty() && !Touche_Nombre_Acceptee(t.at(0).unicode())) return true;
        }
        // No context menu, nothing pasted or dropped through the box.
        if (e->type() == QEvent::ContextMenu) {
            QApplication::beep();
            return true;
        }
        if (e->type() == QEvent::Drop || e->type() == QEvent::DragEnter) return true;
        return false;
    }
    // A press on a name records its action number; a right press opens the column's menu, and a
    // left release over the label acts as a click, so releasing outside it does nothing.
    for (std::size_t i = 0; i < colonnes_.size(); ++i) {
        if (o != colonnes_[i]->lblnom) continue;
        const int col = static_cast<int>(i) + 1;
        if (e->type() == QEvent::MouseButtonPress) {
            etude_.Numero_AM = static_cast<std::int16_t>(col);
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                lblnom_Clic_Droit(col);
                return true;
            }
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            colonnes_[i]->lblnom->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            lblnom_Click(col);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// Plane: with LePopup set, a menu of the three planes; its answer is 1-based, so 2 gives Type_Plan
// 1 and plans[1] as the caption. Spatial sets the study at once. LePopup is always set again at
// the end.
void frmSolidor::Option4_Click(int index) {
    if (index == 0) {
        if (LePopup) {
            const QStringList plans = {LEGENDES_PLAN[0], LEGENDES_PLAN[1], LEGENDES_PLAN[2]};
            const int choix = Popup(plans, this);
            if (choix > 0) {
                etude_.Type_Pb = Type_Probleme::Plan;
                etude_.Type_Plan = static_cast<Plan_Probleme>(choix - 1);
                Option4_[0]->setText(plans[choix - 1]);
                Option4_[0]->setChecked(true);
                Option4_[1]->setChecked(false);
            } else {
                Option4_[0]->setChecked(false);
                if (etude_.Type_Pb == Type_Probleme::Plan) {
                    // Dismissing the menu leaves no plane chosen.
                    etude_.Type_Pb = Type_Probleme::Non_Choisi;
                    Option4_[0]->setText("Plan...");
                }
                // Dismissing the menu puts the spatial button back as the study has it.
                Option4_[1]->setChecked(etude_.Type_Pb == Type_Probleme::Spatial);
            }
        } else {
            Option4_[0]->setChecked(true);
            Option4_[1]->setChecked(false);
        }
    } else {
        Option4_[1]->setChecked(true);
        Option4_[0]->setChecked(false);
        etude_.Type_Pb = Type_Probleme::Spatial;
        etude_.Type_Plan = Plan_Probleme::Spatial;
        Option4_[0]->setText("Plan...");
    }
    LePopup = true;
}

// Shows the study's kind of problem with no plane menu: 0 checks the plane button and sets its
// legend, 1 goes through Option4_Click as spatial, any other value leaves both unchecked.
void frmSolidor::Selectionne_Probleme(int option, const QString& legende_plan) {
    LePopup = false;
    if (option == 0) {
        Option4_[0]->setChecked(true);
        Option4_[1]->setChecked(false);
        if (!legende_plan.isEmpty()) Option4_[0]->setText(legende_plan);
    } else if (option == 1) {
        Option4_Click(1);
    } else {
        Option4_[0]->setChecked(false);
        Option4_[1]->setChecked(false);
        Option4_[0]->setText(legende_plan.isEmpty() ? QString("Plan...") : legende_plan);
    }
    LePopup = true;
}

void frmSolidor::btcnbeam_Click() {
    const Modification m(*this, Changement_Etude::Mise_En_Place);
    Zone_Mise_En_Place z = Zone();
    const Issue_OK r = Clic_OK(etude_, z);
    // A single action is refused, with the number selected for retyping.
    if (r.une_action) {
        Msg_Dialog(Q(MSG_UNE_ACTION), "", MSG_OK, 0, ICONE_ATTENTION, this);
        txtnbeam_->setFocus();
        txtnbeam_->selectAll();
        return;
    }
    // The zone is applied even when incomplete, so what Clic_OK accepted is locked.
    Applique_Valide(r.valide, z);
    if (r.ouvre_editeur) {
        Ouvre_Editeur();
    } else if (r.incomplet) {
        Msg_Dialog(Q(MSG_RENSEIGNEZ), "", MSG_OK, 0, ICONE_ATTENTION, this);
    }
}

void frmSolidor::Valide() {
    Zone_Mise_En_Place z = Zone();
    Applique_Valide(solidor::Valide(etude_, z), z);
}

void frmSolidor::Applique_Valide(const Issue_Valide& r, const Zone_Mise_En_Place& z) {
    // Over the limit, a message is shown and the box gets back the number in z.
    if (r.limite) {
        Msg_Dialog(Q(Msg_Limite_AM(NB_AM_MAX)), "", MSG_OK, 0, ICONE_ERREUR, this);
        txtnbeam_->setText(Q(z.nb));
    }
    // An invalid zone leaves the controls unlocked.
    if (!r.valide) return;
    txtisolement_->setEnabled(false);
    txtnbeam_->setEnabled(false);
    // The unchecked kind of problem is disabled, so the kind cannot be changed once the zone is
    // locked.
    if (Option4_[0]->isChecked() || Option4_[1]->isChecked()) Option4_[Option4_[0]->isChecked() ? 1 : 0]->setEnabled(false);
    while (static_cast<int>(colonnes_.size()) < etude_.Nbre_AM) Cree_Colonne();
    mnuAm_->setEnabled(true);
    btcnbeam_->hide();
    CmdHelp_->hide();
    lbl_btcnomsys_->show();
    btcnomsys_->show();
}

// In adding mode the zone stays locked and only the columns from the one De_Valide returns are
// removed.
void frmSolidor::de_valide() {
    Zone_Mise_En_Place z = Zone();
    const bool ajout = etude_.Action_AM == Mode_Editeur::Ajout;
    const int premiere = De_Valide(etude_, z);
    if (!ajout) {
        txtisolement_->setEnabled(true);
        txtnbeam_->setEnabled(true);
        Option4_[0]->setEnabled(true);
        Option4_[1]->setEnabled(true);
        mnuAm_->setEnabled(false);
        btcnbeam_->show();
        CmdHelp_->show();
        btcnomsys_->hide();
        lbl_btcnomsys_->hide();
        txtnbeam_->clear();
    }
    Supprime_Colonnes_Depuis(premiere);
}

void frmSolidor::btcnomsys_Click() {
    const Modification m(*this, Changement_Etude::Nom_Systeme);
    // Focus leaves the name box before the question.
    btcresoudre_->setFocus();
    const Reponse_Saisie r = Saisie_Dialog(Q(INVITE_NOUVEAU_NOM), txtisolement_->text(), Q(TITRE_NOUVEAU_NOM), 105, this);
    // Any button but the first leaves the name unchanged.
    if (r.bouton != 0) return;
    const std::string nom = Nouveau_Nom_Systeme(S(r.texte));
    if (const auto hors = Premier_Hors_Cp1252(nom)) {
        Msg_Dialog(Q(Msg_Hors_Cp1252(*hors)), "", MSG_OK, 0, ICONE_ATTENTION, this);
        return;
    }
    // An empty name keeps the old one.
    if (nom.empty()) return;
    txtisolement_->setText(Q(nom));
    // Stored with a ";" after it, as the study's fields end with one.
    etude_.Param.sys_isol.Affecte(nom + ";");
}

void frmSolidor::CmdHelp_Click() { Demande_Aide(reglages_.Fichier_Aide, std::string(SUJET_ZONE_GENERALE), this); }

void frmSolidor::Ouvre_Editeur() {
    if (branchements_.editeur) branchements_.editeur(*this);
    // The main window is brought back to the front once the editor returns.
    activateWindow();
}

// ---------------------------------------------------------------------------
// The board

void frmSolidor::MiseAjour() {
    while (static_cast<int>(colonnes_.size()) < etude_.Nbre_AM) Cree_Colonne();
    for (int i = 1; i <= etude_.Nbre_AM; ++i) {
        const Textes_Colonne t = Textes_Action(etude_.Tab_AM[i]);
        Colonne& c = colonne(i);
        c.lblnom->setText(Q(t.nom));
        c.lblX->setText(Q(t.X));
        c.lblY->setText(Q(t.Y));
        c.lblZ->setText(Q(t.Z));
        c.lblL->setText(Q(t.L));
        c.lblM->setText(Q(t.M));
        c.lblN->setText(Q(t.N));
        c.lblpt->setText(Q(t.pt));
        c.lblpt_bis->setText(Q(t.pt_bis));
        c.lblPTX->setText(Q(t.PTX));
        c.lblPTY->setText(Q(t.PTY));
        c.lblPTZ->setText(Q(t.PTZ));
        // A description is only replaced when one was read, otherwise the box keeps its text.
        if (t.description_lue) c.txtLs->setText(Q(t.description));
    }
}

void frmSolidor::Montrer() {
    // An incomplete zone only sets the window back to its initial width.
    if (!Zone_Complete(etude_, Zone())) {
        Largeur_Initiale();
        return;
    }
    // The board is shown from its first column.
    decalage_ = 0;
    Dimensione(etude_.Nbre_AM);
    const bool vecteurs = reglages_.tsrtype == Notation_Torseur::Vecteurs;
    for (int i = 1; i <= etude_.Nbre_AM; ++i) {
        Colonne& c = colonne(i);
        for (QWidget* w : c.Tous()) w->show();
        c.lblR->setVisible(!vecteurs);
        c.imgFin->setVisible(vecteurs);
        c.txtLs->setVisible(!c.txtLs->text().isEmpty());
        c.txtetclbl->setVisible(!c.txtetclbl->text().isEmpty());
    }
    btcresoudre_->show();
    Active_Impression(true);
    // Scrolled back to the start, only the arrow to the last column can show.
    if (!btcprec_->isHidden()) {
        btcprec_->hide();
        btcsuiv_->show();
    }
    ReTaille();
    barre_->SetText(2, Q(VOLET_CLICK_DROIT));
}

void frmSolidor::Largeur_Initiale() {
    Frame2_->move(P(120), Frame2_->y());
    Place_Boutons_Zone();
    if (windowState() == Qt::WindowNoState)
        resize(std::max(P(tableau::LARGEUR_FENETRE_MIN), Droite_Zone_Chez_Elle() + P(120)), height());
}

// Measures each label's text in twips, 0 when empty, and gives solidor::Dimensione a callback that
// counts the description's wrapped lines for a width in twips. Rounded to the nearest line: 45
// pixels high with a 15-pixel spacing gives (45 + 7) / 15 = 3.
void frmSolidor::Dimensione(int n) {
    n = std::min(n, static_cast<int>(colonnes_.size()));
    std::vector<Mesures_Colonne> mesures;
    for (int i = 1; i <= n; ++i) {
        Colonne& c = colonne(i);
        const QFontMetrics fm(c.lblX->font());
        auto l = [this, &fm](const QLabel* e) { return e->text().isEmpty() ? 0 : T(fm.horizontalAdvance(e->text()) + 2); };
        Mesures_Colonne m;
        m.nom = l(c.lblnom);
        m.X = l(c.lblX);
        m.Y = l(c.lblY);
        m.Z = l(c.lblZ);
        m.L = l(c.lblL);
        m.M = l(c.lblM);
        m.N = l(c.lblN);
        m.R = reglages_.tsrtype == Notation_Torseur::Vecteurs ? 0 : l(c.lblR);
        m.pt_bis = l(c.lblpt_bis);
        m.description = !c.txtLs->text().isEmpty();
        const QString texte = c.txtLs->text();
        m.lignes_description = [this, fm, texte](int largeur) {
            const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, P(largeur)), 100000),
                                            Qt::TextWordWrap | Qt::AlignHCenter, texte);
            return (r.height() + fm.lineSpacing() / 2) / std::max(1, fm.lineSpacing());
        };
        mesures.push_back(std::move(m));
    }
    places_ = solidor::Dimensione(mesures, reglages_.tsrtype);
    // "..." is shown under a column whose description does not fit.
    for (int i = 1; i <= n; ++i) colonne(i).txtetclbl->setText(places_[i - 1].etc ? "..." : "");
    Place_Colonnes();
}

void frmSolidor::Place_Colonnes() {
    using namespace tableau;
    const int h = QFontMetrics(font()).height();
    // Every place is moved left by decalage_, which is how the arrows scroll the board.
    auto x = [this](int twips) { return P(twips - decalage_); };
    for (std::size_t i = 0; i < places_.size() && i < colonnes_.size(); ++i) {
        const Place_Colonne& p = places_[i];
        Colonne& c = *colonnes_[i];
        const QFontMetrics fm(c.lblX->font());
        auto largeur = [&fm](const QLabel* e) { return fm.horizontalAdvance(e->text()) + 4; };
        c.lblnom->setGeometry(x(p.nom), P(HAUT_NOM) - h / 2 + 4, largeur(c.lblnom), h);
        QLabel* const res[3] = {c.lblX, c.lblY, c.lblZ};
        QLabel* const mom[3] = {c.lblL, c.lblM, c.lblN};
        for (int k = 0; k < 3; ++k) {
            res[k]->setGeometry(x(p.XYZ), P(HAUT_COMPO[k]), largeur(res[k]), h);
            const int wm = largeur(mom[k]);
            // Moment components right-aligned end 2 pixels past LMN + largeur_LMN.
            const int gauche = p.LMN_a_droite ? x(p.LMN + p.largeur_LMN) - wm + 2 : x(p.LMN);
            mom[k]->setGeometry(gauche, P(HAUT_COMPO[k]), wm, h);
        }
        // The delimiters reach from 2 pixels above HAUT_DELIM to 2 pixels below the third
        // component row.
        const int haut_delim = P(HAUT_DELIM) - 2, hauteur_delim = P(HAUT_COMPO[2]) + h - haut_delim + 2;
        c.imgPG->setGeometry(x(p.PG), haut_delim, P(p.largeur_PG), hauteur_delim);
        c.imgPD->setGeometry(x(p.PD), haut_delim, P(p.largeur_PD), hauteur_delim);
        // A negative fin means no end mark for this notation.
        if (p.fin >= 0) c.imgFin->setGeometry(x(p.fin), haut_delim, P(LARGEUR_FIN_NOTATION2), hauteur_delim);
        const int w_bis = p.pt_bis_a_droite ? P(p.largeur_pt_bis) : largeur(c.lblpt_bis);
        c.lblpt_bis->setGeometry(x(p.pt_bis), P(p.haut_pt_bis), w_bis, h);
        // Notation 1: ", R" right after the point's name.
        const int apres_nom = x(p.pt_bis) + fm.horizontalAdvance(c.lblpt_bis->text());
        c.lblR->setGeometry(reglages_.tsrtype == Notation_Torseur::Point_Avec_R ? apres_nom : x(p.R), P(HAUT_R), largeur(c.lblR), h);
        c.lblpt->setGeometry(x(p.pt), P(HAUT_PT), largeur(c.lblpt), h);
        c.lblrep->setGeometry(x(p.rep), P(HAUT_COORD[1]), largeur(c.lblrep), h);
        c.Line3->setGeometry(x(p.ligne3), P(LIGNE3_HAUT), 1, P(LIGNE3_BAS - LIGNE3_HAUT));
        QLabel* const coord[3] = {c.lblPTX, c.lblPTY, c.lblPTZ};
        for (int k = 0; k < 3; ++k) coord[k]->setGeometry(x(p.PT), P(HAUT_COORD[k]), largeur(coord[k]), h);
        // At least two lines high, whatever HAUTEUR_LS gives.
        c.txtLs->setGeometry(x(p.Ls), P(HAUT_LS), P(p.largeur_Ls), std::max(P(HAUTEUR_LS), 2 * fm.lineSpacing()));
        c.txtetclbl->setGeometry(x(p.Ls), c.txtLs->geometry().bottom() - 2, P(p.largeur_Ls), P(HAUTEUR_ETC));
        // The whole description shows as a tooltip when it is wider than its box.
        const bool large = fm.horizontalAdvance(c.txtLs->text()) >= c.txtLs->width();
        c.txtLs->setToolTip(large ? c.txtLs->text() : QString());
        // The separator goes down past the "..." row when that is lower than SEPARATEUR_BAS.
        const int bas = std::max(P(SEPARATEUR_BAS), c.txtetclbl->geometry().bottom() + 2);
        c.Line1->setGeometry(x(p.separateur), P(SEPARATEUR_HAUT), 1, bas - P(SEPARATEUR_HAUT));
        c.Line5->setGeometry(x(p.separateur) - 1, P(SEPARATEUR_HAUT), 1, bas - P(SEPARATEUR_HAUT));
    }
}

// Gathers the window's and controls' geometry in twips for solidor::ReTaille, then applies the
// size, centring, results box width and the places of the buttons and frame that it returns.
void frmSolidor::ReTaille() {
    if (!zone_) return;
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect e = ecran ? ecran->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int hors_zone = menuBar()->sizeHint().height();
    const int barre = statusBar()->sizeHint().height();
    // Only columns with a place and an action are counted, and a negative action count is taken as
    // 0.
    const std::size_t n = std::min<std::size_t>(places_.size(), std::max<int>(etude_.Nbre_AM, 0));
    const bool tableau = Tableau_Montre() && n > 0;
    Entree_ReTaille in;
    in.etat = Etat();
    in.tableau = tableau;
    // The board's right edge: the last column's separator plus 60 twips.
    in.B = tableau ? places_[n - 1].separateur + 60 : 0;
    in.largeur = T(width());
    in.hauteur = T(height() - barre);
    in.gauche = T(x() - e.left());
    in.largeur_ecran = T(e.width());
    in.btcprec = !btcprec_->isHidden();
    in.btcsuiv = !btcsuiv_->isHidden();
    in.premiere_colonne_chez_elle = decalage_ == 0;
    in.largeur_btcresoudre = T(btcresoudre_->width());
    in.largeur_frame2 = T(Frame2_->width());
    in.droite_frame2 = T(Frame2_->geometry().right());
    // The results box's top is given from the window's top, menu bar included.
    in.haut_resultats = T(hors_zone + txtresultats_->y());
    in.gauche_resultats = T(txtresultats_->x());
    in.largeur_btcsuiv = LARGEUR_NAVIGATION;
    in.droite_zone = T(Droite_Zone_Chez_Elle());
    const Sortie_ReTaille s = solidor::ReTaille(in);

    const bool normal = in.etat == Etat_Fenetre::Normal;
    if (normal && (P(s.largeur) != width() || P(s.hauteur) + barre != height())) {
        en_chargement_ = true;  // no resize event while the window is being sized here
        resize(P(s.largeur), P(s.hauteur) + barre);
        en_chargement_ = false;
    }
    // Centring only moves the window sideways.
    if (normal && s.centrer_ecran) move(e.left() + (e.width() - frameGeometry().width()) / 2, y());
    // A negative width keeps the box's width; its height fills the zone less 120 twips, never
    // under 600 twips.
    txtresultats_->resize(s.largeur_resultats >= 0 ? P(s.largeur_resultats) : txtresultats_->width(),
                         std::max(P(600), zone_->height() - txtresultats_->y() - P(120)));
    if (s.gauche_btcresoudre >= 0) btcresoudre_->move(P(s.gauche_btcresoudre), btcresoudre_->y());
    // The frame only moves with a board shown.
    if (s.gauche_frame2 >= 0 && tableau) Frame2_->move(P(s.gauche_frame2), Frame2_->y());
    btcprec_->setVisible(s.btcprec);
    btcsuiv_->setVisible(s.btcsuiv);
    const int cote = P(LARGEUR_NAVIGATION);
    btcsuiv_->setGeometry(P(s.gauche_btcsuiv), P(Sortie_ReTaille::HAUT_NAVIGATION), cote, cote);
    btcprec_->setGeometry(P(s.gauche_btcprec), P(Sortie_ReTaille::HAUT_NAVIGATION), cote, cote);
    Place_Boutons_Zone();
}

// The zone's right edge with the frame at its own place, 120 twips from the left.
int frmSolidor::Droite_Zone_Chez_Elle() const {
    return P(120) + Frame2_->width() + 8 + std::max(btcnbeam_->width(), CmdHelp_->width());
}

void frmSolidor::Place_Boutons_Zone() {
    btcnbeam_->move(Frame2_->geometry().right() + 8, btcnbeam_->y());
    CmdHelp_->move(Frame2_->geometry().right() + 8, CmdHelp_->y());
}

void frmSolidor::btcsuiv_Click() {
    if (places_.empty()) return;
    // Scrolled so the last column's separator fits in the window's width.
    decalage_ = Decalage_Derniere(places_.back().separateur, T(width()));
    Place_Colonnes();
    btcprec_->show();
    btcsuiv_->hide();
}

void frmSolidor::btcprec_Click() {
    decalage_ = 0;
    Place_Colonnes();
    btcprec_->hide();
    btcsuiv_->show();
}

void frmSolidor::Suit_Resultats() {
    if (resultats_.Montres()) {
        txtresultats_->setPlainText(resultats_.Texte());
        ReTaille();
        txtresultats_->show();
    } else {
        txtresultats_->clear();
        txtresultats_->hide();
    }
    // Drawing is offered only for results that can be drawn and with the drawing plugged in.
    mnuvisual_->setEnabled(resultats_.Visualisables() && branchements_.dessin);
}

void frmSolidor::mnuDetail_Click() {
    if (branchements_.detail) branchements_.detail(*this);
}

void frmSolidor::Active_Impression(bool actif) { mnuprint_->setEnabled(actif && branchements_.impression); }

void frmSolidor::Change_Notation(Notation_Torseur tsrtype) {
    reglages_.tsrtype = tsrtype;
    Applique_Notation();
    // A shown board is laid out again for the new notation.
    if (Tableau_Montre()) Montrer();
}

void frmSolidor::Nettoifrm() {
    // Only a shown board or a locked zone is emptied.
    if (Tableau_Montre() || !txtnbeam_->isEnabled()) {
        Supprime_Colonnes_Depuis(2);
        // Column 1 is kept for reuse, but hidden and cleared.
        for (QWidget* w : colonnes_[0]->Tous()) w->hide();
        colonnes_[0]->txtetclbl->clear();
        places_.clear();
        decalage_ = 0;
        btcresoudre_->hide();
        txtisolement_->clear();
        txtisolement_->setEnabled(true);
        txtnbeam_->clear();
        txtnbeam_->setEnabled(true);
        btcnbeam_->show();
        CmdHelp_->show();
        btcnomsys_->hide();
        lbl_btcnomsys_->hide();
        for (QRadioButton* o : Option4_) {
            o->setEnabled(true);
            o->setChecked(false);
        }
        Option4_[0]->setText("Plan...");
        btcprec_->hide();
        btcsuiv_->hide();
        resultats_.Perimes();
        mnuprint_->setEnabled(false);
        mnueqsup_->setEnabled(false);
        etude_.Action_AM = Mode_Editeur::Aucun;
    }
}

// ---------------------------------------------------------------------------
// The name labels and the menu "Actions mécaniques"

void frmSolidor::lblnom_Click(int col) {
    const Modification m(*this, Changement_Etude::Modification_Actions);
    etude_.Action_AM = Mode_Editeur::Modification;
    etude_.Numero_AM = static_cast<std::int16_t>(col);
    Ouvre_Editeur();
}

void frmSolidor::lblnom_Clic_Droit(int col) {
    etude_.Numero_AM = static_cast<std::int16_t>(col);
    // The answer counts the "-" separator, so "Ajouter" is 4; any other answer does nothing.
    const int choix = Popup({"Modifier", "Supprimer", "-", "Ajouter une action mécanique"}, this);
    if (choix == 1) lblnom_Click(col);
    if (choix == 2) Supprime_Depuis_Tableau(col);
    if (choix == 4) mnuAjam_Click();
}

void frmSolidor::Supprime_Depuis_Tableau(int col) {
    const Modification m(*this, Changement_Etude::Suppression_Action, col);
    // Fewer than 3 actions cannot lose one.
    if (etude_.Nbre_AM < 3) {
        Msg_Dialog(Q(MSG_AUTRE_ETUDE_NOUVEAU), "", MSG_OK, 0, ICONE_ERREUR, this);
        return;
    }
    const AM_Rec& a = etude_.Tab_AM[col];
    const std::string question =
        Msg_Supprimer_Action(Extrait_Champ(a.sol.Texte(), ';', 1), Extrait_Champ(a.pt, ';', 1));
    if (Msg_Dialog(Q(question), "", MSG_OUI_NON, 1, ICONE_QUESTION, this) != Reponse_Msg::Oui) return;
    const int dernier = etude_.Nbre_AM;
    if (!Supprime_AM(etude_, col)) return;
    // The old count removes the last column: with 4 actions, deleting one leaves 3 and column 4
    // goes.
    Apres_Suppression(dernier);
    ++etude_.Compteur_Modif;
}

void frmSolidor::Apres_Suppression(int dernier, int supprimee) {
    action_supprimee_ = supprimee;
    // The box shows the new count and the results become out of date.
    txtnbeam_->setText(QString::number(etude_.Nbre_AM));
    resultats_.Perimes();
    Supprime_Colonnes_Depuis(dernier);
    MiseAjour();
    Montrer();
    mnueqsup_->setEnabled(true);
}

void frmSolidor::mnuModam_Click() {
    const Modification m(*this, Changement_Etude::Modification_Actions);
    etude_.Action_AM = Mode_Editeur::Modification;
    etude_.Numero_AM = 1;
    Ouvre_Editeur();
}

void frmSolidor::mnuSupam_Click() {
    const Modification m(*this, Changement_Etude::Suppression_Action);
    // Below 3 actions, nothing is deleted and a warning is shown.
    if (etude_.Nbre_AM >= 3) {
        if (branchements_.suppression) branchements_.suppression(*this);
        return;
    }
    Msg_Dialog(Q(MSG_AUTRE_ETUDE), "", MSG_OK, 0, ICONE_ATTENTION, this);
}

void frmSolidor::mnuAjam_Click() {
    const Modification m(*this, Changement_Etude::Ajout_Action);
    Zone_Mise_En_Place z = Zone();
    const Issue_Ajout r = Ajoute_Action(etude_, z);
    // The box shows the count Ajoute_Action left before the zone is validated again.
    txtnbeam_->setText(Q(std::to_string(etude_.Nbre_AM)));
    Applique_Valide(r.valide, z);
    if (r.ouvre_editeur) Ouvre_Editeur();
}

// ---------------------------------------------------------------------------
// Units, start-up dialog, help, about

void frmSolidor::mnuUnits_Click() {
    const Modification m(*this, Changement_Etude::Unites);
    frmUnits d(frmUnits::Mode::Etude, *this, this);
    Montre_Modal(d);
}

void frmSolidor::mnuSplash_Click() {
    // A non-zero stored "splash" is passed to the dialog as true.
    const long splash = Valeur_Entiere(magasin_.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash"));
    frmsplash d(*this, splash != 0);
    Montre_Modal(d);
}

void frmSolidor::mnuAideF1_Click() { Demande_Aide(reglages_.Fichier_Aide, "", this); }

void frmSolidor::mnuAbout_Click() {
    frmAbout d(this);
    Montre_Modal(d);
}

}  // namespace solidor
