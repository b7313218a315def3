/*
 * Builds the gear window from a Dialogue_Denture logic and keeps the two in step. Each choice
 * handler first reads every field into the logic with Lit_Champs, then calls the matching Choisit_
 * method. Rafraichit then rewrites every control, caption and visibility from the logic. A field
 * that loses focus hands only its own text to Sortie_Champ; a refusal shows a message and returns
 * the focus to that field, which etat.refuse records. "Terminé" reads all fields and gets either a
 * refusal or an Ecriture_Denture, which it keeps before accepting. The size is fixed at the first
 * show, then only grows.
 */
#include "geometry/fenetres/frm_denture.h"

#include <QButtonGroup>
#include <QCursor>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/fenetres/centrage.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// A radio button of this dialog: only the button and its caption answer a click.
QRadioButton* Bouton_Radio(const QString& texte, const QString& nom, QWidget* parent) {
    auto* r = new QRadioButton(texte, parent);
    r->setObjectName(nom);
    r->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return r;
}

// Sets both text roles of the palette, WindowText and ButtonText, to c.
void Couleur(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// An entry field of this dialog: the common field rules, then this
// dialog's own checks once the syntax has passed.
class Champ_Denture_Widget : public Champ_Geometrie {
public:
    Champ_Denture_Widget(Etat_Champs& etat, QWidget* parent, std::function<void()> sortie)
        : Champ_Geometrie(etat, parent), sortie_(std::move(sortie)) {}

protected:
    // The base handling runs first. The exit check is then skipped while etat.muet is raised (for
    // instance while Refuse shows its message), for the field that was just refused, and when
    // focus left only because the window lost activation or a popup opened.
    void focusOutEvent(QFocusEvent* e) override {
        Champ_Geometrie::focusOutEvent(e);
        if (etat_.muet > 0 || etat_.refuse == this) return;
        if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
        sortie_();
    }

private:
    std::function<void()> sortie_;
};

}  // namespace

frmdenture::frmdenture(const Dialogue_Denture::Ouverture& o, QWidget* parent, Options_frmdenture options)
    : Dialogue_Champs(parent, "frmdenture", options.fichier_aide), options_(std::move(options)) {
    etat.decalage_calculette = Px(240);
    etat.calculette = options_.calculette;
    // The logic must exist before Cree_Controles, which reads its captions, its row order and its
    // row visibility.
    d_ = std::make_unique<Dialogue_Denture>(o);
    Cree_Controles();
    // The first refresh runs with etat.muet raised, so the fields' exit checks stay quiet.
    ++etat.muet;
    Rafraichit();
    --etat.muet;
}

void frmdenture::Cree_Controles() {
    Cree_Cadre_Cas();
    Cree_Questions();
    Cree_Boutons();
    Empile_Cadres();
    Connecte();
}

Champ_Geometrie* frmdenture::Cree_Champ(Champ_Denture c, const char* nom, QWidget* parent) {
    // The lambda keeps c, so a field losing focus tells Sortie which value to check; champs_ is
    // indexed by the enum, so Champ(c) finds this widget.
    auto* w = new Champ_Denture_Widget(etat, parent, [this, c] { Sortie(c); });
    champs_[static_cast<size_t>(c)] = w;
    w->setObjectName(nom);
    w->setFixedWidth(Px(1000));
    w->setAlignment(Qt::AlignCenter);
    return w;
}

