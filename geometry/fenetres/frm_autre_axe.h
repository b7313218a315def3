// frmautreaxe: a known direction or axis. The catalogue entry tells the
// case (Text_Cas); the user gives one unit vector by two points, its
// coordinates or its angles, and "Terminé" gives the editor the torsor of
// that case. The rules live in Direction_Axe (geometry/direction_axe.h);
// this window shows its state and hands it the user's clicks.
#pragma once

#include <QDialog>
#include <optional>

#include "geometry/direction_axe.h"
#include "geometry/fenetres/cadre_fenetre.h"
#include "geometry/fenetres/champ_geometrie.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace solidor {

class Vue_Schema_Widget;

class frmautreaxe : public QDialog {
    Q_OBJECT
public:
    // Loads the window for the editor's action, then applies the case as
    // its opener does.
    frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                const Cas_Direction& cas, const QString& fichier_aide = {});
    ~frmautreaxe() override;

    Direction_Axe& Logique() { return *logique_; }
    const std::optional<Resultat_Geometrie>& Resultat() const { return resultat_; }

    void Option1_Click(int k);
    void Command1_Click();
    void Command2_Click();
    void CmdHlp_Click();
    void Pict_Clic(Bouton_Schema b);
    void VScroll1_Change(int v);
    void VScroll2_Change(int v);
    void Rafraichit();

    QGroupBox* Frame1 = nullptr;  // "Cas de calcul :"
    Controles_Cadre cadre;
    Vue_Schema_Widget* Pict = nullptr;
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
    void Applique_Focus();
    QWidget* principale_;
    QString fichier_aide_;
    std::unique_ptr<Direction_Axe> logique_;
    std::optional<Resultat_Geometrie> resultat_;
};

std::optional<Resultat_Geometrie> Ouvre_frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const Cas_Direction& cas,
                                                     const QString& fichier_aide = {});

}  // namespace solidor
