/*
 * Edits the supplementary equations in a dialog. Each user action is passed to Editeur_EqSup,
 * which holds the equations, their comments and the rules; the list, the buttons and the "all
 * equations" box are then refreshed from it. An unknown's name reaches the equation box either by
 * dragging an Etiquette_Inconnue with a private MIME type or by pressing Return or Space on it.
 * Both routes end in frmeqsup::Depose. Boite_Equation lets each typed character through
 * Editeur_EqSup::Touche and blocks pasting. The study changes only when "Terminé" calls Ecrit.
 * Opening raises Compteur_Modif and sets Aff_Eqsup, and every way out clears Aff_Eqsup.
 */
#include "solver/fenetres/frm_eqsup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/fenetres/interlocuteur.h"
#include "core/trace.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// A private MIME type, so that the box accepts drags from the unknowns' labels and refuses text
// dragged from elsewhere.
const char* const TYPE_MIME = "application/x-solidor-inconnue";

Reponse_Msg Montre(const Message& m, QWidget* proprietaire) { return Msg_Dialog(m, proprietaire); }

}  // namespace


Etiquette_Inconnue::Etiquette_Inconnue(const QString& nom, QWidget* parent) : QLabel(nom, parent) {
    setObjectName("lblinc");
    // The focused style trades one pixel of padding for one pixel of border: 1+1+4 becomes 2+0+3
    // on the sides. The label's size therefore stays the same when it gets focus.
    setStyleSheet(
        "QLabel { background: white; border: 1px solid #404040; padding: 1px 4px; font-weight: bold; }"
        "QLabel:focus { border: 2px solid #0050c0; padding: 0px 3px; }");
    setCursor(Qt::OpenHandCursor);
    // Reachable with Tab: Return or Space puts the name into the equation.
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Glisser l'inconnue dans l'équation"));
}

QMimeData* Etiquette_Inconnue::Donnees(const QString& nom) {
    auto* donnees = new QMimeData;
    donnees->setData(TYPE_MIME, nom.toUtf8());
    return donnees;
}

void Etiquette_Inconnue::keyPressEvent(QKeyEvent* e) {
    // Return, Enter and Space emit the name, as a drop would; every other key keeps QLabel's
    // handling.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        emit choisie(text());
        return;
    }
    QLabel::keyPressEvent(e);
}

void Etiquette_Inconnue::mousePressEvent(QMouseEvent* e) {
    // The press point is kept to measure the drag threshold in mouseMoveEvent.
    if (e->button() == Qt::LeftButton) depart_ = e->position().toPoint();
    QLabel::mousePressEvent(e);
}

void Etiquette_Inconnue::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    // Small movements within the platform's drag distance, measured as a Manhattan length, are
    // treated as a click, not a drag.
    if ((e->position().toPoint() - depart_).manhattanLength() < QApplication::startDragDistance()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(Donnees(text()));
    drag->setPixmap(grab());
    drag->setHotSpot(e->position().toPoint());
    // exec blocks until the drop ends. Only a copy is offered, so the label stays in place.
    drag->exec(Qt::CopyAction);
}

Boite_Equation::Boite_Equation(QWidget* parent) : QLineEdit(parent) {
    setObjectName("Texteqsup");
    setAcceptDrops(true);
    // No context menu: nothing is pasted into the equation.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The tooltip follows the text, so an equation longer than the box can still be read in full.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { setToolTip(t); });
}

