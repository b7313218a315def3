/*
 * Builds and runs the modeless window that shows the solved actions: a fixed-size white canvas
 * (Toile_Dessin) painted from a Dessin, a column of view, pan, zoom and pin buttons, and three
 * frames of toggles for the points, resultants and moments. Every control ends in Trace_ec, which
 * reads the toggles through Options, asks the Vue_Resultats held in vue_ for a new Dessin and
 * hands it to the canvas. Zoom and pan also go through Apres_Fenetre, which reports when the
 * drawing can no longer change. The caller's aff_visual flag is 1 from construction until close or
 * destruction sets it back to 0. The pin's state and the window position are read from and written
 * to the settings store.
 */
#include "geometry/fenetres/frm_graph.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/constantes.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/menu_surgissant.h"
#include "core/fenetres/peinture_dessin.h"
#include "core/trace.h"
#include "core/fenetres/centrage.h"
#include "core/twips.h"
#include "solver/regles_fenetres_resolution.h"

namespace solidor {

namespace {

// Resting status text, put back by Message_Repos after every redraw.
const QString REPOS = QStringLiteral("...Click droit sur la zone de tracé...\t");
// Status text when a zoom or pan step is refused; Apres_Fenetre writes it after the redraw so that
// the redraw does not overwrite it.
const QString CAPACITE = QStringLiteral("CAPACITE MAXIMUM ATTEINTE !!");

// The picture of a view button: the three axes as the view shows them.
QIcon Icone_Vue(int bouton) {
    // The view's angles in degrees become screen directions; Z uses (-sin g, cos g), so at gamma 0
    // it points straight up.
    const Angles_Vue a = Angles_Du_Bouton(bouton);
    const double ra = a.a * PI / 180, rb = a.b * PI / 180, rg = a.g * PI / 180;
    const double axes[3][2] = {{std::cos(ra), std::sin(ra)}, {std::cos(rb), std::sin(rb)}, {-std::sin(rg), std::cos(rg)}};
    // One row per view mode, telling which of X, Y and Z the icon draws: row 0 keeps all three,
    // each other row drops one.
    static const bool montres[4][3] = {{true, true, true}, {true, true, false}, {false, true, true}, {true, false, true}};
    QPixmap p(34, 34);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f = g.font();
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    const QPointF o(17, 17);
    static const char* const noms[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        if (!montres[a.Mode_Vue][i]) continue;
        // Screen y grows downward, hence the minus on the vertical part; each axis runs 8 pixels
        // from the centre (17,17), and its letter sits 12 pixels out in a 10-pixel box, so it
        // spans at most 0 to 34.
        const QPointF bout = o + QPointF(axes[i][0] * 8, -axes[i][1] * 8);
        g.setPen(QPen(Qt::black, 1.4));
        g.drawLine(o, bout);
        // The letter's box stays inside the picture, whatever the axis.
        g.drawText(QRectF(o.x() + axes[i][0] * 12 - 5, o.y() - axes[i][1] * 12 - 5, 10, 10), Qt::AlignCenter, noms[i]);
    }
    return QIcon(p);
}

// The magnifier of the zoom buttons, with "+" or "-".
QIcon Icone_Loupe(bool plus) {
    QPixmap p(22, 22);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 40), 2));
    // Lens of radius 6 at (9,9); the handle starts just outside it, near 9 + 6·cos 45° ≈ 13.2, and
    // runs to the corner.
    g.drawEllipse(QPointF(9, 9), 6, 6);
    g.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
    g.setPen(QPen(QColor(40, 40, 40), 1.6));
    // The horizontal bar is always drawn; the vertical one turns the "-" into a "+".
    g.drawLine(QPointF(6, 9), QPointF(12, 9));
    if (plus) g.drawLine(QPointF(9, 6), QPointF(9, 12));
    return QIcon(p);
}

// A check box or an option that looks like a push button staying down.
QToolButton* Bouton_Bascule(const QString& texte, const QColor& couleur) {
    // A checkable tool button stands in for the check box or option. Its text takes the frame's
    // colour through the ButtonText role, and the Expanding policy lets it fill the frame's width.
    auto* b = new QToolButton;
    b->setText(texte);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, couleur);
    b->setPalette(pal);
    return b;
}

// Group box whose title takes the colour through the WindowText role of its own palette.
QGroupBox* Cadre(const QString& titre, const QColor& couleur) {
    auto* c = new QGroupBox(titre);
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, couleur);
    c->setPalette(pal);
    return c;
}

}  // namespace

