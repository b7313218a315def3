/*
 * A small frameless modal calculator dialog. The constructor builds the controls, places them at
 * fixed pixel sizes, installs the entry's key filter, connects the buttons and paints the mode
 * colours, in that order, because each later step uses widgets the first one creates. Text typed
 * or clicked in gathers in Text1, and "=" replaces it with the evaluator's result in the current
 * angle mode. Valide evaluates and, only when the result is a number, writes it into the target
 * given to Vise, either by appending or by replacing. It then records that a result was written
 * and accepts. Ouvre_frmCalc runs this sequence for a caller and reports whether anything was
 * written.
 */
#include "entry/fenetres/frm_calc.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

#include "core/aide.h"
#include "core/fenetres/demande_aide.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/modal.h"
#include "core/trace.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/calculette.h"

namespace solidor {

namespace {

const QColor BLEU_CLAIR(0xC0, 0xC0, 0xFF);     // degrees
const QColor MAGENTA_CLAIR(0xFF, 0xC0, 0xFF);  // radians

QString Texte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QString Fichier_Aide_Saisie(const QString& fichier_aide) {
    // An explicit help file wins. Otherwise Fichier_Aide_Trouve searches from the application's
    // directory (with a trailing slash), using QFileInfo::isFile to test each candidate.
    if (!fichier_aide.isEmpty()) return fichier_aide;
    return QString::fromStdString(Fichier_Aide_Trouve(
        QCoreApplication::applicationDirPath().toStdString() + "/",
        [](const std::string& f) { return QFileInfo(QString::fromStdString(f)).isFile(); }));
}

frmCalc::frmCalc(QWidget* parent, Retour_Calculette retour, const QString& fichier_aide)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), retour_(retour),
      fichier_aide_(Fichier_Aide_Saisie(fichier_aide)) {
    Trace_Debug("FrmCalc, Load");
    setObjectName("frmCalc");
    setModal(true);
    setAutoFillBackground(true);
    QPalette fond = palette();
    // The frameless window takes the application's tooltip base colour as its background.
    fond.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    setPalette(fond);

    // Cree_Controles must come first, since Dispose, Filtre_Touches, Connecte and Couleurs all
    // dereference the widgets it creates.
    QFrame* cadre = Cree_Controles();
    Dispose(cadre);
    Filtre_Touches();
    Connecte();
    Couleurs();
    Text1->setFocus();
    Trace_Debug("FrmCalc, Load fin");
}

QFrame* frmCalc::Cree_Controles() {
    auto* cadre = new QFrame(this);
    cadre->setFrameShape(QFrame::Box);
    cadre->setObjectName("cadre");

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setAutoFillBackground(true);

    Command1 = new QPushButton("?", this);
    Command1->setObjectName("Command1");
    Text1 = new Boite_Saisie(this);
    Text1->setObjectName("Text1");
    Text1->curseur_en_fin = true;
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmdEgal = new QPushButton("=", this);
    CmdEgal->setObjectName("CmdEgal");
    QFont grande = CmdEgal->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    CmdEgal->setFont(grande);

    Option1 = new QPushButton(QString::fromUtf8("°"), this);
    Option1->setObjectName("Option1");
    Option1->setToolTip(QString::fromUtf8("Degrés ou radians"));
    CmdSin = new QPushButton("Sin", this);
    CmdCos = new QPushButton("Cos", this);
    CmdTan = new QPushButton("Tan", this);
    CmdAtn = new QPushButton("ATn", this);
    CmdPI = new QPushButton("Pi", this);
    CmdSin->setObjectName("CmdSin");
    CmdCos->setObjectName("CmdCos");
    CmdTan->setObjectName("CmdTan");
    CmdAtn->setObjectName("CmdAtn");
    CmdPI->setObjectName("CmdPI");

    // Because no button takes focus or acts as default, the caret stays in Text1 and Enter reaches
    // the entry's key filter instead of pressing a button.
    for (QPushButton* b : {Command1, CmdEgal, Option1, CmdSin, CmdCos, CmdTan, CmdAtn, CmdPI}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return cadre;
}

void frmCalc::Dispose(QFrame* cadre) {
    const int h = 24, m = 3;
    const int largeur = 246;
    // First row: help, the expression, "=". Second row, on its band: the
    // mode and the functions.
    Command1->setGeometry(m, m, 22, h);
    CmdEgal->setGeometry(largeur - m - 30, m, 30, h);
    // Text1 fills the row between the 22-px help button and the 30-px "=" button: it starts at x =
    // 27 and is 246 - 6 - 24 - 32 = 184 px wide.
    Text1->setGeometry(m + 24, m, largeur - 2 * m - 24 - 32, h);
    const int y2 = m + h + 3;
    // The coloured band sits 2 px above and below the second row of buttons and spans the width,
    // minus 1 px on each side.
    Shape1->setGeometry(1, y2 - 2, largeur - 2, h + 4);
    // Six buttons share the width left after both margins and five 2-px gaps: (246 - 6 - 10) / 6 =
    // 38 px each, with integer division.
    const int lb = (largeur - 2 * m - 5 * 2) / 6;
    int x = m;
    for (QPushButton* b : {Option1, CmdSin, CmdCos, CmdTan, CmdAtn, CmdPI}) {
        b->setGeometry(x, y2, lb, h);
        x += lb + 2;
    }
    // y2 = 3 + 24 + 3 = 30, so the fixed height is 30 + 24 + 3 + 1 = 58 px.
    setFixedSize(largeur, y2 + h + m + 1);
    cadre->setGeometry(0, 0, width(), height());
    // The box frame is lowered so it is drawn behind every other control.
    cadre->lower();
}

void frmCalc::Filtre_Touches() {
    // Returning true means the key was consumed; returning false lets the box handle the key
    // itself.
    Text1->sur_touche = [this](QKeyEvent* e) {
        const char32_t code = Boite_Saisie::Code_Touche(e);
        if (code == 0) return false;
        const Touche_Calculette t = Filtre_Touche_Calc(code);
        switch (t.effet) {
            case Effet_Calc::Refusee: return true;
            case Effet_Calc::Egal: Evalue(); return true;
            case Effet_Calc::Entree: Valide(); return true;
            case Effet_Calc::Echap: Echap(); return true;
            case Effet_Calc::Acceptee:
                // A key accepted unchanged is left to the box. A key mapped to another character
                // has that character inserted here, and the original key is swallowed.
                if (t.caractere == code) return false;
                Text1->insert(QString::fromUcs4(&t.caractere, 1));
                return true;
        }
        // Any effect outside the listed cases is swallowed.
        return true;
    };
}

void frmCalc::Connecte() {
    connect(CmdEgal, &QPushButton::clicked, this, &frmCalc::Evalue);
    connect(Option1, &QPushButton::clicked, this, &frmCalc::Change_Mode);
    connect(Command1, &QPushButton::clicked, this, &frmCalc::Aide);
    connect(CmdSin, &QPushButton::clicked, this, [this] { Ajoute_Fonction("sin("); });
    connect(CmdCos, &QPushButton::clicked, this, [this] { Ajoute_Fonction("cos("); });
    connect(CmdTan, &QPushButton::clicked, this, [this] { Ajoute_Fonction("tan("); });
    connect(CmdAtn, &QPushButton::clicked, this, [this] { Ajoute_Fonction("atn("); });
    connect(CmdPI, &QPushButton::clicked, this, [this] { Ajoute_Fonction("Pi"); });
}

frmCalc::~frmCalc() = default;

void frmCalc::Vise(QLineEdit* cible, Sur_Remplacement sur_remplacement) {
    cible_ = cible;
    sur_remplacement_ = std::move(sur_remplacement);
}

void frmCalc::Couleurs() {
    // The band, the button backgrounds, the entry's text colour and the mode label all follow
    // degres_. This runs at construction and after each mode toggle.
    const QColor bande = degres_ ? BLEU_CLAIR : MAGENTA_CLAIR;
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, bande);
    Shape1->setPalette(p);
    for (QPushButton* b : {Option1, CmdSin, CmdCos, CmdTan, CmdAtn, CmdPI}) {
        QPalette pb = b->palette();
        pb.setColor(QPalette::Button, bande);
        b->setPalette(pb);
        // The stylesheet repeats the band colour and uses a shade darkened by factor 115 while a
        // button is pressed.
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; "
                                        "border-radius: 2px; } QPushButton:pressed { background-color: %2; }")
                             .arg(bande.name(), bande.darker(115).name()));
    }
    QPalette pt = Text1->palette();
    pt.setColor(QPalette::Text, degres_ ? QColor(Qt::blue) : QColor(Qt::magenta));
    Text1->setPalette(pt);
    Option1->setText(degres_ ? QString::fromUtf8("°") : QStringLiteral("rad"));
}

