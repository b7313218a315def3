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

Torseur_Vue Vue_Torseur(const AM_Rec& am) {
    const auto r = Champs_Vues<3>(am.resultante, ';');
    const auto m = Champs_Vues<3>(am.moment, ';');
    return {std::string_view(), r[0], r[1], r[2], m[0], m[1], m[2]};
}

Torseur Torseur_De(const AM_Rec& am) {
    const Torseur_Vue v = Vue_Torseur(am);
    return {std::string(), std::string(v[1]), std::string(v[2]), std::string(v[3]),
            std::string(v[4]), std::string(v[5]), std::string(v[6])};
}

}  // namespace solidor
