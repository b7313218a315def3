/*
 * Builds the fixed-size "about" box: an icon and two labels above a double rule and an OK button.
 * It is widened so the caption fits beside the title bar's buttons, then centred on its owner when
 * there is one.
 */
#include "app/fenetres/frm_about.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>
#include <QVBoxLayout>

#include "core/reglages.h"
#include "core/trace.h"

namespace solidor {

namespace {
// Room of the window icon and of the title bar's buttons (pixels).
constexpr int LARGEUR_BOUTONS_TITRE = 150;
}  // namespace

frmAbout::frmAbout(QWidget* proprietaire) : QDialog(proprietaire) {
    Trace_Debug("FrmAbout, Load");
    setObjectName("frmAbout");
    setWindowTitle("A propos de Solidor");
    // The title bar keeps only its caption and close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* icone = new QLabel(this);
    icone->setPixmap(QIcon(":/solidor/solidor.svg").pixmap(48, 48));
    lblAbout1 = new QLabel("Solidor", this);
    QFont f = lblAbout1->font();
    f.setBold(true);
    f.setUnderline(true);
    // The name is shown bold, underlined, blue and at 1.6 times the label's point size.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    lblAbout1->setFont(f);
    QPalette bleu = lblAbout1->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAbout1->setPalette(bleu);
    // The version is taken with data() and size(), so VERSION_REGLAGES need not end with a null
    // character.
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
    // Wide enough for its caption beside the title bar's buttons (the title
    // bar's font is the window manager's: a bold one of the program's size
    // stands for it) and for its texts.
    QFont titre = font();
    titre.setBold(true);
    // The width is 320 or more: the caption's width in bold plus LARGEUR_BOUTONS_TITRE. For
    // example, a caption 200 pixels wide gives max(320, 350) = 350.
    const int largeur = std::max(320, QFontMetrics(titre).horizontalAdvance(windowTitle()) + LARGEUR_BOUTONS_TITRE);
    // The spacer leaves out the layout's left and right margins, so the whole content area,
    // margins included, reaches largeur.
    l->addItem(new QSpacerItem(largeur - l->contentsMargins().left() - l->contentsMargins().right(), 0,
                               QSizePolicy::Fixed, QSizePolicy::Minimum));
    // SetFixedSize holds the dialog at its layout's size hint. adjustSize therefore gives the
    // final size, which the centring below relies on.
    l->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (proprietaire) {
        const QRect p = proprietaire->frameGeometry();
        // Centred on the owner's frame. For example, with an owner at left 100 and 800 wide, a
        // dialog 350 wide gets x = 100 + 225 = 325.
        move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    }
    Trace_Debug("FrmAbout, Load fin");
}

}  // namespace solidor
