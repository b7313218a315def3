// frmchoixprint ("Imprimer"): the printer, the sections of the report, the
// comment and the one-page shrink; "Ok" prints the report on the chosen
// printer, or writes it as a PDF file that the user names.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/reglages.h"

#include "core/dessin.h"
#include "core/etude.h"
#include "solver/rapport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace solidor {

// What the main window lends to the print dialog.
struct Contexte_Impression {
    QString texte_resultats;        // the results box
    bool resultats_montres = false; // the results box is shown
    std::optional<Equations_PFS> equations;  // the equations window's contents
    std::string Nom_Ptcalcul = "O";
    int Ind_Ptcalcul = 0;           // the calculation point of the results shown
    int Aff_Equat = 1;
    long incleq = 1;
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;
    std::vector<std::string> Liaisons_Noms;
    QString commentaire;            // the comment of the previous opening
    // The picture of the drawing window when it is open.
    std::function<std::optional<Dessin>()> dessin;
};

class frmchoixprint : public QDialog {
    Q_OBJECT
public:
    frmchoixprint(const Etude& etude, Contexte_Impression contexte, QWidget* principale = nullptr);
    ~frmchoixprint() override;

    // The name shown for the PDF file printer.
    static const QString NOM_PDF;

    void Command1_Click();
    void btcoksup_Click();
    QPrinter& Imprimante() { return *imprimante_; }
    // The comment as the dialog closes, to propose at the next opening.
    QString Commentaire() const;

    QLabel* lblprinterdefaut = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check[4] = {};  // Check1 to Check4
    QCheckBox* Check_Detail = nullptr;  // "Imprimer le détail du calcul", with the results shown
    QLineEdit* Text1 = nullptr;
    QCheckBox* ChkZoomauto = nullptr;
    QPushButton* btcoksup = nullptr;
    QPushButton* btcanulsup = nullptr;

private:
    // The window, step by step: its controls (returns the comment's
    // caption), their layout, the connections, the printer proposed, the
    // sections ticked and the comment.
    QLabel* Cree_Controles();
    void Dispose(QLabel* Label1);
    void Connecte();
    void Choisit_Imprimante();
    void Coche_Cases();
    void Affiche_Imprimante();
    Demande_Rapport Demande() const;
    bool Vers_Pdf();
    // The report's default file: the study's name, beside the study.
    QString Pdf_Par_Defaut() const;

    const Etude& etude_;
    Contexte_Impression contexte_;
    std::unique_ptr<QPrinter> imprimante_;
    QString pdf_choisi_;  // the PDF file chosen in the print dialog
};

}  // namespace solidor
