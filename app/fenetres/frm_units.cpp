/*
 * A dialog for choosing force and length units (three of each) and the display precision of
 * results. In Etude mode it edits the current study and the status bar; in Defauts mode it edits
 * the program's default settings. The constructor builds the unit frames, then the results frame,
 * then the Ok button, whose setup connects Combo1, so that order must hold. It then lays them out
 * and preselects from the saved texts. Ok writes the choice back. The close box and Escape both
 * end in reject, which undoes the opening's counter change.
 */
#include "app/fenetres/frm_units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/fichier_sdr.h"
#include "app/fenetres/frm_solidor.h"
#include "app/unites.h"
#include "core/fenetres/barre_etat.h"
#include "core/fenetres/interlocuteur.h"
#include "core/precision.h"
#include "core/texte.h"
#include "core/trace.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

frmUnits::frmUnits(Mode mode, frmSolidor& principale, QWidget* proprietaire)
    : QDialog(proprietaire ? proprietaire : &principale), principale_(principale), mode_(mode) {
    Trace_Debug("FrmUnits, Load");
    setObjectName("frmUnits");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(mode == Mode::Defauts ? "Unités par défaut" : "Unités");

    QHBoxLayout* unites = Cree_Cadres_Unites();
    QGroupBox* resultats = Cree_Cadre_Resultats();
    Cree_Bouton_Ok();
    Dispose(unites, resultats);
    adjustSize();

    Etude& e = principale.etude();
    std::string force, longueur, code;
    if (mode == Mode::Defauts) {
        // Default units are centred on the owner; study units sit at the bottom-left corner of the
        // main window.
        if (parentWidget()) {
            const QRect p = parentWidget()->frameGeometry();
            move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
        }
        const std::string u = principale.reglages().Unites_Defaut;
        force = Extrait_Champ(u, ';', 1);
        longueur = Extrait_Champ(u, ';', 2);
        code = std::to_string(principale.reglages().Precision_Defaut);
    } else {
        const QRect p = principale.frameGeometry();
        move(p.left(), p.bottom() - frameGeometry().height() + 1);
        // Opening in Etude mode counts as a change. reject takes it back only when the counter is
        // exactly 1: an unchanged study goes 0, 1, 0 on Escape, while a study at 3 stays at 4.
        ++e.Compteur_Modif;
        const std::string u = e.Param.unite.Texte();
        force = Extrait_Champ(u, ';', 1);
        longueur = Extrait_Champ(u, ';', 2);
        code = Extrait_Champ(e.Param.precision.Texte(), ';', 1);
        // The units and precision at opening, compared on Ok to decide whether the results go
        // stale.
        unites_ouverture_ = e.Param.unite.Texte() + e.Param.precision.Texte();
    }
    // A negative index means nothing matched, and that group is left unchecked.
    const Selection_Unites s = Lit_Selection_Unites(force, longueur, code);
    if (s.force >= 0) Option1[s.force]->setChecked(true);
    if (s.longueur >= 0) Option2[s.longueur]->setChecked(true);
    if (s.entree >= 0) {
        Combo1->setCurrentIndex(s.entree);
        // The count of digits is only read for the ENTREE_CHIFFRES entry.
        if (s.entree == ENTREE_CHIFFRES) {
            VScroll1->setValue(s.chiffres);
            Label2->setNum(s.chiffres);
        }
        // Combo1's activated signal follows user choices only, not setCurrentIndex, so the digit
        // widgets are shown or hidden here by hand.
        Combo1_Click();
    } else {
        Combo1->setCurrentIndex(-1);
    }
    if (!s.conforme) {
        Msg_Dialog(Q(MSG_NON_CONFORME), "", MSG_OK, 0, ICONE_ERREUR, this);
        return;
    }
    Trace_Debug("FrmUnits, Load fin");
}

QHBoxLayout* frmUnits::Cree_Cadres_Unites() {
    auto* Frame2 = new QGroupBox("Forces :", this);
    auto* Frame1 = new QGroupBox("Longueurs :", this);
    auto* l2 = new QVBoxLayout(Frame2);
    auto* l1 = new QVBoxLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(Q(UNITES_FORCE[i]), Frame2);
        Option2[i] = new QRadioButton(Q(UNITES_LONGUEUR[i]), Frame1);
        l2->addWidget(Option1[i]);
        l1->addWidget(Option2[i]);
        // force_ and longueur_ follow the checked button's text. Ok writes them, so a group left
        // unchecked gives an empty unit.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool c) {
            if (c) force_ = Option1[i]->text();
        });
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool c) {
            if (c) longueur_ = Option2[i]->text();
        });
    }
    auto* haut = new QHBoxLayout;
    haut->addWidget(Frame2);
    haut->addWidget(Frame1);
    return haut;
}

QGroupBox* frmUnits::Cree_Cadre_Resultats() {
    auto* Frame3 = new QGroupBox("Résultats :", this);
    auto* l3 = new QVBoxLayout(Frame3);
    l3->addWidget(new QLabel("Précision de l'affichage", Frame3));
    auto* ligne = new QHBoxLayout;
    Combo1 = new QComboBox(Frame3);
    for (const auto& t : LISTE_PRECISION) Combo1->addItem(Q(t));
    // The combo is sized on the text of the ENTREE_CHIFFRES entry plus 44 pixels.
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(Q(LISTE_PRECISION[ENTREE_CHIFFRES])) + 44);
    ligne->addWidget(Combo1);
    Label2 = new QLabel("3", Frame3);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance("88") + 8);
    // The number and its scroll bar keep their room while hidden.
    QSizePolicy garde = Label2->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    Label2->setSizePolicy(garde);
    Label2->hide();
    Cree_Precision_Chiffres(Frame3);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Label2->setNum(v); });
    ligne->addWidget(Label2);
    ligne->addWidget(VScroll1);
    ligne->addStretch();
    l3->addLayout(ligne);
    return Frame3;
}

