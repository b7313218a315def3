/*
 * Turns a direction typed as two angles, three coordinates or two points into one vector whose
 * coordinates stay below 1 in size, then turns that vector into the torsor components and
 * description of the chosen case. Charge locks the plane's perpendicular axis and draws the first
 * schema; when an action is re-opened, it also rebuilds the vector from the stored components.
 * Applique_Cas then stores the case text in Text_Cas, which Restrictions, Champs_Valides and
 * Termine test by comparing strings. Choisit and every refusal clear Termine_Actif, and only a
 * Calcule whose norm passes sets it again. Termine reads the vector Calcule left in cadre.vecteur.
 */
#include "geometry/direction_axe.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "core/trace.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

const char* const NORMALE = "Définir une normale par son vecteur unitaire";
const char* const AXE = "Définir un axe par son vecteur unitaire";
const char* const DIRECTION = "Définir une direction par son vecteur unitaire";
const char* const INCLINAISON = "Définir l'inclinaison de la résultante";

struct Entree_Cas {
    const char* entree;
    Cas_Direction cas;
};

// Catalogue entries and the case each opens. The three articulation entries hold the same case, so
// Cas_Du_Texte, which returns the first match, gives the same result for any of them. ind_menu is
// what Termine stores and what Vecteur_Stocke switches on: 5 to 7 for rec_prx, rec_pry and
// rec_prz, 8 for coup_sp.
const Entree_Cas ENTREES[] = {
    {"mnuponautre", {"ponc_pl", NORMALE, true, 1}},
    {"mnugliautre", {"glis_pl", AXE, true, 2}},
    {"mnuappautre", {"appl_pl", NORMALE, true, 3}},
    {"mnuponautresp", {"ponc_sp", NORMALE, true, 4}},
    {"mnurecautreprx", {"rec_prx", AXE, false, 5}},
    {"mnurecautrepry", {"rec_pry", AXE, false, 6}},
    {"mnurecautreprz", {"rec_prz", AXE, false, 7}},
    {"mnucouautre", {"coup_sp", AXE, false, 8}},
    {"mnuartconnu", {"articul_pl", DIRECTION, true, 9}},
    {"mnuartconnuYZ", {"articul_pl", DIRECTION, true, 9}},
    {"mnuartconnuZX", {"articul_pl", DIRECTION, true, 9}},
    {"mnuponfrotpl", {"ponc_pl_frot", INCLINAISON, true, 10}},
    {"mnuponfrot", {"ponc_frot", INCLINAISON, true, 11}},
};

// The plane's two resultant components (i, j), its moment k with its
// letter K, and the axis A perpendicular to it.
struct Axes_Plan {
    // Components 1 to 3 are the resultant along X, Y and Z, and 4 to 6 the moment about them. The
    // XY plane therefore keeps 1 and 2 and the moment 6 about Z.
    int i, j, k;
    const char* K;
    const char* A;
};

Axes_Plan Axes_Du_Plan(int type_plan) {
    static const Axes_Plan plans[] = {{1, 2, 6, "N", "Z"}, {2, 3, 4, "L", "X"}, {1, 3, 5, "M", "Y"}};
    // A type_plan outside 0 to 2 is clamped to the nearest end, so it reads as the XY or the ZX
    // plane instead of reading past the table.
    return plans[std::clamp(type_plan, 0, 2)];
}

}  // namespace

// Linear search of the catalogue; the first matching entry wins.
std::optional<Cas_Direction> Cas_De_L_Entree(const std::string& entree) {
    for (const Entree_Cas& e : ENTREES)
        if (entree == e.entree) return e.cas;
    return std::nullopt;
}

std::optional<Cas_Direction> Cas_Du_Texte(const std::string& text_cas) {
    for (const Entree_Cas& e : ENTREES)
        if (text_cas == e.cas.text_cas) return e.cas;
    return std::nullopt;
}

