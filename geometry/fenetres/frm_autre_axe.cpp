#include "geometry/fenetres/frm_autre_axe.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/aide.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "geometry/fenetres/frm_autre_rep.h"
#include "geometry/fenetres/vue_schema.h"

namespace solidor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmautreaxe::frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                         const Cas_Direction& cas, const QString& fichier_aide)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      principale_(principale), fichier_aide_(fichier_aide) {
    setObjectName("frmautreaxe");
    setModal(true);
    etat.dialogue = this;
    etat.decalage_calculette = Px(240);
    logique_ = std::make_unique<Direction_Axe>(reglages, Dialogue_Fenetre(this, etat));

    Frame1 = new QGroupBox("Cas de calcul :", this);
    Frame1->setObjectName("Frame1");
    auto* interieur = new QWidget(Frame1);
    cadre.Cree(interieur, etat, "", logique_->reglages.type_plan != 0 || !logique_->Plan(), false);
    cadre.calculer->setObjectName("Command1");
    Pict = new Vue_Schema_Widget(Frame1);
    Pict->setObjectName("Pict");
    Pict->setFixedSize(Px(2000) + 20, Px(2000) + 20);
    auto* vf = new QVBoxLayout(Frame1);
    vf->addWidget(interieur);
    vf->addWidget(Pict, 0, Qt::AlignHCenter);

