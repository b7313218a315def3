/*
 * A modal dialog that displays an Action_Particuliere and passes the user's choices to it. The
 * logic object is built first and holds every label text, box text, enabled flag, checked option
 * and focus index. Rafraichit copies all of this into the widgets while muet_ is set, so the
 * resulting textChanged signals do not feed back into the logic. Radio clicks, box edits and the
 * Précédente, Suivante and Terminé buttons each call one logic method and then Rafraichit. Keys in
 * the boxes go through Touche_Valeur, which can open the calculator on the box. Leaving a box with
 * a malformed value blocks the buttons until it is corrected.
 */
#include "entry/fenetres/frm_particuliere.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/fenetres/centrage.h"
#include "core/fenetres/delimiteur.h"
#include "core/fenetres/demande_aide.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/twips.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_calc.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

void Couleurs(QWidget* w, const QColor& texte, const QColor& fond) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    // A QLabel paints no background of its own, so the Window colour only shows once auto-fill is
    // turned on.
    w->setAutoFillBackground(true);
}

}  // namespace

frmparticuliere::frmparticuliere(Editeur_AM& editeur, QWidget* principale, double tolerance, bool entree_plane,
                                 const QString& fichier_aide)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ed_(editeur), principale_(principale), fichier_aide_(fichier_aide) {
    setObjectName("frmparticuliere");
    setModal(true);
    setWindowTitle(Q(TITRE_PARTICULIERE));
    // The logic must exist before Rafraichit and before any box signal can reach it.
    logique_ = std::make_unique<Action_Particuliere>(editeur, tolerance, entree_plane);

    QHBoxLayout* titre = Cree_Titre();
    Cree_Torseur(editeur.options.tsrtype);
    QGridLayout* options = Cree_Options();
    QHBoxLayout* boutons = Cree_Boutons();

    auto* tout = new QVBoxLayout(this);
    tout->addLayout(titre);
    tout->addWidget(Frame1, 0, Qt::AlignHCenter);
    tout->addLayout(options);
    tout->addLayout(boutons);

    // Filling in the texts before adjustSize makes the fixed size account for them.
    Rafraichit();
    setMinimumWidth(Px(6015));
    adjustSize();
    setFixedSize(size());
    Centre_Sur(*this, principale_);
    // A focus index of 0 means no box, because Text1[0] is never created.
    if (logique_->Focus > 0) Text1[logique_->Focus]->Selection_Texte();
}

// "Composante X de l'action", centred.
QHBoxLayout* frmparticuliere::Cree_Titre() {
    Label2 = new QLabel("Composante ", this);
    lblcompo = new QLabel(this);
    lblcompo->setObjectName("lblcompo");
    {
        QPalette p = lblcompo->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        lblcompo->setPalette(p);
        QFont f = lblcompo->font();
        f.setBold(true);
        lblcompo->setFont(f);
    }
    Label5 = new QLabel("de l'action", this);
    auto* titre = new QHBoxLayout;
    titre->addStretch(1);
    titre->addWidget(Label2);
    titre->addWidget(lblcompo);
    titre->addWidget(Label5);
    titre->addStretch(1);
    return titre;
}