// The buttons take no focus, so after each click this returns focus to the entry with the caret at
// the end and nothing selected.
void frmCalc::Curseur_Fin() {
    Text1->setFocus();
    Text1->deselect();
    Text1->setCursorPosition(Text1->text().size());
}

void frmCalc::Evalue() {
    // The entry's text is replaced by whatever string Evalue_Entree returns. Curseur_En_Fin on
    // that string chooses whether the caret goes to the end or the start.
    const std::string r = Evalue_Entree(Text1->text().toStdString(), degres_);
    Text1->setText(Texte(r));
    Text1->setFocus();
    Text1->setCursorPosition(Curseur_En_Fin(r) ? Text1->text().size() : 0);
}

bool frmCalc::Valide() {
    Evalue();
    // When the evaluated text is not a number, the dialog stays open, and false tells the caller
    // nothing was closed.
    if (!Est_Nombre(Text1->text().toStdString())) return false;
    // cible_ is a QPointer, so it reads as null if the target widget has been destroyed since
    // Vise.
    if (QLineEdit* cible = cible_) {
        if (retour_ == Retour_Calculette::Ajoute) {
            cible->setText(cible->text() + Text1->text());
        } else {
            cible->setText(Text1->text());
            // The callback runs after the new text is set, but before the caret is reset and the
            // dialog accepts.
            if (sur_remplacement_) sur_remplacement_();
            cible->setCursorPosition(0);
        }
        // ecrit_ is set only when a target was still there to receive the result.
        ecrit_ = true;
    }
    // The target is released before accepting, so nothing further reaches it from this dialog.
    cible_ = nullptr;
    accept();
    return true;
}

