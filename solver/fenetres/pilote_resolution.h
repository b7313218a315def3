// The solve from the main window's button "Résoudre en appliquant le
// P.F.S.": the completeness check, the calculation point, the equations in
// the results or in their own window, every refusal with the diagnosis of
// the equations under it, and the results with their one-line diagnosis.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "core/etude.h"
#include "core/reglages.h"
#include "solver/fenetres/frm_pt_de_calcul.h"
#include "solver/fenetres/resultats_etude.h"
#include "solver/resolution.h"

class QWidget;

namespace solidor {

// What the main window lends to the solve.
struct Fenetre_Resolution {
    QWidget* principale = nullptr;             // owner of the messages
    std::function<std::string()> nom_systeme;  // the name box
};

// Asks the calculation point; replaced by the tests.
using Demande_Point = std::function<bool(const Etude&, Choix_Point_Calcul&, QWidget*)>;
bool Demande_Point_Fenetre(const Etude& etude, Choix_Point_Calcul& choix, QWidget* principale);

// Runs the whole sequence, the results going to `resultats`; returns true
// when results were shown.
bool Resoudre_Depuis_Fenetre(Etude& etude, Resultats_Etude& resultats, const Reglages_Lus& reglages,
                             Magasin_Reglages& magasin, const Fenetre_Resolution& fenetre,
                             const Demande_Point& demande_point = Demande_Point_Fenetre);

}  // namespace solidor
