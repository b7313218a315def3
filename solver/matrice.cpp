/*
 * Builds the linear system of the PFS and writes it back as text. Cre_Matrice takes each action's
 * contributions, transported to the calculation point, from Apports_Actions. It notes their sizes,
 * sums them into six rows with Somme_Apports, then appends the supplementary equations read from
 * their stored text. The census gives the column of each unknown, so the same census must serve to
 * build and to write the system. Ecrit_Equations turns rows back into lines through Ecrit_Equation
 * and Membre_Brut. A failed build returns an empty system, which Ecrit_Equations recognises by a
 * dimension under 6.
 */
#include "solver/matrice.h"

#include <algorithm>
#include <cmath>

#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "core/trace.h"
#include "solver/nombres.h"
#include "solver/politique_numerique.h"

namespace solidor {

namespace {

// The last `n` characters of a UTF-8 text.
std::string Fin_Car(const std::string& texte, std::size_t n) {
    // The count is in characters, not bytes. For "Point AB" with n 2, the first 6 characters are
    // "Point ", and the bytes after them give "AB".
    const std::size_t longueur = Longueur_Car(texte);
    if (longueur <= n) return texte;
    const std::string debut = Debut_Car(texte, longueur - n);
    return texte.substr(debut.size());
}

double Lit_Coordonnee(std::string_view champ, bool& lisible) {
    const auto v = Lire_Nombre(champ);
    // The flag is only ever cleared. A caller starts it true, and one unreadable field of three
    // leaves it false.
    if (!v) lisible = false;
    return v.value_or(0);
}

}  // namespace

Point_De_Calcul Choisit_Point(const Etude& etude, int Ind_Ptcalcul) {
    Point_De_Calcul p;
    // An index outside 0 to Nbre_AM falls back to the origin, and is marked as replaced unless it
    // was 0. For example, index 5 with 3 actions gives the origin, replaced.
    if (Ind_Ptcalcul < 0 || Ind_Ptcalcul > std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX)) {
        p.remplace = Ind_Ptcalcul != 0;
        return p;
    }
    p.Ind_Ptcalcul = Ind_Ptcalcul;
    if (Ind_Ptcalcul == 0) return p;
    const std::string& pt = etude.Tab_AM[Ind_Ptcalcul].pt;
    // The option reads "Point " & name; the name is its last two characters.
    p.Nom_Ptcalcul = Sans_Espaces(Fin_Car("Point " + Extrait_Champ(pt, ';', 1), 2));
    // Field 0 is the name, and fields 1 to 3 are x, y and z.
    const auto champs = Champs_Vues<4>(pt, ';');
    p.point = {Lit_Coordonnee(champs[1], p.lisible), Lit_Coordonnee(champs[2], p.lisible),
               Lit_Coordonnee(champs[3], p.lisible)};
    return p;
}

Message Message_Equation_Incompatible(const std::string& premier_champ) {
    return {"L'équation supplémentaire " + premier_champ + CRLF + "contient une donnée ou inconnue incompatible." +
                CRLF + CRLF + "Solidor ne peut pas poursuivre le calcul.",
            Boutons_Msg::OK, 0, Icone_Msg::Erreur};
}

namespace {

void Trace_Systeme(const Etude& etude, const Recensement& rec, const Systeme& s) {
    // The trace is skipped when it no longer writes. The row loop checks again, so a trace that
    // stops mid-matrix leaves out the remaining rows.
    if (!Trace_Programme().Ecrit_Encore()) return;
    Trace_Debug("");
    Trace_Debug("Création du système d'équation");
    Trace_Debug("PFS : 6   Eqs suppls  : " + std::to_string(etude.Nb_EqSup) + " (toutes=1 : " +
                std::to_string(etude.Toutes_EqSup) + ")");
    Trace_Debug("Dim Matrice : " + std::to_string(s.Der_Ligne + 1));
    Trace_Debug("Inconnues : " + std::to_string(s.n));
    std::string noms;
    for (int j = 0; j < s.n; ++j) noms += rec.Inconnues[j] + "\t";
    Trace_Debug(noms);
    Trace_Debug("");
    for (int k = 0; k <= s.Der_Ligne && Trace_Programme().Ecrit_Encore(); ++k) {
        std::string ligne;
        for (int j = 0; j <= s.Der_Ligne; ++j) ligne += Texte_Nombre(s.Coef(k, j)) + "\t";
        Trace_Debug(ligne + " # " + Texte_Nombre(s.Second_Membre[k]));
    }
    Trace_Debug("");
}

}  // namespace