// ---- Toile_Dessin

Toile_Dessin::Toile_Dessin(QWidget* parent) : QWidget(parent) {
    // White background comes from auto-fill with the Window role. The fixed size keeps the
    // window's fixed-size layout from stretching or shrinking the drawing.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(Px(4500), Px(4500));
}

// Keeps its own copy of the drawing and only schedules a repaint; the painting happens in
// paintEvent.
void Toile_Dessin::Change(const Dessin& d) {
    dessin_ = d;
    update();
}

void Toile_Dessin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painted over the whole widget rectangle, with the widget's font for any text.
    Peint_Dessin(p, dessin_, QRectF(rect()), font());
}

QImage Toile_Dessin::Image(QSize taille) const {
    // The image is filled white first, since a new QImage's pixels are uninitialised and RGB32 has
    // no transparency; the same painting routine as the screen is used, so the copy matches it at
    // any size.
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Peint_Dessin(p, dessin_, QRectF(QPointF(0, 0), QSizeF(taille)), font());
    return image;
}

void Toile_Dessin::mouseReleaseEvent(QMouseEvent* e) {
    // Reacts to the right button on release, and only when a handler is set; frmgraph sets the
    // handler to open its context menu.
    if (e->button() == Qt::RightButton && clic_droit) clic_droit();
}

// ---- frmgraph

frmgraph::frmgraph(const Etude& etude, const Table_Composantes& Res_Resultante, const Table_Composantes& Res_Moment,
                   Magasin_Reglages& magasin, std::int16_t& aff_visual, QWidget* principale)
    : QWidget(principale, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      magasin_(magasin), aff_visual_(aff_visual) {
    Trace_Debug("Frmgraph, Load");
    // Qt deletes the window once it is closed, which runs the destructor and clears aff_visual_.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmgraph");
    aff_visual_ = 1;
    // The saved pin state and position are read before the column is built, because the pin button
    // starts in the saved state.
    const Place_Fenetre place = Lit_Place_Fenetre(magasin_.Lit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_graph"));
    setWindowTitle(QStringLiteral("Visualisation des actions exercées"));

    // The canvas must exist before Dispose puts it into the layout.
    toile_ = new Toile_Dessin;
    toile_->clic_droit = [this] { Menu_Contextuel(); };
    QVBoxLayout* colonne = Cree_Colonne(place.dessus);
    QHBoxLayout* cadres = Cree_Cadres();
    // The order matters: Dispose creates barre_, which Dessine_A_L_Ouverture writes to, and the
    // toggles made by Cree_Cadres must exist before Options is read for the first drawing.
    Dispose(colonne, cadres);
    Dessine_A_L_Ouverture(etude, Res_Resultante, Res_Moment);
    // Placed last, once the layout has given the window its final size.
    Place(place, principale);
    Trace_Debug("Frmgraph, Load fin");
}

QVBoxLayout* frmgraph::Cree_Colonne(bool dessus) {
    // The views, the pan cross, the zoom and the pin, in a column.
    auto* colonne = new QVBoxLayout;
    colonne->setSpacing(2);
    Cree_Boutons_Vues(colonne);
    colonne->addSpacing(8);
    colonne->addLayout(Cree_Croix());
    colonne->addLayout(Cree_Zooms());
    colonne->addStretch(1);
    Check1 = new QToolButton;
    Check1->setCheckable(true);
    Check1->setAutoRaise(true);
    Check1->setToolTip(QStringLiteral("Fenêtre toujours visible"));
    // The pin starts in the saved state. Its toggled signal is connected only afterwards, so
    // setting it here writes nothing back to the settings.
    Check1->setChecked(dessus);
    Check1->setIcon(Icone_Punaise(dessus));
    colonne->addWidget(Check1, 0, Qt::AlignHCenter);
    connect(Check1, &QToolButton::toggled, this, &frmgraph::Bascule_Dessus);
    return colonne;
}

void frmgraph::Cree_Boutons_Vues(QVBoxLayout* colonne) {
    // The group is exclusive by Qt's default, so checking one view unchecks the previous one; the
    // ids match the index given to Icone_Vue and to opt_vu_sp_Click.
    auto* vues = new QButtonGroup(this);
    static const char* const bulles_vues[6] = {"Vue en perspective", "Vue en perspective", "Vue en perspective",
                                               "Vue dans le plan (X,Y)", "Vue dans le plan (Y,Z)",
                                               "Vue dans le plan (Z,X)"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton;
        b->setCheckable(true);
        b->setIcon(Icone_Vue(i));
        b->setIconSize(QSize(34, 34));
        b->setToolTip(QString::fromUtf8(bulles_vues[i]));
        vues->addButton(b, i);
        opt_vu_sp[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { opt_vu_sp_Click(i); });
        // The three plane views share one place.
        if (i <= 3) colonne->addWidget(b, 0, Qt::AlignHCenter);
        else colonne->insertWidget(3, b, 0, Qt::AlignHCenter);
        // Buttons 3 to 5 start hidden, and Dessine_A_L_Ouverture shows at most the one it finds
        // for the study. Inserting 4 and then 5 at index 3 orders the column 0,1,2,5,4,3, so the
        // shown one sits right after the three perspective buttons.
        if (i >= 3) b->hide();
    }
    opt_vu_sp[0]->setChecked(true);
}

QGridLayout* frmgraph::Cree_Croix() {
    auto* croix = new QGridLayout;
    croix->setSpacing(0);
    static const Qt::ArrowType fleches[4] = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
    static const char* const bulles_pan[4] = {
        "Déplace la représentation vers le haut", "Déplace la représentation vers la gauche",
        "Déplace la représentation vers la droite", "Déplace la représentation vers le bas"};
    // Grid cells (row, column) form a cross: up on top, left and right in the middle row, down at
    // the bottom. The index order matches Sens_Deplacement as cast in Btc_Pan_Click.
    static const int places[4][2] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
        Btc_Pan[i] = new QToolButton;
        Btc_Pan[i]->setArrowType(fleches[i]);
        Btc_Pan[i]->setToolTip(QString::fromUtf8(bulles_pan[i]));
        // Auto-repeat keeps emitting clicked while the button is held, so each repeat is one more
        // pan step and one more redraw.
        Btc_Pan[i]->setAutoRepeat(true);
        croix->addWidget(Btc_Pan[i], places[i][0], places[i][1]);
        connect(Btc_Pan[i], &QToolButton::clicked, this, [this, i] { Btc_Pan_Click(i); });
    }
    return croix;
}

QHBoxLayout* frmgraph::Cree_Zooms() {
    auto* zooms = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        btc_Zoom[i] = new QToolButton;
        // Index 0 gets the "+" magnifier and zooms in, index 1 the "-" one, the same convention
        // btc_Zoom_Click uses.
        btc_Zoom[i]->setIcon(Icone_Loupe(i == 0));
        btc_Zoom[i]->setIconSize(QSize(22, 22));
        btc_Zoom[i]->setToolTip(i == 0 ? QStringLiteral("Zoom +") : QStringLiteral("Zoom -"));
        zooms->addWidget(btc_Zoom[i]);
        connect(btc_Zoom[i], &QToolButton::clicked, this, [this, i] { btc_Zoom_Click(i); });
    }
    return zooms;
}

