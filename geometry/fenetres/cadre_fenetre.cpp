/*
 * Builds the controls of one frame of a geometry dialog and copies state between them and a
 * Cadre_Vecteur. Cree stacks three radio buttons, a stacked widget of four field pages, the
 * compute button and a block of result labels in a vertical layout. Lit copies every field's text
 * into the logic. Montre pushes the whole logic state back into the widgets. The page shown is the
 * chosen way plus one, so that no choice (-1) shows the empty page 0. Object names end with `nom`
 * and an index, which keeps the widgets of several frames apart: for `nom` "2" the first option is
 * "Option12_0".
 */
#include "geometry/fenetres/cadre_fenetre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/fenetres/vue_schema.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

// Sets both WindowText (labels) and ButtonText (radio buttons), for the Active and Inactive
// groups, so the colour holds whether or not the window has focus; the Disabled group is left as
// it was.
void Couleur_Texte_Geo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, c);
    p.setColor(QPalette::Inactive, QPalette::WindowText, c);
    p.setColor(QPalette::Active, QPalette::ButtonText, c);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, c);
    w->setPalette(p);
}

void Controles_Cadre::Cree(QWidget* parent, Etat_Champs& etat, const QString& nom, bool couleurs,
                           bool coordonnees_en_colonne) {
    auto* v = new QVBoxLayout(parent);
    v->setSpacing(4);
    for (int k = 0; k < 3; ++k) {
        option[k] = new QRadioButton(parent);
        option[k]->setObjectName(QString("Option1%1_%2").arg(nom).arg(k));
        option[k]->setCursor(Curseur_Cliquable());
        option[k]->setFocusPolicy(Qt::StrongFocus);
        v->addWidget(option[k]);
    }
    Cree_Pages(parent, etat, nom);
    v->addWidget(pages);

    // With autoDefault off, the button never becomes the dialog's default button, so an Enter
    // pressed in a field does not run it.
    calculer = new QPushButton("Calculer le vecteur unitaire", parent);
    calculer->setAutoDefault(false);
    v->addWidget(calculer, 0, Qt::AlignHCenter);

    Cree_Resultats(parent, nom, couleurs, coordonnees_en_colonne);
    v->addWidget(resultats);
}

void Controles_Cadre::Cree_Pages(QWidget* parent, Etat_Champs& etat, const QString& nom) {
    pages = new QStackedWidget(parent);
    auto* vide = new QWidget(pages);
    auto* points = new QWidget(pages);
    auto* coordonnees_page = new QWidget(pages);
    auto* angles = new QWidget(pages);
    // The order of the pages is the index Montre uses: 0 empty, 1 two points, 2 coordinates, 3
    // angles.
    pages->addWidget(vide);
    pages->addWidget(points);
    pages->addWidget(coordonnees_page);
    pages->addWidget(angles);
    Cree_Page_Points(points, etat, nom);
    Cree_Page_Coordonnees(coordonnees_page, etat, nom);
    Cree_Page_Angles(angles, etat, nom);
    // The stack is fixed at two rows of fields plus 8 pixels, the height of the points page, so
    // the frame keeps one height whichever page is shown.
    pages->setFixedHeight(2 * champ[PT1_X]->sizeHint().height() + 8);
}

// Stores the field in slot `i` of `champ` and returns it for the page's layout; every field is 62
// pixels wide.
Champ_Geometrie* Controles_Cadre::Cree_Champ(Etat_Champs& etat, const QString& nom, int i, QWidget* page) {
    champ[i] = new Champ_Geometrie(etat, page);
    champ[i]->setObjectName(QString("champ%1_%2").arg(nom).arg(i));
    champ[i]->setAlignment(Qt::AlignCenter);
    champ[i]->setFixedWidth(62);
    return champ[i];
}

QLabel* Controles_Cadre::Cree_Etiquette(const QString& nom, int k, QWidget* page) {
    static const char* const xyz[] = {"x : ", "y : ", "z : "};
    // `k` runs from 1 to 9 and lblcoord[0] is never created; (k - 1) % 3 picks the axis, e.g. k =
    // 8 gives 7 % 3 = 1, "y : ". Slots 1 to 3 are on the coordinates page, and 4 to 9 are the two
    // rows of points.
    lblcoord[k] = new QLabel(xyz[(k - 1) % 3], page);
    lblcoord[k]->setObjectName(QString("lblcoord%1_%2").arg(nom).arg(k));
    lblcoord[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lblcoord[k];
}

void Controles_Cadre::Cree_Page_Points(QWidget* page, Etat_Champs& etat, const QString& nom) {
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < 2; ++r)
        for (int a = 0; a < 3; ++a) {
            // Row r and axis a put label 4 + 3r + a in column 2a and field PT1_X + 3r + a in
            // column 2a + 1, which takes six consecutive field slots from PT1_X onward.
            g->addWidget(Cree_Etiquette(nom, 4 + 3 * r + a, page), r, 2 * a);
            g->addWidget(Cree_Champ(etat, nom, PT1_X + 3 * r + a, page), r, 2 * a + 1);
        }
    // The stretch of the empty row under the fields keeps them at the top of the page.
    g->setRowStretch(2, 1);
}

void Controles_Cadre::Cree_Page_Coordonnees(QWidget* page, Etat_Champs& etat, const QString& nom) {
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    for (int a = 0; a < 3; ++a) {
        g->addWidget(Cree_Etiquette(nom, 1 + a, page), 0, 2 * a);
        g->addWidget(Cree_Champ(etat, nom, VEC_X + a, page), 0, 2 * a + 1);
    }
    g->setRowStretch(1, 1);
}

