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
    return Lire_Nombre(Extrait_Champ(am.pt, ';', champ)).value_or(0);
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

double Angle(int Type_Plan, const std::array<double, 3>& d) {
    double a = 0;
    switch (Type_Plan) {
        case 0: a = Angle_Plan(d[0], d[1]); break;
        case 1: a = Angle_Plan(d[1], d[2]); break;
        case 2: a = Angle_Plan(d[2], d[0]); break;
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

Resultat_Deux_Actions Pb_2AM_Inc_Plan(const Etude& etude, const Recensement& rec, const std::string& texte,
                                      bool Meme_Support) {
    using namespace resultats;
    Resultat_Deux_Actions r;
    r.Meme_Support = Meme_Support;
    const int n = rec.Nb_Inconnues;
    r.Solution.assign(n, 0.0);
    r.Res_Resultante.assign(2, {0, 0, 0});
    r.Res_Moment.assign(2, {0, 0, 0});
    auto refuse = [&r](const std::string& message) {
        r.refus = Message_Solveur{message, 0, 0, ICONE_MSG_ATTENTION};
        r.texte.clear();
        return r;
    };
    // Components 1 to 6 = X, Y, Z, L, M, N: the plane's first and second
    // axes and the moment normal to it.
    int premier = 0, second = 0, normal = 0;
    switch (etude.Type_Plan) {
        case 0: premier = 1, second = 2, normal = 6; break;
        case 1: premier = 2, second = 3, normal = 4; break;
        case 2: premier = 3, second = 1, normal = 5; break;
        default: return refuse(MSG_CAS_NON_TRAITE);
    }
    static const char* const lettres = " XYZLMN";

    // The components as the study stores them (full precision); an unknown
    // is its name.
    std::string etiquette[2][7];
    bool connu[2][7] = {};
    double valeur[2][7] = {};
    std::string pt[2];
    for (int a = 0; a < 2; ++a) {
        const AM_Rec& am = etude.Tab_AM[a + 1];
        const Torseur t = Torseur_De(am);
        pt[a] = Extrait_Champ(am.pt, ';', 1);
        for (int k = 1; k <= 6; ++k) {
            etiquette[a][k] = t[k];
            const auto v = Lire_Nombre(t[k]);
            connu[a][k] = v.has_value();
            valeur[a][k] = v.value_or(0);
        }
    }
    auto fixe = [&](int a, int k, double v) {
        const int j = rec.Index(etiquette[a][k], 6);
        if (j >= 0) r.Solution[j] = v;
    };
    std::string& t = r.texte;
    t = texte + "Composantes inconnues des actions mécaniques :" + CRLF;
    auto ligne = [&](int k, int a, double v) {
        t += lettres[k] + pt[a] + " = " + FormatRsts(v, etude.Precis_Affichage) + CRLF;
    };
    auto ligne_opposee = [&](int k) {
        t += lettres[k] + pt[0] + " = -" + lettres[k] + pt[1] + CRLF;
    };
    // Sets the unknown of component k of action a and writes its line.
    auto pose = [&](int a, int k, double v) {
        fixe(a, k, v);
        ligne(k, a, v);
    };
    // A component known on one side at least: the other is its opposite.
    enum class Issue { Faite, Refus, Inconnues };
    auto opposees = [&](int k) {
        if (connu[0][k] && connu[1][k]) return valeur[0][k] == -valeur[1][k] ? Issue::Faite : Issue::Refus;
        if (connu[0][k]) {
            pose(1, k, -valeur[0][k]);
            return Issue::Faite;
        }
        if (connu[1][k]) {
            pose(0, k, -valeur[1][k]);
            return Issue::Faite;
        }
        return Issue::Inconnues;
    };
    bool resultante_indeterminee = false, moment_indetermine = false;
    double theta = 0;
    // The support's direction in the plane, from the points' coordinates:
    // du along the first axis, dv along the second.
    const AM_Rec& am1 = etude.Tab_AM[1];
    const AM_Rec& am2 = etude.Tab_AM[2];
    const int axe_u = premier + 1, axe_v = second + 1;  // fields of `pt`
    const double du = Coordonnee(am2, axe_u) - Coordonnee(am1, axe_u);
    const double dv = Coordonnee(am2, axe_v) - Coordonnee(am1, axe_v);

    for (int c = 1; c <= 3; ++c) {
        if (c != premier && c != second) continue;
        const Issue issue = opposees(c);
        if (issue == Issue::Refus) return refuse(MSG_PAS_EN_EQUILIBRE);
        if (issue == Issue::Faite) continue;
        const int o = c == premier ? second : premier;
        if (!connu[0][o] && !connu[1][o]) {
            ligne_opposee(c);
            resultante_indeterminee = true;
            continue;
        }
        theta = Inclinaison(etude, 0, 0, 0, 0, r.Meme_Support);
        // Along the support, (second) = (first) x tan(theta).
        if (c == premier ? theta == 0 : theta == 90) {
            // The support lies along c: the known perpendicular components
            // must be zero, and c is not determined.
            if ((connu[0][o] && valeur[0][o] != 0) || (connu[1][o] && valeur[1][o] != 0))
                return refuse(MSG_PAS_EN_EQUILIBRE);
            ligne_opposee(c);
            resultante_indeterminee = true;
            continue;
        }
        // Along the support, (second) = (first) x dv / du: the ratio of the
        // coordinates themselves, so that a support along an axis gives exact
        // zeros; tan(theta) only when the points coincide.
        const double tangente = std::tan(Degres_Vers_Radians(theta));
        auto f = [&](double autre) {
            const double v = c == second ? (du != 0 ? autre * dv / du : autre * tangente)
                                         : (dv != 0 ? autre * du / dv : autre / tangente);
            return v + 0.0;  // no -0
        };
        if (connu[0][o]) {
            const double v = f(valeur[0][o]);
            pose(0, c, v);
            pose(1, c, -v);
        }
        if (connu[1][o]) {
            const double v = f(valeur[1][o]);
            pose(1, c, v);
            pose(0, c, -v);
        }
    }

    // The moment normal to the plane.
    const Issue issue = opposees(normal);
    if (issue == Issue::Refus) return refuse(MSG_PAS_EN_EQUILIBRE);
    if (issue == Issue::Inconnues) {
        ligne_opposee(normal);
        moment_indetermine = true;
    }
    t += CRLF;
    for (double v : r.Solution)
        if (!std::isfinite(v)) return refuse(MSG_PAS_EN_EQUILIBRE);

    // One block per action.
    std::string blocs;
    std::array<std::array<double, 6>, 2> c{};
    for (int a = 0; a < 2; ++a) {
        c[a] = Composantes_Resolues(etude.Tab_AM[a + 1], rec, r.Solution, 6, r.etape_sautee);
        const double R = Module(c[a][0], c[a][1], c[a][2]);
        const double M = Module(c[a][3], c[a][4], c[a][5]);
        Arrondit_Composantes(etude, c[a], r.Res_Resultante[a], r.Res_Moment[a], r.etape_sautee);
        blocs += En_Tete(etude, a + 1) + CRLF;
        if (resultante_indeterminee && moment_indetermine) {
            theta = Inclinaison(etude, 0, 0, 0, 0, r.Meme_Support);
            blocs += std::string("Composantes et modules indéterminées.") + CRLF;
        } else {
            if (R != 0 && !resultante_indeterminee) {
                blocs += Lignes_Resultante(etude, c[a], R);
                theta = Inclinaison(etude, c[a][0], c[a][1], c[a][2], 1, r.Meme_Support);
            }
            if (M != 0 && !moment_indetermine) blocs += Lignes_Moment(etude, c[a], M);
            if (resultante_indeterminee) {
                blocs += std::string("Module de la résultante indéterminée.") + CRLF;
                theta = Inclinaison(etude, 0, 0, 0, 0, r.Meme_Support);
            }
            if (moment_indetermine) blocs += std::string("Module du moment indéterminé.") + CRLF;
        }
        blocs += CRLF;
    }
    for (int i = 3; i < 6; ++i)
        if (!(c[0][i] == -c[1][i])) r.Meme_Support = false;

    if (theta != HORS_SUPPORT && r.Meme_Support) {
        t += resultats::Note_Meme_Support(etude, theta) + CRLF;
        r.Visualiser = true;
    } else if (theta == HORS_SUPPORT && moment_indetermine) {
        return refuse(MSG_CAS_INDETERMINE);
    }
    t += blocs + CRLF;
    return r;
}

}  // namespace solidor