void frmdenture::Cree_Cadre_Cas() {
    // The case, the letter of the unknown and the point.
    Frame4 = new QGroupBox(QString::fromUtf8("Cas de calcul :"), this);
    Frame4->setObjectName("Frame4");
    Frame4->setStyleSheet("QGroupBox { color: blue; }");
    grp_choix_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        // Ids 0 and 1 in grp_choix_ are the indices that optchoix_Click passes to Choisit_Cas.
        optchoix[i] = Bouton_Radio(Q(d_->optchoix[i]), QString("optchoix%1").arg(i), Frame4);
        optchoix[i]->setCursor(Qt::PointingHandCursor);
        grp_choix_->addButton(optchoix[i], i);
    }
    txtnorme = Cree_Champ(Champ_Denture::Norme, "txtnorme", Frame4);
    Label4 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter la résultante :"), Frame4);
    Label4->setObjectName("Label4");
    Label3 = new QLabel("F", Frame4);
    Label3->setObjectName("Label3");
    Label3->setFrameShape(QFrame::Box);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFixedWidth(Px(400));
    VScroll1 = new QScrollBar(Qt::Vertical, Frame4);
    VScroll1->setObjectName("VScroll1");
    // The scroll bar's value, 1 to 3, goes to Choisit_Lettre unchanged.
    VScroll1->setRange(1, 3);
    VScroll1->setFixedHeight(Px(360));
    lblpt = new QLabel(Frame4);
    lblpt->setObjectName("lblpt");
    auto* g4 = new QGridLayout(Frame4);
    auto* l0 = new QHBoxLayout;
    l0->addWidget(optchoix[0]);
    l0->addWidget(txtnorme);
    l0->addStretch(1);
    g4->addLayout(l0, 0, 0, 1, 2);
    g4->addWidget(optchoix[1], 1, 0, 1, 2);
    auto* l1 = new QHBoxLayout;
    l1->addSpacing(Px(300));
    l1->addWidget(Label4);
    l1->addWidget(Label3);
    l1->addWidget(VScroll1);
    l1->addStretch(1);
    g4->addLayout(l1, 2, 0, 1, 2);
    g4->addWidget(lblpt, 3, 0, 1, 2);
    g4->addLayout(Cree_Coordonnees(), 4, 0, 1, 2);
}

QHBoxLayout* frmdenture::Cree_Coordonnees() {
    auto* lc = new QHBoxLayout;
    const char* xyz[] = {"", "x : ", "y : ", "z : "};
    const Champ_Denture coords[] = {Champ_Denture::X, Champ_Denture::X, Champ_Denture::Y, Champ_Denture::Z};
    // i runs from 1 to 3 to match the 1-based numbering of lblcoord and txtcoord; i = 2 makes the
    // label "y : " and the field for Champ_Denture::Y named txtcoord2.
    for (int i = 1; i <= 3; ++i) {
        lblcoord[i] = new QLabel(xyz[i], Frame4);
        lblcoord[i]->setObjectName(QString("lblcoord%1").arg(i));
        // The Latin-1 buffer lives only to the end of this statement, and Cree_Champ copies the
        // name into the object name within it.
        txtcoord[i] = Cree_Champ(coords[i], QString("txtcoord%1").arg(i).toLatin1().constData(), Frame4);
        lc->addWidget(lblcoord[i]);
        lc->addWidget(txtcoord[i]);
        lc->addSpacing(Px(200));
    }
    lc->addStretch(1);
    return lc;
}

QVBoxLayout* frmdenture::Cree_Rangee(int i) {
    // Rows are numbered 1 to 6 like Label1 and ligne; the label's text is filled in by Rafraichit.
    ligne[i] = new QWidget(this);
    ligne[i]->setObjectName(QString("ligne%1").arg(i));
    Label1[i] = new QLabel(ligne[i]);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1[i]->setWordWrap(true);
    auto* v = new QVBoxLayout(ligne[i]);
    v->setContentsMargins(0, Px(60), 0, Px(60));
    v->addWidget(Label1[i]);
    return v;
}

void frmdenture::Cree_Questions() {
    // The questions, one row each.
    Cree_Question_Axe();
    Cree_Question_Moteur();
    Cree_Question_Champ(3, txtangle, Champ_Denture::Angle, "txtangle");
    Cree_Question_Champ(4, txtbeta, Champ_Denture::Beta, "txtbeta");
    Cree_Question_Sens();
    Cree_Question_Helice();
}

void frmdenture::Cree_Question_Axe() {
    auto* v = Cree_Rangee(1);
    grp_axe_ = new QButtonGroup(this);
    auto* g = new QGridLayout;
    const char* axes[] = {"X +", "Y +", "Z +", "X -", "Y -", "Z -"};
    for (int i = 0; i < 6; ++i) {
        optaxe[i] = Bouton_Radio(axes[i], QString("optaxe%1").arg(i), ligne[1]);
        grp_axe_->addButton(optaxe[i], i);
        g->addWidget(optaxe[i], i / 3, i % 3);
    }
    g->setContentsMargins(Px(600), 0, 0, 0);
    v->addLayout(g);
}