// The torsor being built, in the notation `tsr`.
void frmparticuliere::Cree_Torseur(Notation_Torseur tsr) {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    // The Vecteurs notation uses the R and M letter delimiters; every other notation uses braces.
    Image1 = new Delimiteur(tsr == Notation_Torseur::Vecteurs ? Delimiteur::Forme::Lettre_R : Delimiteur::Forme::Accolade_Gauche, Frame1);
    Image2 = new Delimiteur(tsr == Notation_Torseur::Vecteurs ? Delimiteur::Forme::Lettre_M : Delimiteur::Forme::Accolade_Droite, Frame1);
    auto* g = new QGridLayout(Frame1);
    g->setVerticalSpacing(2);
    lblpt = new QLabel(Frame1);
    lblpt->setObjectName("lblpt");
    lblrep = new QLabel(Frame1);
    lblrep->setObjectName("lblrep");
    {
        QFont f = lblrep->font();
        f.setBold(true);
        lblrep->setFont(f);
    }
    // Indices 1 to 6 are used and slot 0 stays empty. Labels 1-3 go in column 2 and 4-6 in column
    // 3, at row (i - 1) % 3; for example, i = 5 lands at row 1, column 3.
    for (int i = 1; i <= 6; ++i) {
        lbltorseur[i] = new QLabel(Frame1);
        lbltorseur[i]->setObjectName(QString("lbltorseur_%1").arg(i));
        lbltorseur[i]->setMinimumWidth(90);
        lbltorseur[i]->setFrameShape(QFrame::NoFrame);
        // The second column is right-aligned except in the Vecteurs notation.
        lbltorseur[i]->setAlignment(((i >= 4 && tsr != Notation_Torseur::Vecteurs) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        g->addWidget(lbltorseur[i], (i - 1) % 3, i <= 3 ? 2 : 3);
    }
    g->addWidget(lblpt, 1, 0, Qt::AlignRight);
    g->addWidget(Image1, 0, 1, 3, 1);
    g->addWidget(Image2, 0, 4, 3, 1);
    g->addWidget(lblrep, 1, 5);
    Image1->setFixedWidth(tsr == Notation_Torseur::Vecteurs ? 34 : 12);
    Image2->setFixedWidth(tsr == Notation_Torseur::Vecteurs ? 58 : 12);
    if (tsr == Notation_Torseur::Point_Avec_R) lblpt->hide();
    // In the Vecteurs notation the frame label is hidden and lblpt is added again at row 3, column
    // 4, under the right delimiter.
    if (tsr == Notation_Torseur::Vecteurs) {
        lblrep->hide();
        g->addWidget(lblpt, 3, 4, Qt::AlignRight);
    }
}

// The options: a known value, or a component made of another's.
QGridLayout* frmparticuliere::Cree_Options() {
    auto* options = new QGridLayout;
    // Option 0 has only a label spanning two columns and no box. Option 1 has a box but no Label3.
    // Options 2 to 7 have both.
    for (int k = 0; k <= 7; ++k) {
        Option1[k] = new QRadioButton(this);
        Option1[k]->setObjectName(QString("Option1_%1").arg(k));
        Option1[k]->setCursor(Qt::PointingHandCursor);
        options->addWidget(Option1[k], k, 0);
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        if (k == 0) {
            Label3[0] = new QLabel(this);
            options->addWidget(Label3[0], 0, 1, 1, 2);
            continue;
        }
        Text1[k] = new Boite_Saisie(this);
        Text1[k]->setObjectName(QString("Text1_%1").arg(k));
        Text1[k]->setFixedWidth(90);
        Text1[k]->setAlignment(Qt::AlignCenter);
        options->addWidget(Text1[k], k, 1);
        Text1[k]->sur_touche = [this, k](QKeyEvent* e) { return Touche(k, e); };
        Text1[k]->sur_sortie = [this, k](Qt::FocusReason r) {
            // Losing focus because another window became active, or because a popup opened, does
            // not count as leaving the box.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) Sortie(k);
        };
        Text1[k]->bulle = [this, k](bool remplit) { return remplit ? Text1[k]->text() : QString(); };
        connect(Text1[k], &QLineEdit::textChanged, this, [this, k](const QString& t) {
            // This skips the text changes that Rafraichit and the destructor cause themselves.
            if (muet_) return;
            logique_->Texte_Change(k, t.toStdString());
            Rafraichit();
        });
        if (k >= 2) {
            Label3[k] = new QLabel(this);
            options->addWidget(Label3[k], k, 2);
        }
    }
    // The list skips 1 because Label3[1] is never created.
    for (int k : {0, 2, 3, 4, 5, 6, 7}) Label3[k]->setObjectName(QString("Label3_%1").arg(k));
    options->setColumnStretch(3, 1);
    return options;
}

// "Précédente", "Suivante", "Aide" and "Terminé".
QHBoxLayout* frmparticuliere::Cree_Boutons() {
    btcprec = new QPushButton(QString::fromUtf8("Précédente"), this);
    btcsuiv = new QPushButton("Suivante", this);
    btcterm = new QPushButton(QString::fromUtf8("Terminé"), this);
    CmdHlp = new QPushButton("Aide", this);
    btcprec->setObjectName("btcprec");
    btcsuiv->setObjectName("btcsuiv");
    btcterm->setObjectName("btcterm");
    CmdHlp->setObjectName("CmdHlp");
    btcprec->setToolTip(QString::fromUtf8("Ecrit la composante et passe à la précédente"));
    btcsuiv->setToolTip(QString::fromUtf8("Ecrit la composante et passe à la suivante"));
    btcterm->setToolTip(QString::fromUtf8("Crée l'action mécanique et ferme la feuille"));
    // With auto-default off, Enter in a box (which Touche passes through) does not press a button.
    for (QPushButton* b : {btcprec, btcsuiv, btcterm, CmdHlp}) b->setAutoDefault(false);
    connect(btcprec, &QPushButton::clicked, this, &frmparticuliere::btcprec_Click);
    connect(btcsuiv, &QPushButton::clicked, this, &frmparticuliere::btcsuiv_Click);
    connect(btcterm, &QPushButton::clicked, this, &frmparticuliere::btcterm_Click);
    connect(CmdHlp, &QPushButton::clicked, this, &frmparticuliere::CmdHlp_Click);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(btcprec);
    boutons->addWidget(btcsuiv);
    boutons->addStretch(1);
    boutons->addWidget(CmdHlp);
    boutons->addWidget(btcterm);
    return boutons;
}

frmparticuliere::~frmparticuliere() {
    // Child widgets outlive this body and are destroyed afterwards. Clearing the callbacks, which
    // capture this, stops their late focus or key events from reaching a half-destroyed dialog.
    muet_ = true;
    for (Boite_Saisie* b : Text1)
        if (b) {
            b->sur_touche = nullptr;
            b->sur_sortie = nullptr;
            b->bulle = nullptr;
        }
}

void frmparticuliere::Rafraichit() {
    const Action_Particuliere& a = *logique_;
    muet_ = true;
    lblcompo->setText(Q(a.lblcompo));
    for (int i = 1; i <= 6; ++i) {
        lbltorseur[i]->setText(Q(a.lbltorseur[i]));
        // The current component is shown blue on white; the others are reset to the dialog's own
        // colours.
        if (i == a.Compo_Courante)
            Couleurs(lbltorseur[i], Qt::blue, Qt::white);
        else
            Couleurs(lbltorseur[i], palette().color(QPalette::WindowText), palette().color(QPalette::Button));
    }
    lblpt->setText(Q(a.P));
    lblrep->setText(Q(a.Legende_Repere(ed_.options.tsrtype)));
    for (int k = 0; k <= 7; ++k) {
        if (k == a.Option_Cochee) {
            Option1[k]->setChecked(true);
        } else if (Option1[k]->isChecked()) {
            // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is
            // switched off around setChecked(false).
            Option1[k]->setAutoExclusive(false);
            Option1[k]->setChecked(false);
            Option1[k]->setAutoExclusive(true);
        }
        if (Text1[k]) {
            // The text is written only when it differs, so an unchanged box keeps its caret and
            // selection.
            if (Text1[k]->text() != Q(a.Text1[k])) Text1[k]->setText(Q(a.Text1[k]));
            Text1[k]->setEnabled(a.Text1_actif[k]);
        }
        if (Label3[k]) {
            Label3[k]->setText(Q(a.Label3[k]));
            Label3[k]->setEnabled(a.Label3_actif[k]);
        }
    }
    Option1[0]->setText("");
    Option1[1]->setText("");
    muet_ = false;
}

bool frmparticuliere::Touche(int k, QKeyEvent* e) {
    const char32_t code = Boite_Saisie::Code_Touche(e);
    // Keys with no code, and carriage return (13), are left to the box.
    if (code == 0 || code == 13) return false;
    const Decision_Touche d = Touche_Valeur(Text1[k]->text().toStdString(), code);
    switch (d.effet) {
        case Effet_Touche::Acceptee:
            if (d.caractere == code) return false;
            Text1[k]->insert(QString::fromUcs4(&d.caractere, 1));
            return true;
        case Effet_Touche::Calculette: {
            const QSize t(Px(2955), Px(660));
            const QRect r = frameGeometry();
            // The corner is horizontally centred on this dialog, shifted left, and placed so the
            // calculator's bottom sits above this dialog's bottom edge. All offsets go through Px.
            const QPoint coin(r.left() + (r.width() - t.width()) / 2 - Px(240), r.bottom() - Px(120) - t.height());
            // The calculator starts from the box's text plus the key that opened it, and replaces
            // the box's text when it returns.
            Ouvre_frmCalc(Text1[k], Text1[k]->text() + QString::fromUcs4(&d.caractere, 1), this, coin,
                          Retour_Calculette::Remplace, fichier_aide_);
            return true;
        }
        // Every other effect swallows the key.
        default: return true;
    }
}

void frmparticuliere::Sortie(int k) {
    if (muet_) return;
    const std::string t = Text1[k]->text().toStdString();
    // A value is accepted with fewer than two commas and no minus sign after the first character.
    // For example, "-2" and "1,5" pass, while "1,2,3" and "3-2" are refused.
    if (std::count(t.begin(), t.end(), ',') < 2 && t.find('-', 1) == std::string::npos) {
        if (refusee_ == Text1[k]) refusee_ = nullptr;
        return;
    }
    refusee_ = Text1[k];
    // muet_ is held while the message box is up, so focus changes it causes do not re-enter Sortie
    // or the text handlers.
    muet_ = true;
    Msg_Dialog(Q(MSG_SYNTAXE), "", MSG_OK, 0, ICONE_ATTENTION, this);
    muet_ = false;
    // The refused text is selected so it can be retyped.
    Text1[k]->Selection_Texte();
}

void frmparticuliere::Option1_Click(int k) {
    logique_->Selectionne(k);
    Rafraichit();
    if (logique_->Focus > 0) Text1[logique_->Focus]->Selection_Texte();
}

// A refusal blocks the buttons only while the refused box still has focus.
bool frmparticuliere::Refus_En_Cours() const { return refusee_ && refusee_->hasFocus(); }

void frmparticuliere::btcsuiv_Click() {
    if (Refus_En_Cours()) return;
    logique_->Deplace(true);
    Rafraichit();
}

void frmparticuliere::btcprec_Click() {
    if (Refus_En_Cours()) return;
    logique_->Deplace(false);
    Rafraichit();
}

void frmparticuliere::btcterm_Click() {
    if (Refus_En_Cours()) return;
    logique_->Termine();
    // termine_ is set before accepting, so neither closeEvent nor Ouvre_frmparticuliere then calls
    // Ferme_Sans_Terminer.
    termine_ = true;
    Rafraichit();
    accept();
}

void frmparticuliere::CmdHlp_Click() {
    Demande_Aide(fichier_aide_.toStdString(), SUJET_AIDE_PARTICULIERE, this);
}

void frmparticuliere::closeEvent(QCloseEvent* e) {
    // Closing without Terminé, for example with the title-bar button, tells the logic so before
    // the window goes.
    if (!termine_) logique_->Ferme_Sans_Terminer();
    muet_ = true;
    e->accept();
}

void frmparticuliere::keyPressEvent(QKeyEvent* e) {
    // Escape is swallowed, so QDialog's default reject never runs; the window closes only through
    // Terminé or the close button.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Ouvre_frmparticuliere(Editeur_AM& editeur, QWidget* principale, double tolerance, bool entree_plane,
                           const QString& fichier_aide) {
    frmparticuliere f(editeur, principale, tolerance, entree_plane, fichier_aide);
    Montre_Modal(f);
    // Any ending other than Terminé also calls Ferme_Sans_Terminer here, after the modal loop.
    if (!f.Termine()) f.Logique().Ferme_Sans_Terminer();
    return f.Termine();
}

}  // namespace solidor