namespace {

// `texte` rounded to `chiffres` significant digits (itself when it is no
// number or zero).
std::string Chiffres_Significatifs(const std::string& texte, int chiffres) {
    // Non-numbers, zero and infinities return the text unchanged, since zero has no leading digit
    // to count from.
    const auto v = Lire_Nombre(texte);
    if (!v || *v == 0 || !std::isfinite(*v)) return texte;
    const Decimal d = Decimal_15(*v);
    // Taking the value as the digits times ten to the exposant, tete is the power of ten of the
    // leading digit, and rounding at chiffres - 1 - tete decimals keeps chiffres significant
    // digits. For 59.9999999999988, tete is 1, and one digit rounds at -1 decimals, giving 60.
    const int tete = d.exposant + static_cast<int>(d.chiffres.size()) - 1;
    const auto r = d.Arrondi(chiffres - 1 - tete).En_Double();
    // If the rounded decimal cannot be read back as a double, the text is kept.
    return r ? Texte_Plein(*r) : texte;
}

// True when any coordinate reaches 1 in size. The unit-vector fields accept only values strictly
// between -1 and 1, so a direction exactly along an axis, such as (1, 0, 0), is refused.
bool Hors_Limites(const Vecteur& v) { return std::fabs(v.x) >= 1 || std::fabs(v.y) >= 1 || std::fabs(v.z) >= 1; }

void Ecrit_Coordonnees(Cadre_Vecteur& c) {
    // Writes the computed vector back into the coordinate fields, so that a vector from angles or
    // points is shown and Termine's zero tests on those fields see it.
    c.champ[VEC_X] = Format_Compo(Texte_Plein(c.vecteur.x));
    c.champ[VEC_Y] = Format_Compo(Texte_Plein(c.vecteur.y));
    c.champ[VEC_Z] = Format_Compo(Texte_Plein(c.vecteur.z));
}

void Derive_Angles(Cadre_Vecteur& c) {
    const Angles_Texte a = Angles_Vecteur(c.vecteur);
    c.champ[THETA] = a.theta;
    c.champ[PSI] = a.psi;
}

}  // namespace

Direction_Axe::Direction_Axe(Reglages_Geometrie r, Dialogue_Geometrie d)
    : reglages(std::move(r)), dialogue(std::move(d)) {}

// The point is taken first because Termine builds the letters F and C on it. Only an action of
// type 1 re-opened for modification gets its vector back; otherwise the fields stay as
// Prepare_Plan_Et_Schema set them.
void Direction_Axe::Charge(const Action_Editee& action) {
    Trace_Debug("Frmautreaxe, Load");
    point = action.point;
    Prepare_Plan_Et_Schema();
    if (action.ind_type == 1 && action.modification) Reprend_Vecteur(action);
    Trace_Debug("Frmautreaxe, Load fin");
}

void Direction_Axe::Prepare_Plan_Et_Schema() {
    // The XY plane is seen from above (view angles 0 and 0) and needs one angle. Every other case
    // uses the oblique -45, -60 view and two angles.
    const bool plan_xy = Plan() && reglages.type_plan == 0;
    Alpha_Vue = Alpha_Defaut = plan_xy ? 0 : -45;
    Beta_Vue = plan_xy ? 0 : -60;
    Gamma_Vue = 0;
    cadre.option[2] = plan_xy ? "avec un angle par rapport à l'axe X" : "avec 2 angles";
    if (Plan()) {
        // The axis perpendicular to the plane: type_plan 1 (YZ) locks X, 2 (ZX) locks Y and 0 (XY)
        // locks Z, as in Axes_Du_Plan. The indexing relies on the X, Y and Z fields of each group
        // being consecutive.
        const int axe = reglages.type_plan == 1 ? 0 : reglages.type_plan == 2 ? 1 : 2;
        for (int c : {PT1_X + axe, PT2_X + axe, VEC_X + axe}) {
            cadre.champ[c] = "0";
            cadre.actif[c] = false;
        }
        // The moment letter is hidden in the plane, and Applique_Cas keeps it hidden there.
        lettre_moment_visible = false;
    }
    // The XY plane shows an example vector at 60° from X. The other cases pass the plane's type,
    // or 3 for space.
    if (plan_xy)
        schema = Trace_Schema({std::cos(Radians(60)), std::sin(Radians(60)), 0}, 1.0471975511965967, 0,
                              reglages.type_plan, Vue(), Variante_Schema::Direction);
    else
        schema = Trace_Schema(VECTEUR_EXEMPLE, THETA_EXEMPLE, PSI_EXEMPLE, Plan() ? reglages.type_plan : 3, Vue(),
                              Variante_Schema::Direction);
}