namespace {

// Where the unknown `nom` stands in a stored equation: a whole name, after
// its coefficient's "." (or at the very start) and before a sign or "=";
// npos when it does not. "XA" is not found inside "XAB".
std::size_t Position_Terme(const std::string& equation, const std::string& nom) {
    if (nom.empty()) return std::string::npos;
    for (std::size_t p = equation.find(nom); p != std::string::npos; p = equation.find(nom, p + 1)) {
        // Searching "XA" in "+2.XAB=0" finds it after ".", but "B" follows, so the search goes on
        // and returns npos.
        const bool debut = p == 0 || equation[p - 1] == '.';
        const std::size_t fin = p + nom.size();
        const bool apres = fin == equation.size() || equation[fin] == '+' || equation[fin] == '-' ||
                           equation[fin] == '=';
        if (debut && apres) return p;
    }
    return std::string::npos;
}

}  // namespace

Apports_PFS Apports_Actions(const Etude& etude, const Point3& P) {
    Apports_PFS a;
    const int dernier = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    a.apports.reserve(12 * dernier);
    a.bras.reserve(dernier);
    for (int i = 1; i <= dernier; ++i) {
        const AM_Rec& am = etude.Tab_AM[i];
        bool lisible = true;
        const auto champs = Champs_Vues<4>(am.pt, ';');
        const double x = Lit_Coordonnee(champs[1], lisible);
        const double y = Lit_Coordonnee(champs[2], lisible);
        const double z = Lit_Coordonnee(champs[3], lisible);
        if (!lisible) {
            // Error 13 comes with the contributions cleared, so no partial rows are returned with
            // it.
            a.erreur = Erreur_Execution{13, "Type incompatible (coordonnées du point " + Extrait_Champ(am.pt, ';', 1) + ")"};
            a.apports.clear();
            return a;
        }
        const double d[3] = {x - P.x, y - P.y, z - P.z};
        // The noise scale uses the coordinates' absolute sizes. With x 1000 and P.x 999.999, the
        // arm is about 0.001 but the scale about 2000, so the rounding left in the arm is judged
        // against 2000.
        const double ad[3] = {std::abs(x) + std::abs(P.x), std::abs(y) + std::abs(P.y), std::abs(z) + std::abs(P.z)};
        a.bras.push_back({d[0], d[1], d[2]});
        const Torseur_Vue t = Vue_Torseur(am);
        std::array<Terme, 7> termes;
        for (int k = 1; k <= 6; ++k) {
            termes[k] = Lit_Terme(t[k]);
            if (!termes[k].lisible) {
                a.erreur = Erreur_Execution{13, "Type incompatible (composante " + std::string(t[k]) + ")"};
                a.apports.clear();
                return a;
            }
        }
        auto ajoute = [&](int ligne, int k, double facteur, double ampleur_facteur) {
            a.apports.push_back({i, ligne, k, facteur, ampleur_facteur, termes[k]});
        };
        // Resultant components, each with its two transport terms, then the
        // moment components.
        ajoute(0, 1, 1, 1);
        ajoute(4, 1, d[2], ad[2]);
        ajoute(5, 1, -d[1], ad[1]);
        ajoute(1, 2, 1, 1);
        ajoute(5, 2, d[0], ad[0]);
        ajoute(3, 2, -d[2], ad[2]);
        ajoute(2, 3, 1, 1);
        ajoute(3, 3, d[1], ad[1]);
        ajoute(4, 3, -d[0], ad[0]);
        ajoute(3, 4, 1, 1);
        ajoute(4, 5, 1, 1);
        ajoute(5, 6, 1, 1);
    }
    return a;
}

bool Bruit_D_Arrondi(double v, double ampleur) {
    // An infinite scale never counts as noise. A sum such as 0.1 + 0.2 - 0.3, about 5.5e-17 with
    // scale 0.6, becomes zero when BRUIT_RELATIF × 0.6 exceeds it.
    return std::isfinite(ampleur) && std::abs(v) <= BRUIT_RELATIF * ampleur;
}

