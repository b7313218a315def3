/*
 * Builds a modal window that lists each action of the study as an exclusive radio button and
 * deletes the checked one when Ok is pressed. The button group stores the clicked id in
 * selection_. btcoksup_Click passes selection_ to Supprime_AM, then calls the caller's
 * apres_suppression. Opening the window raises Compteur_Modif by one, and Mode_Fermeture lets
 * closeEvent tell an Ok close from any other close.
 */
#include "entry/fenetres/frm_supprimer.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/trace.h"
#include "core/twips.h"
#include "entry/suppression.h"

namespace solidor {

frmsupprimer::frmsupprimer(Etude& etude, QWidget* principale, Options_frmsupprimer options)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      etude_(etude), principale_(principale), options_(std::move(options)) {
    Trace_Debug("Frmsupprimer, Load");
    setObjectName("frmsupprimer");
    setWindowTitle("Solidor");
    setModal(true);

    Label1 = new QLabel(QString::fromUtf8("Quelle action mécanique voulez-vous supprimer ?"), this);
    Label1->setObjectName("Label1");
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    Label1->setAlignment(Qt::AlignCenter);
    const QFontMetrics fm(gras);
    const int largeur_titre = fm.horizontalAdvance(Label1->text());

    auto* groupe = new QButtonGroup(this);
    groupe->setExclusive(true);
    // Clamping keeps a bad Nbre_AM within Tab_AM, and Option1 gets n + 1 slots so that action i
    // sits at index i.
    const int n = std::clamp<int>(etude_.Nbre_AM, 0, NB_AM_MAX);
    Option1.assign(n + 1, nullptr);
    int largeur = largeur_titre + 40;
    for (int i = 1; i <= n; ++i) {
        auto* o = new QRadioButton(QString::fromStdString(Legende_Suppression(etude_.Tab_AM[i])), this);
        o->setObjectName(QString("Option1_%1").arg(i));
        groupe->addButton(o, i);
        Option1[i] = o;
        // The width starts at the title width plus 40 px and grows to fit the widest option plus
        // 60 px. For example, a 300 px title and a 420 px option give 480.
        largeur = std::max(largeur, o->sizeHint().width() + 60);
    }
    // Each button's id is its action number, so selection_ holds 1 to n after a click and stays 0
    // until then.
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) { selection_ = i; });

    btcoksup = new QPushButton("Ok", this);
    btcoksup->setObjectName("btcoksup");
    btcoksup->setAutoDefault(false);
    connect(btcoksup, &QPushButton::clicked, this, &frmsupprimer::btcoksup_Click);

    // Options one below the other, "Ok" 240 twips under the last one, the
    // window ending 540 twips below "Ok".
    const int h = std::max(22, Option1.size() > 1 ? Option1[1]->sizeHint().height() : 22);
    Label1->setGeometry(10, 12, largeur - 20, fm.height() + 4);
    int y = 12 + fm.height() + 14;
    for (int i = 1; i <= n; ++i) {
        Option1[i]->setGeometry(30, y, std::min(largeur - 40, Option1[i]->sizeHint().width()), h);
        y += h + 2;
    }
    // The loop left y 2 px past the last option, so subtracting 2 makes the gap exactly 240 twips.
    y += Px(240) - 2;
    btcoksup->setGeometry((largeur - 90) / 2, y, 90, 28);
    setFixedSize(largeur, y + 28 + Px(540));

    // The window opens with a visibly focused control: the first action.
    if (n >= 1) Option1[1]->setFocus(Qt::TabFocusReason);
    if (principale_) {
        const QRect p = principale_->frameGeometry();
        move(p.center() - QPoint(width() / 2, height() / 2));
    }
    etude_.Compteur_Modif = static_cast<std::int16_t>(etude_.Compteur_Modif + 1);
    Trace_Debug("Frmsupprimer, Load fin");
}

void frmsupprimer::btcoksup_Click() {
    if (selection_ == 0) {
        Msg_Dialog(QString::fromUtf8("Cliquez sur celle que vous voulez supprimer !"), "", MSG_OK, 0,
                   ICONE_INFORMATION, this);
        return;
    }
    // The callback runs only when Supprime_AM reports a deletion, but the window closes as
    // accepted either way.
    if (Supprime_AM(etude_, selection_) && options_.apres_suppression) options_.apres_suppression(selection_);
    Mode_Fermeture = 1;
    done(QDialog::Accepted);
}

void frmsupprimer::closeEvent(QCloseEvent* e) {
    // Mode_Fermeture is still 0 only when Ok did not close the window. The opening's +1 is undone
    // only when the counter stands at 1, as after opening from 0; a higher count is kept.
    if (Mode_Fermeture == 0 && etude_.Compteur_Modif == 1) etude_.Compteur_Modif = 0;
    Mode_Fermeture = 1;
    setResult(QDialog::Rejected);
    e->accept();
}

// Escape reaches close as well, so closeEvent's counter rule applies to it too.
void frmsupprimer::reject() { close(); }

int Ouvre_frmsupprimer(Etude& etude, QWidget* principale, const Options_frmsupprimer& options) {
    frmsupprimer f(etude, principale, options);
    return Montre_Modal(f) == QDialog::Accepted ? 1 : 0;
}

}  // namespace solidor