void Boite_Equation::keyPressEvent(QKeyEvent* e) {
    // Paste and cut are swallowed here, along with the missing context menu, so text only enters
    // through the checked keys and through drops.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) return;
    const QString t = e->text();
    // A Ctrl or Alt combination is not treated as a character, so shortcuts and editing keys keep
    // QLineEdit's behaviour.
    const bool caractere = !t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!caractere) {
        QLineEdit::keyPressEvent(e);  // Backspace, Delete, arrows, Enter...
        return;
    }
    // Anything other than a single ASCII character is refused before Touche is called, because
    // Touche takes one char.
    if (t.size() != 1 || t[0].unicode() > 127) {
        QApplication::beep();
        return;
    }
    // The caret position lets Touche judge the key against the text on each side of it.
    const auto c = Editeur_EqSup::Touche(text().toStdString(), cursorPosition(), t[0].toLatin1());
    if (!c) {
        QApplication::beep();
        return;
    }
    // The character returned by Touche is inserted, which may differ from the key pressed.
    insert(QString(QChar(*c)));
}

void Boite_Equation::dragEnterEvent(QDragEnterEvent* e) {
    // Only the unknowns' MIME type is accepted while the drag passes over the box.
    if (e->mimeData()->hasFormat(TYPE_MIME)) e->acceptProposedAction();
}

void Boite_Equation::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(TYPE_MIME)) e->acceptProposedAction();
}

void Boite_Equation::dropEvent(QDropEvent* e) {
    if (Recoit(e->mimeData())) e->acceptProposedAction();
}

bool Boite_Equation::Recoit(const QMimeData* donnees) {
    // The drop is handled as accepted even without a sur_depot callback, although nothing is
    // inserted then.
    if (!donnees || !donnees->hasFormat(TYPE_MIME)) return false;
    // The callback, not QLineEdit's own drop handling, inserts the name, so every drop goes
    // through Editeur_EqSup::Depose and its checks.
    if (sur_depot) sur_depot(QString::fromUtf8(donnees->data(TYPE_MIME)));
    return true;
}

