// The solve from the main window's button "Résoudre en appliquant le
// P.F.S.": the completeness check, the calculation point, the equations in
// the results or in their own window, every refusal with the diagnosis of
// the equations under it, and the results with their one-line diagnosis.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "core/etude.h"
#include "core/reglages.h"
#include "solver/fenetres/frm_equation.h"
#include "solver/fenetres/frm_pt_de_calcul.h"
#include "solver/resolution.h"

class QWidget;

namespace solidor {

// What the main window lends to the solve.
struct Fenetre_Resolution {
    QWidget* principale = nullptr;                        // owner of the messages
    std::function<void()> cache_resultats;                // hide the results box
    std::function<void()> ferme_dessin;                   // close the drawing window when open
    std::function<void(bool)> active_visualiser;          // "&Visualiser..."
    std::function<void(const QString&)> EqdsFenRes;       // text into the results box, re-lay out, show
    std::function<std::string()> nom_systeme;             // the name box
};

// The state kept from one solve to the next.
struct Etat_Resolution {
    Choix_Point_Calcul choix;
    bool Meme_Support = false;
    QPointer<frmequation> fenetre_equations;
    Resultat_Resolution dernier;  // the last solve (tables for drawing and printing)
};

// Asks the calculation point; replaced by the tests.
using Demande_Point = std::function<bool(const Etude&, Choix_Point_Calcul&, QWidget*)>;
bool Demande_Point_Fenetre(const Etude& etude, Choix_Point_Calcul& choix, QWidget* principale);

// Runs the whole sequence; returns true when results were shown.
bool Resoudre_Depuis_Fenetre(Etude& etude, Etat_Resolution& etat, const Reglages_Lus& reglages,
                             Magasin_Reglages& magasin, const Fenetre_Resolution& fenetre,
                             const Demande_Point& demande_point = Demande_Point_Fenetre);

// Closes the equations window when it is open.
void Ferme_Fenetre_Equations(Etat_Resolution& etat);

}  // namespace solidor
