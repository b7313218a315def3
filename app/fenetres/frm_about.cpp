#include "app/fenetres/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reglages.h"
#include "core/trace.h"

namespace solidor {

frmAbout::frmAbout(QWidget* proprietaire) : QDialog(proprietaire) {
    Trace_Debug("FrmAbout, Load");
    setObjectName("frmAbout");
    setWindowTitle("A propos de Solidor");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* icone = new QLabel(this);
    icone->setPixmap(QIcon(":/solidor/solidor.svg").pixmap(48, 48));
    lblAbout1 = new QLabel("Solidor", this);
    QFont f = lblAbout1->font();
    f.setBold(true);
    f.setUnderline(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    lblAbout1->setFont(f);
    QPalette bleu = lblAbout1->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAbout1->setPalette(bleu);
    lblAbout2 = new QLabel("Version " + QString::fromUtf8(VERSION_REGLAGES.data(), VERSION_REGLAGES.size()), this);
    auto* textes = new QVBoxLayout;
    textes->addWidget(lblAbout1);
    textes->addWidget(lblAbout2);
    auto* haut = new QHBoxLayout;
    haut->addWidget(icone, 0, Qt::AlignTop);
    haut->addSpacing(16);
    haut->addLayout(textes);
    haut->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(haut);
    for (int i = 0; i < 2; ++i) {  // the double separator line
        auto* trait = new QFrame(this);
        trait->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        l->addWidget(trait);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(ok);
    l->addLayout(bas);
    l->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);
    adjustSize();
    if (proprietaire) {
        const QRect p = proprietaire->frameGeometry();
        move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    }
    Trace_Debug("FrmAbout, Load fin");
}

}  // namespace solidor
