/*
 * Computes gear-tooth forces for an isolated tooth type. A static catalogue gives each type its
 * menu index, family and help topic. Efforts turns the tangential force and the tooth angles into
 * radial and axial magnitudes, and Calcule_Action_Denture places them on the axes as the
 * resultant. With a known tangential force the components are numbers; otherwise a unit-length
 * direction is written as coefficients of the letter and point. Ecrit_Text_Cde and Lit_Text_Cde
 * store and read back the dialog's answers as one semicolon-separated text in the same field
 * order.
 */
#include "geometry/engrenage.h"

#include <cmath>

#include "core/constantes.h"
#include "core/texte.h"

namespace solidor {

namespace {

constexpr const char* AIDE_PIGNON = "::/Html\\Cas_denture.htm#Pignon>Popup";

// Index 0, 1 and 2 select x, y and z; any other index selects z.
double& Coord(Vecteur& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
double Coord(const Vecteur& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// The unit vector of an axis option: 0 "X +" ... 5 "Z -".
Vecteur Vecteur_Axe(int axe) {
    Vecteur v;
    // Options 0 to 2 are the + axes and 3 to 5 the - ones, with axe % 3 giving the axis. Outside 0
    // to 5, no coordinate is set.
    if (axe >= 0 && axe <= 5) Coord(v, axe % 3) = axe < 3 ? 1 : -1;
    return v;
}

// The axis along which a rack's teeth point for a teeth option (0, 1 the +
// directions, 2, 3 the - ones), given the axis of travel (0 X, 1 Y, 2 Z):
// the two other axes in X, Y, Z order.
int Axe_Denture(int travel, int sens) {
    // For example, travel along Y (1) with option 3 gives autres[1][1], which is Z.
    const int autres[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    return autres[travel][sens % 2];
}

Composante_Texte Nombre(double v) {
    const std::string t = Texte_Plein(v);
    return {t, Format_Compo(t)};
}

}  // namespace

const std::vector<Fiche_Denture>& Fiches_Denture() {
    // Each entry holds the tooth type, two captions, a menu index from 1 to 10, a family and a
    // help topic. Efforts chooses its formulas by family: "1" or "2", "0", or any other.
    static const std::vector<Fiche_Denture> fiches = {
        {"pigdrtext", "Pignon isolé à denture droite extérieure", "Pignon à denture droite", 1, "1", AIDE_PIGNON},
        {"pighelext", "Pignon isolé à denture hélicoïdale extérieure", "Pignon à denture hélicoïdale", 2, "1",
         AIDE_PIGNON},
        {"pigconic", "Pignon conique isolé à denture droite", "Pignon conique à denture droite", 3, "0",
         "::/Html\\Cas_denture_conique.htm>Popup"},
        {"roudrtint", "Roue isolée à denture droite intérieure", "Roue à denture droite intérieure", 4, "1",
         AIDE_PIGNON},
        {"rouhelint", "Roue isolée à denture hélicoïdale intérieure", "Roue à denture hélicoïdale intérieure", 5, "1",
         AIDE_PIGNON},
        {"vis_rouvis", "Vis isolée d'un système roue-vis sans fin", "Vis d'un système roue-vis", 6, "1", AIDE_PIGNON},
        {"roue_rouvis", "Roue isolée d'un système roue-vis sans fin", "Roue d'un système roue-vis", 7, "1",
         AIDE_PIGNON},
        {"cremaildr", "Crémaillère isolée à denture droite", "Crémaillère à denture droite", 8, "2",
         "::/Html\\Cas_denture_cremaillere.htm>Popup"},
        {"cremailhel", "Crémaillère isolée à denture hélicoïdale", "Crémaillère à denture hélicoïdale", 9, "2",
         "::/Html\\Cas_denture_cremaillere.htm>Popup"},
        {"pigconichel", "Pignon conique isolé à denture hélicoïdale", "Pignon conique à denture hélicoïdale", 10, "3",
         "::/Html\\Cas_denture_conique_helico.htm>Popup"},
    };
    return fiches;
}

// Returns nullptr for an unknown type or index.
const Fiche_Denture* Fiche_De(std::string_view typ_dent) {
    for (const Fiche_Denture& f : Fiches_Denture())
        if (f.Typ_Dent == typ_dent) return &f;
    return nullptr;
}

const Fiche_Denture* Fiche_De_Menu(int ind_menu) {
    for (const Fiche_Denture& f : Fiches_Denture())
        if (f.Ind_Menu == ind_menu) return &f;
    return nullptr;
}

bool Est_Cremaillere(std::string_view t) { return t == "cremaildr" || t == "cremailhel"; }
bool Est_Conique(std::string_view t) { return t == "pigconic" || t == "pigconichel"; }
bool Est_Roue_Interieure(std::string_view t) { return t == "roudrtint" || t == "rouhelint"; }

Efforts_Denture Efforts(const Donnees_Denture& d) {
    Efforts_Denture e;
    const Fiche_Denture* f = Fiche_De(d.Typ_Dent);
    if (!f) return e;
    // An unknown tangential force is taken as 10000. This scale cancels when
    // Calcule_Action_Denture reduces the force to a unit direction.
    e.T = d.T_connu ? d.T : 10000;
    const double T = e.T;
    const double a = Degres_Vers_Radians(d.alpha);
    // Only these types use beta as a helix angle; the other types of families 1 and 2 take 0.
    const bool helicoidal = d.Typ_Dent == "pighelext" || d.Typ_Dent == "rouhelint" || d.Typ_Dent == "vis_rouvis" ||
                            d.Typ_Dent == "roue_rouvis" || d.Typ_Dent == "cremailhel";
    if (f->famille == "1" || f->famille == "2") {
        const double b = helicoidal ? Degres_Vers_Radians(d.beta) : 0.0;
        // With T 10000 and alpha 20°, straight teeth give Fr ≈ 3640 and Fa = 0. With beta 30°, Fr
        // ≈ 4203 and Fa ≈ 5774.
        e.Fr = T * std::tan(a) / std::cos(b);
        e.Fa = T * std::tan(b);
    } else if (f->famille == "0") {
        // For the straight bevel, beta holds the cone angle delta, which splits T·tan alpha
        // between the radial and axial forces.
        const double delta = Degres_Vers_Radians(d.beta);
        e.Fr = T * std::tan(a) * std::cos(delta);
        e.Fa = T * std::tan(a) * std::sin(delta);
    } else {
        const double delta = Degres_Vers_Radians(d.beta);
        const double b = Degres_Vers_Radians(d.helice_conique);
        const int s = d.sens, m = d.moteur;
        const bool positif = d.axe >= 0 && d.axe <= 2;
        // The branch, 0 or 1, flips the sign of the helix terms. It depends on whether sens equals
        // moteur, and the test is reversed for a - axis (3 to 5).
        e.Branche_Conique = (positif ? s != m : s == m) ? 0 : 1;
        const double signe = e.Branche_Conique == 0 ? 1 : -1;
        e.Fr = T * (std::tan(a) * std::cos(delta) / std::cos(b) - signe * std::tan(b) * std::sin(delta));
        e.Fa = T * (std::tan(a) * std::sin(delta) / std::cos(b) + signe * std::tan(b) * std::cos(delta));
    }
    return e;
}

Action_Denture Calcule_Action_Denture(const Donnees_Denture& d, const std::string& lettre, const std::string& point,
                                      double tolerance) {
    Action_Denture r;
    r.efforts = Efforts(d);
    double T = r.efforts.T, Fr = r.efforts.Fr, Fa = r.efforts.Fa;
    const std::string suffixe = lettre + point;
    // The dialog asks every answer first; without them there is no force.
    if (d.axe < 0 || d.axe > 5 || (Est_Cremaillere(d.Typ_Dent) && (d.sens < 0 || d.sens > 3))) {
        for (auto& c : r.resultante) c = Composante_Zero();
        return r;
    }

    if (Est_Cremaillere(d.Typ_Dent)) {
        // Without a known T, (T, Fr, Fa) is scaled to unit length and written as coefficients.
        if (!d.T_connu) {
            const double n = std::sqrt(Fr * Fr + T * T + Fa * Fa);
            T /= n;
            Fr /= n;
            Fa /= n;
        }
        auto ecrit = [&](double v) { return d.T_connu ? Nombre(v) : Composante_Coefficient(v, suffixe); };
        const int travel = d.axe % 3;
        const int dents = Axe_Denture(travel, d.sens);
        // The axis indices sum to 3, so the third axis is the one left: travel X (0) and teeth Y
        // (1) leave Z (2).
        const int troisieme = 3 - travel - dents;
        // pousse holds for a + axis with moteur 0 or a - axis with moteur 1. The component along
        // the travel axis is then -T, otherwise +T.
        const bool pousse = (d.axe <= 2 && d.moteur == 0) || (d.axe >= 3 && d.moteur == 1);
        const double t = pousse ? -T : T;
        // The radial component points against the teeth option's direction: -Fr for options 0 and
        // 1, +Fr for 2 and 3.
        const double fr = d.sens <= 1 ? -Fr : Fr;
        Vecteur u_travel, u_dents;
        Coord(u_travel, travel) = d.axe <= 2 ? 1 : -1;
        Coord(u_dents, dents) = d.sens <= 1 ? 1 : -1;
        // c is ±1, the sign of travel × teeth on the third axis. X+ with teeth Y+ gives Z, so c =
        // 1; a - option on either flips it.
        const double c = Coord(Produit_Vectoriel(u_travel, u_dents), troisieme);
        const double h = d.moteur != d.helice_pignon ? 1 : -1;
        const double fa = h * Fa * c;
        r.force[travel] = t;
        r.force[dents] = fr;
        r.force[troisieme] = fa;
        r.resultante[travel] = ecrit(t);
        r.resultante[dents] = ecrit(fr);
        // A straight rack writes no axial component.
        r.resultante[troisieme] = Fa == 0 ? Composante_Zero() : ecrit(fa);
        return r;
    }

    const Vecteur e = Vecteur_Axe(d.axe);
    Vecteur ray{d.point[0], d.point[1], d.point[2]};
    // The radius is the point with its axial coordinate removed. A point on the axis has no radial
    // direction, so sur_axe is set and the components are left as constructed.
    Coord(ray, d.axe % 3) = 0;
    if (Norme(ray) == 0) {
        r.sur_axe = true;
        return r;
    }
    const Vecteur ur = Unitaire(ray);
    // The tangential direction turns with moteur: e × ur for 1, ur × e otherwise. With axis Z+ and
    // point (0.05, 0, 0), ur is X and e × ur is Y.
    const Vecteur ut = d.moteur == 1 ? Produit_Vectoriel(e, ur) : Produit_Vectoriel(ur, e);
    bool contraire = false;
    // Decides whether the axial force runs against the axis option: for bevels by the axis sign
    // and sens, otherwise when moteur equals sens.
    if (Est_Conique(d.Typ_Dent))
        contraire = (d.axe <= 2 && d.sens == 0) || (d.axe >= 3 && d.sens == 1);
    else
        contraire = d.moteur == d.sens;
    // The radial force points outward on an internal wheel and toward the axis on the other types.
    const double signe_radial = Est_Roue_Interieure(d.Typ_Dent) ? 1 : -1;
    for (int i = 0; i < 3; ++i)
        r.force[i] = Fa * (contraire ? -Coord(e, i) : Coord(e, i)) + T * Coord(ut, i) + signe_radial * Fr * Coord(ur, i);

    if (d.T_connu) {
        for (int i = 0; i < 3; ++i) r.resultante[i] = Nombre(r.force[i]);
        return r;
    }
    // With an unknown T, the force is scaled to unit length, and coordinates below the tolerance
    // in size become zero components.
    const double module = Norme({r.force[0], r.force[1], r.force[2]});
    for (int i = 0; i < 3; ++i) {
        double u = r.force[i] / module;
        if (std::abs(u) < tolerance) u = 0;
        r.resultante[i] = u == 0 ? Composante_Zero() : Composante_Coefficient(u, suffixe);
    }
    return r;
}

std::string Ecrit_Text_Cde(const Commande_Denture& c) {
    // Writes eleven fields: integers through to_string and texts as they are, each followed by ';'
    // except the last.
    auto n = [](int v) { return std::to_string(v) + ";"; };
    return n(c.Choix_Effort) + n(c.Axe_Dent) + n(c.Moteur_Dent) + c.txtnorme + ";" + c.txtangle + ";" + c.txtbeta +
           ";" + n(c.Sens_Dent) + c.famille + ";" + n(c.Helice_Pignon) + c.txtconhel + ";" + n(c.Branche_Conique);
}

Commande_Denture Lit_Text_Cde(const std::string& t) {
    auto champ = [&t](int k) { return Extrait_Champ(t, ';', k); };
    // An unreadable or infinite field, or one above 1e6 in size, reads as -1; any other is rounded
    // to the nearest integer.
    auto entier = [&](int k) {
        const auto v = Lire_Nombre(champ(k));
        if (!v || !std::isfinite(*v) || std::abs(*v) > 1e6) return -1;
        return static_cast<int>(std::lround(*v));
    };
    Commande_Denture c;
    // Indices 1 to 11 follow the order in which Ecrit_Text_Cde writes the fields.
    c.Choix_Effort = entier(1);
    c.Axe_Dent = entier(2);
    c.Moteur_Dent = entier(3);
    c.txtnorme = champ(4);
    c.txtangle = champ(5);
    c.txtbeta = champ(6);
    c.Sens_Dent = entier(7);
    c.famille = champ(8);
    c.Helice_Pignon = entier(9);
    c.txtconhel = champ(10);
    c.Branche_Conique = entier(11);
    return c;
}

}  // namespace solidor