void Direction_Axe::Reprend_Vecteur(const Action_Editee& action) {
    // The fields are filled in the coordinate way first so that Vecteur_Des_Champs reads them;
    // Ecrit_Angles_Courts then switches to two angles.
    Choisit(COORDONNEES);
    const std::array<std::string, 3> v = Vecteur_Stocke(action);
    for (int i = 0; i < 3; ++i) cadre.champ[VEC_X + i] = v[i];
    // The angles of the stored vector (not through "Calculer", which
    // refuses a coordinate of 1: a direction along an axis).
    cadre.vecteur = cadre.Vecteur_Des_Champs();
    const Angles_Texte angles = Angles_Vecteur(cadre.vecteur);
    cadre.champ[THETA] = angles.theta;
    cadre.champ[PSI] = angles.psi;
    Ecrit_Angles_Courts();
    // Calcule rebuilds the vector from the restored angles, which is why those angles must give
    // back the stored vector exactly.
    Calcule();
}

std::array<std::string, 3> Direction_Axe::Vecteur_Stocke(const Action_Editee& action) {
    const Torseur& t = action.torseur;
    // coef reads a stored component's coefficient; oppose gives its negation, taking an unreadable
    // value as 0.
    auto coef = [&t](int i) { return Coefficient_Stocke(t[i]); };
    auto oppose = [&t](int i) { return Texte_Plein(-Valeur_Champ_Texte(Coefficient_Stocke(t[i])).value_or(0)); };
    std::array<std::string, 3> v;
    switch (action.ind_menu) {
        // Cases 5 to 7 are the line contacts of normal X, Y or Z, whose axis lives only in the
        // moment components Termine wrote as C times normal × axis. For normal X, Termine wrote
        // component 5 = -z and 6 = y, so the axis is (0, coef 6, -coef 5). Cases 6 and 7 invert
        // the same way.
        case 5:
            v = {"0", coef(6), oppose(5)};
            cadre.lblangle[1] = "90 ou 270°";
            break;
        case 6:
            v = {oppose(6), "0", coef(4)};
            cadre.lblangle[1] = "0 ou 180°";
            break;
        case 7:
            v = {coef(5), oppose(4), "0"};
            cadre.actif[PSI] = false;
            cadre.lblangle_actif[2] = cadre.lblangle_actif[3] = false;
            cadre.lblangle[3] = "°";
            break;
        // The couple stores its axis in the moment components 4 to 6; every other case stores it
        // in the resultant components 1 to 3.
        case 8: v = {coef(4), coef(5), coef(6)}; break;
        default: v = {coef(1), coef(2), coef(3)}; break;
    }
    if (action.ind_menu == 2 && Plan()) {
        // The slide's force is perpendicular to its axis: turn it back.
        const Axes_Plan a = Axes_Du_Plan(reglages.type_plan);
        // This undoes Termine's turn, which wrote component i = -axis j and component j = axis i.
        // In the XY plane with axis (0.6, 0.8), the stored components are -0.8 and 0.6; ci is
        // -0.8, and v becomes (0.6, 0.8).
        const std::string ci = v[a.i - 1];
        v[a.i - 1] = coef(a.j);
        v[a.j - 1] = Texte_Plein(-Valeur_Champ_Texte(ci).value_or(0));
    }
    return v;
}

void Direction_Axe::Ecrit_Angles_Courts() {
    // The angles with the fewest digits that give back the stored
    // vector: the 60 a student typed rather than 59,9999999999988,
    // which would write the vector again with other digits.
    const Vecteur lu = cadre.vecteur;
    // The angle texts are saved and written back after Choisit, because its restrictions can
    // rewrite PSI (to 0 for rec_prz).
    const std::string theta = cadre.champ[THETA], psi = cadre.champ[PSI];
    Choisit(DEUX_ANGLES);
    cadre.champ[THETA] = theta;
    cadre.champ[PSI] = psi;
    // Tries 1 to 14 significant digits and keeps the first pair whose vector equals the stored one
    // exactly. If none does, the full texts written above stay. An unreadable psi counts as 0, and
    // an unreadable theta never matches.
    for (int chiffres = 1; chiffres < 15; ++chiffres) {
        const std::string t = Chiffres_Significatifs(theta, chiffres), p = Chiffres_Significatifs(psi, chiffres);
        const auto vt = Valeur_Champ_Texte(t), vp = Valeur_Champ_Texte(p);
        if (vt && Vecteur_Angles(*vt, vp.value_or(0)) == lu) {
            cadre.champ[THETA] = t;
            cadre.champ[PSI] = p;
            break;
        }
    }
}