Lignes_PFS Somme_Apports(const std::vector<Apport_PFS>& apports, const Recensement& rec, int colonnes) {
    Lignes_PFS l;
    // `ampleur` follows the size of the terms summed into each entry, to
    // tell a true zero from rounding noise.
    std::array<std::vector<double>, 6> ampleur;
    for (int r = 0; r < 6; ++r) {
        l.coef[r].assign(colonnes, 0.0);
        ampleur[r].assign(colonnes, 0.0);
    }
    std::array<double, 6> ampleur_b{};
    for (const Apport_PFS& p : apports) {
        // A zero factor adds nothing, not even to the scale. This happens with a zero arm in a
        // transport term.
        if (p.facteur == 0) continue;
        const double a = p.ampleur_facteur * std::abs(p.terme.valeur);
        if (p.terme.inconnue) {
            // A name outside the census, or past `colonnes`, is dropped.
            const int j = rec.Index(p.terme.nom);
            if (j < 0 || j >= colonnes) continue;
            l.coef[p.ligne][j] += p.facteur * p.terme.valeur;
            ampleur[p.ligne][j] += a;
        } else {
            // Known numbers gather on the right-hand side. The sign flip below turns sum = 0 into
            // coefficients × unknowns = -known.
            l.second_membre[p.ligne] += p.facteur * p.terme.valeur;
            ampleur_b[p.ligne] += a;
        }
    }
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < colonnes; ++j)
            if (Bruit_D_Arrondi(l.coef[r][j], ampleur[r][j])) l.coef[r][j] = 0;
        if (Bruit_D_Arrondi(l.second_membre[r], ampleur_b[r])) l.second_membre[r] = 0;
        l.second_membre[r] = -l.second_membre[r] + 0.0;  // no -0
    }
    return l;
}

namespace {

// The sizes the numerical policy scales by (the longest lever arm, the
// largest known force and couple), and which unknowns stand only in moment
// components.
void Note_Grandeurs(const Apports_PFS& a, const Recensement& rec, Systeme& s) {
    // The longest lever arm over all actions.
    for (const Point3& d : a.bras) s.distance_max = std::max(s.distance_max, std::hypot(d.x, d.y, d.z));
    std::vector<int> resultante_ou_moment(s.n, 0);
    for (const Apport_PFS& p : a.apports) {
        const Terme& t = p.terme;
        const int j = t.inconnue ? rec.Index(t.nom) : -1;
        if (j >= 0 && j < s.n) {
            // Bit 1 marks an unknown met in a resultant component, and bit 2 one met in a moment
            // component. Only value 2, moment alone, sets `moment`.
            resultante_ou_moment[j] |= p.composante >= 4 ? 2 : 1;
        } else if (!t.inconnue && std::isfinite(t.valeur)) {
            // Components 1 to 3 are forces and 4 to 6 couples.
            double& plus_grand = p.composante <= 3 ? s.force_connue_max : s.moment_connu_max;
            plus_grand = std::max(plus_grand, std::abs(t.valeur));
        }
    }
    s.moment.resize(s.n);
    for (int j = 0; j < s.n; ++j) s.moment[j] = resultante_ou_moment[j] == 2;
}

// Der_Ligne: the six rows, then all the supplementary equations, or as
// many as the principle leaves unknowns open.
int Der_Ligne_Du_Systeme(const Etude& etude, int n) {
    if (etude.Toutes_EqSup == 1) return etude.Nb_EqSup + 5;
    // In the plane, the principle leaves n - 3 unknowns open; in space, n - 6. With n 5 in the
    // plane, Der_Ligne is 7, so rows 6 and 7 take supplementary equations. At or below the count
    // the principle solves, only the six rows remain.
    if (etude.Type_Pb == Type_Probleme::Plan) return n > 3 ? n + 2 : 5;
    return n > 6 ? n - 1 : 5;
}

// Row k from the stored equation `t` ("+0,12.XA-1.YA+5=0;comment;"). False
// when anything of the equation is not a term of an unknown of the study in
// the stored form, or its "=" is missing.
bool Lit_Equation_Supplementaire(const std::string& t, const Recensement& rec, int k, Systeme& s) {
    // Only the equation is read: a comment that names an unknown must not
    // be taken for a term.
    std::string reste = Extrait_Champ(t, ';', 1);
    if (t.find(';') == std::string::npos) reste = t;
    // Unknowns are tried in census order and the text is cut after each term found. The stored
    // equation must therefore list its terms in that order. For "+0,12.XA-1.YA+5=0" with census
    // XA, YA, this gives 0.12, then -1, then the constant 5.
    for (int j = 0; j < rec.Nb_Inconnues; ++j) {
        const std::string& nom = rec.Inconnues[j];
        const std::size_t p = Position_Terme(reste, nom);
        if (p == std::string::npos) continue;  // coefficient 0
        // The coefficient: what precedes the "." in front of the name.
        const auto c = p >= 2 ? Lire_Nombre(reste.substr(0, p - 1)) : std::nullopt;
        if (!c) return false;
        s.Matrice[k][j] = *c;
        reste = reste.substr(p + nom.size());
    }
    const std::size_t egal = reste.find('=');
    if (egal == std::string::npos) return false;
    // Nothing before "=" means a zero constant.
    if (egal >= 1) {
        const auto c = Lire_Nombre(reste.substr(0, egal));
        if (!c) return false;
        // The constant moves to the right-hand side, as in the six rows. "+5=0" stores -5.
        s.Second_Membre[k] = -*c + 0.0;
    }
    return true;
}

}  // namespace

