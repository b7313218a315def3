#include "app/placement.h"

#include <algorithm>
#include <climits>

#include "core/texte.h"

namespace solidor {

namespace {
int Entier(std::string_view t, int n) {
    const long v = Valeur_Entiere(Extrait_Champ(t, ';', n));
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}
}  // namespace

Placement_Lu Lit_Placement(std::string_view f) {
    Placement_Lu p;
    const int etat = Entier(f, 1);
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

Rectangle_Ecran Ramene_Sur_Ecrans(const Rectangle_Ecran& f, const std::vector<Rectangle_Ecran>& ecrans) {
    if (ecrans.empty()) return f;
    auto recouvrement = [&f](const Rectangle_Ecran& e) {
        const long l = std::min<long>(f.gauche + f.largeur, e.gauche + e.largeur) - std::max(f.gauche, e.gauche);
        const long h = std::min<long>(f.haut + f.hauteur, e.haut + e.hauteur) - std::max(f.haut, e.haut);
        return l > 0 && h > 0 ? l * h : 0L;
    };
    const Rectangle_Ecran* choisi = &ecrans.front();
    long meilleur = -1;
    for (const Rectangle_Ecran& e : ecrans) {
        const long r = recouvrement(e);
        if (r == static_cast<long>(f.largeur) * f.hauteur && r > 0) return f;  // wholly on this screen
        if (r > meilleur) {
            meilleur = r;
            choisi = &e;
        }
    }
    auto borne = [](int debut, int taille, int ecran_debut, int ecran_taille) {
        // The far edge first, then the near one, which wins when the window is larger.
        debut = std::min(debut, ecran_debut + ecran_taille - taille);
        return std::max(debut, ecran_debut);
    };
    Rectangle_Ecran r = f;
    r.gauche = borne(f.gauche, f.largeur, choisi->gauche, choisi->largeur);
    r.haut = borne(f.haut, f.hauteur, choisi->haut, choisi->hauteur);
    return r;
}

}  // namespace solidor
