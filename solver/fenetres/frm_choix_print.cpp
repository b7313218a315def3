/*
 * Builds and runs the print dialog. The constructor creates the controls, lays them out, connects
 * them, proposes a printer and ticks the report's sections, in that order, because each step uses
 * the widgets made by the step before it. The QPrinter held in imprimante_ lasts as long as the
 * dialog, and its output format decides what "Ok" does: it either paints the laid-out report on
 * that printer or writes it to a PDF through Vers_Pdf. Demande gathers the ticks, the comment and
 * the main window's lent context into the request used by both paths. The dialog is accepted only
 * when the output succeeded; otherwise it stays open for another try.
 */
#include "solver/fenetres/frm_choix_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/fenetres/interlocuteur.h"
#include "core/trace.h"
#include "core/twips.h"
#include "solver/fenetres/impression.h"

namespace solidor {

// Shown in the printer label in place of a printer name whenever the output format is PDF. In that
// case the label is never empty.
const QString frmchoixprint::NOM_PDF = QStringLiteral("Fichier PDF");

// The high-resolution printer is created in the initialiser list, so it exists before
// Choisit_Imprimante reads it. If no output can be named, a message box can already appear during
// construction, from Affiche_Imprimante.
frmchoixprint::frmchoixprint(const Etude& etude, Contexte_Impression contexte, QWidget* principale)
    : QDialog(principale, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      etude_(etude), contexte_(std::move(contexte)), imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    Trace_Debug("Frmchoixprint, Load");
    setObjectName("frmchoixprint");
    setWindowTitle(QStringLiteral("Imprimer"));
    // The caption is returned rather than stored as a member, because only Dispose places it.
    QLabel* Label1 = Cree_Controles();
    Dispose(Label1);
    Connecte();
    Choisit_Imprimante();
    Coche_Cases();
    Trace_Debug("Frmchoixprint, Load fin");
}

QLabel* frmchoixprint::Cree_Controles() {
    lblprinterdefaut = new QLabel;
    lblprinterdefaut->setFrameShape(QFrame::Panel);
    lblprinterdefaut->setFrameShadow(QFrame::Sunken);
    lblprinterdefaut->setMinimumWidth(Px(2200));
    Command1 = new QPushButton(QStringLiteral("..."));
    Command1->setToolTip(QStringLiteral("Accédez aux imprimantes et à leurs propriétés."));
    Command1->setFixedWidth(Px(400));
    // The order of these captions fixes the meaning of Check[0] to Check[3]: bilan, equations,
    // results, visualisation. Demande, Coche_Cases and btcoksup_Click all rely on that order.
    static const char* const legendes[4] = {"Imprimer le bilan", "Imprimer les équations", "Imprimer les résultats",
                                            "Imprimer la visualisation"};
    for (int i = 0; i < 4; ++i) Check[i] = new QCheckBox(QString::fromUtf8(legendes[i]));
    Check_Detail = new QCheckBox(QStringLiteral("Imprimer le détail du calcul"));
    auto* Label1 = new QLabel(QStringLiteral("Commentaires, Nom, Classe, ... :"));
    Text1 = new QLineEdit;
    ChkZoomauto = new QCheckBox(QStringLiteral("1 seule page  (Réduction auto.)"));
    // The one-page shrink starts ticked.
    ChkZoomauto->setChecked(true);
    btcoksup = new QPushButton(QStringLiteral("Ok"));
    btcanulsup = new QPushButton(QStringLiteral("Annuler"));
    // "Annuler" is the default button, so pressing Return in the comment box cancels rather than
    // prints.
    btcanulsup->setDefault(true);
    return Label1;
}

void frmchoixprint::Dispose(QLabel* Label1) {
    auto* l = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lblprinterdefaut, 1);
    ligne->addWidget(Command1);
    l->addLayout(ligne);
    l->addSpacing(Px(120));
    for (QCheckBox* c : Check) {
        l->addWidget(c);
        // The detail box sits just under the equations box.
        if (c == Check[1]) l->addWidget(Check_Detail);
    }
    l->addSpacing(Px(120));
    l->addWidget(Label1);
    l->addWidget(Text1);
    l->addSpacing(Px(60));
    l->addWidget(ChkZoomauto);
    l->addSpacing(Px(120));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(btcoksup);
    boutons->addWidget(btcanulsup);
    l->addLayout(boutons);
    // Wider than designed when the font needs it: no caption is cut.
    setFixedWidth(std::max(Px(3090), l->sizeHint().width()));
}