QHBoxLayout* frmgraph::Cree_Cadres() {
    // The three frames.
    const QColor violet = Couleur_Qt(VIOLET), vert = Couleur_Qt(VERT), rouge = Couleur_Qt(ROUGE_FONCE);
    auto* fr_point = Cadre(QStringLiteral("Points"), violet);
    auto* lp = new QGridLayout(fr_point);
    opt_pt_voir[0] = Bouton_Bascule(QStringLiteral("Visibles"), violet);
    opt_pt_voir[1] = Bouton_Bascule(QStringLiteral("Invisibles"), violet);
    // The exclusive group makes the two point buttons act as options, so Options needs to read
    // only the first.
    auto* groupe_pts = new QButtonGroup(this);
    groupe_pts->addButton(opt_pt_voir[0]);
    groupe_pts->addButton(opt_pt_voir[1]);
    opt_pt_voir[0]->setChecked(true);
    ChK_Rappel = Bouton_Bascule(QStringLiteral("Rappels"), Qt::black);
    ChK_Rappel->setChecked(true);
    lp->addWidget(opt_pt_voir[0], 0, 0);
    lp->addWidget(opt_pt_voir[1], 1, 0);
    lp->addWidget(ChK_Rappel, 2, 0);

    // The resultants' scale label is needed only here. The moments' label is kept in Label2
    // because Trace_ec hides it in plane views.
    QLabel* label1 = nullptr;
    auto* fr_resultante =
        Cree_Cadre_Vecteurs(QStringLiteral("Résultantes"), vert, chk_compo_res, chk_module_res, label1, btc_ech_res);
    auto* fr_moment =
        Cree_Cadre_Vecteurs(QStringLiteral("Moments"), rouge, chk_compo_mom, chk_module_mom, Label2, btc_ech_mom);
    // Scale buttons: index 0 is "-" and index 1 is "+", as Cree_Cadre_Vecteurs creates them.
    for (int i = 0; i < 2; ++i) {
        connect(btc_ech_res[i], &QToolButton::clicked, this, [this, i] { btc_ech_res_Click(i); });
        connect(btc_ech_mom[i], &QToolButton::clicked, this, [this, i] { btc_ech_mom_Click(i); });
    }
    // Each toggle redraws at once; the drawing reads every toggle through Options, so one slot
    // serves all seven.
    for (QToolButton* b : {opt_pt_voir[0], opt_pt_voir[1], ChK_Rappel, chk_compo_res, chk_module_res, chk_compo_mom,
                           chk_module_mom})
        connect(b, &QToolButton::clicked, this, [this] { Trace_ec(); });

    auto* cadres = new QHBoxLayout;
    cadres->addWidget(fr_point);
    cadres->addWidget(fr_resultante);
    cadres->addWidget(fr_moment);
    return cadres;
}