Creation_Matrice Cre_Matrice(const Etude& etude, const Recensement& rec, const Point3& P) {
    Trace_Debug("FrmSolidor, Cre_matrice");
    Creation_Matrice res;
    Systeme& s = res.systeme;
    const int n = rec.Nb_Inconnues;
    s.n = n;
    // Both rows and columns are at least 6, so the six rows always fit.
    s.colonnes = std::max(n, 6);
    int dim = std::max(n, 6);
    s.Matrice.assign(dim, std::vector<double>(s.colonnes, 0.0));
    s.Second_Membre.assign(dim, 0.0);

    const Apports_PFS apports = Apports_Actions(etude, P);
    if (apports.erreur) {
        res.erreur = apports.erreur;
        // Each failure returns an empty system, which Ecrit_Equations takes for "no system".
        res.systeme = Systeme{};
        return res;
    }
    Note_Grandeurs(apports, rec, s);
    const Lignes_PFS six = Somme_Apports(apports.apports, rec, s.colonnes);
    for (int r = 0; r < 6; ++r) {
        s.Matrice[r] = six.coef[r];
        s.Second_Membre[r] = six.second_membre[r];
    }
    for (int r = 0; r < 6; ++r) {
        bool fini = std::isfinite(s.Second_Membre[r]);
        for (double v : s.Matrice[r]) fini = fini && std::isfinite(v);
        if (!fini) {
            // Error 6 when any entry of the six rows, or its right-hand side, is not finite.
            res.erreur = Erreur_Execution{6, "Dépassement de capacité"};
            res.systeme = Systeme{};
            return res;
        }
    }

    s.Der_Ligne = Der_Ligne_Du_Systeme(etude, n);
    // Grows the rows for the supplementary equations. In space, with n 3, all equations kept and 2
    // of them, Der_Ligne is 7 and dim goes from 6 to 8.
    if (s.Der_Ligne > 5 && s.Der_Ligne + 1 > dim) {
        dim = s.Der_Ligne + 1;
        s.Matrice.resize(dim, std::vector<double>(s.colonnes, 0.0));
        s.Second_Membre.resize(dim, 0.0);
    }
    // Reading stops at Der_Ligne. An entry missing from Tab_EqSup reads as empty, has no "=", and
    // fails.
    for (int i = 1; i <= etude.Nb_EqSup && 5 + i <= s.Der_Ligne; ++i) {
        const std::string t =
            i - 1 < static_cast<int>(etude.Tab_EqSup.size()) ? etude.Tab_EqSup[i - 1] : std::string();
        if (!Lit_Equation_Supplementaire(t, rec, 5 + i, s)) {
            // This failure comes back as a message, not as an execution error.
            res.CreMat = 0;
            res.message = Message_Equation_Incompatible(Extrait_Champ(t, ';', 1));
            res.systeme = Systeme{};
            return res;
        }
    }
    Trace_Systeme(etude, rec, s);
    return res;
}

namespace {

// The left-hand side before spacing: "YA+YB-50".
std::string Membre_Brut(const std::vector<Terme_Inconnue>& termes, double constante) {
    std::string e;
    for (const Terme_Inconnue& t : termes) {
        const double c = t.coefficient;
        // Zero coefficients and an unknown named "0" are left out of the text.
        if (c == 0 || t.nom == "0") continue;
        if (c == 1) {
            e += (e.empty() ? "" : "+") + t.nom;
        } else if (c < 0) {
            // A negative coefficient's text carries its own minus, so no "+" is added. Coefficient
            // -2 on XA gives "-2.XA".
            e += Texte_Nombre(c) + "." + t.nom;
        } else {
            e += (e.empty() ? "" : "+") + Texte_Nombre(c) + "." + t.nom;
        }
    }
    // The known term stands on the left with its own sign.
    if (constante > 0) {
        e += "+" + Texte_Nombre(constante);
    } else if (constante < 0) {
        e += Texte_Nombre(constante);
    }
    return e;
}

}  // namespace