void Direction_Axe::Applique_Cas(const Cas_Direction& cas) {
    Text_Cas = cas.text_cas;
    titre = cas.titre;
    lettre_resultante_visible = cas.lettre_resultante;
    // The moment letter shows only in space, and only when the resultant letter is hidden.
    lettre_moment_visible = !cas.lettre_resultante && !Plan();
    // The line contacts of normal X, Y or Z always use two angles, even in the XY plane, where
    // Prepare_Plan_Et_Schema set the one-angle caption.
    if (Cas("rec_prx") || Cas("rec_pry") || Cas("rec_prz")) cadre.option[2] = "avec 2 angles";
}

void Direction_Axe::Restrictions() {
    // 3 stands for space, so none of the plane branches apply.
    const int plan = Plan() ? reglages.type_plan : 3;
    if (plan == 0) {
        cadre.Bloque_Axe(2);
        cadre.visible[PSI] = false;
        cadre.lblangle_visible[2] = cadre.lblangle_visible[3] = false;
    }
    // With normal X or in the YZ plane the vector has no X, so its projection on XY lies along Y
    // and theta can only be 90 or 270, as Champs_Valides checks. The next branch gives 0 or 180
    // for Y.
    if (Cas("rec_prx") || plan == 1) {
        cadre.Bloque_Axe(0);
        cadre.lblangle[1] = "90 ou 270°";
    }
    if (Cas("rec_pry") || plan == 2) {
        cadre.Bloque_Axe(1);
        cadre.lblangle[1] = "0 ou 180°";
    }
    // With normal Z the vector lies in XY, so psi is fixed at 0 and disabled.
    if (Cas("rec_prz")) {
        cadre.Bloque_Axe(2);
        cadre.champ[PSI] = "0";
        cadre.actif[PSI] = false;
        cadre.lblangle_actif[2] = cadre.lblangle_actif[3] = false;
        cadre.lblangle[3] = "°";
    }
}

void Direction_Axe::Choisit(int facon) {
    // Restrictions run after the cadre's own choice so that the locked axes hold in whichever way
    // was chosen. Terminé then waits for a new Calcule.
    cadre.Choisit(facon);
    Termine_Actif = false;
    Restrictions();
    // Focus goes to the first visible and enabled field, or stays at -1 when there is none.
    focus = {0, -1, false};
    for (int i = 0; i < NB_CHAMPS_CADRE; ++i)
        if (cadre.visible[i] && cadre.actif[i]) {
            focus.champ = i;
            break;
        }
}

// Every refusal disables Terminé and puts the schema's turn back to its default angle. A negative
// champ leaves the focus as it was.
void Direction_Axe::Refus(const std::string& texte, int champ, bool selection) {
    dialogue({texte, Boutons_Msg::OK, 0, Icone_Msg::Attention});
    Termine_Actif = false;
    if (champ >= 0) focus = {0, champ, selection};
    Alpha_Vue = Alpha_Defaut;
}

void Direction_Axe::Affiche() {
    const bool plan_xy = Plan() && reglages.type_plan == 0;
    // Called from each way after cadre.vecteur is set, so the norm Calcule tests belongs to the
    // new vector.
    cadre.norme = Format_Deux_Decimales(Norme(cadre.vecteur));
    cadre.theta = Format_Compo(cadre.champ[THETA]) + "°";
    cadre.psi = Format_Compo(cadre.champ[PSI]) + "°";
    // In the XY plane only angle labels 0 to 2 stay visible.
    for (int k = 0; k < 5; ++k) cadre.lblagl_visible[k] = !plan_xy || k <= 2;
    cadre.coordonnees = cadre.Texte_Coordonnees("     ");
    cadre.coordonnees_visible = true;
}