void frmCalc::Echap() {
    cible_ = nullptr;
    reject();
}

void frmCalc::Change_Mode() {
    degres_ = !degres_;
    Couleurs();
    Curseur_Fin();
}

void frmCalc::Ajoute_Fonction(const QString& texte) {
    Text1->setText(Text1->text() + texte);
    Curseur_Fin();
}

void frmCalc::Aide() {
    Demande_Aide(fichier_aide_.toStdString(), "::/Html\\calculette.htm>Popup", this);
    Curseur_Fin();
}

void frmCalc::keyPressEvent(QKeyEvent* e) {
    // Enter and Esc belong to the entry; the window itself does not close on them.
    if (e->key() == Qt::Key_Escape) {
        Echap();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Valide();
        return;
    }
    // All other keys get the dialog's default handling.
    QDialog::keyPressEvent(e);
}

bool Ouvre_frmCalc(QLineEdit* cible, const QString& depart, QWidget* parent, const QPoint& coin,
                   Retour_Calculette retour, const QString& fichier_aide, Sur_Remplacement sur_remplacement) {
    // The dialog is a local object, so Resultat_Ecrit has to be read before this function returns.
    frmCalc calc(parent, retour, fichier_aide);
    calc.Vise(cible, std::move(sur_remplacement));
    calc.move(coin);
    // The starting text goes in after Vise, with the caret at its end.
    calc.Text1->setText(depart);
    calc.Text1->setCursorPosition(depart.size());
    Montre_Modal(calc);
    return calc.Resultat_Ecrit();
}

}  // namespace solidor
