/*
 * Implements the vector frame shared by the direction and local-frame dialogs: choosing a way
 * shows only its fields and labels and empties them, field texts are read as numbers with zero for
 * anything unreadable, and vector texts are built component by component with Format_Compo. It
 * also holds the norm check with its message, the link names with their defaults, and the letters
 * of the unknowns.
 */
#include "geometry/cadre_vecteur.h"

#include <cmath>

#include "core/nombre.h"
#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

int Cadre_Vecteur::Choisit(int facon) {
    choix = facon;
    for (int i = 0; i < NB_CHAMPS_CADRE; ++i) {
        // DEUX_POINTS shows PT1_X to PT2_Z, COORDONNEES shows VEC_X to VEC_Z, DEUX_ANGLES shows
        // THETA and PSI; AUCUNE shows none.
        const bool montre = (facon == DEUX_POINTS && i <= PT2_Z) || (facon == COORDONNEES && i >= VEC_X && i <= VEC_Z) ||
                            (facon == DEUX_ANGLES && i >= THETA);
        visible[i] = montre;
        champ[i].clear();
    }
    // Labels 1 to 3 go with the vector and 4 to 9 with the two points; label 0 is never shown.
    for (int k = 1; k <= 9; ++k) lblcoord_visible[k] = (facon == COORDONNEES) ? k <= 3 : (facon == DEUX_POINTS && k >= 4);
    for (int k = 0; k < 4; ++k) lblangle_visible[k] = facon == DEUX_ANGLES;
    norme.clear();
    // Any way other than DEUX_POINTS and COORDONNEES, AUCUNE included, returns THETA.
    return facon == DEUX_POINTS ? PT1_X : facon == COORDONNEES ? VEC_X : THETA;
}

std::optional<double> Cadre_Vecteur::Valeur(int c) const { return Valeur_Champ_Texte(champ[c]); }
double Cadre_Vecteur::Valeur_Ou_Zero(int c) const { return Valeur(c).value_or(0); }

bool Cadre_Vecteur::Vecteur_Rempli() const {
    return !champ[VEC_X].empty() && !champ[VEC_Y].empty() && !champ[VEC_Z].empty();
}

Vecteur Cadre_Vecteur::Vecteur_Des_Champs() const {
    return {Valeur_Ou_Zero(VEC_X), Valeur_Ou_Zero(VEC_Y), Valeur_Ou_Zero(VEC_Z)};
}

std::string Cadre_Vecteur::Texte_Coordonnees(const std::string& separateur) const {
    return "x : " + Format_Compo(Texte_Plein(vecteur.x)) + separateur + "y : " + Format_Compo(Texte_Plein(vecteur.y)) +
           separateur + "z : " + Format_Compo(Texte_Plein(vecteur.z));
}

Vecteur Cadre_Vecteur::Point(int premier) const {
    return {Valeur_Ou_Zero(premier), Valeur_Ou_Zero(premier + 1), Valeur_Ou_Zero(premier + 2)};
}

void Cadre_Vecteur::Bloque_Axe(int axe) {
    // Axis 1, for example, blocks PT1_Y, PT2_Y and VEC_Y, and labels 2, 5 and 8.
    for (int c : {PT1_X + axe, PT2_X + axe, VEC_X + axe}) {
        champ[c] = "0";
        actif[c] = false;
    }
    for (int k : {1 + axe, 4 + axe, 7 + axe}) lblcoord_actif[k] = false;
}

std::string Cadre_Vecteur::Texte_Vecteur(const Vecteur& v) {
    return Format_Compo(Texte_Plein(v.x)) + " ; " + Format_Compo(Texte_Plein(v.y)) + " ; " +
           Format_Compo(Texte_Plein(v.z));
}

// An unreadable norm counts as wrong; 0,995 passes and 0,98 fails.
bool Norme_Fausse(const std::string& norme) {
    const auto v = Lire_Nombre(norme);
    return !v || std::fabs(*v - 1) >= 0.01;
}

std::string Msg_Erreur_Norme(const std::string& norme) {
    // An unreadable norm is read as 0, so the message reports an error of 100 %.
    const double v = Lire_Nombre(norme).value_or(0);
    return "Erreur de " + Format_Motif(Decimal_15(std::fabs(v - 1) * 100), 0, false) + "% !";
}

std::string Reglages_Geometrie::Liaison(int k) const {
    static const char* const defaut[] = {"Sphère-plan", "Rectiligne",     "Sphère-cylindre", "Appui plan", "Rotule",
                                         "Pivot glissant", "Hélicoïdale", "Glissière",       "Pivot",      "Encastrement"};
    // The configured names come first; past them the ten defaults, and an empty text outside 0..9.
    if (k >= 0 && k < static_cast<int>(liaisons.size())) return liaisons[k];
    return (k >= 0 && k < 10) ? defaut[k] : "";
}

std::string Lettre_Resultante(int valeur) {
    switch (valeur) {
        case 2: return "P";
        case 3: return "R";
        case 4: return "T";
        // Any value other than 2, 3 and 4, 1 included, gives F.
        default: return "F";
    }
}

std::string Lettre_Moment(int valeur, const std::string& avant) {
    switch (valeur) {
        case 1: return "C";
        case 2: return "M";
        case 3: return "Q";
        default: return avant;
    }
}

}  // namespace solidor