void Controles_Cadre::Cree_Page_Angles(QWidget* page, Etat_Champs& etat, const QString& nom) {
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    // Each row holds a right-aligned label, the field THETA + r and a second label after it; the
    // labels' texts come later, from Montre.
    for (int r = 0; r < 2; ++r) {
        lblangle[2 * r] = new QLabel(page);
        lblangle[2 * r + 1] = new QLabel(page);
        lblangle[2 * r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(lblangle[2 * r], r, 0);
        g->addWidget(Cree_Champ(etat, nom, THETA + r, page), r, 1);
        g->addWidget(lblangle[2 * r + 1], r, 2);
    }
    for (int k = 0; k < 4; ++k) lblangle[k]->setObjectName(QString("lblangle%1_%2").arg(nom).arg(k));
    // The stretch of the empty fourth column keeps the rows against the left edge.
    g->setColumnStretch(3, 1);
    g->setRowStretch(2, 1);
}

void Controles_Cadre::Cree_Resultats(QWidget* parent, const QString& nom, bool couleurs, bool coordonnees_en_colonne) {
    resultats = new QWidget(parent);
    auto* r = new QGridLayout(resultats);
    r->setContentsMargins(0, 0, 0, 0);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(2);
    lblAgl[0] = new QLabel("Norme :", resultats);
    norme = new QLabel(resultats);
    lblAgl[1] = new QLabel("θ :", resultats);
    lblAgl[2] = new QLabel(resultats);
    lblAgl[3] = new QLabel("ψ :", resultats);
    lblAgl[4] = new QLabel(resultats);
    for (int k = 0; k < 5; ++k) lblAgl[k]->setObjectName(QString("lblAgl%1_%2").arg(nom).arg(k));
    norme->setObjectName("norme" + nom);
    if (couleurs) {
        for (int k : {1, 2}) Couleur_Texte_Geo(lblAgl[k], Qt::red);
        for (int k : {3, 4}) Couleur_Texte_Geo(lblAgl[k], QColor(0, 160, 0));
    }
    coordonnees = new QLabel(resultats);
    coordonnees->setObjectName("coordonnees" + nom);
    // Rows 0 to 2 hold the norm, θ and ψ, with the name in column 0 and the value in column 1. The
    // coordinates span those three rows in column 2, or take row 3 across three columns.
    r->addWidget(lblAgl[0], 0, 0);
    r->addWidget(norme, 0, 1);
    r->addWidget(lblAgl[1], 1, 0);
    r->addWidget(lblAgl[2], 1, 1);
    r->addWidget(lblAgl[3], 2, 0);
    r->addWidget(lblAgl[4], 2, 1);
    if (coordonnees_en_colonne)
        r->addWidget(coordonnees, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    else
        r->addWidget(coordonnees, 3, 0, 1, 3);
    r->setColumnStretch(3, 1);
    // These widgets keep their space when Montre hides them, so the block does not shift.
    // lblAgl[0] and `norme` are never hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgl[1], lblAgl[2], lblAgl[3], lblAgl[4], coordonnees}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    // The minimum height is three lines of text when the coordinates are in a column, or one line
    // when they are in a row.
    coordonnees->setMinimumHeight(coordonnees_en_colonne ? 3 * coordonnees->fontMetrics().height()
                                                         : coordonnees->fontMetrics().height());
}

void Controles_Cadre::Lit(Cadre_Vecteur& c) const {
    // Copies every field, including those on pages that are not shown.
    for (int i = 0; i < NB_CHAMPS_CADRE; ++i) c.champ[i] = champ[i]->text().toStdString();
}

void Controles_Cadre::Montre(const Cadre_Vecteur& c) {
    for (int k = 0; k < 3; ++k) {
        option[k]->setText(Q(c.option[k]));
        // setChecked is called only on a change, so no extra toggled signal is sent. The colour is
        // black for every option when there is no choice; otherwise the chosen option is blue and
        // the others grey.
        if (c.choix == k && !option[k]->isChecked()) option[k]->setChecked(true);
        Couleur_Texte_Geo(option[k], c.choix < 0 ? QColor(Qt::black) : c.choix == k ? QColor(Qt::blue) : QColor(Qt::gray));
    }
    // Radio buttons that exclude each other cannot all be unchecked, so the exclusion is lifted
    // for a moment to clear each one.
    if (c.choix < 0) {
        for (QRadioButton* o : option) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    pages->setCurrentIndex(c.choix + 1);
    for (int i = 0; i < NB_CHAMPS_CADRE; ++i) {
        const QString t = Q(c.champ[i]);
        // The text is set only when it differs, so an unchanged field keeps its caret and
        // selection.
        if (champ[i]->text() != t) champ[i]->setText(t);
        champ[i]->setVisible(c.visible[i]);
        champ[i]->setEnabled(c.actif[i]);
    }
    for (int k = 1; k <= 9; ++k) {
        lblcoord[k]->setVisible(c.lblcoord_visible[k]);
        lblcoord[k]->setEnabled(c.lblcoord_actif[k]);
    }
    for (int k = 0; k < 4; ++k) {
        lblangle[k]->setText(Q(c.lblangle[k]));
        lblangle[k]->setVisible(c.lblangle_visible[k]);
        lblangle[k]->setEnabled(c.lblangle_actif[k]);
    }
    norme->setText(Q(c.norme));
    // Only the value labels 2 and 4 get new texts; the names "θ :" and "ψ :" were set in
    // Cree_Resultats.
    lblAgl[2]->setText(Q(c.theta));
    lblAgl[4]->setText(Q(c.psi));
    for (int k = 1; k < 5; ++k) lblAgl[k]->setVisible(c.lblagl_visible[k]);
    coordonnees->setText(Q(c.coordonnees));
    coordonnees->setVisible(c.coordonnees_visible);
}

}  // namespace solidor
