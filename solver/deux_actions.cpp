#include "solver/deux_actions.h"

#include <cmath>

#include "core/texte.h"
#include "core/trace.h"
#include "core/constantes.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

double Degres(double radians) { return radians * 360 / (2 * PI); }

// A coordinate of the action's point as the study stores it, at full
// precision (0 when it is not a number).
double Coordonnee(const AM_Rec& am, int champ) {
    return Lire_Nombre(Champ_Vue(am.pt, ';', champ)).value_or(0);
}

// Angle in [0, 360) of (u, v) from +u towards +v.
double Angle_Plan(double u, double v) {
    if (u > 0 && v >= 0) return Degres(std::atan(v / u));
    if (u < 0) return 180 + Degres(std::atan(v / u));
    if (u > 0) return 360 + Degres(std::atan(v / u));
    if (v > 0) return 90;
    if (v < 0) return 270;
    return 0;
}

double Angle(Plan_Probleme Type_Plan, const std::array<double, 3>& d) {
    double a = 0;
    switch (Type_Plan) {
        case Plan_Probleme::XY: a = Angle_Plan(d[0], d[1]); break;
        case Plan_Probleme::YZ: a = Angle_Plan(d[1], d[2]); break;
        case Plan_Probleme::ZX: a = Angle_Plan(d[2], d[0]); break;
        default: {
            const double h = std::sqrt(d[0] * d[0] + d[1] * d[1]);
            // The limit of the formula for a direction along Z.
            a = h == 0 ? (d[2] != 0 ? 90 : 0) : std::abs(Degres(std::atan(d[2] / h)));
        }
    }
    if (a > 90 && a < 270) a -= 180;
    if (a > 270) a -= 360;
    if (a == 270) a -= 180;
    return a;
}

void Normalise(std::array<double, 3>& d) {
    const double l = std::hypot(d[0], d[1], d[2]);
    if (l == 0) return;
    for (double& v : d) v /= l;
}

}  // namespace

double Inclinaison(const Etude& etude, double rx, double ry, double rz, int cas, bool& Meme_Support) {
    const AM_Rec& a1 = etude.Tab_AM[1];
    const AM_Rec& a2 = etude.Tab_AM[2];
    const std::array<double, 3> p1 = {Coordonnee(a1, 2), Coordonnee(a1, 3), Coordonnee(a1, 4)};
    const std::array<double, 3> p2 = {Coordonnee(a2, 2), Coordonnee(a2, 3), Coordonnee(a2, 4)};
    if (p1 == p2 && etude.Nbre_AM == 2) return 0;
    std::array<std::array<double, 3>, 2> d = {{{p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]}, {-rx, -ry, -rz}}};
    double a[2] = {0, 0};
    for (int i = 0; i <= cas && i < 2; ++i) {
        Normalise(d[i]);
        a[i] = Angle(etude.Type_Plan, d[i]);
    }
    if (cas == 1 && std::abs(a[0] - a[1]) >= 0.001) return HORS_SUPPORT;
    Meme_Support = true;
    return a[0];
}

namespace {

// What the two-action solver works with: the components as the study
// stores them (an unknown is its name), the plane's axes, and what it has
// found so far.
struct Deux_Actions {
    const Etude& etude;
    const Recensement& rec;
    Resultat_Deux_Actions& r;
    // Components 1 to 6 = X, Y, Z, L, M, N: the plane's first and second
    // axes and the moment normal to it.
    int premier = 0, second = 0, normal = 0;
    std::string etiquette[2][7] = {};
    bool connu[2][7] = {};
    double valeur[2][7] = {};
    std::string pt[2] = {};
    bool resultante_indeterminee = false, moment_indetermine = false;
    double theta = 0;

    static constexpr const char* lettres = " XYZLMN";