std::string Ecrit_Equation(const std::vector<Terme_Inconnue>& termes, double constante) {
    const std::string e = Membre_Brut(termes, constante);
    // With every term zero, the text reads "0 = 0".
    return e.empty() ? "0 = 0" : Formate_Equation(e);
}

std::string Ecrit_Somme(const std::vector<Terme_Inconnue>& termes, double constante) {
    std::string e = Ecrit_Equation(termes, constante);
    e.resize(e.size() - 4);  // without " = 0"
    // A leading "+" is dropped unless it is the whole text.
    if (e.size() > 1 && e[0] == '+') e.erase(0, 1);
    return e;
}

std::string Forme_Affichee(const std::string& forme) {
    const std::size_t n = Longueur_Car(forme);
    // The stored form ends in "=0", and those two characters are cut before formatting:
    // "+0,12.XA-1.YA+5=0" becomes "+0,12.XA-1.YA+5".
    return Formate_Equation(Debut_Car(forme, n >= 2 ? n - 2 : 0));
}

int Nb_EqSup_Utilisees(const Etude& etude, int n) {
    if (etude.Nb_EqSup < 1) return 0;
    // The count is capped by Nb_EqSup and never goes below 0. In space, with n 8 and 3 stored
    // equations, 2 are used.
    int s = etude.Toutes_EqSup == 1 ? etude.Nb_EqSup : (etude.Type_Pb == Type_Probleme::Plan ? n - 3 : n - 6);
    s = std::min<int>(s, etude.Nb_EqSup);
    return std::max(s, 0);
}

Equations_PFS Ecrit_Equations(const Etude& etude, const Recensement& rec, const Systeme& sys,
                              const std::string& Nom_Ptcalcul) {
    Equations_PFS eq;
    if (sys.Dimension() < 6) return eq;  // no system was built
    Trace_Debug("Btc_Resoudre Construit equations");
    Trace_Debug("Btc_Resoudre Formate equations");
    for (int r = 0; r < 6; ++r) {
        std::vector<Terme_Inconnue> termes;
        for (int j = 0; j < sys.n; ++j) termes.push_back({sys.Coef(r, j), rec.Inconnues[j]});
        // The right-hand side goes back to the left with its sign changed, so the line reads as a
        // sum equal to zero.
        eq.lignes[r] = Ecrit_Equation(termes, -sys.Second_Membre[r]);
    }
    Trace_Debug("Btc_Resoudre Ecrit equations");
    static const char* const projections[3] = {"     / X :   ", "     / Y :   ", "     / Z :   "};
    std::string& t = eq.texte;
    t += "Equations du PFS sur " + Nom_Systeme(etude) + " isolé(e)" + CRLF;
    t += std::string("Théorème de la résultante :") + CRLF;
    for (int r = 0; r < 3; ++r) t += projections[r] + eq.lignes[r] + CRLF;
    t += "Théorème du moment résultant en " + Nom_Ptcalcul + " :" + CRLF;
    for (int r = 3; r < 6; ++r) t += projections[r - 3] + eq.lignes[r] + CRLF;
    t += CRLF;

    if (etude.Nb_EqSup >= 1) {
        Trace_Debug("Btc_Resoudre Ecrit equations suppl");
        const int s = Nb_EqSup_Utilisees(etude, sys.n);
        if (s >= 1) {
            eq.titre_sup = s == 1 ? "Equation supplémentaire :" : "Equations supplémentaires :";
            t += eq.titre_sup + CRLF;
            for (int i = 0; i < s; ++i) {
                // A missing entry reads as empty and is shown as an empty line.
                const std::string entree = i < static_cast<int>(etude.Tab_EqSup.size()) ? etude.Tab_EqSup[i] : "";
                std::string ligne = Forme_Affichee(Extrait_Champ(entree, ';', 1));
                const std::string commentaire = Extrait_Champ(entree, ';', 2);
                if (!commentaire.empty()) ligne += "   (" + commentaire + ")";
                eq.lignes_sup.push_back(ligne);
                t += std::string(13, ' ') + ligne + CRLF;
            }
            t += CRLF;
        }
    }
    return eq;
}

}  // namespace solidor