// Fills the caller's members through the reference parameters, so one builder serves both the
// resultants and the moments; components start shown and modules unshown.
QWidget* frmgraph::Cree_Cadre_Vecteurs(const QString& titre, const QColor& c, QToolButton*& compo,
                                       QToolButton*& module, QLabel*& ech, QToolButton* (&boutons)[2]) {
    auto* cadre = Cadre(titre, c);
    auto* l = new QGridLayout(cadre);
    compo = Bouton_Bascule(QStringLiteral("Composantes"), c);
    compo->setChecked(true);
    module = Bouton_Bascule(QStringLiteral("Modules"), c);
    l->addWidget(compo, 0, 0, 1, 3);
    l->addWidget(module, 1, 0, 1, 3);
    ech = new QLabel(QStringLiteral("Ech :"));
    l->addWidget(ech, 2, 0);
    for (int i = 0; i < 2; ++i) {
        boutons[i] = new QToolButton;
        boutons[i]->setText(i == 0 ? "-" : "+");
        boutons[i]->setFixedWidth(Px(360));
        l->addWidget(boutons[i], 2, 1 + i);
    }
    return cadre;
}

void frmgraph::Dispose(QVBoxLayout* colonne, QHBoxLayout* cadres) {
    // The canvas is top-aligned beside the button column, the frames go below it, and the status
    // bar comes last with a single part.
    auto* haut = new QHBoxLayout;
    haut->addWidget(toile_, 0, Qt::AlignTop);
    haut->addLayout(colonne);
    auto* tout = new QVBoxLayout(this);
    tout->setContentsMargins(6, 6, 6, 0);
    tout->addLayout(haut);
    tout->addLayout(cadres);
    barre_ = new Barre_Etat(this);
    barre_->SetParts({-1});
    barre_->setSizeGripEnabled(false);
    barre_->SetText(0, REPOS);
    tout->addWidget(barre_);
    // The fixed-size constraint makes the window follow its contents' size hint and keeps the user
    // from resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmgraph::Dessine_A_L_Ouverture(const Etude& etude, const Table_Composantes& Res_Resultante,
                                     const Table_Composantes& Res_Moment) {
    // The drawing at opening: oblique view, then the plane the study allows.
    vue_ = std::make_unique<Vue_Resultats>(Donnees_De(etude, Res_Resultante, Res_Moment));
    // Only buttons 3 to 5 are plane views; a lower number shows no extra button and leaves the
    // resting message in place.
    const Plan_Detecte plan = EstCePlan(vue_->Donnees());
    if (plan.bouton >= 3) {
        opt_vu_sp[plan.bouton]->show();
        message_plan_ = QString::fromStdString(plan.message) + "\t";
        barre_->SetText(0, message_plan_);
    }
    toile_->Change(vue_->Trace(Options()));
}

void frmgraph::Place(const Place_Fenetre& place, QWidget* principale) {
    // adjustSize runs first, so width() and height() hold the final size used for centring.
    adjustSize();
    if (place.dessus) {
        // The flag is set before the first show, so no re-show is needed here, unlike in
        // Bascule_Dessus.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        Place_Sur_Ecrans(*this, Px(place.gauche), Px(place.haut));
    } else if (principale) {
        // Centred on the main window: for example, a 600×400 window over a main window centred at
        // (800,500) moves to (500,300).
        move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
    }
}