QHBoxLayout* frmdenture::Cree_Deux_Choix(int i, QButtonGroup*& groupe, std::array<QRadioButton*, 2>& boutons,
                                         const char* const (&textes)[2], const char* nom) {
    groupe = new QButtonGroup(this);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(Px(600), 0, 0, 0);
    for (int k = 0; k < 2; ++k) {
        // Names are nom followed by 0 or 1, for example "optmot0" or "Option1_1"; the group ids
        // are the same 0 and 1.
        boutons[k] = Bouton_Radio(QString::fromUtf8(textes[k]), QString("%1%2").arg(nom).arg(k), ligne[i]);
        groupe->addButton(boutons[k], k);
        h->addWidget(boutons[k]);
    }
    return h;
}

void frmdenture::Cree_Question_Moteur() {
    auto* v = Cree_Rangee(2);
    const char* const mots[] = {"Moteur", "Récepteur"};
    auto* h = Cree_Deux_Choix(2, grp_mot_, optmot, mots, "optmot");
    h->addStretch(1);
    v->addLayout(h);
}

void frmdenture::Cree_Question_Champ(int i, Champ_Geometrie*& c, Champ_Denture quoi, const char* nom) {
    auto* v = Cree_Rangee(i);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(Px(600), 0, 0, 0);
    c = Cree_Champ(quoi, nom, ligne[i]);
    h->addWidget(c);
    h->addStretch(1);
    v->addLayout(h);
}

void frmdenture::Cree_Question_Sens() {
    auto* v = Cree_Rangee(5);
    grp_sens_ = new QButtonGroup(this);
    auto* g = new QGridLayout;
    g->setContentsMargins(Px(600), 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // The captions start empty; Rafraichit sets them and their visibility from d.optsens.
        optsens[i] = Bouton_Radio("", QString("optsens%1").arg(i), ligne[5]);
        grp_sens_->addButton(optsens[i], i);
        g->addWidget(optsens[i], i / 2, i % 2);
    }
    v->addLayout(g);
}

void frmdenture::Cree_Question_Helice() {
    auto* v = Cree_Rangee(6);
    const char* const mains[] = {"Gauche", "Droite"};
    auto* h = Cree_Deux_Choix(6, grp_helice_, Option1, mains, "Option1_");
    // The helix field sits on the same line as the two hand buttons.
    txtconhel = Cree_Champ(Champ_Denture::Conhel, "txtconhel", ligne[6]);
    h->addWidget(txtconhel);
    h->addStretch(1);
    v->addLayout(h);
}

void frmdenture::Cree_Boutons() {
    CmdHlp = new QPushButton("Aide", this);
    CmdHlp->setObjectName("CmdHlp");
    // With auto-default off and Return swallowed in keyPressEvent, Enter presses neither button.
    CmdHlp->setAutoDefault(false);
    btcterm = new QPushButton(QString::fromUtf8("Terminé"), this);
    btcterm->setObjectName("btcterm");
    btcterm->setAutoDefault(false);
    btcterm->setToolTip(QString::fromUtf8("Crée l'action mécanique et ferme la feuille"));
}

void frmdenture::Empile_Cadres() {
    // The case, then the questions in the order of this kind of teeth, each
    // under a line; the buttons at the bottom.
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Frame4);
    // Rows join the layout in d_->ordre_lignes order; each separator takes its visibility from
    // ligne_visible once, here.
    for (int i : d_->ordre_lignes) {
        auto* trait = new QFrame(this);
        trait->setFrameShape(QFrame::HLine);
        trait->setFrameShadow(QFrame::Sunken);
        trait->setVisible(d_->ligne_visible[i]);
        principal->addWidget(trait);
        principal->addWidget(ligne[i]);
    }
    principal->addStretch(1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdHlp);
    boutons->addStretch(1);
    boutons->addWidget(btcterm);
    principal->addLayout(boutons);
}

