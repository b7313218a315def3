/*
 * Builds the equations window as a grid: a bold title and three projection rows for the resultant
 * theorem, a title naming the calculation point and three rows for the moment theorem, then the
 * supplementary title and its lines, a hidden "Détail du calcul..." button and a pin button at the
 * top right. The window deletes itself when closed. The caller's `aff_eq_` is set to 1 on
 * construction and back to 0 both on close and in the destructor, so it follows whether the window
 * is open. The pin toggles stay-on-top, saves that choice with the window's position under
 * "fen_equat", and emits Epingle_Liberee when it is released.
 */
#include "solver/fenetres/frm_equation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/fenetres/peinture_dessin.h"
#include "core/texte.h"
#include "core/trace.h"
#include "core/fenetres/centrage.h"
#include "core/twips.h"

namespace solidor {

namespace {

// Returns an unparented bold label; the grid that receives it reparents it to the window.
QLabel* Gras(const QString& t) {
    auto* l = new QLabel(t);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

frmequation::frmequation(const Equations_PFS& eq, const std::string& nom_systeme,
                         const std::string& Nom_Ptcalcul, Magasin_Reglages& magasin, std::int16_t& aff_eq,
                         QWidget* principale)
    : QWidget(principale, Qt::Window), magasin_(magasin), aff_eq_(aff_eq) {
    Trace_Debug("Frmequation, Load");
    setAttribute(Qt::WA_DeleteOnClose);
    // The saved place decides both the pin's initial state and, when pinned, where the window
    // opens.
    const Place_Fenetre place = Lit_Place_Fenetre(magasin_.Lit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_equat"));
    setWindowTitle(QString::fromStdString("Equations pour " + nom_systeme + " isolé(e)"));
    aff_eq_ = 1;

    auto* grille = new QGridLayout(this);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(2);
    grille->setColumnMinimumWidth(0, 16);
    int ligne = 0;
    grille->addWidget(Gras(QStringLiteral("Théorème de la résultante :")), ligne++, 0, 1, 3);
    static const char* const axes[] = {"/ X :", "/ Y :", "/ Z :"};
    // Adds three rows from index `premiere`, so `eq.lignes` needs at least six entries; `i % 3`
    // reuses the axis labels, e.g. i = 4 gives "/ Y :".
    auto ajoute_projections = [&](int premiere) {
        for (int i = premiere; i < premiere + 3; ++i) {
            grille->addWidget(new QLabel(QString::fromUtf8(axes[i % 3])), ligne, 1);
            proj_[i] = new QLabel(QString::fromStdString(eq.lignes[i]));
            proj_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grille->addWidget(proj_[i], ligne++, 2);
        }
    };
    ajoute_projections(0);
    label2_ = Gras(QString::fromStdString("Théorème du moment résultant en " + Nom_Ptcalcul + " :"));
    grille->addWidget(label2_, ligne++, 0, 1, 3);
    ajoute_projections(3);
    // A 6-pixel empty row separates the six projections from the supplementary equations.
    grille->setRowMinimumHeight(ligne++, 6);
    label4_ = Gras(QString::fromStdString(eq.titre_sup));
    grille->addWidget(label4_, ligne++, 0, 1, 3);
    for (const auto& t : eq.lignes_sup) {
        auto* l = new QLabel(QString::fromStdString(t));
        label5_.push_back(l);
        grille->addWidget(l, ligne++, 1, 1, 2);
    }
    // Label5() then always has at least one entry, but this empty label is not placed in the grid.
    if (label5_.empty()) label5_.push_back(new QLabel);
    // This stretching row takes the spare height, which keeps the detail button at the bottom.
    grille->setRowStretch(ligne++, 1);
    btcdetail_ = new QPushButton(QStringLiteral("Détail du calcul..."));
    btcdetail_->setToolTip(QStringLiteral("Voir comment chaque action mécanique donne ses termes aux équations."));
    btcdetail_->hide();
    grille->addWidget(btcdetail_, ligne, 0, 1, 4, Qt::AlignRight);
    connect(btcdetail_, &QPushButton::clicked, this, &frmequation::Detail_Demande);
    grille->setColumnStretch(2, 1);

    check1_ = new QToolButton;
    check1_->setCheckable(true);
    check1_->setAutoRaise(true);
    check1_->setToolTip(QStringLiteral("Fenêtre toujours visible"));
    check1_->setChecked(place.dessus);
    check1_->setIcon(Icone_Punaise(place.dessus));
    // The pin sits in column 3 of the first row, beside the title, which spans only columns 0 to
    // 2.
    grille->addWidget(check1_, 0, 3, Qt::AlignRight | Qt::AlignTop);
    connect(check1_, &QToolButton::toggled, this, &frmequation::Bascule_Dessus);

    // Height by the number of supplementary equations shown; wide enough
    // for every line.
    const int s = static_cast<int>(eq.lignes_sup.size());
    // Both sizes go through Px; Agrandit_Au_Besoin can then only enlarge this starting size.
    resize(Px(4500), Px(Hauteur_Fenetre_Equations(s)));
    Agrandit_Au_Besoin();
    // A pinned window gets its flag before being shown and returns to its saved left and top;
    // otherwise it is centred on the main window.
    if (place.dessus) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        Place_Sur_Ecrans(*this, Px(place.gauche), Px(place.haut));
    } else if (principale) {
        move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    Trace_Debug("Frmequation, Load fin");
}

frmequation::~frmequation() { aff_eq_ = 0; }

// Each dimension keeps the larger of the current size and the layout's hint, the width with
// Px(240) extra, so the window grows but never shrinks.
void frmequation::Agrandit_Au_Besoin() {
    const QSize besoin = layout()->sizeHint();
    resize(std::max(besoin.width() + Px(240), width()), std::max(besoin.height(), height()));
}

void frmequation::Offre_Detail() {
    btcdetail_->show();
    // The layout is invalidated so its size hint counts the newly shown button.
    layout()->invalidate();
    Agrandit_Au_Besoin();
}

void frmequation::Bascule_Dessus(bool dessus) {
    check1_->setIcon(Icone_Punaise(dessus));
    // The current position is converted with Tw and saved along with the pin state.
    const Place_Fenetre p{dessus, Tw(y()), Tw(x())};
    magasin_.Ecrit_Registre(Ruche::Utilisateur, CLE_FENETRE, "fen_equat", Ecrit_Place_Fenetre(p));
    // Changing a window flag hides a visible widget in Qt, so the window is shown again only if it
    // was already visible.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    if (visible) show();
    if (!dessus) emit Epingle_Liberee();
}

void frmequation::closeEvent(QCloseEvent* e) {
    aff_eq_ = 0;
    e->accept();
}

}  // namespace solidor