void frmchoixprint::Connecte() {
    connect(Command1, &QPushButton::clicked, this, &frmchoixprint::Command1_Click);
    connect(btcoksup, &QPushButton::clicked, this, &frmchoixprint::btcoksup_Click);
    connect(btcanulsup, &QPushButton::clicked, this, &QDialog::reject);
    // Only a user's click triggers this, not setChecked from Coche_Cases. When
    // Equations_Suivent_Resultats holds for the main window's settings, the equations box takes
    // the same tick as the results box.
    connect(Check[2], &QCheckBox::clicked, this, [this](bool coche) {
        if (Equations_Suivent_Resultats(contexte_.Aff_Equat, contexte_.incleq)) Check[1]->setChecked(coche);
    });
}

// Without installed printers the output is a PDF. Otherwise the system default printer is used
// when it is among the installed ones, and the first installed printer when it is not.
void frmchoixprint::Choisit_Imprimante() {
    // The printers: the installed ones, and always a PDF file.
    const QStringList installees = Interlocuteur_Courant().Imprimantes();
    if (installees.isEmpty()) {
        imprimante_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QString defaut = QPrinterInfo::defaultPrinterName();
        imprimante_->setPrinterName(installees.contains(defaut) ? defaut : installees.front());
    }
    // A native format with no printer name is turned into PDF, so the label does not end up with
    // an empty name when a name was expected.
    if (imprimante_->outputFormat() == QPrinter::NativeFormat && imprimante_->printerName().isEmpty())
        imprimante_->setOutputFormat(QPrinter::PdfFormat);
    // The document name is the study's base name. For example, a study "C:/etudes/pont.sld" gives
    // "pont" here and "C:/etudes/pont.pdf" as the default file.
    imprimante_->setDocName(QFileInfo(Pdf_Par_Defaut()).completeBaseName());
    // The print dialog proposes the default file for a PDF.
    if (imprimante_->outputFormat() == QPrinter::PdfFormat) imprimante_->setOutputFileName(Pdf_Par_Defaut());
    Affiche_Imprimante();
}

void frmchoixprint::Coche_Cases() {
    // Cases_Initiales decides, from the study's display flags and the main window's state, both
    // which sections are ticked and which can be changed.
    const Cases_Impression cases = Cases_Initiales(etude_.Aff_Eq, contexte_.incleq, contexte_.Aff_Equat,
                                                   contexte_.resultats_montres, etude_.Aff_Visual);
    for (int i = 0; i < 4; ++i) {
        Check[i]->setChecked(cases.coche[i]);
        Check[i]->setEnabled(cases.active[i]);
    }
    // The detail box only makes sense when results are shown, so it is disabled otherwise.
    Check_Detail->setEnabled(contexte_.resultats_montres);
    Text1->setText(contexte_.commentaire);
    // The previous comment is selected, so the first key typed replaces it.
    Text1->selectAll();
    Text1->setFocus();
}

frmchoixprint::~frmchoixprint() = default;

void frmchoixprint::Affiche_Imprimante() {
    const bool pdf = imprimante_->outputFormat() == QPrinter::PdfFormat;
    const QString nom = pdf ? NOM_PDF : imprimante_->printerName();
    // This case can only arise with a native printer that has no name. Then "Ok" and "..." are
    // disabled, so the dialog can only be cancelled.
    if (nom.isEmpty()) {
        lblprinterdefaut->setText(QStringLiteral("Pas d'imprimante..."));
        btcoksup->setEnabled(false);
        Command1->setEnabled(false);
        Msg_Dialog(QString::fromUtf8(MSG_PAS_D_IMPRIMANTE), QString(), MSG_OK, 0, ICONE_ERREUR, this);
        return;
    }
    lblprinterdefaut->setText(nom);
}

void frmchoixprint::Command1_Click() {
    Trace_Debug("Mod_Imp, ShowPrinter, entrée");
    // The choice changes only when the system's print dialog is confirmed; cancelling it keeps the
    // previous printer and the previous file.
    if (Interlocuteur_Courant().Imprimante(*imprimante_, this)) {
        // A PDF chosen there is written to the file chosen there.
        pdf_choisi_ = imprimante_->outputFormat() == QPrinter::PdfFormat ? imprimante_->outputFileName() : QString();
        Affiche_Imprimante();
    }
    Trace_Debug("Mod_Imp, ShowPrinter, sortie");
}

