/*
 * Translates between a study's unit and precision texts and the dialog's choices.
 * Lit_Selection_Unites turns the texts into option indexes and a list entry. Precision_De_Entree
 * turns a chosen entry back into its code and status text, and Applique_Unites stores the texts in
 * the study. Both directions index CODES by list entry.
 */
#include "app/unites.h"

#include <algorithm>

#include "core/etude.h"
#include "core/precision.h"

namespace solidor {

const std::vector<std::string> UNITES_FORCE = {"N", "daN", "kN"};
const std::vector<std::string> UNITES_LONGUEUR = {"mm", "cm", "m"};
const std::vector<std::string> LISTE_PRECISION = {
    "Millier", "Centaine", "Dizaine", "Entier", "Dixième", "Centième", "Millième",
    "---------------------------------------", "En chiffres significatifs :"};

namespace {
// CODES[i] is the code of list entry i, for i from 0 to 6.
const char* const CODES[] = {"1000", "100", "10", "0", "1", "2", "3"};

int Index(const std::vector<std::string>& v, const std::string& t) {
    const auto it = std::find(v.begin(), v.end(), t);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}
}  // namespace

// Stops at the first unknown unit and leaves the later fields at -1. For "daN", "m", "2" it gives
// force 1, longueur 2, entree 5.
Selection_Unites Lit_Selection_Unites(const std::string& force, const std::string& longueur,
                                      const std::string& code) {
    Selection_Unites s;
    s.force = Index(UNITES_FORCE, force);
    if (s.force < 0) {
        s.conforme = false;
        return s;
    }
    s.longueur = Index(UNITES_LONGUEUR, longueur);
    if (s.longueur < 0) {
        s.conforme = false;
        return s;
    }
    for (int i = 0; i < 7; ++i)
        if (code == CODES[i]) s.entree = i;
    if (code == "Entier") s.entree = 3;
    if (code == "Dixième") s.entree = 4;
    if (code == "Centième") s.entree = 5;
    if (s.entree < 0) {
        // A code that matches no fixed entry goes to entry 8 only when Chiffres_Significatifs
        // gives a nonzero digit count.
        if (const int d = Chiffres_Significatifs(code)) {
            s.entree = ENTREE_CHIFFRES;
            s.chiffres = d;
        }
    }
    if (s.entree < 0) s.conforme = false;
    return s;
}

std::optional<Precision_Choisie> Precision_De_Entree(int entree, int chiffres) {
    Precision_Choisie p;
    if (entree >= 0 && entree < 7) {
        p.code = CODES[entree];
    } else if (entree == ENTREE_CHIFFRES && chiffres >= 2 && chiffres <= 9) {
        // Entry 8 with 4 digits gives the code "14".
        p.code = "1" + std::to_string(chiffres);
    } else {
        return std::nullopt;
    }
    p.texte = *Texte_Volet_Precision(p.code);
    return p;
}

void Applique_Unites(Etude& etude, const std::string& force, const std::string& longueur, const std::string& code) {
    etude.Param.unite.Affecte(force + ";" + longueur + ";");
    etude.Param.precision.Affecte(code + ";");
    etude.Unit_Force = force;
    etude.Unit_Longueur = longueur;
    etude.Precis_Affichage = code;
}

}  // namespace solidor