// Also clears the caller's flag when the window is destroyed without a close event.
frmgraph::~frmgraph() { aff_visual_ = 0; }

void frmgraph::closeEvent(QCloseEvent* e) {
    aff_visual_ = 0;
    e->accept();
}

void frmgraph::keyPressEvent(QKeyEvent* e) {
    // Only a bare Escape closes the window; with modifiers the key goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

Options_Dessin frmgraph::Options() const {
    Options_Dessin o;
    o.points_visibles = opt_pt_voir[0]->isChecked();
    o.rappels = ChK_Rappel->isChecked();
    o.compo_res = chk_compo_res->isChecked();
    o.module_res = chk_module_res->isChecked();
    o.compo_mom = chk_compo_mom->isChecked();
    o.module_mom = chk_module_mom->isChecked();
    return o;
}

void frmgraph::Message_Repos() { barre_->SetText(0, REPOS); }

void frmgraph::Trace_ec() {
    // Plane views (mode other than 0) draw no moment scale, so its label and buttons are hidden
    // there.
    const bool plane = vue_->Mode_Vue() != 0;
    Label2->setVisible(!plane);
    btc_ech_mom[0]->setVisible(!plane);
    btc_ech_mom[1]->setVisible(!plane);
    toile_->Change(vue_->Trace(Options()));
    // Every redraw puts back the resting message, so a plane or capacity message lasts only until
    // the next action.
    Message_Repos();
    toile_->setFocus();
}

void frmgraph::opt_vu_sp_Click(int index) {
    // Checked here as well, so a direct call from the tests leaves the buttons as a click would.
    opt_vu_sp[index]->setChecked(true);
    vue_->Choisit_Vue(index);
    Trace_ec();
}

void frmgraph::Apres_Fenetre(bool dessinable) {
    // Redraws first, because Trace_ec restores the resting text; the capacity message then
    // replaces it.
    Trace_ec();
    if (!dessinable) {
        barre_->SetText(0, CAPACITE);
        emit Capacite_Atteinte();
    }
}

// Zoom and Deplace return whether the drawing could still change; false leads to the capacity
// message.
void frmgraph::btc_Zoom_Click(int index) { Apres_Fenetre(vue_->Zoom(index == 0)); }

void frmgraph::Btc_Pan_Click(int index) { Apres_Fenetre(vue_->Deplace(static_cast<Sens_Deplacement>(index))); }

void frmgraph::btc_ech_res_Click(int index) {
    // true for "+" (index 1), false for "-" (index 0).
    vue_->Echelle_Resultantes(index == 1);
    Trace_ec();
}

void frmgraph::btc_ech_mom_Click(int index) {
    vue_->Echelle_Moments(index == 1);
    Trace_ec();
}

void frmgraph::Menu_Contextuel() {
    // The cases count the menu entries from 1: 1 copies, 3 and 4 zoom, and entry 2 (the "-") or
    // any other value does nothing.
    switch (Popup({QStringLiteral("Copier"), QStringLiteral("-"), QStringLiteral("Zoom +"), QStringLiteral("Zoom -")}, this)) {
        case 1: Copier(); break;
        case 3: btc_Zoom_Click(0); break;
        case 4: btc_Zoom_Click(1); break;
        default: break;
    }
}

void frmgraph::Copier() {
    QClipboard* presse = QGuiApplication::clipboard();
    presse->clear();
    // The copy is the canvas at its on-screen size, painted afresh on white rather than grabbed
    // from the screen.
    presse->setImage(toile_->Image(toile_->size()));
}

void frmgraph::Bascule_Dessus(bool dessus) {
    Check1->setIcon(Icone_Punaise(dessus));
    // The pin state is stored together with the current position, converted through Tw, every time
    // the pin changes.
    const Place_Fenetre p{dessus, Tw(y()), Tw(x())};
    magasin_.Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_graph", Ecrit_Place_Fenetre(p));
    const bool visible = isVisible();
    // Changing the window flags hides a visible window in Qt, hence the show() afterwards when it
    // was visible.
    setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    if (visible) show();
    // Only releasing the pin is signalled.
    if (!dessus) emit Epingle_Liberee();
}

}  // namespace solidor