// The fields are checked, and the locked ones zeroed, before the vector is built from them. The
// norm tested afterwards is the one Affiche just wrote. Any step that refuses returns before the
// schema is redrawn.
void Direction_Axe::Calcule() {
    if (!Champs_Valides()) return;
    if (!Vecteur_Du_Choix()) return;
    Cadre_Vecteur& c = cadre;
    if (!c.Vecteur_Rempli()) {
        dialogue({MSG_CHOISISSEZ, Boutons_Msg::OK, 0, Icone_Msg::Information});
        return;
    }
    // An empty norm leaves Terminé as it was. A norm that Norme_Fausse rejects shows its message
    // and disables Terminé; any other norm enables it.
    if (!c.norme.empty()) {
        if (Norme_Fausse(c.norme)) {
            dialogue({Msg_Erreur_Norme(c.norme), Boutons_Msg::OK, 0, Icone_Msg::Attention});
            Termine_Actif = false;
        } else {
            Termine_Actif = true;
        }
    }
    const bool plan_xy = Plan() && reglages.type_plan == 0;
    // The XY plane draws with psi 0, whatever the hidden field holds.
    const double psi = plan_xy ? 0 : c.Valeur_Ou_Zero(PSI);
    schema = Trace_Schema(c.vecteur, Radians(c.Valeur_Ou_Zero(THETA)), Radians(psi), Plan() ? reglages.type_plan : 3,
                          Vue(), Variante_Schema::Direction);
}

bool Direction_Axe::Champs_Valides() {
    Cadre_Vecteur& c = cadre;
    for (int i = 0; i < NB_CHAMPS_CADRE; ++i)
        if (c.visible[i] && c.actif[i] && c.champ[i].empty()) {
            Refus(MSG_INCOMPLET_GEO, i);
            return false;
        }
    const bool plan_xy = Plan() && reglages.type_plan == 0;
    const bool plan_yz = Plan() && reglages.type_plan == 1, plan_zx = Plan() && reglages.type_plan == 2;
    // The hidden or locked Z fields and psi are set to "0", so the ways below read numbers there.
    if (plan_xy || Cas("rec_prz"))
        for (int i : {PT1_Z, PT2_Z, VEC_Z, PSI}) c.champ[i] = "0";
    if (c.choix == DEUX_ANGLES) {
        const double theta = c.Valeur_Ou_Zero(THETA);
        bool faux = false;
        if (Cas("rec_prx") || plan_yz) {
            for (int i : {PT1_X, PT2_X, VEC_X}) c.champ[i] = "0";
            // The comparison is exact: theta must be typed as exactly 90 or 270 here (0 or 180
            // below), matching the captions Restrictions set.
            faux = theta != 90 && theta != 270;
        } else if (Cas("rec_pry") || plan_zx) {
            for (int i : {PT1_Y, PT2_Y, VEC_Y}) c.champ[i] = "0";
            faux = theta != 0 && theta != 180;
        }
        if (faux) {
            Refus(MSG_LIMITES_ANGLES, THETA);
            return false;
        }
    }
    return true;
}

bool Direction_Axe::Vecteur_Du_Choix() {
    switch (cadre.choix) {
        case DEUX_ANGLES: return Par_Deux_Angles();
        case COORDONNEES: return Par_Coordonnees();
        case DEUX_POINTS: return Par_Deux_Points();
        default: return true;
    }
}

bool Direction_Axe::Par_Deux_Angles() {
    Cadre_Vecteur& c = cadre;
    const double theta = c.Valeur_Ou_Zero(THETA), psi = c.Valeur_Ou_Zero(PSI);
    // The test is written as a negation of the allowed range. Theta 400 or psi -95 are refused;
    // theta 360 and psi 90 pass.
    if (!(theta >= 0 && theta <= 360 && std::fabs(psi) <= 90)) {
        Refus(MSG_LIMITES_ANGLES);
        return false;
    }
    c.vecteur = Vecteur_Angles(theta, psi);
    // The coordinates and the norm are written before the range check, so a refused vector is
    // still shown.
    Ecrit_Coordonnees(c);
    Affiche();
    if (Hors_Limites(c.vecteur)) {
        Refus(MSG_COORDONNEES);
        return false;
    }
    return true;
}

