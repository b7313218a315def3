// frmautrerep: the local frame of a line contact. The user gives the
// normal (left frame) and an axis of the contact line (right frame), each by
// two points, its coordinates or its angles; "Terminé" gives the editor an
// unknown force along the normal and an unknown couple about normal × axis.
// The rules live in Repere_Local (geometry/repere_local.h); this window
// shows its state and hands it the user's clicks.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "geometry/fenetres/cadre_fenetre.h"
#include "geometry/fenetres/champ_geometrie.h"
#include "geometry/repere_local.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace solidor {

class Vue_Schema_Widget;

class frmautrerep : public QDialog {
    Q_OBJECT
public:
    frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                const QString& fichier_aide = {});
    ~frmautrerep() override;

    Repere_Local& Logique() { return *logique_; }
    // What "Terminé" wrote; nothing when the window was closed otherwise.
    const std::optional<Resultat_Geometrie>& Resultat() const { return resultat_; }

    // The handlers (also driven by the window tests).
    void Option1_Click(int k);
    void Option1bis_Click(int k);
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void CmdHlp_Click();
    void Pict_Clic(Bouton_Schema b);
    void VScroll1_Change(int v);
    void VScroll2_Change(int v);

    // Shows the logic's state in the controls.
    void Rafraichit();

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    Controles_Cadre normale, axe;
    Vue_Schema_Widget* Pict = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QPushButton* CmdHlp = nullptr;
    QPushButton* Command2 = nullptr;
    Etat_Champs etat;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Lit();
    void Applique_Focus();
    QWidget* principale_;
    QString fichier_aide_;
    std::unique_ptr<Repere_Local> logique_;
    std::optional<Resultat_Geometrie> resultat_;
};

// Opens the local-frame dialog modally over the editor; its result, or
// nothing when the user closed it.
std::optional<Resultat_Geometrie> Ouvre_frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const QString& fichier_aide = {});

// The message dialog of the geometry windows.
Dialogue_Geometrie Dialogue_Fenetre(QWidget* proprietaire, Etat_Champs& etat);

}  // namespace solidor