void Boite_Equation::mouseReleaseEvent(QMouseEvent* e) {
    // A right click gives only a beep, matching the disabled context menu.
    if (e->button() == Qt::RightButton) {
        QApplication::beep();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

frmeqsup::frmeqsup(Etude& etude, const std::vector<std::string>& inconnues, int nb_inconnues, QWidget* parent)
    : QDialog(parent), etude_(etude), editeur_(etude, inconnues, nb_inconnues) {
    Trace_Debug("Frmeqsup, Load");
    // The count is raised on opening; closeEvent lowers it back to 0 when the window is left
    // without "Terminé" and the study was unchanged before.
    etude_.Compteur_Modif += 1;
    etude_.Aff_Eqsup = 1;
    setWindowTitle(QStringLiteral("Equations supplémentaires"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* principal = new QVBoxLayout(this);
    principal->setSpacing(8);
    principal->addWidget(Cree_Bilan());
    principal->addWidget(Cree_Consigne());
    principal->addLayout(Cree_Inconnues());
    principal->addLayout(Cree_Saisie());
    principal->addLayout(Cree_Liste());
    lblcom_ = new QLabel;
    lblcom_->setStyleSheet("color: #404040; font-style: italic;");
    principal->addWidget(lblcom_);

    chkall_ = new QCheckBox(QStringLiteral("Utiliser toutes les équations supplémentaires"));
    // Etat_Tout blocks this box's signals, so only the user's clicks reach the editor.
    connect(chkall_, &QCheckBox::toggled, this, [this](bool c) { editeur_.Coche_Tout(c); });
    principal->addWidget(chkall_);

    principal->addLayout(Cree_Boutons());

    // The list starts with no selection, so the buttons that act on a selection start disabled.
    Remplit_Liste(-1);
    Boutons_Liste(false);
    Etat_Tout();
    setMinimumWidth(520);
    Trace_Debug("Frmeqsup, Load fin");
}

QGroupBox* frmeqsup::Cree_Bilan() {
    auto* frame1 = new QGroupBox(QStringLiteral("Bilan :"));
    frame1->setStyleSheet("QGroupBox { color: #0000c0; font-weight: bold; }");
    auto* bilan = new QVBoxLayout(frame1);
    for (int i = 0; i < 3; ++i) {
        bilan_[i] = new QLabel(Q(editeur_.Bilan(i)));
        // The third line of the summary is centred and blue; the first two are black.
        bilan_[i]->setStyleSheet(i == 2 ? "color: #0000c0; font-weight: normal;" : "color: black; font-weight: normal;");
        if (i == 2) bilan_[i]->setAlignment(Qt::AlignHCenter);
        bilan->addWidget(bilan_[i]);
    }
    return frame1;
}

QLabel* frmeqsup::Cree_Consigne() {
    auto* label4 = new QLabel(QStringLiteral(
        "Entrez les coefficents et glisser - déposer les inconnues pour construire l'équation souhaitée "
        "(Ex :  0,12.XA-1.YA = 0) :"));
    label4->setWordWrap(true);
    return label4;
}

QHBoxLayout* frmeqsup::Cree_Inconnues() {
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(4);
    for (const auto& nom : editeur_.Inconnues()) {
        auto* l = new Etiquette_Inconnue(Q(nom));
        // This is the keyboard route of an unknown's name into the equation.
        connect(l, &Etiquette_Inconnue::choisie, this, &frmeqsup::Depose);
        lblinc_.push_back(l);
        rangee->addWidget(l);
    }
    rangee->addStretch();
    return rangee;
}

QHBoxLayout* frmeqsup::Cree_Saisie() {
    auto* saisie = new QHBoxLayout;
    texteqsup_ = new Boite_Equation;
    // This is the drag-and-drop route; it ends in the same Depose as the keyboard route.
    texteqsup_->sur_depot = [this](const QString& nom) { Depose(nom); };
    saisie->addWidget(texteqsup_, 1);
    saisie->addWidget(new QLabel(QStringLiteral("= 0")));
    cmdcalcul_ = new QToolButton;
    cmdcalcul_->setObjectName("cmdcalcul");
    cmdcalcul_->setText(QStringLiteral("±×÷"));
    cmdcalcul_->setToolTip(QStringLiteral("Calculette pour les coefficients"));
    connect(cmdcalcul_, &QToolButton::clicked, this, [this] {
        // Focus goes back to the equation box before the calculator is requested.
        texteqsup_->setFocus();
        emit Calculette_Demandee();
    });
    saisie->addWidget(cmdcalcul_);
    cmdajout_ = new QPushButton(QStringLiteral("Ajouter"));
    // With auto-default off, pressing Return in the equation box does not press "Ajouter".
    cmdajout_->setAutoDefault(false);
    connect(cmdajout_, &QPushButton::clicked, this, &frmeqsup::Ajouter);
    saisie->addWidget(cmdajout_);
    return saisie;
}

QHBoxLayout* frmeqsup::Cree_Liste() {
    auto* liste = new QHBoxLayout;
    list1_ = new QListWidget;
    list1_->setMinimumHeight(110);
    connect(list1_, &QListWidget::currentRowChanged, this, &frmeqsup::Selection);
    liste->addWidget(list1_, 1);
    auto* fleches = new QVBoxLayout;
    cmdhaut_ = new QToolButton;
    cmdhaut_->setArrowType(Qt::UpArrow);
    cmdhaut_->setToolTip(QStringLiteral("Monte l'équation sélectionnée"));
    cmdbas_ = new QToolButton;
    cmdbas_->setArrowType(Qt::DownArrow);
    cmdbas_->setToolTip(QStringLiteral("Descend l'équation sélectionnée"));
    connect(cmdhaut_, &QToolButton::clicked, this, [this] { Deplacer(-1); });
    connect(cmdbas_, &QToolButton::clicked, this, [this] { Deplacer(+1); });
    fleches->addWidget(cmdhaut_);
    fleches->addWidget(cmdbas_);
    fleches->addStretch();
    liste->addLayout(fleches);
    auto* actions = new QVBoxLayout;
    cmdedit_ = new QPushButton(QStringLiteral("Editer"));
    cmdsup_ = new QPushButton(QStringLiteral("Supprimer"));
    for (auto* b : {cmdedit_, cmdsup_}) {
        b->setAutoDefault(false);
        actions->addWidget(b);
    }
    actions->addStretch();
    connect(cmdedit_, &QPushButton::clicked, this, &frmeqsup::Editer);
    connect(cmdsup_, &QPushButton::clicked, this, &frmeqsup::Supprimer);
    liste->addLayout(actions);
    return liste;
}

QHBoxLayout* frmeqsup::Cree_Boutons() {
    auto* bas = new QHBoxLayout;
    auto* cmdhlp = new QPushButton(QStringLiteral("Aide"));
    cmdhlp->setAutoDefault(false);
    connect(cmdhlp, &QPushButton::clicked, this, [this] {
        // The help topic is passed on as it is, through the signal.
        emit Aide_Demandee(QStringLiteral("::/Html\\Saisir_equation_suppl.htm>Popup"));
    });
    btctermine_ = new QPushButton(QStringLiteral("Terminé"));
    btctermine_->setAutoDefault(false);
    btctermine_->setToolTip(QStringLiteral("Enregistre les équations supplémentaires et ferme la feuille"));
    connect(btctermine_, &QPushButton::clicked, this, &frmeqsup::Terminer);
    bas->addWidget(cmdhlp);
    bas->addStretch();
    bas->addWidget(btctermine_);
    return bas;
}

// Aff_Eqsup is cleared however the window ends.
frmeqsup::~frmeqsup() { etude_.Aff_Eqsup = 0; }

void frmeqsup::Remplit_Liste(int selection) {
    // The signals are blocked, so rebuilding the list does not call Selection once per row.
    // Callers that need the buttons updated call Selection themselves.
    const QSignalBlocker bloque(list1_);
    list1_->clear();
    for (const auto& l : editeur_.Liste_Affichee()) list1_->addItem(Q(l));
    list1_->setCurrentRow(selection);
    // A non-negative selection must be a valid index in Equations().
    list1_->setToolTip(selection >= 0 ? Q(editeur_.Equations()[selection]) : QString());
}

void frmeqsup::Etat_Tout() {
    const QSignalBlocker bloque(chkall_);
    // Editeur_EqSup decides both whether the box is visible and whether it is ticked, after
    // loading, adding and deleting.
    chkall_->setVisible(editeur_.Tout_Visible());
    chkall_->setChecked(editeur_.Tout_Coche());
}

void frmeqsup::Boutons_Liste(bool actifs) {
    for (QWidget* w : {static_cast<QWidget*>(cmdsup_), static_cast<QWidget*>(cmdedit_),
                       static_cast<QWidget*>(cmdhaut_), static_cast<QWidget*>(cmdbas_)})
        w->setEnabled(actifs);
}

void frmeqsup::Depose(const QString& nom) {
    // Focus moves to the box, so after a keyboard drop the user can keep typing.
    texteqsup_->setFocus();
    const auto d = Editeur_EqSup::Depose(texteqsup_->text().toStdString(), nom.toStdString());
    // On a refusal, the text stays as it was and only the message is shown.
    if (d.refus) {
        Montre(*d.refus, this);
        return;
    }
    texteqsup_->setText(Q(d.texte));
    // The caret goes to the end, after the inserted name, ready for the next term.
    texteqsup_->setCursorPosition(texteqsup_->text().size());
}

void frmeqsup::Ajouter() {
    const auto a = editeur_.Verifie(texteqsup_->text().toStdString());
    if (a.refus) {
        // An equation already in the list is selected and its buttons updated before the refusal
        // is shown, so the user sees which one it repeats.
        if (a.deja >= 0) {
            Remplit_Liste(a.deja);
            Selection();
        }
        Montre(*a.refus, this);
        return;
    }
    // The prompt is pre-filled with the comment shown under the list, which is that of the
    // selected equation, if any.
    const QString commentaire = Saisie_Dialog(QString::fromUtf8(Editeur_EqSup::INVITE_COMMENTAIRE), lblcom_->text(),
                                              QStringLiteral("Commentaire"), 108, this)
                                    .texte;
    editeur_.Ajoute(a.forme, commentaire.toStdString());
    Remplit_Liste(list1_->currentRow());
    // The box is emptied only after a successful add, so a refused equation can be corrected in
    // place.
    texteqsup_->clear();
    Etat_Tout();
}

void frmeqsup::Selection() {
    const int i = list1_->currentRow();
    const int nb = static_cast<int>(editeur_.Equations().size());
    const bool choisi = i >= 0 && i < nb;
    cmdsup_->setEnabled(choisi);
    cmdedit_->setEnabled(choisi);
    // Moving is disabled at each end. For example, with 3 equations and row 2 selected, "up" stays
    // enabled and "down" is disabled.
    cmdhaut_->setEnabled(choisi && i > 0);
    cmdbas_->setEnabled(choisi && i < nb - 1);
    lblcom_->setText(choisi ? Q(editeur_.Commentaires()[i]) : QString());
    list1_->setToolTip(choisi ? Q(editeur_.Equations()[i]) : QString());
}

void frmeqsup::Deplacer(int sens) {
    // Deplace returns the equation's new index, which is selected again so that repeated clicks
    // keep moving the same equation.
    const int i = editeur_.Deplace(list1_->currentRow(), sens);
    Remplit_Liste(i);
    Selection();
}

void frmeqsup::Editer() {
    const int i = list1_->currentRow();
    if (i < 0) return;
    // The equation is copied into the box and stays in the list. Texte_Edition gives a text that
    // "Ajouter" stores as the same equation.
    texteqsup_->setText(Q(editeur_.Texte_Edition(i)));
    Boutons_Liste(false);
}

void frmeqsup::Supprimer() {
    // Only a "Oui" answer deletes anything.
    if (Msg_Dialog(QString::fromUtf8(Editeur_EqSup::MSG_SUPPRESSION), QString(), MSG_OUI_NON, 1, ICONE_QUESTION, this) != Reponse_Msg::Oui) return;
    editeur_.Supprime(list1_->currentRow());
    // After a deletion nothing is selected, so the buttons, the comment and the "all equations"
    // box are reset.
    Remplit_Liste(-1);
    Boutons_Liste(false);
    lblcom_->clear();
    Etat_Tout();
}

void frmeqsup::Terminer() {
    if (const auto q = editeur_.Question_Termine()) {
        // When the editor has a question, any answer other than "Oui" keeps the window open and
        // writes nothing.
        if (Montre(*q, this) != Reponse_Msg::Oui) return;
    }
    editeur_.Ecrit(etude_);
    // termine_ is set before accept, so that a later close event passes without the exit question.
    termine_ = true;
    etude_.Aff_Eqsup = 0;
    accept();
}

// Escape calls reject in a QDialog; sending it through close makes Escape ask the same exit
// question as the window's close button.
void frmeqsup::reject() { close(); }

void frmeqsup::closeEvent(QCloseEvent* e) {
    // After "Terminé" there is nothing left to lose, so the window closes without asking.
    if (termine_) {
        e->accept();
        return;
    }
    if (Msg_Dialog(QString::fromUtf8(Editeur_EqSup::MSG_SORTIE), QString(), MSG_OUI_NON, 1, ICONE_INFORMATION, this) != Reponse_Msg::Oui) {
        e->ignore();
        return;
    }
    // Opening and abandoning the window leaves an unchanged study unchanged.
    if (etude_.Compteur_Modif == 1) etude_.Compteur_Modif = 0;
    etude_.Aff_Eqsup = 0;
    termine_ = true;
    e->accept();
    // QDialog::reject gives the caller the Rejected result. termine_ is already set, so no second
    // question follows.
    QDialog::reject();
}

}  // namespace solidor
