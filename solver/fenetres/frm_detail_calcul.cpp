/*
 * Shows a Detail_Calcul as stacked labels in a scroll area. Montre_Detail turns each action's
 * torsors and transport lines, then each equation, into widgets. It keeps a copy of the detail, so
 * Texte can rebuild the plain text for "Copier" without reading the labels. Torsors are drawn as
 * grids framed by Delimiteur shapes chosen by the notation. Equation terms are HTML spans coloured
 * by Couleur_Action. The constructor sizes the window after the first Montre_Detail, from the size
 * the content needs, capped by the screen; a later Montre_Detail replaces the whole content.
 */
#include "solver/fenetres/frm_detail_calcul.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/fenetres/delimiteur.h"
#include "core/fenetres/texte_qt.h"
#include "core/trace.h"

namespace solidor {

namespace {

// The label's format is plain text, so characters such as "<" in the calculation text are never
// read as HTML. A colour is applied only when a valid one is passed; the default QColor is
// invalid, so the label keeps the palette's colour.
QLabel* Etiquette_Texte(const std::string& t, int retrait, QColor couleur = QColor(), bool gras = false) {
    auto* l = new QLabel(Q(t));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setContentsMargins(retrait, 0, 0, 0);
    if (couleur.isValid()) l->setStyleSheet(QStringLiteral("color: %1").arg(couleur.name()));
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A torsor as on the actions board, in its notation (setting "tsrtype"):
// 0 the point's name before the braces and "R" after them; 1 "A, R" after
// them; 2 the vectors R and M, the point's name under M.
QWidget* Vue_Torseur(const Torseur_Ecrit& t, int retrait, Notation_Torseur notation) {
    // Grid layout: rows 0 to 2 are the three components. Column 0 holds the point name before the
    // braces, 1 the opening shape, 2 the resultant, 3 the "M" shape in vector notation, 4 the
    // moment, 5 the closing brace, 6 the trailing label and 7 the stretch.
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(retrait, 2, 0, 4);
    g->setHorizontalSpacing(0);
    g->setVerticalSpacing(0);
    const bool vecteurs = notation == Notation_Torseur::Vecteurs;
    auto* gauche = new Delimiteur(vecteurs ? Delimiteur::Forme::Lettre_R : Delimiteur::Forme::Accolade_Gauche);
    auto* droite = new Delimiteur(Delimiteur::Forme::Accolade_Droite);
    gauche->setFixedWidth(vecteurs ? 30 : 12);
    droite->setFixedWidth(12);
    // The point name is aligned to the bottom row, beside the lower end of the brace.
    if (notation == Notation_Torseur::Point_A_Gauche) g->addWidget(new QLabel(Q(t.point)), 2, 0, Qt::AlignBottom | Qt::AlignRight);
    g->addWidget(gauche, 0, 1, 3, 1);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QLabel(Q(t.resultante[i]));
        auto* m = new QLabel(Q(t.moment[i]));
        // With braces, a right margin of 24 separates the resultant column from the moment column.
        // With vectors, the "M" shape fills that gap instead.
        r->setContentsMargins(4, 0, vecteurs ? 4 : 24, 0);
        m->setContentsMargins(vecteurs ? 4 : 0, 0, 4, 0);
        // Moments are right-aligned between braces, so their digits line up against the closing
        // brace, and left-aligned after the "M" shape.
        m->setAlignment((vecteurs ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        for (QLabel* l : {r, m}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(r, i, 2);
        g->addWidget(m, i, 4);
    }
    if (vecteurs) {
        auto* entre = new Delimiteur(Delimiteur::Forme::Lettre_M);
        entre->setFixedWidth(44);
        g->addWidget(entre, 0, 3, 3, 1);
        auto* point = new QLabel(Q(t.point));
        point->setContentsMargins(0, 0, 12, 0);
        // The 12-pixel right margin keeps the point name under the "M" shape from touching the
        // moment column.
        g->addWidget(point, 2, 3, Qt::AlignBottom | Qt::AlignRight);
    }
    g->addWidget(droite, 0, 5, 3, 1);
    if (!vecteurs) g->addWidget(new QLabel(Q(notation == Notation_Torseur::Point_Avec_R ? t.point + ", R" : "R")), 2, 6, Qt::AlignBottom);
    // The stretch in column 7 keeps the torsor packed to the left at any window width.
    g->setColumnStretch(7, 1);
    return w;
}

// An equation's terms, each in its action's colour and followed by its number.
QString Termes_En_Couleur(const Equation_Detail& e) {
    // Each term is escaped before it goes into the rich text. With no terms the equation reads "0
    // = 0".
    QString html;
    for (std::size_t i = 0; i < e.termes.size(); ++i) {
        const int action = e.termes[i].action;
        html += QStringLiteral("<span style=\"color:%1\">%2&nbsp;%3</span> ")
                    .arg(frmdetailcalcul::Couleur_Action(action).name(), Q(Terme_Signe(e, i)).toHtmlEscaped(),
                         Q(Etiquette(action)));
    }
    return (html.isEmpty() ? QStringLiteral("0 ") : html) + QStringLiteral("= 0");
}

}  // namespace

QColor frmdetailcalcul::Couleur_Action(int action) {
    // Twelve colours that read on a light background and differ in hue.
    static const char* const couleurs[12] = {"#1f5fbf", "#b22222", "#2e7d32", "#8e24aa", "#c05800", "#00838f",
                                             "#6d4c41", "#ad1457", "#558b2f", "#3949ab", "#9e6a00", "#00695c"};
    // The colours repeat every twelve actions. For example, action 1 gives index 0, action 12
    // gives index 11, action 13 gives 0 again, and action 0 gives 11.
    return QColor(couleurs[(action - 1 + 12) % 12]);
}

frmdetailcalcul::frmdetailcalcul(const Detail_Calcul& detail, Notation_Torseur tsrtype, QWidget* principale)
    : QWidget(principale, Qt::Window), tsrtype_(tsrtype) {
    Trace_Debug("Frmdetailcalcul, Load");
    setObjectName("frmdetailcalcul");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    zone = new QScrollArea;
    zone->setWidgetResizable(true);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setBackgroundRole(QPalette::Base);
    l->addWidget(zone, 1);
    auto* boutons = new QHBoxLayout;
    btccopier = new QPushButton(QStringLiteral("&Copier"));
    btccopier->setToolTip(QStringLiteral("Copier le détail du calcul dans le presse-papiers, comme texte."));
    btcfermer = new QPushButton(QStringLiteral("&Fermer"));
    boutons->addStretch(1);
    boutons->addWidget(btccopier);
    boutons->addWidget(btcfermer);
    l->addLayout(boutons);
    connect(btccopier, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Texte()); });
    connect(btcfermer, &QPushButton::clicked, this, &QWidget::close);
    // The keyboard: the text scrolls with the arrows and pages, Escape closes.
    zone->setFocusPolicy(Qt::StrongFocus);
    // Focus goes to the scroll area, not to a button, so the arrow and page keys scroll the text
    // from the start.
    zone->setFocus();
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    Montre_Detail(detail);

    // Wide enough for the longest line, as high as the screen allows.
    const QSize besoin = zone->widget()->sizeHint();
    // 1024×768 is used only when there is no primary screen. For example, an available area of
    // 1600×900 caps the window at 1440×720; the 40 pixels leave room for margins.
    QRect dispo(0, 0, 1024, 768);
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) dispo = ecran->availableGeometry();
    const int barre = zone->verticalScrollBar()->sizeHint().width();
    resize(std::min(besoin.width() + barre + 40, dispo.width() * 9 / 10),
           std::min(besoin.height() + btcfermer->sizeHint().height() + 40, dispo.height() * 8 / 10));
    // The window is centred on the main window.
    if (principale) move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
    Trace_Debug("Frmdetailcalcul, Load fin");
}

void frmdetailcalcul::Montre_Detail(const Detail_Calcul& detail) {
    // The copy kept here is what Texte reads.
    detail_ = detail;
    // The old labels are deleted with the old content when setWidget runs below, so their pointers
    // are dropped first.
    lignes_equations.clear();
    setWindowTitle(Q(Titre_Detail(detail.point.Nom_Ptcalcul)));
    auto* contenu = new QWidget;
    contenu->setBackgroundRole(QPalette::Base);
    auto* l = new QVBoxLayout(contenu);
    l->setSpacing(2);
    constexpr int R1 = 16, R2 = 40;  // indents of a step and of its lines
    // A refused calculation shows only its message: no legend, no actions and no equations.
    if (detail.refus) {
        l->addWidget(Etiquette_Texte(*detail.refus, 0));
    } else {
        l->addWidget(Etiquette_Texte(Legende_Detail(), 0));
        for (const Detail_Action& a : detail.actions) {
            const QColor c = Couleur_Action(a.numero);
            l->addSpacing(10);
            l->addWidget(Etiquette_Texte(Titre_Action(a), 0, c, true));
            l->addWidget(Etiquette_Texte(Titre_Torseur(a, false), R1));
            l->addWidget(Vue_Torseur(a.au_point, R2, tsrtype_));
            l->addWidget(Etiquette_Texte(Ligne_Vecteur(a), R1));
            l->addWidget(Etiquette_Texte(Titre_Produit(a), R1));
            // Each transport component gives one product line, and then, after the moment's title,
            // one moment line, in the same order.
            for (const Transport_Composante& t : a.transport) l->addWidget(Etiquette_Texte(Ligne_Produit(t), R2));
            l->addWidget(Etiquette_Texte(Titre_Moment(a), R1));
            for (const Transport_Composante& t : a.transport) l->addWidget(Etiquette_Texte(Ligne_Moment(t), R2));
            l->addWidget(Etiquette_Texte(Titre_Torseur(a, true), R1));
            l->addWidget(Vue_Torseur(a.en_P, R2, tsrtype_));
        }
        l->addSpacing(14);
        l->addWidget(Etiquette_Texte(Titre_Equations_Detail(detail), 0, QColor(), true));
        for (std::size_t i = 0; i < detail.equations.size(); ++i) {
            const Equation_Detail& e = detail.equations[i];
            // An empty header adds no label, so equations without a header follow one another
            // directly.
            if (const std::string t = Entete_Equation(detail, i); !t.empty()) l->addWidget(Etiquette_Texte(t, R1));
            // The projection is escaped because this label is rich text, unlike the plain-text
            // labels of Etiquette_Texte.
            auto* ligne = new QLabel(Q(Projection(e.ligne)).toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                     Termes_En_Couleur(e));
            ligne->setTextFormat(Qt::RichText);
            ligne->setTextInteractionFlags(Qt::TextSelectableByMouse);
            ligne->setContentsMargins(R2, 0, 0, 0);
            lignes_equations.push_back(ligne);
            l->addWidget(ligne);
            // The regrouped form is indented 40 pixels further than the equation line it rewrites.
            if (e.regroupe) l->addWidget(Etiquette_Texte(Ligne_Regroupee(e), R2 + 40));
        }
    }
    l->addStretch(1);
    zone->setWidget(contenu);  // the previous contents are deleted
}

bool frmdetailcalcul::event(QEvent* e) {
    // F1 is this window's help page, not the main window's whole-program
    // shortcut: taken as a key, it reaches the program's F1 of every window.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        // Accepting the override makes Qt deliver F1 to this window as a key press, and returning
        // true ends the event here.
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

QString frmdetailcalcul::Texte() const {
    QString t;
    // Each line is followed by a newline, including the last one.
    for (const std::string& l : Lignes_Detail(detail_)) t += Q(l) + '\n';
    return t;
}

}  // namespace solidor