Demande_Rapport frmchoixprint::Demande() const {
    Demande_Rapport d;
    // Check[0] to Check[3] map to bilan, equations, results and visualisation, as set in
    // Cree_Controles.
    d.bilan = Check[0]->isChecked();
    d.equations = Check[1]->isChecked();
    d.resultats = Check[2]->isChecked();
    d.visualisation = Check[3]->isChecked();
    d.une_page = ChkZoomauto->isChecked();
    d.commentaire = Text1->text().toStdString();
    d.texte_resultats = contexte_.texte_resultats.toStdString();
    d.equations_fenetre = contexte_.equations;
    d.Nom_Ptcalcul = contexte_.Nom_Ptcalcul;
    // The calculation detail is computed only when ticked, because Detaille_Calcul redoes the
    // calculation for the point Ind_Ptcalcul.
    if (Check_Detail->isChecked()) d.detail = Detaille_Calcul(etude_, contexte_.Ind_Ptcalcul);
    d.incleq = contexte_.incleq;
    d.tsrtype = contexte_.tsrtype;
    d.Liaisons_Noms = contexte_.Liaisons_Noms;
    // The date is always written with the French locale's short format, whatever the system's
    // locale is.
    d.date = QLocale(QLocale::French, QLocale::France).toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    return d;
}

QString frmchoixprint::Pdf_Par_Defaut() const {
    const QFileInfo etude(QString::fromStdString(etude_.Fichier_Courant));
    // The report file has the study's base name with ".pdf", in the study's own folder.
    return QDir(etude.absolutePath()).filePath(etude.completeBaseName() + ".pdf");
}

bool frmchoixprint::Vers_Pdf() {
    // A file already named in the system's print dialog is used as it is, without asking again.
    QString chemin = pdf_choisi_;
    if (chemin.isEmpty()) {
        // The print dialog was not used: the file is asked here.
        const QFileInfo defaut(Pdf_Par_Defaut());
        Demande_Fichier f;
        f.titre = QStringLiteral("Enregistrer le rapport");
        f.filtre = QStringLiteral("Fichier PDF (*.pdf)|*.pdf");
        f.dossier = defaut.absolutePath() + "/";
        f.nom = defaut.fileName();
        f.proprietaire = this;
        chemin = Interlocuteur_Courant().Fichier_Enregistrer(f);
    }
    // An empty path, which is what cancelling the file dialog gives, returns false, so the print
    // dialog stays open.
    if (chemin.isEmpty()) return false;
    // The check ignores case, so "rapport.PDF" is kept as it is, while "rapport" becomes
    // "rapport.pdf".
    if (!chemin.endsWith(".pdf", Qt::CaseInsensitive)) chemin += ".pdf";
    QString erreur;
    std::optional<Dessin> dessin;
    // The drawing is captured only when visualisation is ticked and the main window lent a picture
    // function.
    if (Check[3]->isChecked() && contexte_.dessin) dessin = contexte_.dessin();
    if (!Ecrit_Rapport_Pdf(chemin, etude_, Demande(), dessin, erreur)) {
        Msg_Dialog(erreur, QString(), MSG_OK, 0, ICONE_ERREUR, this);
        return false;
    }
    return true;
}

void frmchoixprint::btcoksup_Click() {
    const bool coche[4] = {Check[0]->isChecked(), Check[1]->isChecked(), Check[2]->isChecked(), Check[3]->isChecked()};
    // The call is refused only when no section and no detail is ticked: the detail alone is enough
    // to print.
    if (Rien_A_Imprimer(coche) && !Check_Detail->isChecked()) {
        Msg_Dialog(QString::fromUtf8(MSG_RIEN_A_IMPRIMER), QString(), MSG_OK, 0, ICONE_INFORMATION, this);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool fait = false;
    if (imprimante_->outputFormat() == QPrinter::PdfFormat) {
        // The wait cursor is dropped before Vers_Pdf, because that path may open a file dialog
        // that needs the normal cursor.
        QApplication::restoreOverrideCursor();
        fait = Vers_Pdf();
    } else {
        Trace_Debug("PrintOK, début");
        Demande_Rapport d = Demande();
        // The page height comes from the chosen printer and the text is measured with Arial, so
        // Met_En_Page places the page breaks to fit this printer.
        d.hauteur_imprimable = Hauteur_Imprimable(*imprimante_);
        const Rapport r = Met_En_Page(etude_, d, Mesure_Arial());
        // The layout's own traces go to the debug log, one line each.
        for (const std::string& t : r.traces) Trace_Debug(t);
        std::optional<Dessin> dessin;
        if (d.visualisation && contexte_.dessin) dessin = contexte_.dessin();
        fait = Peint_Rapport(*imprimante_, r, dessin);
        QApplication::restoreOverrideCursor();
        Trace_Debug("PrintOK, fin");
        if (!fait)
            Msg_Dialog(QStringLiteral("L'impression sur ") + imprimante_->printerName() + QStringLiteral(" a échoué !"),
                       QString(), MSG_OK, 0, ICONE_ERREUR, this);
    }
    // Only a successful output closes the dialog; after a failure, the user can change the printer
    // and try again.
    if (fait) accept();
}

// This reads the live text of the box, so it returns the comment as typed even after a cancel.
QString frmchoixprint::Commentaire() const { return Text1->text(); }

}  // namespace solidor