    // The unknown of component k of action a := v, and its line.
    void Pose(int a, int k, double v) {
        const int j = rec.Index(etiquette[a][k], 6);
        if (j >= 0) r.Solution[j] = v;
        r.texte += lettres[k] + pt[a] + " = " + FormatRsts(v, etude.Precis_Affichage) + CRLF;
    }
    // "XA = -XB".
    void Opposees_Inconnues(int k) { r.texte += lettres[k] + pt[0] + " = -" + lettres[k] + pt[1] + CRLF; }
};

bool Axes_Du_Plan(Plan_Probleme Type_Plan, Deux_Actions& d) {
    switch (Type_Plan) {
        case Plan_Probleme::XY: d.premier = 1, d.second = 2, d.normal = 6; return true;
        case Plan_Probleme::YZ: d.premier = 2, d.second = 3, d.normal = 4; return true;
        case Plan_Probleme::ZX: d.premier = 3, d.second = 1, d.normal = 5; return true;
        default: return false;
    }
}

void Lit_Composantes(Deux_Actions& d) {
    for (int a = 0; a < 2; ++a) {
        const AM_Rec& am = d.etude.Tab_AM[a + 1];
        const Torseur t = Torseur_De(am);
        d.pt[a] = Extrait_Champ(am.pt, ';', 1);
        for (int k = 1; k <= 6; ++k) {
            d.etiquette[a][k] = t[k];
            const auto v = Lire_Nombre(t[k]);
            d.connu[a][k] = v.has_value();
            d.valeur[a][k] = v.value_or(0);
        }
    }
}

// A component known on one side at least: the other is its opposite.
enum class Issue { Faite, Refus, Inconnues };
Issue Opposees(Deux_Actions& d, int k) {
    if (d.connu[0][k] && d.connu[1][k]) return d.valeur[0][k] == -d.valeur[1][k] ? Issue::Faite : Issue::Refus;
    if (d.connu[0][k]) {
        d.Pose(1, k, -d.valeur[0][k]);
        return Issue::Faite;
    }
    if (d.connu[1][k]) {
        d.Pose(0, k, -d.valeur[1][k]);
        return Issue::Faite;
    }
    return Issue::Inconnues;
}

// The force component c of both actions; false when they cannot be in
// equilibrium.
bool Composante_De_Force(Deux_Actions& d, int c) {
    const Issue issue = Opposees(d, c);
    if (issue == Issue::Refus) return false;
    if (issue == Issue::Faite) return true;
    const int o = c == d.premier ? d.second : d.premier;
    if (!d.connu[0][o] && !d.connu[1][o]) {
        d.Opposees_Inconnues(c);
        d.resultante_indeterminee = true;
        return true;
    }
    d.theta = Inclinaison(d.etude, 0, 0, 0, 0, d.r.Meme_Support);
    // Along the support, (second) = (first) x tan(theta).
    if (c == d.premier ? d.theta == 0 : d.theta == 90) {
        // The support lies along c: the known perpendicular components
        // must be zero, and c is not determined.
        if ((d.connu[0][o] && d.valeur[0][o] != 0) || (d.connu[1][o] && d.valeur[1][o] != 0)) return false;
        d.Opposees_Inconnues(c);
        d.resultante_indeterminee = true;
        return true;
    }
    // Along the support, (second) = (first) x dv / du: the ratio of the
    // coordinates themselves, so that a support along an axis gives exact
    // zeros; tan(theta) only when the points coincide.
    const AM_Rec& am1 = d.etude.Tab_AM[1];
    const AM_Rec& am2 = d.etude.Tab_AM[2];
    const int axe_u = d.premier + 1, axe_v = d.second + 1;  // fields of `pt`
    const double du = Coordonnee(am2, axe_u) - Coordonnee(am1, axe_u);
    const double dv = Coordonnee(am2, axe_v) - Coordonnee(am1, axe_v);
    const double tangente = std::tan(Degres_Vers_Radians(d.theta));
    auto f = [&](double autre) {
        const double v = c == d.second ? (du != 0 ? autre * dv / du : autre * tangente)
                                       : (dv != 0 ? autre * du / dv : autre / tangente);
        return v + 0.0;  // no -0
    };
    if (d.connu[0][o]) {
        const double v = f(d.valeur[0][o]);
        d.Pose(0, c, v);
        d.Pose(1, c, -v);
    }
    if (d.connu[1][o]) {
        const double v = f(d.valeur[1][o]);
        d.Pose(1, c, v);
        d.Pose(0, c, -v);
    }
    return true;
}

// One block per action: its solved components and moduli. Sets theta and
// Meme_Support as the blocks are written.
std::string Blocs_Des_Actions(Deux_Actions& d) {
    Resultat_Deux_Actions& r = d.r;
    std::string blocs;
    std::array<std::array<double, 6>, 2> c{};
    for (int a = 0; a < 2; ++a) {
        c[a] = resultats::Composantes_Resolues(d.etude.Tab_AM[a + 1], d.rec, r.Solution, 6, r.etape_sautee);
        const double R = resultats::Module(c[a][0], c[a][1], c[a][2]);
        const double M = resultats::Module(c[a][3], c[a][4], c[a][5]);
        const resultats::Textes_Composantes textes =
            resultats::Arrondit_Composantes(d.etude, c[a], r.Res_Resultante[a], r.Res_Moment[a], r.etape_sautee);
        blocs += resultats::En_Tete(d.etude, a + 1) + CRLF;
        if (d.resultante_indeterminee && d.moment_indetermine) {
            d.theta = Inclinaison(d.etude, 0, 0, 0, 0, r.Meme_Support);
            blocs += std::string("Composantes et modules indéterminées.") + CRLF;
        } else {
            if (R != 0 && !d.resultante_indeterminee) {
                blocs += resultats::Lignes_Resultante(d.etude, textes, R);
                d.theta = Inclinaison(d.etude, c[a][0], c[a][1], c[a][2], 1, r.Meme_Support);
            }
            if (M != 0 && !d.moment_indetermine) blocs += resultats::Lignes_Moment(d.etude, textes, M);
            if (d.resultante_indeterminee) {
                blocs += std::string("Module de la résultante indéterminée.") + CRLF;
                d.theta = Inclinaison(d.etude, 0, 0, 0, 0, r.Meme_Support);
            }
            if (d.moment_indetermine) blocs += std::string("Module du moment indéterminé.") + CRLF;
        }
        blocs += CRLF;
    }
    for (int i = 3; i < 6; ++i)
        if (!(c[0][i] == -c[1][i])) r.Meme_Support = false;
    return blocs;
}

}  // namespace