void frmdenture::Connecte() {
    // idClicked passes the id given in addButton, which is the index each handler forwards to the
    // logic.
    connect(grp_choix_, &QButtonGroup::idClicked, this, &frmdenture::optchoix_Click);
    connect(grp_axe_, &QButtonGroup::idClicked, this, &frmdenture::optaxe_Click);
    connect(grp_mot_, &QButtonGroup::idClicked, this, &frmdenture::optmot_Click);
    connect(grp_sens_, &QButtonGroup::idClicked, this, &frmdenture::optsens_Click);
    connect(grp_helice_, &QButtonGroup::idClicked, this, &frmdenture::Option1_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmdenture::VScroll1_Change);
    connect(CmdHlp, &QPushButton::clicked, this, &frmdenture::CmdHlp_Click);
    connect(btcterm, &QPushButton::clicked, this, &frmdenture::btcterm_Click);
}

void frmdenture::Coche(QButtonGroup* g, int index) {
    // Exclusivity is lifted so that every button can be unchecked. An index matching no id, such
    // as -1, then leaves the whole group unchecked, which an exclusive group would not allow.
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == index);
    g->setExclusive(true);
}

void frmdenture::Rafraichit() {
    const Dialogue_Denture& d = *d_;
    setWindowTitle(Q(d.legende));
    for (int i = 0; i < 2; ++i) {
        optchoix[i]->setText(Q(d.optchoix[i]));
        const Couleur_Option c = d.optchoix_couleur[i];
        // Blue, dark gray, or else the dialog's own text colour.
        Couleur(optchoix[i], c == Couleur_Option::Bleu ? QColor(Qt::blue)
                             : c == Couleur_Option::Gris ? QColor(Qt::darkGray)
                                                          : palette().color(QPalette::WindowText));
    }
    Coche(grp_choix_, d.Choix_Effort);
    txtnorme->setVisible(d.txtnorme_visible);
    Label4->setVisible(d.lettre_visible);
    Label3->setVisible(d.lettre_visible);
    VScroll1->setVisible(d.lettre_visible);
    Label3->setText(Q(d.Label3()));
    lblpt->setText(Q(d.lblpt));
    for (int i = 1; i <= 3; ++i) txtcoord[i]->setEnabled(d.txtcoord_actif[i]);
    for (int i = 1; i <= 6; ++i) {
        Label1[i]->setText(Q(d.Label1[i]));
        ligne[i]->setVisible(d.ligne_visible[i]);
        Label1[i]->setEnabled(d.questions_actives);
    }
    for (int i = 0; i < 6; ++i) {
        optaxe[i]->setVisible(d.optaxe_visible[i]);
        optaxe[i]->setEnabled(d.questions_actives);
    }
    Coche(grp_axe_, d.Axe_Dent);
    for (int i = 0; i < 2; ++i) optmot[i]->setEnabled(d.questions_actives);
    Coche(grp_mot_, d.Moteur_Dent);
    for (int i = 0; i < 4; ++i) {
        optsens[i]->setText(Q(d.optsens[i]));
        optsens[i]->setVisible(d.optsens_visible[i]);
        optsens[i]->setEnabled(d.questions_actives);
    }
    Coche(grp_sens_, d.Sens_Dent);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setVisible(d.Option1_visible);
        Option1[i]->setEnabled(d.questions_actives);
    }
    Coche(grp_helice_, d.Helice_Pignon);
    txtconhel->setVisible(d.txtconhel_visible);
    for (Champ_Geometrie* c : {txtangle, txtbeta, txtconhel}) c->setEnabled(d.questions_actives);
    // Only a text that differs is rewritten, so a field already showing the logic's value is left
    // as it is.
    for (Champ_Denture c : CHAMPS_DENTURE) {
        Champ_Geometrie* w = Champ(c);
        const QString t = Q(d.Texte(c));
        if (w->text() != t) w->setText(t);
    }
    // Once placed, the window grows with longer captions, never shrinks.
    if (place_ && layout()) {
        // The layout is activated first so that sizeHint counts the new captions. expandedTo keeps
        // the larger of each dimension, so a 600×500 window with a 640×480 hint becomes 640×500.
        layout()->activate();
        const QSize besoin = sizeHint().expandedTo(size());
        if (besoin != size()) setFixedSize(besoin);
    }
}

void frmdenture::Lit_Champs() {
    for (Champ_Denture c : CHAMPS_DENTURE) d_->Texte(c) = Champ(c)->text().toStdString();
}

