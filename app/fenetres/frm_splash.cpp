/*
 * A start-up dialog offering four problem kinds, each as a drawing above a radio button: three
 * plane cases captioned from LEGENDES_PLAN and one spatial. Clicking a drawing checks its button,
 * and checking a button stores its index in CasRep. Ok hands that choice to the main window. The
 * check box writes its state to the registry the moment it is clicked. The initial choice comes
 * from the main window's study. When txtnbeam is disabled, the choice is only displayed and all
 * options are greyed out.
 */
#include "app/fenetres/frm_splash.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/fenetres/dessin_repere.h"
#include "core/fichier_sdr.h"
#include "app/fenetres/frm_solidor.h"
#include "core/trace.h"

namespace solidor {

frmsplash::frmsplash(frmSolidor& principale, bool ne_plus_afficher)
    : QDialog(&principale), principale_(principale) {
    Trace_Debug("Frmsplash, Load");
    setObjectName("frmsplash");
    setWindowTitle("Repères généraux de calculs");
    // A title and the close box only: without the close box, window managers
    // would offer every button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* Frame1 = new QGroupBox("Problème :", this);
    auto* grille = new QGridLayout(Frame1);
    grille->setHorizontalSpacing(14);
    // Index 0 to 2 are the plane cases and 3 is spatial, the same order Command1_Click expects.
    for (int i = 0; i < 4; ++i) {
        Image1[i] = new Dessin_Repere(i, Frame1);
        OptType_Pb[i] = new QRadioButton(i < 3 ? LEGENDES_PLAN[i] : "Spatial", Frame1);
        OptType_Pb[i]->setCursor(Qt::PointingHandCursor);
        grille->addWidget(Image1[i], 0, i, Qt::AlignHCenter);
        grille->addWidget(OptType_Pb[i], 1, i, Qt::AlignHCenter);
        // Only the checking side of a toggle counts, so CasRep holds the last checked option.
        connect(OptType_Pb[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) OptType_Pb_Click(i);
        });
        connect(Image1[i], &Dessin_Repere::clique, this, [this, i] {
            OptType_Pb[i]->setChecked(true);
            OptType_Pb[i]->setFocus();
        });
    }
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label2->setText(
        "Il est impératif de 'coller' ce repère sur votre système isolé et de définir toutes vos données "
        "relativement à ce repère.");
    auto* Frame12 = new QGroupBox(this);
    auto* l12 = new QVBoxLayout(Frame12);
    Label1 = new QLabel(Frame12);
    Label1->setWordWrap(true);
    Label1->setText(
        "N'oubliez pas de choisir vos unités ainsi que la précision souhaitée pour l'affichage des résultats "
        "dans le menu 'Unités'.");
    l12->addWidget(Label1);
    Check1 = new QCheckBox("Ne plus afficher cette fenêtre aux prochains lancements.", this);
    Check1->setChecked(ne_plus_afficher);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    Command1 = new QPushButton("Ok", this);
    Command1->setDefault(true);
    Command1->setMinimumWidth(90);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Label2);
    l->addWidget(Frame12);
    auto* bas = new QHBoxLayout;
    bas->addWidget(Check1);
    bas->addStretch();
    bas->addWidget(Command1);
    l->addLayout(bas);
    l->setSizeConstraint(QLayout::SetFixedSize);

    const int plan = Numero_Plan(principale.etude().Type_Plan);
    // When the zone is enabled, the study's plane is preselected only if one of Option4(0) or
    // Option4(1) is checked. The 0 to 3 test keeps the index inside the array.
    if (principale.txtnbeam()->isEnabled()) {
        const bool choisi = principale.Option4(0)->isChecked() || principale.Option4(1)->isChecked();
        if (choisi && plan >= 0 && plan <= 3) OptType_Pb[plan]->setChecked(true);
    } else {
        if (plan >= 0 && plan <= 3) OptType_Pb[plan]->setChecked(true);
        for (int i = 0; i < 4; ++i) {
            Image1[i]->setEnabled(false);
            OptType_Pb[i]->setEnabled(false);
        }
    }
    // The window opens with a visibly focused control: the chosen option, or "Ok".
    QWidget* focus = Command1;
    // The last checked and enabled option takes the focus; disabled options never do.
    for (QRadioButton* o : OptType_Pb)
        if (o->isChecked() && o->isEnabled()) focus = o;
    focus->setFocus(Qt::TabFocusReason);
    adjustSize();
    const QRect p = principale.frameGeometry();
    // Centred on the main window's frame: with a left edge of 100, a width of 800 and a dialog 400
    // wide, x = 100 + 200 = 300.
    move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    Trace_Debug("Frmsplash, Load fin");
}

void frmsplash::OptType_Pb_Click(int i) { CasRep = i; }

void frmsplash::Check1_Click() {
    // Written at the click, so it holds even if the dialog is then closed without Ok.
    principale_.magasin().Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "splash", Check1->isChecked() ? "1" : "0");
}

void frmsplash::Command1_Click() {
    Etude& e = principale_.etude();
    // With CasRep still -1, Ok changes nothing and still accepts. A plane case also sets Type_Pb
    // and Type_Plan; spatial only calls Selectionne_Probleme(1).
    if (CasRep >= 0 && CasRep <= 2) {
        principale_.Selectionne_Probleme(0, LEGENDES_PLAN[CasRep]);
        e.Type_Pb = Type_Probleme::Plan;
        e.Type_Plan = static_cast<Plan_Probleme>(CasRep);
    } else if (CasRep == 3) {
        principale_.Selectionne_Probleme(1);
    }
    accept();
}

}  // namespace solidor
