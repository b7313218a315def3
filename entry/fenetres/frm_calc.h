// frmCalc: the small calculator that opens from a numeric entry box when
// an operator is typed after a number, and writes its numeric result back
// into that box (its target). Its evaluator lives in entry/evaluateur.h.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;

namespace solidor {

class Boite_Saisie;

// How the result goes back into the target box.
enum class Retour_Calculette {
    Remplace,  // the box gets the result, caret at the start (and the opener is told)
    Ajoute,    // the result is appended to the box's text (the supplementary-equations window)
};

// Called as the result replaces the target's text, before the calculator
// closes: the target's focus event that follows is the calculator's
// return, not an entry of the user.
using Sur_Remplacement = std::function<void()>;

class frmCalc : public QDialog {
    Q_OBJECT
public:
    explicit frmCalc(QWidget* parent = nullptr, Retour_Calculette retour = Retour_Calculette::Remplace,
                     const QString& fichier_aide = {});
    ~frmCalc() override;

    // The box that receives the result; released when the calculator
    // closes. None: nothing is written.
    void Vise(QLineEdit* cible, Sur_Remplacement sur_remplacement = {});
    QLineEdit* Cible() const { return cible_; }

    // "=": evaluates the entry and stays.
    void Evalue();
    // Enter: evaluates; when the result is a number, writes it back and
    // closes. Returns true when it closed.
    bool Valide();
    // Esc: closes without writing anything.
    void Echap();
    // "°" / "rad".
    void Change_Mode();
    // The function buttons: appends "sin(", "cos(", "tan(", "atn(" or "Pi".
    void Ajoute_Fonction(const QString& texte);
    void Aide();

    bool Mode_Degres() const { return degres_; }
    bool Resultat_Ecrit() const { return ecrit_; }

    Boite_Saisie* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "?"
    QPushButton* CmdEgal = nullptr;
    QPushButton* Option1 = nullptr;   // "°" in degrees, "rad" in radians
    QPushButton* CmdSin = nullptr;
    QPushButton* CmdCos = nullptr;
    QPushButton* CmdTan = nullptr;
    QPushButton* CmdAtn = nullptr;
    QPushButton* CmdPI = nullptr;
    QFrame* Shape1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The window, step by step: its controls, their places (the entry row,
    // the band of the functions), the keys of the entry, the connections.
    QFrame* Cree_Controles();
    void Dispose(QFrame* cadre);
    void Filtre_Touches();
    void Connecte();
    void Couleurs();
    void Curseur_Fin();
    bool degres_ = true;
    bool ecrit_ = false;
    Retour_Calculette retour_;
    QString fichier_aide_;
    QPointer<QLineEdit> cible_;
    Sur_Remplacement sur_remplacement_;
};

// Opens the calculator on `cible`, its entry holding `depart` with the
// caret at the end, its top-left corner at `coin` (global coordinates), and
// shows it modally. Returns true when a result was written into `cible`.
bool Ouvre_frmCalc(QLineEdit* cible, const QString& depart, QWidget* parent, const QPoint& coin,
                   Retour_Calculette retour = Retour_Calculette::Remplace, const QString& fichier_aide = {},
                   Sur_Remplacement sur_remplacement = {});

// The help file the windows of the entry name: the program's own, beside it.
QString Fichier_Aide_Saisie(const QString& fichier_aide = {});

}  // namespace solidor
