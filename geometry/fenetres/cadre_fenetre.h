// The controls of one frame of the geometry dialogs, over a Cadre_Vecteur:
// the three ways, the point, vector and angle fields with their labels
// (one way shown at a time), the "Calculer le vecteur unitaire" button and
// the computed results. The dialog reads the fields into the logic before
// each computation and shows the logic afterwards.
#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "geometry/cadre_vecteur.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace solidor {

class Champ_Geometrie;
struct Etat_Champs;

struct Controles_Cadre {
    std::array<QRadioButton*, 3> option{};
    std::array<Champ_Geometrie*, NB_CHAMPS_CADRE> champ{};
    std::array<QLabel*, 10> lblcoord{};  // 1 to 9
    std::array<QLabel*, 4> lblangle{};
    QPushButton* calculer = nullptr;
    std::array<QLabel*, 5> lblAgl{};
    QLabel* norme = nullptr;        // Label1 / Label7
    QLabel* coordonnees = nullptr;  // Label6 / Label8
    QStackedWidget* pages = nullptr;
    QWidget* resultats = nullptr;   // the result labels, in a block

    // Creates the controls in `parent`; `couleurs`: θ in red and ψ in
    // green; `coordonnees_en_colonne`: one coordinate per line.
    void Cree(QWidget* parent, Etat_Champs& etat, const QString& nom, bool couleurs, bool coordonnees_en_colonne);
    // The fields' texts into the logic.
    void Lit(Cadre_Vecteur& c) const;
    // The logic shown.
    void Montre(const Cadre_Vecteur& c);

private:
    // The steps of Cree: the pages of the fields (two points, the
    // coordinates, the angles) and the block of the results.
    void Cree_Pages(QWidget* parent, Etat_Champs& etat, const QString& nom);
    Champ_Geometrie* Cree_Champ(Etat_Champs& etat, const QString& nom, int i, QWidget* page);
    QLabel* Cree_Etiquette(const QString& nom, int k, QWidget* page);
    void Cree_Page_Points(QWidget* page, Etat_Champs& etat, const QString& nom);
    void Cree_Page_Coordonnees(QWidget* page, Etat_Champs& etat, const QString& nom);
    void Cree_Page_Angles(QWidget* page, Etat_Champs& etat, const QString& nom);
    void Cree_Resultats(QWidget* parent, const QString& nom, bool couleurs, bool coordonnees_en_colonne);
};

// Sets a widget's text colour.
void Couleur_Texte_Geo(QWidget* w, const QColor& c);

}  // namespace solidor