bool Direction_Axe::Par_Coordonnees() {
    Cadre_Vecteur& c = cadre;
    const Vecteur v = c.Vecteur_Des_Champs();
    if (v.x == 0 && v.y == 0 && v.z == 0) {
        Refus(MSG_ORIGINE);
        return false;
    }
    // The coordinates need not form a unit vector, since Termine makes it unit. Each must stay
    // below 1 in size, and the first that does not is focused and selected.
    for (int i = VEC_X; i <= VEC_Z; ++i)
        if (std::fabs(c.Valeur_Ou_Zero(i)) >= 1) {
            Refus(MSG_COORDONNEES, i, true);
            return false;
        }
    c.vecteur = v;
    Derive_Angles(c);
    Affiche();
    return true;
}

bool Direction_Axe::Par_Deux_Points() {
    Cadre_Vecteur& c = cadre;
    const Vecteur p1 = c.Point(PT1_X), p2 = c.Point(PT2_X);
    if (p1 == p2) {
        Refus(MSG_POINTS_EGAUX);
        return false;
    }
    // Unlike in the angle way, the angles and the norm are written only after the range check
    // passes.
    c.vecteur = Vecteur_Deux_Points(p1, p2);
    Ecrit_Coordonnees(c);
    if (Hors_Limites(c.vecteur)) {
        Refus(MSG_COORDONNEES);
        return false;
    }
    Derive_Angles(c);
    Affiche();
    return true;
}

void Direction_Axe::Tourne(Bouton_Schema bouton) {
    // No turning in the XY plane, whose view is fixed from above. Only Alpha_Vue changes; Calcule
    // redraws the schema with it, showing its messages again if the fields are refused.
    if (Plan() && reglages.type_plan == 0) return;
    if (cadre.champ[THETA].empty() || cadre.champ[PSI].empty()) return;
    Alpha_Vue = Tourne_Vue(Alpha_Vue, bouton, Alpha_Defaut);
    Calcule();
    Trace_Debug("Alpha : " + Texte_Nombre(Alpha_Vue) + " ; Beta :" + Texte_Nombre(Beta_Vue));
}