    Label2 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter la résultante :"), this);
    Label3 = new QLabel("F", this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    Label4 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter le moment :"), this);
    Label5 = new QLabel("C", this);
    VScroll2 = new QScrollBar(Qt::Vertical, this);
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    Label4->setObjectName("Label4");
    Label5->setObjectName("Label5");
    VScroll1->setObjectName("VScroll1");
    VScroll2->setObjectName("VScroll2");
    for (QLabel* l : {Label3, Label5}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(24, 24);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        Couleur_Texte_Geo(l, Qt::blue);
    }
    for (QScrollBar* s : {VScroll1, VScroll2}) {
        s->setRange(1, 4);
        s->setPageStep(1);
        s->setFixedSize(16, 28);
    }
    // Both choosers share one place; the case keeps one of them.
    auto* lettres = new QGridLayout;
    lettres->addWidget(Label2, 0, 0);
    lettres->addWidget(Label3, 0, 1);
    lettres->addWidget(VScroll1, 0, 2);
    lettres->addWidget(Label4, 0, 0);
    lettres->addWidget(Label5, 0, 1);
    lettres->addWidget(VScroll2, 0, 2);
    lettres->setColumnStretch(0, 1);

    CmdHlp = new QPushButton("Aide", this);
    CmdHlp->setObjectName("CmdHlp");
    Command2 = new QPushButton(QString::fromUtf8("Terminé"), this);
    Command2->setObjectName("Command2");
    Command2->setToolTip(QString::fromUtf8("Crée l'action mécanique et ferme la feuille"));
    for (QPushButton* b : {CmdHlp, Command2}) b->setAutoDefault(false);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(CmdHlp);
    bas->addWidget(Command2);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(Frame1);
    tout->addLayout(lettres);
    tout->addLayout(bas);

    for (int k = 0; k < 3; ++k) connect(cadre.option[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    connect(cadre.calculer, &QPushButton::clicked, this, &frmautreaxe::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmautreaxe::Command2_Click);
    connect(CmdHlp, &QPushButton::clicked, this, &frmautreaxe::CmdHlp_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmautreaxe::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmautreaxe::VScroll2_Change);
    Pict->sur_clic = [this](Bouton_Schema b) { Pict_Clic(b); };
    const bool tourne = !(logique_->Plan() && logique_->reglages.type_plan == 0);
    if (!tourne) {
        Pict->setToolTip("");
        Pict->unsetCursor();
    }

    QWidget* precedent = nullptr;
    auto suite = [&](QWidget* w) {
        if (precedent) setTabOrder(precedent, w);
        precedent = w;
    };
    for (QRadioButton* o : cadre.option) suite(o);
    for (Champ_Geometrie* ch : cadre.champ) suite(ch);
    suite(cadre.calculer);
    suite(CmdHlp);
    suite(Command2);

    ++etat.muet;
    logique_->Charge(action);
    logique_->Applique_Cas(cas);
    setWindowTitle(Q(logique_->titre));
    Rafraichit();
    --etat.muet;
    setMinimumWidth(Px(5550));
    adjustSize();
    setFixedSize(size());
    if (principale_) {
        const QRect p = principale_->frameGeometry();
        move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    }
}

frmautreaxe::~frmautreaxe() { ++etat.muet; }

void frmautreaxe::Rafraichit() {
    const Direction_Axe& d = *logique_;
    cadre.Montre(d.cadre);
    Pict->Montre(d.schema);
    Label2->setVisible(d.lettre_resultante_visible);
    Label3->setVisible(d.lettre_resultante_visible);
    VScroll1->setVisible(d.lettre_resultante_visible);
    Label4->setVisible(d.lettre_moment_visible);
    Label5->setVisible(d.lettre_moment_visible);
    VScroll2->setVisible(d.lettre_moment_visible);
    Label3->setText(Q(d.lettre_resultante));
    Label5->setText(Q(d.lettre_moment));
    Command2->setEnabled(d.Termine_Actif);
}

void frmautreaxe::Applique_Focus() {
    Focus_Geometrie& f = logique_->focus;
    if (f.champ >= 0) {
        Champ_Geometrie* c = cadre.champ[f.champ];
        if (c->isVisible() && c->isEnabled()) {
            if (f.selection)
                c->Selection_Texte();
            else
                c->setFocus(Qt::OtherFocusReason);
        }
    }
    f = {};
}

void frmautreaxe::Option1_Click(int k) {
    cadre.Lit(logique_->cadre);
    logique_->Choisit(k);
    Rafraichit();
    Applique_Focus();
}

void frmautreaxe::Command1_Click() {
    if (etat.Refus_En_Cours()) return;
    cadre.Lit(logique_->cadre);
    logique_->Calcule();
    Rafraichit();
    Applique_Focus();
}

void frmautreaxe::Pict_Clic(Bouton_Schema b) {
    cadre.Lit(logique_->cadre);
    logique_->Tourne(b);
    Rafraichit();
    Applique_Focus();
}

void frmautreaxe::VScroll1_Change(int v) {
    logique_->lettre_resultante = Lettre_Resultante(v);
    Label3->setText(Q(logique_->lettre_resultante));
}

void frmautreaxe::VScroll2_Change(int v) {
    logique_->lettre_moment = Lettre_Moment(v, logique_->lettre_moment);
    Label5->setText(Q(logique_->lettre_moment));
}

void frmautreaxe::Command2_Click() {
    if (etat.Refus_En_Cours()) return;
    cadre.Lit(logique_->cadre);
    auto r = logique_->Termine();
    if (!r) return;
    resultat_ = std::move(r);
    ++etat.muet;
    accept();
}

void frmautreaxe::CmdHlp_Click() {
    if (!fichier_aide_.isEmpty() && QFileInfo::exists(fichier_aide_))
        Interlocuteur_Courant().Aide(fichier_aide_, Q(logique_->Sujet_Aide()));
    else
        Msg_Dialog(Q(Msg_Aide_Introuvable(fichier_aide_.toStdString())), "", MSG_OK, 0, ICONE_ERREUR, this);
}

void frmautreaxe::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

std::optional<Resultat_Geometrie> Ouvre_frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const Cas_Direction& cas,
                                                     const QString& fichier_aide) {
    frmautreaxe f(principale, reglages, action, cas, fichier_aide);
    Montre_Modal(f);
    return f.Resultat();
}

}  // namespace solidor