void frmdenture::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Placement runs on the first show only; setting place_ also lets Rafraichit start growing the
    // window.
    if (place_) return;
    place_ = true;
    // The height of each kind of teeth, at least what the rows need.
    adjustSize();
    setFixedSize(std::max(width(), Px(8400)), std::max(sizeHint().height(), Px(d_->hauteur)));
    // The window is centred on options_.principale when set, otherwise on the parent.
    Centre_Sur(*this, options_.principale ? options_.principale : parentWidget());
}

void frmdenture::Refuse(const Refus_Denture& r) {
    // muet is raised around the message box, so the field losing focus to it does not run its exit
    // check again.
    ++etat.muet;
    Msg_Dialog(Q(r.message), "", MSG_OK, 0, ICONE_ATTENTION, this);
    --etat.muet;
    if (!r.focus) return;
    Champ_Geometrie* w = Champ(r.champ);
    // Recording the refused field makes its own focusOutEvent skip the check while it takes the
    // focus back with the given selection.
    etat.refuse = w;
    w->Reprend_Focus(r.selection);
}

void frmdenture::Sortie(Champ_Denture c) {
    // Only the field that was left is copied into the logic before Sortie_Champ judges it; a
    // refusal comes back as a Refus_Denture.
    d_->Texte(c) = Champ(c)->text().toStdString();
    if (auto r = d_->Sortie_Champ(c)) Refuse(*r);
}

void frmdenture::optchoix_Click(int index) {
    // The fields are read first so that text typed but not yet checked is kept, since Rafraichit
    // rewrites every field from the logic.
    Lit_Champs();
    d_->Choisit_Cas(index);
    Rafraichit();
    // Focus moves only on a shown window, so handlers driven on a hidden one leave focus alone;
    // index 0 focuses txtnorme beside it, and index 1 focuses its own button.
    if (!isVisible()) return;
    if (index == 0)
        txtnorme->setFocus(Qt::OtherFocusReason);
    else
        optchoix[1]->setFocus(Qt::OtherFocusReason);
}

void frmdenture::optaxe_Click(int index) {
    Lit_Champs();
    d_->Choisit_Axe(index);
    Rafraichit();
}

void frmdenture::optmot_Click(int index) {
    Lit_Champs();
    d_->Choisit_Moteur(index);
    Rafraichit();
}

void frmdenture::optsens_Click(int index) {
    Lit_Champs();
    d_->Choisit_Sens(index);
    Rafraichit();
}

void frmdenture::Option1_Click(int index) {
    Lit_Champs();
    d_->Choisit_Helice(index);
    Rafraichit();
}

void frmdenture::VScroll1_Change(int valeur) {
    // Only the letter's label changes, so no field read or full refresh is needed.
    d_->Choisit_Lettre(valeur);
    Label3->setText(Q(d_->Label3()));
}

void frmdenture::btcterm_Click() {
    // The click is dropped while a refusal is in progress.
    if (etat.Refus_En_Cours()) return;
    Lit_Champs();
    auto r = d_->Termine();
    if (auto* refus = std::get_if<Refus_Denture>(&r)) {
        Refuse(*refus);
        return;
    }
    // On success the result is kept and muet is left raised, so fields losing focus while the
    // dialog closes run no checks.
    resultat_ = std::get<Ecriture_Denture>(std::move(r));
    ++etat.muet;
    accept();
}

void frmdenture::CmdHlp_Click() {
    // With no sheet for the current kind of teeth, help opens with an empty subject.
    const Fiche_Denture* f = Fiche_De(d_->Typ_Dent);
    Aide(f ? f->sujet_aide : "");
}

void frmdenture::keyPressEvent(QKeyEvent* e) {
    // Enter chooses nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepting the event and not passing it on keeps Dialogue_Champs and QDialog from acting
        // on it.
        e->accept();
        return;
    }
    Dialogue_Champs::keyPressEvent(e);
}

std::optional<Ecriture_Denture> Ouvre_frmdenture(const Dialogue_Denture::Ouverture& o, QWidget* parent,
                                                 const Options_frmdenture& options) {
    frmdenture f(o, parent, options);
    // Resultat is read after the modal loop ends; it is empty unless "Terminé" succeeded.
    Montre_Modal(f);
    return f.Resultat();
}

}  // namespace solidor