Resultat_Deux_Actions Pb_2AM_Inc_Plan(const Etude& etude, const Recensement& rec, const std::string& texte,
                                      bool Meme_Support) {
    Resultat_Deux_Actions r;
    r.Meme_Support = Meme_Support;
    r.Solution.assign(rec.Nb_Inconnues, 0.0);
    r.Res_Resultante.assign(2, {0, 0, 0});
    r.Res_Moment.assign(2, {0, 0, 0});
    auto refuse = [&r](const std::string& message) {
        r.refus = Message{message, Boutons_Msg::OK, 0, Icone_Msg::Attention};
        r.texte.clear();
        return r;
    };
    Deux_Actions d{etude, rec, r};
    if (!Axes_Du_Plan(etude.Type_Plan, d)) return refuse(MSG_CAS_NON_TRAITE);
    Lit_Composantes(d);
    r.texte = texte + "Composantes inconnues des actions mécaniques :" + CRLF;
    for (int c = 1; c <= 3; ++c)
        if ((c == d.premier || c == d.second) && !Composante_De_Force(d, c)) return refuse(MSG_PAS_EN_EQUILIBRE);

    // The moment normal to the plane.
    const Issue issue = Opposees(d, d.normal);
    if (issue == Issue::Refus) return refuse(MSG_PAS_EN_EQUILIBRE);
    if (issue == Issue::Inconnues) {
        d.Opposees_Inconnues(d.normal);
        d.moment_indetermine = true;
    }
    r.texte += CRLF;
    for (double v : r.Solution)
        if (!std::isfinite(v)) return refuse(MSG_PAS_EN_EQUILIBRE);

    const std::string blocs = Blocs_Des_Actions(d);
    if (d.theta != HORS_SUPPORT && r.Meme_Support) {
        r.texte += resultats::Note_Meme_Support(etude, d.theta) + CRLF;
        r.Visualiser = true;
    } else if (d.theta == HORS_SUPPORT && d.moment_indetermine) {
        return refuse(MSG_CAS_INDETERMINE);
    }
    r.texte += blocs + CRLF;
    return r;
}

}  // namespace solidor
