/*
 * Reads and writes the main window's placement setting, four whole numbers separated by ";".
 */
#include "app/placement.h"

#include "core/texte.h"
#include "core/twips.h"

namespace solidor {

namespace {
int Entier(std::string_view t, int n) { return Borne_Int(Valeur_Entiere(Extrait_Champ(t, ';', n))); }
}  // namespace

Placement_Lu Lit_Placement(std::string_view f) {
    Placement_Lu p;
    const int etat = Entier(f, 1);
    // Only a normal state with a positive top and left is restored as stored; "0;0;500;7000" falls
    // through to centring.
    if (etat == 0) {
        const int haut = Entier(f, 2), gauche = Entier(f, 3);
        if (haut > 0 && gauche > 0) {
            p.action = Placement_Lu::Action::Placer;
            p.haut = haut;
            p.gauche = gauche;
            p.hauteur = Entier(f, 4);
            return p;
        }
    }
    // A state outside 0..2, such as 5, leaves Rien, so the window is neither placed nor centred.
    if (etat >= 0 && etat <= 2) {
        p.action = Placement_Lu::Action::Centrer;
        p.hauteur = HAUTEUR_FENETRE_CENTREE;
    }
    return p;
}

std::string Texte_Placement(Etat_Fenetre etat, int haut, int gauche, int hauteur) {
    return std::to_string(static_cast<int>(etat)) + ";" + std::to_string(haut) + ";" + std::to_string(gauche) +
           ";" + std::to_string(hauteur);
}

}  // namespace solidor
