/*
 * Asks at which point the moment theorem is written and whether the equations are shown. It offers
 * one radio button per mechanical action plus one more. Each click writes the zero-based index and
 * the point's name straight into the caller's Choix_Point_Calcul. `done` reads the check box once
 * more, so Aff_Equat matches the box however the dialog closes.
 */
#include "solver/fenetres/frm_pt_de_calcul.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/trace.h"

namespace solidor {

frmptdecalcul::frmptdecalcul(const Etude& etude, Choix_Point_Calcul& choix, QWidget* parent)
    : QDialog(parent), choix_(choix) {
    Trace_Debug("Frmptdecalcul, Load");
    setWindowTitle(QStringLiteral("Solidor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    auto* label1 = new QLabel(QStringLiteral("En quel point voulez-vous calculer ?"));
    QFont gras = label1->font();
    gras.setBold(true);
    label1->setFont(gras);
    label1->setAlignment(Qt::AlignHCenter);
    l->addWidget(label1);
    l->addSpacing(4);
    // Clamping keeps the option count within 1 to NB_AM_MAX + 1 even for an out-of-range count;
    // e.g. Nbre_AM = 3 gives options 1 to 4.
    const int nb = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    for (int i = 1; i <= nb + 1; ++i) {
        const std::string legende = Legende_Option_Point(etude, i);
        auto* o = new QRadioButton(QString::fromStdString(legende));
        options_.push_back(o);
        l->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, legende, i] {
            // `i` counts from 1 and Ind_Ptcalcul from 0: a click on option 2 stores 1.
            choix_.Ind_Ptcalcul = i - 1;
            choix_.Nom_Ptcalcul = Nom_Du_Point(legende, i);
        });
    }
    // The current choice is shown selected when it still exists.
    if (choix_.Ind_Ptcalcul >= 0 && choix_.Ind_Ptcalcul < static_cast<int>(options_.size()))
        options_[choix_.Ind_Ptcalcul]->setChecked(true);
    l->addSpacing(8);
    check1_ = new QCheckBox(QStringLiteral("Afficher les équations"));
    check1_->setChecked(true);
    // The box is ticked before its signal is connected, so the choice is set here by hand to match
    // it.
    choix_.Aff_Equat = 1;
    connect(check1_, &QCheckBox::toggled, this, [this](bool c) { choix_.Aff_Equat = c ? 1 : 0; });
    l->addWidget(check1_);
    l->addSpacing(16);
    ok_ = new QPushButton(QStringLiteral("Ok"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(ok_, 0, Qt::AlignHCenter);
    l->addSpacing(20);
    // The size is fixed at the content's hint, at least 260 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
    Trace_Debug("Frmptdecalcul, Load fin");
}

void frmptdecalcul::done(int r) {
    choix_.Aff_Equat = check1_->isChecked() ? 1 : 0;
    QDialog::done(r);
}

}  // namespace solidor
