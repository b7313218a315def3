// The drawing of the solved actions: the points of the study, the axes
// with their whole-unit length, the recall lines, the resultants and the
// moments as components and as whole vectors, in an oblique view or in
// the view of a plane, with scales, zoom and pan. It computes drawing
// primitives that the drawing window and the printed report paint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/dessin.h"
#include "core/etude.h"
#include "solver/resultats.h"

namespace solidor {

using Point_3D = std::array<double, 3>;
struct Point_2D {
    double x = 0, y = 0;
    bool operator==(const Point_2D&) const = default;
};

// What the drawing reads of the study and of its last solve.
struct Donnees_Dessin {
    std::vector<Point_3D> Pts_3D;       // the points of the actions
    std::vector<std::string> noms;      // their names
    Table_Composantes Res_Resultante, Res_Moment;
    Type_Probleme Type_Pb = Type_Probleme::Spatial;
    Plan_Probleme Type_Plan = Plan_Probleme::Spatial;
};
// Coordinates that cannot be read count as 0.
Donnees_Dessin Donnees_De(const Etude& etude, const Table_Composantes& Res_Resultante,
                          const Table_Composantes& Res_Moment);

// The plane view the study allows: its button (3 for (X,Y), 4 for (Y,Z),
// 5 for (Z,X)) and the status bar message, or -1 and "".
struct Plan_Detecte {
    int bouton = -1;
    std::string message;
};
Plan_Detecte EstCePlan(const Donnees_Dessin& d);

// What the check boxes and options of the window ask for.
struct Options_Dessin {
    bool points_visibles = true;  // "Visibles" / "Invisibles"
    bool rappels = true;          // "Rappels"
    bool compo_res = true, module_res = false;
    bool compo_mom = true, module_mom = false;
};

// The view angles (degrees) and the mode of each view button 0 to 5.
struct Angles_Vue {
    double a = 0, b = 0, g = 0;
    int Mode_Vue = 0;
};
Angles_Vue Angles_Du_Bouton(int bouton);

// Directions of the pan buttons.
enum class Sens_Deplacement { Haut = 0, Gauche = 1, Droite = 2, Bas = 3 };

class Vue_Resultats {
public:
    // Starts in the oblique view of button 0.
    explicit Vue_Resultats(Donnees_Dessin donnees);

    // A view button: resets the state and computes everything for the view.
    void Choisit_Vue(int bouton);
    int Bouton() const { return bouton_; }
    int Mode_Vue() const { return angles_.Mode_Vue; }

    // "-" (plus_long false: shorter arrows) and "+" of each scale.
    void Echelle_Resultantes(bool plus_long);
    void Echelle_Moments(bool plus_long);
    // Zoom in (true) or out, and pan; the window is changed whatever
    // happens. They return false when the new window can no longer be
    // drawn in (too small or too large): "CAPACITE MAXIMUM ATTEINTE !!".
    bool Zoom(bool avant);
    bool Deplace(Sens_Deplacement sens);
    bool Fenetre_Dessinable() const;

    // The drawing for the options, in the current window.
    Dessin Trace(const Options_Dessin& o) const;

    // State, for the window and the tests.
    double Lim_Gauche = 0, Lim_Droite = 0, Lim_Haut = 0, Lim_Bas = 0;
    double Fen_Gauche = 0, Fen_Droite = 0, Fen_Haut = 0, Fen_Bas = 0;
    double Ech_Res = 0, Ech_Mom = 0, Taille_Fleche = 0;
    std::vector<Point_2D> Pts_Ecran;
    std::vector<Point_2D> Compo_Res_Ecran, Compo_Mom_Ecran;    // 3 per action
    std::vector<Point_2D> Module_Res_Ecran, Module_Mom_Ecran;  // 1 per action

    // Projection of a 3D point in the current view (CoordX, CoordY).
    Point_2D Projette(const Point_3D& p) const;
    const Donnees_Dessin& Donnees() const { return d_; }

private:
    void Calcule();
    void Normalise();
    Point_3D Dans_Le_Plan(const Point_3D& p) const;
    // The steps of Trace: the axes, the reference lines of the points, the
    // vectors of one table (`par_action` images per point), the moments of
    // a plane view as arcs.
    void Trace_Axes(Dessin& dessin) const;
    void Trace_Rappels(Dessin& dessin) const;
    void Trace_Vecteurs(Dessin& dessin, const std::vector<Point_2D>& images, int par_action, double echelle,
                        Couleur c) const;
    void Trace_Moments_Plan(Dessin& dessin) const;

    Donnees_Dessin d_;
    Angles_Vue angles_;
    int bouton_ = 0;
    double ra_ = 0, rb_ = 0, rg_ = 0;  // radians
};

// Arrow head: two strokes from the tip F, of length k along the direction
// back to O, opened by k / 3 on each side.
void Fleche(std::vector<Segment>& s, Point_2D O, Point_2D F, double k, Couleur c);

}  // namespace solidor
