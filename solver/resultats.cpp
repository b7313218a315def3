/*
 * Builds the text of the results box from a solved system and fills each action's displayed
 * resultant and moment. Affiche_Resultats starts from the equations text and adds a note on
 * unneeded equations and the value of each named unknown. For each action it then adds a header
 * with resultant and moment lines, plus gear force moduli when the action's info marks a gear. It
 * ends with the common-support note for two actions with opposite moments. The helpers in
 * namespace resultats resolve each torsor term against the solution and round it as displayed; a
 * term that cannot be read or placed sets etape_sautee rather than stopping.
 */
#include "solver/resultats.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "core/trace.h"
#include "core/constantes.h"
#include "solver/deux_actions.h"
#include "solver/message_solveur.h"
#include "solver/nombres.h"

namespace solidor {

// The action is a gear when the first '|' part of info's first ';' field is "4". Field 3 chooses
// the input: "0" takes T from field 6, and "1" derives T from the resultant modulus F. Field 10
// picks one of four formula families; family "3" also uses field 12 as an angle and field 13 as
// its sign choice. Angles are read in degrees.
Modules_Denture Calcule_Modules_Denture(const std::string& info, double F) {
    Modules_Denture m;
    m.engrenage = Champ_Vue(Champ_Vue(info, ';', 1), '|', 1) == "4";
    if (!m.engrenage) return m;
    auto champ = [&info](int n) { return Extrait_Champ(info, ';', n); };
    auto angle = [&](int n) {
        const auto v = Lire_Nombre(champ(n));
        // An unreadable angle counts as 0 but marks the result unreadable.
        if (!v) m.lisible = false;
        return Degres_Vers_Radians(v.value_or(0));
    };
    const std::string choix = champ(3);
    const std::string famille = champ(10);
    const bool branche0 = champ(13) == "0";
    const bool famille_connue = famille == "0" || famille == "1" || famille == "2" || famille == "3";
    double T = 0, Fa = 0, Fr = 0;
    // Any other choice or family leaves T, Fa and Fr at 0.
    if (choix == "0" && famille_connue) {
        const auto t = Lire_Nombre(champ(6));
        if (!t) m.lisible = false;
        T = t.value_or(0);
        const double a = angle(7), b = angle(8);
        if (famille == "0") {
            // Example for family 0 with T = 100, a = 20° and b = 0: Fa = 0 and Fr = 100·tan 20° ≈
            // 36.4.
            Fa = T * std::tan(a) * std::sin(b);
            Fr = T * std::tan(a) * std::cos(b);
        } else if (famille == "1" || famille == "2") {
            Fa = T * std::tan(b);
            Fr = T * std::tan(a) / std::cos(b);
        } else {
            const double g = angle(12);
            const double s = branche0 ? 1 : -1;
            // The absolute values keep Fa and Fr non-negative whichever sign s takes.
            Fa = std::abs(T * (std::tan(a) * std::sin(b) / std::cos(g) + s * std::tan(g) * std::cos(b)));
            Fr = std::abs(T * (std::tan(a) * std::cos(b) / std::cos(g) - s * std::tan(g) * std::sin(b)));
        }
    } else if (choix == "1" && famille_connue) {
        const double a = angle(7), b = angle(8);
        if (famille == "0") {
            // Example for family 0 with F = 100, a = 20° and b = 0: T ≈ 94.0, Fa = 0 and Fr ≈
            // 34.2.
            T = F * std::cos(a);
            Fa = F * std::sin(a) * std::sin(b);
            Fr = F * std::sin(a) * std::cos(b);
        } else if (famille == "1" || famille == "2") {
            T = F * std::cos(a) * std::cos(b);
            Fa = F * std::cos(a) * std::sin(b);
            Fr = F * std::sin(a);
        } else {
            const double g = angle(12);
            const double s = branche0 ? 1 : -1;
            T = F * std::cos(a) * std::cos(g);
            Fa = std::abs(F * (std::sin(a) * std::sin(b) + s * std::cos(a) * std::cos(b) * std::sin(g)));
            Fr = std::abs(F * (std::sin(a) * std::cos(b) - s * std::cos(a) * std::sin(b) * std::sin(g)));
        }
    }
    // A non-finite force also marks the result unreadable and leaves m's forces unset.
    if (!m.lisible || !std::isfinite(T) || !std::isfinite(Fa) || !std::isfinite(Fr)) {
        m.lisible = false;
        return m;
    }
    m.T = T;
    m.Fa = Fa;
    m.Fr = Fr;
    return m;
}

namespace resultats {

// Handles each of the six torsor terms in turn. A number is copied as is. An unknown gives its
// coefficient times its solution value, looked up by name among the first `limite` names.
// Unreadable terms, names not found, indices beyond Solution and non-finite products leave the
// component at 0 and set etape_sautee. E.g. coefficient -1 with an unknown solved to 25 gives -25
// before Valeur_Ecrite.
std::array<double, 6> Composantes_Resolues(const AM_Rec& am, const Recensement& rec,
                                           const std::vector<double>& Solution, int limite, bool& etape_sautee) {
    std::array<double, 6> c{};
    const Torseur_Vue t = Vue_Torseur(am);
    for (int k = 1; k <= 6; ++k) {
        const Terme terme = Lit_Terme(t[k]);
        if (!terme.lisible) {
            etape_sautee = true;
            continue;
        }
        if (!terme.inconnue) {
            c[k - 1] = terme.valeur;
            continue;
        }
        const int j = rec.Index(terme.nom, limite);
        if (j < 0 || j >= static_cast<int>(Solution.size())) {
            etape_sautee = true;
            continue;
        }
        const double v = terme.valeur * Solution[j];
        if (!std::isfinite(v)) {
            etape_sautee = true;
            continue;
        }
        // The value as the display writes it.
        c[k - 1] = Valeur_Ecrite(v);
    }
    return c;
}

std::string En_Tete(const Etude& etude, int action) {
    const AM_Rec& am = etude.Tab_AM[action];
    std::string t;
    t.reserve(64);
    // The header takes the first ';' field of the solid's text and of the point, and the whole
    // line is upper-cased.
    t.append("Action de ").append(Champ_Vue(am.sol.Texte(), ';', 1)).append(" / ").append(Nom_Systeme(etude));
    t.append(" en ").append(Champ_Vue(am.pt, ';', 1)).append(" : ");
    return Majuscules(t);
}

// The three-argument std::hypot gives the modulus without squaring overflow, e.g. (3, 4, 12) gives
// 13.
double Module(double a, double b, double c) { return std::hypot(a, b, c); }

namespace {

std::string Lignes_Composantes(std::string_view quoi, std::string_view unite, const Etude& etude,
                               const std::string& a, const std::string& b, const std::string& c, double module) {
    std::string t;
    t.reserve(96);
    t.append("Composantes ").append(quoi).append(" ( ").append(a).append(" ; ").append(b).append(" ; ").append(c);
    t.append(" )").append(CRLF).append("Module ").append(quoi).append(" ");
    // The modulus is formatted with the study's display precision, while the components arrive
    // already as text.
    t.append(FormatRsts(module, etude.Precis_Affichage)).append(" ").append(unite).append(CRLF);
    return t;
}

}  // namespace

std::string Lignes_Resultante(const Etude& etude, const Textes_Composantes& textes, double module) {
    return Lignes_Composantes("de la résultante", etude.Unit_Force, etude, textes[0], textes[1], textes[2], module);
}

std::string Lignes_Moment(const Etude& etude, const Textes_Composantes& textes, double module) {
    // The moment's unit joins the force and length units with a dot, e.g. "N" and "m" give "N.m".
    return Lignes_Composantes("du moment", etude.Unit_Force + "." + etude.Unit_Longueur, etude, textes[3], textes[4],
                              textes[5], module);
}

Textes_Composantes Arrondit_Composantes(const Etude& etude, const std::array<double, 6>& c,
                                        std::array<double, 3>& resultante, std::array<double, 3>& moment,
                                        bool& etape_sautee) {
    Textes_Composantes textes;
    for (int i = 0; i < 6; ++i) {
        // Every component gets its display text. Only components with a parsed value fill the
        // resultant table (indices 0–2) or the moment table (3–5); the others keep their entry and
        // set etape_sautee.
        Nombre_Affiche a = Affiche_Nombre(c[i], etude.Precis_Affichage);
        textes[i] = std::move(a.texte);
        if (!a.valeur) {
            etape_sautee = true;
            continue;
        }
        (i < 3 ? resultante[i] : moment[i - 3]) = *a.valeur;
    }
    return textes;
}

std::string Note_Meme_Support(const Etude& etude, double inclinaison) {
    const std::string pt1 = Extrait_Champ(etude.Tab_AM[1].pt, ';', 1);
    const std::string pt2 = Extrait_Champ(etude.Tab_AM[2].pt, ';', 1);
    std::string axe = "Inclinaison du support par rapport au plan (X,Y) : ";
    // Only a plane study names an axis, and only for a known plane; otherwise the (X,Y) plane text
    // stays.
    if (etude.Type_Pb == Type_Probleme::Plan) {
        if (etude.Type_Plan == Plan_Probleme::XY) axe = "Inclinaison du support par rapport à l'axe X : ";
        if (etude.Type_Plan == Plan_Probleme::YZ) axe = "Inclinaison du support par rapport à l'axe Y : ";
        if (etude.Type_Plan == Plan_Probleme::ZX) axe = "Inclinaison du support par rapport à l'axe Z : ";
    }
    return "Le solide " + Nom_Systeme(etude) + " est sollicité par 2 actions mécaniques," + CRLF +
           "les résultantes de ces 2 actions sont portées par le même support (" + pt1 + " " + pt2 + ")." + CRLF +
           axe + Format_Deux_Decimales(inclinaison) + "°" + CRLF;
}

}  // namespace resultats

Affichage_Resultats Affiche_Resultats(const Etude& etude, const Recensement& rec,
                                      const std::vector<double>& Solution, int u, int rotation,
                                      const std::string& Texte_Equations, int Aff_Equat, bool Meme_Support) {
    using namespace resultats;
    Affichage_Resultats r;
    r.Meme_Support = Meme_Support;
    const int nb = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    r.Res_Resultante.assign(nb, {0, 0, 0});
    r.Res_Moment.assign(nb, {0, 0, 0});
    const std::string& p = etude.Precis_Affichage;
    const int n = rec.Nb_Inconnues;
    std::string& t = r.texte;
    t.reserve(Texte_Equations.size() + 64 * n + 256 * nb);
    // The equations text, possibly empty, opens the results.
    t = Texte_Equations;

    // The note appears only when the equations are shown and there are more useful rows than
    // unknowns; with rotation, the unused rows are not the last ones. E.g. u = 5 and n = 3 gives
    // "Les 2 dernières équations".
    if (n < u && Aff_Equat == 1) {
        if (rotation != 0) {
            t += "Certaines équations n'ont pas été nécessaires pour résoudre l'équilibre.";
        } else if (u - n == 1) {
            t += "La dernière équation n'a pas été nécessaire pour résoudre l'équilibre.";
        } else {
            t += "Les " + std::to_string(u - n) + " dernières équations n'ont pas été nécessaires pour résoudre l'équilibre.";
        }
        t += std::string(CRLF) + CRLF;
    }
    t += std::string("Composantes inconnues des actions mécaniques :") + CRLF;
    for (int j = 0; j < n && j < static_cast<int>(Solution.size()); ++j)
        if (rec.Inconnues[j] != "0")
            t.append(rec.Inconnues[j]).append(" = ").append(FormatRsts(Solution[j], p)).append(CRLF);
    t += CRLF;

    double inclinaison = 0;
    bool action_nulle = false;
    std::array<std::array<double, 3>, 2> moments{};
    for (int k = 1; k <= nb; ++k) {
        const AM_Rec& am = etude.Tab_AM[k];
        const auto c = Composantes_Resolues(am, rec, Solution, NB_INC_MAX, r.etape_sautee);
        // With two actions, their moments are kept for the opposite-moments test below.
        if (nb == 2) moments[k - 1] = {c[3], c[4], c[5]};
        const double R = Module(c[0], c[1], c[2]);
        const double M = Module(c[3], c[4], c[5]);
        const Textes_Composantes textes =
            Arrondit_Composantes(etude, c, r.Res_Resultante[k - 1], r.Res_Moment[k - 1], r.etape_sautee);
        // The gear forces are derived from R, the modulus of the resolved resultant, used as F.
        const Modules_Denture d = Calcule_Modules_Denture(am.info, R);
        if (!d.lisible) r.etape_sautee = true;
        t.append(En_Tete(etude, k)).append(CRLF);
        if (R != 0 || M != 0) {
            if (R == 0) {
                t += std::string("Module de la résultante nul") + CRLF;
            } else {
                t += Lignes_Resultante(etude, textes, R);
                // The note on the common support concerns two actions only.
                if (nb == 2) inclinaison = Inclinaison(etude, c[0], c[1], c[2], 1, r.Meme_Support);
                if (d.engrenage) {
                    t += "Module de l'effort radial " + FormatRsts(d.Fr, p) + " " + etude.Unit_Force + CRLF;
                    if (d.Fa != 0) t += "Module de l'effort axial " + FormatRsts(d.Fa, p) + " " + etude.Unit_Force + CRLF;
                    t += "Module de l'effort tangentiel " + FormatRsts(d.T, p) + " " + etude.Unit_Force + CRLF;
                }
            }
            if (M == 0) {
                t += std::string("Module du moment nul ") + CRLF;
            } else {
                t += Lignes_Moment(etude, textes, M);
            }
        } else {
            t += std::string("Les modules de cette action sont nuls") + CRLF;
            action_nulle = true;
        }
        t += CRLF;
    }

    Trace_Debug("Btc_Resoudre Affiche resultats");
    bool opposes = nb == 2;
    // Exact equality is required: (0,0,5) against (0,0,-5) passes, but any difference drops the
    // common-support note.
    for (int i = 0; i < 3 && opposes; ++i) opposes = moments[0][i] == -moments[1][i];
    if (!opposes) r.Meme_Support = false;
    // The note is skipped when inclinaison equals 100, when any action is zero, or when the study
    // does not have exactly two actions with opposite moments.
    if (inclinaison != 100 && r.Meme_Support && nb < 3 && !action_nulle) t += Note_Meme_Support(etude, inclinaison);
    return r;
}

}  // namespace solidor
