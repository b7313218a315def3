#include "entry/calculette.h"

#include "core/texte.h"
#include "entry/evaluateur.h"
#include "entry/touches.h"

namespace solidor {

Touche_Calculette Filtre_Touche_Calc(char32_t t) {
    if (t == TOUCHE_ENTREE) return {Effet_Calc::Entree, 0};
    if (t == TOUCHE_ECHAP) return {Effet_Calc::Echap, 0};
    if (t == U'=') return {Effet_Calc::Egal, 0};
    if (t == U'.') return {Effet_Calc::Acceptee, U','};
    if ((t >= U'0' && t <= U'9') || t == TOUCHE_RETOUR_ARRIERE) return {Effet_Calc::Acceptee, t};
    for (char32_t c : U"()*+,-/^")
        if (c != 0 && t == c) return {Effet_Calc::Acceptee, t};
    return {};
}

std::string Evalue_Entree(std::string_view texte, bool degres) {
    std::string e(texte);
    for (char& c : e)
        if (c == ',') c = '.';
    std::string r = Valeur(e, degres);
    if (Est_Echec_Calcul(r)) return r;
    // No blank is shown, not even the one a function's value keeps after a
    // sign ("-sin(30)" gives "- .5"), and a negative value before 1 gets
    // its "0": "-0,5", a number the entry boxes take.
    std::string n;
    for (char c : r)
        if (c != ' ') n += c == '.' ? ',' : c;
    if (n.rfind("-,", 0) == 0) n.insert(1, "0");
    return n;
}

bool Est_Nombre(std::string_view texte) { return Lire_Nombre(texte).has_value(); }

bool Curseur_En_Fin(std::string_view texte) { return Longueur_Car(texte) < 19; }

}  // namespace solidor
