#include "core/etude.h"

#include "core/texte.h"

namespace solidor {

void Champ_Fixe::Affecte(std::string_view texte) {
    std::string v = Debut_Car(texte, largeur_);
    // A name too long for the field keeps what fits with its ";", as a
    // shorter name would be, rather than losing the ";" that ends it.
    if (coupe_ == Coupe::Garde_Fin && largeur_ > 0 && v.size() < texte.size() && texte.back() == ';')
        v = Debut_Car(texte, largeur_ - 1) + ";";
    v.append(largeur_ - Longueur_Car(v), ' ');
    valeur_ = std::move(v);
}

std::string Champ_Fixe::Texte() const { return solidor::Texte_Fixe(valeur_); }

void AM_Rec::Efface() {
    sol.Efface();
    pt.clear();
    resultante.clear();
    moment.clear();
    info.clear();
}

void Etude::Reset_Actions() {
    for (auto& am : Tab_AM) am.Efface();
}

bool Etude_Nommee(std::string_view chemin) {
    const std::string_view fin = "SANS TITRE.SDR";
    if (chemin.size() < fin.size()) return true;
    return Majuscules(chemin.substr(chemin.size() - fin.size())) != fin;
}

Torseur Torseur_De(const AM_Rec& am) {
    Torseur t;
    for (int k = 1; k <= 3; ++k) {
        t[k] = Champ_Vue(am.resultante, ';', k);
        t[k + 3] = Champ_Vue(am.moment, ';', k);
    }
    return t;
}

}  // namespace solidor
