#include "geometry/fenetres/frm_autre_rep.h"

#include <QFileInfo>
#include <algorithm>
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
#include "geometry/fenetres/vue_schema.h"

namespace solidor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Dialogue_Geometrie Dialogue_Fenetre(QWidget* proprietaire, Etat_Champs& etat) {
    return [proprietaire, &etat](const Message_Geometrie& m) {
        ++etat.muet;
        const int r = Msg_Dialog(Q(m.texte), "", m.boutons, m.defaut, m.icone, proprietaire);
        --etat.muet;
        return r;
    };
}

frmautrerep::frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                         const QString& fichier_aide)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      principale_(principale), fichier_aide_(fichier_aide) {
    setObjectName("frmautrerep");
    setModal(true);
    etat.dialogue = this;
    logique_ = std::make_unique<Repere_Local>(reglages, Dialogue_Fenetre(this, etat));
    setWindowTitle(Q(TITRE_REPERE_LOCAL));

    auto* haut = new QHBoxLayout;
    Frame1 = new QGroupBox(Q(TITRE_CADRE_NORMALE), this);
    Frame2 = new QGroupBox(Q(TITRE_CADRE_AXE), this);
    Frame1->setObjectName("Frame1");
    Frame2->setObjectName("Frame2");
    for (QGroupBox* f : {Frame1, Frame2}) {
        QPalette p = f->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        f->setPalette(p);
        f->setStyleSheet("QGroupBox { color: blue; }");
    }
    auto* gauche = new QWidget(Frame1);
    normale.Cree(gauche, etat, "", true, true);
    Pict = new Vue_Schema_Widget(Frame1);
    Pict->setObjectName("Pict");
    Pict->setFixedSize(Px(2000) + 20, Px(2000) + 20);
    auto* vg = new QVBoxLayout(Frame1);
    vg->addWidget(gauche);
    vg->addWidget(Pict, 0, Qt::AlignHCenter);
    vg->addStretch(1);

    auto* droite = new QWidget(Frame2);
    axe.Cree(droite, etat, "bis", false, true);
    axe.calculer->setObjectName("Command3");
    normale.calculer->setObjectName("Command1");
    normale.calculer->setToolTip("Calcule le vecteur unitaire normal");
    axe.calculer->setToolTip(QString::fromUtf8("Calcule le vecteur unitaire perpendiculaire à la normale"));
    Label9 = new QLabel(Frame2);
    Label9->setObjectName("Label9");
    Label9->setWordWrap(true);
    Label9->setAutoFillBackground(true);
    Label9->setFrameShape(QFrame::Box);
    {
        QPalette p = Label9->palette();
        p.setColor(QPalette::Window, Qt::white);
        Label9->setPalette(p);
    }
    Label9->setMinimumHeight(2 * Label9->fontMetrics().height() + 8);
    QSizePolicy sp = Label9->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Label9->setSizePolicy(sp);

    Label2 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter la résultante :"), Frame2);
    Label3 = new QLabel("F", Frame2);
    VScroll1 = new QScrollBar(Qt::Vertical, Frame2);
    Label4 = new QLabel(QString::fromUtf8("Choisissez une lettre pour représenter le moment :"), Frame2);
    Label5 = new QLabel("C", Frame2);
    VScroll2 = new QScrollBar(Qt::Vertical, Frame2);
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
    auto* lettres = new QGridLayout;
    lettres->addWidget(Label2, 0, 0);
    lettres->addWidget(Label3, 0, 1);
    lettres->addWidget(VScroll1, 0, 2);
    lettres->addWidget(Label4, 1, 0);
    lettres->addWidget(Label5, 1, 1);
    lettres->addWidget(VScroll2, 1, 2);
    auto* vd = new QVBoxLayout(Frame2);
    vd->addWidget(droite);
    vd->addWidget(Label9);
    vd->addStretch(1);
    vd->addLayout(lettres);

    haut->addWidget(Frame1, 1);
    haut->addWidget(Frame2, 1);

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
    tout->addLayout(haut);
    tout->addLayout(bas);

    for (int k = 0; k < 3; ++k) {
        connect(normale.option[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        connect(axe.option[k], &QRadioButton::clicked, this, [this, k] { Option1bis_Click(k); });
    }
    connect(normale.calculer, &QPushButton::clicked, this, &frmautrerep::Command1_Click);
    connect(axe.calculer, &QPushButton::clicked, this, &frmautrerep::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmautrerep::Command2_Click);
    connect(CmdHlp, &QPushButton::clicked, this, &frmautrerep::CmdHlp_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmautrerep::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmautrerep::VScroll2_Change);
    Pict->sur_clic = [this](Bouton_Schema b) { Pict_Clic(b); };

    // Keyboard order: the normal's frame, then the axis', then the buttons.
    QWidget* precedent = nullptr;
    auto suite = [&](QWidget* w) {
        if (precedent) setTabOrder(precedent, w);
        precedent = w;
    };
    for (Controles_Cadre* c : {&normale, &axe}) {
        for (QRadioButton* o : c->option) suite(o);
        for (Champ_Geometrie* ch : c->champ) suite(ch);
        suite(c->calculer);
    }
    suite(CmdHlp);
    suite(Command2);

    ++etat.muet;
    logique_->point = action.point;
    logique_->Charge(action);
    Rafraichit();
    --etat.muet;
    setMinimumWidth(std::max(Px(9600), 800));
    adjustSize();
    setFixedSize(size());
    if (principale_) {
        const QRect p = principale_->frameGeometry();
        move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    }
}

frmautrerep::~frmautrerep() { ++etat.muet; }

void frmautrerep::Lit() {
    normale.Lit(logique_->cadre[0]);
    axe.Lit(logique_->cadre[1]);
}

void frmautrerep::Rafraichit() {
    const Repere_Local& r = *logique_;
    normale.Montre(r.cadre[0]);
    axe.Montre(r.cadre[1]);
    Pict->Montre(r.schema);
    Label9->setText(Q(r.Label9));
    Label9->setVisible(r.Label9_visible);
    Label3->setText(Q(r.lettre_resultante));
    Label5->setText(Q(r.lettre_moment));
    Command2->setEnabled(r.Termine_Actif);
}

void frmautrerep::Applique_Focus() {
    Focus_Geometrie& f = logique_->focus;
    if (f.champ >= 0) {
        Champ_Geometrie* c = (f.cadre == 0 ? normale : axe).champ[f.champ];
        if (c->isVisible() && c->isEnabled()) {
            if (f.selection)
                c->Selection_Texte();
            else
                c->setFocus(Qt::OtherFocusReason);
        }
    }
    f = {};
}

void frmautrerep::Option1_Click(int k) {
    Lit();
    logique_->Choisit(0, k);
    Rafraichit();
    Applique_Focus();
}

void frmautrerep::Option1bis_Click(int k) {
    Lit();
    logique_->Choisit(1, k);
    Rafraichit();
    Applique_Focus();
}

void frmautrerep::Command1_Click() {
    if (etat.Refus_En_Cours()) return;
    Lit();
    logique_->Calcule_Normale();
    Rafraichit();
    Applique_Focus();
}

void frmautrerep::Command3_Click() {
    if (etat.Refus_En_Cours()) return;
    Lit();
    logique_->Calcule_Axe();
    Rafraichit();
    Applique_Focus();
}

void frmautrerep::Pict_Clic(Bouton_Schema b) {
    Lit();
    logique_->Tourne(b);
    Rafraichit();
    Applique_Focus();
}

void frmautrerep::VScroll1_Change(int v) {
    logique_->lettre_resultante = Lettre_Resultante(v);
    Label3->setText(Q(logique_->lettre_resultante));
}

void frmautrerep::VScroll2_Change(int v) {
    logique_->lettre_moment = Lettre_Moment(v, logique_->lettre_moment);
    Label5->setText(Q(logique_->lettre_moment));
}

void frmautrerep::Command2_Click() {
    if (etat.Refus_En_Cours()) return;
    Lit();
    auto r = logique_->Termine();
    Rafraichit();
    if (!r) {
        Applique_Focus();
        return;
    }
    resultat_ = std::move(r);
    ++etat.muet;
    accept();
}

void frmautrerep::CmdHlp_Click() {
    const QString aide = fichier_aide_;
    if (!aide.isEmpty() && QFileInfo::exists(aide))
        Interlocuteur_Courant().Aide(aide, Q(SUJET_AIDE_REPERE_LOCAL));
    else
        Msg_Dialog(Q(Msg_Aide_Introuvable(aide.toStdString())), "", MSG_OK, 0, ICONE_ERREUR, this);
}

void frmautrerep::keyPressEvent(QKeyEvent* e) {
    // Escape belongs to the fields; it does not close the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

std::optional<Resultat_Geometrie> Ouvre_frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const QString& fichier_aide) {
    frmautrerep f(principale, reglages, action, fichier_aide);
    Montre_Modal(f);
    return f.Resultat();
}

}  // namespace solidor