std::optional<Resultat_Geometrie> Direction_Axe::Termine() {
    // Coordinates typed within 1 % of a unit vector are made unit: the
    // unknown is then the force's modulus, and the description shows the
    // unit vector.
    Vecteur u = cadre.vecteur;
    const double norme = Norme(u);
    // The vector is normalized only when its norm is off by more than 1e-9, and never when it is
    // the zero vector.
    if (norme > 0 && std::fabs(norme - 1) > 1e-9) u = Unitaire(u);
    const Vecteur v = Nettoye(u, reglages.tolerance);
    const std::string P = point, F = lettre_resultante + P, C = lettre_moment + P;
    const std::string texte = Cadre_Vecteur::Texte_Vecteur(v);
    // The zero tests read the coordinate fields, not v, so a component is left out only when its
    // field is 0.
    auto nul = [this](int champ) { return cadre.Valeur_Ou_Zero(champ) == 0; };
    Resultat_Geometrie r;
    r.ind_type = 1;
    const std::optional<Cas_Direction> cas = Cas_Du_Texte(Text_Cas);
    // An unknown case text yields no result.
    if (!cas) return std::nullopt;
    r.ind_menu = cas->ind_menu;
    const double c[3] = {v.x, v.y, v.z};
    if (!Plan()) {
        if (Cas("ponc_sp") || Cas("ponc_frot")) {
            for (int i = 0; i < 3; ++i) r.Ecrit(1 + i, nul(VEC_X + i) ? Composante_Zero() : Composante_Coefficient(c[i], F));
            for (int i = 4; i <= 6; ++i) r.Ecrit(i, Composante_Zero());
            r.description = reglages.Liaison(0) + (Cas("ponc_sp") ? " de normale ( " + texte + " )" : " avec frottement");
        } else if (Cas("rec_prx") || Cas("rec_pry") || Cas("rec_prz")) {
            // k is the normal axis. Its resultant component is the unknown named by the axis
            // letter and the point, and its moment is zero.
            const int k = Cas("rec_prx") ? 0 : Cas("rec_pry") ? 1 : 2;
            static const char* const lettres[] = {"X", "Y", "Z"};
            for (int i = 0; i < 3; ++i) r.Ecrit(1 + i, i == k ? Composante_Texte{lettres[k] + P, lettres[k] + P} : Composante_Zero());
            // C times the unit vector of normal × axis.
            const Vecteur m = k == 0 ? Vecteur{0, -v.z, v.y} : k == 1 ? Vecteur{v.z, 0, -v.x} : Vecteur{-v.y, v.x, 0};
            // For normal Z and axis (0.6, 0.8, 0), m is (-0.8, 0.6, 0), so components 4 and 5 get
            // -0.8 and 0.6 times C. Vecteur_Stocke reads them back.
            const double mc[3] = {m.x, m.y, m.z};
            for (int i = 0; i < 3; ++i) r.Ecrit(4 + i, i == k ? Composante_Zero() : Composante_Coefficient(mc[i], C));
            r.description = reglages.Liaison(1) + " de normale " + lettres[k] + ", d'axe ( " + texte + " )";
        } else if (Cas("coup_sp")) {
            // The couple has no resultant and carries the axis in the moment; any other case in
            // space yields no result.
            for (int i = 1; i <= 3; ++i) r.Ecrit(i, Composante_Zero());
            for (int i = 0; i < 3; ++i) r.Ecrit(4 + i, nul(VEC_X + i) ? Composante_Zero() : Composante_Coefficient(c[i], C));
            r.description = "Couple d'axe ( " + texte + " )";
        } else {
            return std::nullopt;
        }
        return r;
    }
    // Plane problems: the two resultant components of the plane, the moment
    // about the perpendicular axis.
    const Axes_Plan pc = Axes_Du_Plan(reglages.type_plan);
    // In the XY plane with axis (0.6, 0.8), component 1 gets -0.8 F and component 2 gets 0.6 F.
    if (Cas("glis_pl")) {
        // A slide carries no force along its axis: the force is the axis
        // turned by 90° in the plane, as for the slides along X, Y or Z.
        r.Ecrit(pc.i, Composante_Coefficient(-c[pc.j - 1], F));
        r.Ecrit(pc.j, Composante_Coefficient(c[pc.i - 1], F));
    } else {
        // The plane's two components are written even when zero, unlike in the space cases.
        r.Ecrit(pc.i, Composante_Coefficient(c[pc.i - 1], F));
        r.Ecrit(pc.j, Composante_Coefficient(c[pc.j - 1], F));
    }
    // The unknown moment about the perpendicular axis, named by its letter and the point (N in
    // XY).
    const Composante_Texte moment{pc.K + P, pc.K + P};
    // The contacts and the articulation carry no moment about that axis; appl_pl and glis_pl carry
    // the unknown moment.
    if (Cas("ponc_pl")) {
        r.Ecrit(pc.k, Composante_Zero());
        r.description = reglages.Liaison(0) + " de normale ( " + texte + " )";
    } else if (Cas("ponc_pl_frot")) {
        r.Ecrit(pc.k, Composante_Zero());
        r.description = reglages.Liaison(0) + " avec frottement";
    } else if (Cas("articul_pl")) {
        r.Ecrit(pc.k, Composante_Zero());
        r.description = std::string("Articulation d'axe ") + pc.A + ", direction connue ( " + texte + " )";
    } else if (Cas("appl_pl")) {
        r.Ecrit(pc.k, moment);
        r.description = reglages.Liaison(3) + " de normale ( " + texte + " )";
    } else if (Cas("glis_pl")) {
        r.Ecrit(pc.k, moment);
        r.description = reglages.Liaison(7) + " d'axe ( " + texte + " )";
    } else {
        return std::nullopt;
    }
    return r;
}

std::string Direction_Axe::Sujet_Aide() const {
    // The XY plane has its own help pages, and the Coulomb friction cases get the coulomb page.
    if (Plan() && reglages.type_plan == 0)
        return Cas("ponc_pl_frot") ? "::/Html\\Cas_frottement_coulomb.htm#PlanXY>Popup"
                                   : "::/Html\\Cas_frottement.htm#PlanXY>Popup";
    return (Cas("ponc_frot") || Cas("ponc_pl_frot")) ? "::/Html\\Cas_frottement_Spatial_coulomb.htm>Popup"
                                                      : "::/Html\\Cas_frottement_Spatial.htm>Popup";
}

}  // namespace solidor