void frmUnits::Cree_Precision_Chiffres(QGroupBox* Frame3) {
    VScroll1 = new QScrollBar(Qt::Vertical, Frame3);
    // Digits run from 2 to 9 and start at 3, matching Label2's initial "3".
    VScroll1->setRange(2, 9);
    VScroll1->setValue(3);
    // Up raises the number: the slider stands high for 9, and the upper
    // arrow, the Up key and the wheel turned up add one (a scroll bar's
    // own steps go the other way).
    VScroll1->setInvertedAppearance(true);
    // actionTriggered comes before the step is applied. Setting the slider position here replaces
    // the step with its reverse: from 3, SliderSingleStepSub gives 3 + 1 = 4, and
    // SliderSingleStepAdd gives 2.
    connect(VScroll1, &QAbstractSlider::actionTriggered, this, [this](int action) {
        const int avant = VScroll1->value();  // the step is not applied yet
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: VScroll1->setSliderPosition(avant - VScroll1->singleStep()); break;
            case QAbstractSlider::SliderSingleStepSub: VScroll1->setSliderPosition(avant + VScroll1->singleStep()); break;
            case QAbstractSlider::SliderPageStepAdd: VScroll1->setSliderPosition(avant - VScroll1->pageStep()); break;
            case QAbstractSlider::SliderPageStepSub: VScroll1->setSliderPosition(avant + VScroll1->pageStep()); break;
            default: break;
        }
    });
    // Its height matches the combo's so the row stays even.
    VScroll1->setFixedHeight(Combo1->sizeHint().height());
    QSizePolicy garde_barre = VScroll1->sizePolicy();
    garde_barre.setRetainSizeWhenHidden(true);
    VScroll1->setSizePolicy(garde_barre);
    VScroll1->hide();
}

void frmUnits::Cree_Bouton_Ok() {
    btcOkUnits = new QPushButton("Ok", this);
    btcOkUnits->setDefault(true);
    btcOkUnits->setMinimumWidth(90);
    connect(btcOkUnits, &QPushButton::clicked, this, [this] { btcOkUnits_Click(); });
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo1_Click(); });
}

void frmUnits::Dispose(QHBoxLayout* unites, QGroupBox* resultats) {
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(btcOkUnits);
    auto* l = new QVBoxLayout(this);
    l->addLayout(unites);
    l->addWidget(resultats);
    l->addLayout(bas);
    // A fixed-size layout keeps the window at its computed size.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void frmUnits::Combo1_Click() {
    // The digit widgets show only for entries after ENTREE_SEPARATION. A current index of -1 hides
    // them.
    const bool chiffres = Combo1->currentIndex() > ENTREE_SEPARATION;
    Label2->setVisible(chiffres);
    VScroll1->setVisible(chiffres);
}

void frmUnits::btcOkUnits_Click() {
    // Empty texts result when a group has nothing checked.
    const std::string force = force_.toStdString(), longueur = longueur_.toStdString();
    const QString texte_unites = Q(Texte_Volet_Unites(force, longueur));
    Etude& e = principale_.etude();
    // In Etude mode the units are written before the precision is checked. Choosing the separator
    // keeps the dialog open with the units already applied.
    if (mode_ == Mode::Etude) {
        principale_.barre()->SetText(0, texte_unites);
        e.Param.unite.Affecte(force + ";" + longueur + ";");
        const auto p = Precision_De_Entree(Combo1->currentIndex(), VScroll1->value());
        if (!p) return;  // the separator line: the dialog stays
        principale_.barre()->SetText(1, Q(p->texte));
        Applique_Unites(e, force, longueur, p->code);
        // Results written in other units or another precision no longer belong to the study.
        if (e.Param.unite.Texte() + e.Param.precision.Texte() != unites_ouverture_) principale_.resultats().Perimes();
    } else {
        Reglages_Programme& r = principale_.reglages();
        // The default units are stored without the trailing ';' the study's text gets.
        r.Unites_Defaut = force + ";" + longueur;
        const auto p = Precision_De_Entree(Combo1->currentIndex(), VScroll1->value());
        // Sur_Defauts is told even when the precision is the separator, with an empty precision
        // text.
        if (Sur_Defauts) Sur_Defauts(texte_unites, p ? Q(p->texte) : QString());
        if (!p) return;
        r.Precision_Defaut = Valeur_Entiere(p->code);
        // The current study takes the defaults only while no table is shown.
        if (!principale_.Tableau_Montre()) {
            principale_.barre()->SetText(0, texte_unites);
            principale_.barre()->SetText(1, Q(p->texte));
            Applique_Unites(e, force, longueur, p->code);
        }
    }
    // Set before accept, so reject and closeEvent know the dialog ended through Ok.
    ferme_par_ok_ = true;
    accept();
}

void frmUnits::reject() {
    // The close box and Escape leave the study as it was.
    if (mode_ == Mode::Etude && !ferme_par_ok_ && principale_.etude().Compteur_Modif == 1)
        principale_.etude().Compteur_Modif = 0;
    QDialog::reject();
}

void frmUnits::closeEvent(QCloseEvent* e) {
    // A close that didn't come from Ok is turned into reject, so the counter rollback runs. ignore
    // stops the default handling from closing the dialog a second time.
    if (!ferme_par_ok_) {
        e->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(e);
}

}  // namespace solidor
