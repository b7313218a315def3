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
    const std::size_t longueur = Longueur_Car(texte);
    if (longueur <= n) return texte;
    const std::string debut = Debut_Car(texte, longueur - n);
    return texte.substr(debut.size());
}

double Lit_Coordonnee(const std::string& pt, int champ, bool& lisible) {
    const auto v = Lire_Nombre(Extrait_Champ(pt, ';', champ));
    if (!v) lisible = false;
    return v.value_or(0);
}

}  // namespace

Point_De_Calcul Choisit_Point(const Etude& etude, int Ind_Ptcalcul) {
    Point_De_Calcul p;
    if (Ind_Ptcalcul < 0 || Ind_Ptcalcul > std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX)) {
        p.remplace = Ind_Ptcalcul != 0;
        return p;
    }
    p.Ind_Ptcalcul = Ind_Ptcalcul;
    if (Ind_Ptcalcul == 0) return p;
    const std::string& pt = etude.Tab_AM[Ind_Ptcalcul].pt;
    // The option reads "Point " & name; the name is its last two characters.
    p.Nom_Ptcalcul = Sans_Espaces(Fin_Car("Point " + Extrait_Champ(pt, ';', 1), 2));
    p.point = {Lit_Coordonnee(pt, 2, p.lisible), Lit_Coordonnee(pt, 3, p.lisible), Lit_Coordonnee(pt, 4, p.lisible)};
    return p;
}

Message_Solveur Message_Equation_Incompatible(const std::string& premier_champ) {
    return {"L'équation supplémentaire " + premier_champ + CRLF + "contient une donnée ou inconnue incompatible." +
                CRLF + CRLF + "Solidor ne peut pas poursuivre le calcul.",
            0, 0, ICONE_MSG_ERREUR};
}

namespace {

void Trace_Systeme(const Etude& etude, const Recensement& rec, const Systeme& s) {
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
        const bool debut = p == 0 || equation[p - 1] == '.';
        const std::size_t fin = p + nom.size();
        const bool apres = fin == equation.size() || equation[fin] == '+' || equation[fin] == '-' ||
                           equation[fin] == '=';
        if (debut && apres) return p;
    }
    return std::string::npos;
}

}  // namespace

namespace {

// The size of the terms summed into each entry of the six rows, to tell a
// true zero from rounding noise.
struct Ampleurs {
    std::array<std::vector<double>, 6> coefficients;
    std::array<double, 6> constantes{};
};

// Adds the contributions of one action to the six rows (known terms still
// on the left-hand side), and notes the sizes of its data; for each unknown
// of its components, 1 in `resultante_ou_moment` for a resultant
// component, 2 for a moment component. False, with `erreur` set, when a
// coordinate or a component cannot be read.
bool Ajoute_Action(const AM_Rec& am, const Recensement& rec, const Point3& P, Systeme& s, Ampleurs& ampleur,
                   std::vector<int>& resultante_ou_moment, std::optional<Erreur_Execution>& erreur) {
    bool lisible = true;
    const double x = Lit_Coordonnee(am.pt, 2, lisible);
    const double y = Lit_Coordonnee(am.pt, 3, lisible);
    const double z = Lit_Coordonnee(am.pt, 4, lisible);
    if (!lisible) {
        erreur = Erreur_Execution{13, "Type incompatible (coordonnées du point " + Extrait_Champ(am.pt, ';', 1) + ")"};
        return false;
    }
    const double d[3] = {x - P.x, y - P.y, z - P.z};
    s.distance_max = std::max(s.distance_max, std::hypot(d[0], d[1], d[2]));
    const double ad[3] = {std::abs(x) + std::abs(P.x), std::abs(y) + std::abs(P.y), std::abs(z) + std::abs(P.z)};
    const Torseur t = Torseur_De(am);
    std::array<Terme, 7> termes;
    for (int k = 1; k <= 6; ++k) {
        termes[k] = Lit_Terme(t[k]);
        if (!termes[k].lisible) {
            erreur = Erreur_Execution{13, "Type incompatible (composante " + t[k] + ")"};
            return false;
        }
        const int j = termes[k].inconnue ? rec.Index(termes[k].nom) : -1;
        if (j >= 0 && j < s.n) {
            if (k >= 4) resultante_ou_moment[j] |= 2;
            else resultante_ou_moment[j] |= 1;
        } else if (!termes[k].inconnue && std::isfinite(termes[k].valeur)) {
            double& plus_grand = k <= 3 ? s.force_connue_max : s.moment_connu_max;
            plus_grand = std::max(plus_grand, std::abs(termes[k].valeur));
        }
    }
    auto ajoute = [&](int ligne, const Terme& terme, double facteur, double ampleur_facteur) {
        if (facteur == 0) return;
        const double a = ampleur_facteur * std::abs(terme.valeur);
        if (terme.inconnue) {
            const int j = rec.Index(terme.nom);
            if (j < 0) return;
            s.Matrice[ligne][j] += facteur * terme.valeur;
            ampleur.coefficients[ligne][j] += a;
        } else {
            s.Second_Membre[ligne] += facteur * terme.valeur;
            ampleur.constantes[ligne] += a;
        }
    };
    const Terme &X = termes[1], &Y = termes[2], &Z = termes[3];
    // Resultant components, each with its two transport terms, then the
    // moment components.
    ajoute(0, X, 1, 1);
    ajoute(4, X, d[2], ad[2]);
    ajoute(5, X, -d[1], ad[1]);
    ajoute(1, Y, 1, 1);
    ajoute(5, Y, d[0], ad[0]);
    ajoute(3, Y, -d[2], ad[2]);
    ajoute(2, Z, 1, 1);
    ajoute(3, Z, d[1], ad[1]);
    ajoute(4, Z, -d[0], ad[0]);
    ajoute(3, termes[4], 1, 1);
    ajoute(4, termes[5], 1, 1);
    ajoute(5, termes[6], 1, 1);
    return true;
}

// Sums that cancel down to the rounding noise of their terms become exactly
// zero; the known terms go to the right-hand side. False on an overflow.
bool Termine_Six_Lignes(Systeme& s, const Ampleurs& ampleur) {
    auto nettoie = [](double& v, double ampleur_v) {
        if (std::isfinite(ampleur_v) && std::abs(v) <= BRUIT_RELATIF * ampleur_v) v = 0;
    };
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < s.colonnes; ++j) nettoie(s.Matrice[r][j], ampleur.coefficients[r][j]);
        nettoie(s.Second_Membre[r], ampleur.constantes[r]);
    }
    for (double& b : s.Second_Membre) b = -b + 0.0;  // no -0
    for (int r = 0; r < 6; ++r) {
        bool fini = std::isfinite(s.Second_Membre[r]);
        for (double v : s.Matrice[r]) fini = fini && std::isfinite(v);
        if (!fini) return false;
    }
    return true;
}

// Der_Ligne: the six rows, then all the supplementary equations, or as
// many as the principle leaves unknowns open.
int Der_Ligne_Du_Systeme(const Etude& etude, int n) {
    if (etude.Toutes_EqSup == 1) return etude.Nb_EqSup + 5;
    if (etude.Type_Pb == "Plan") return n > 3 ? n + 2 : 5;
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
    if (egal >= 1) {
        const auto c = Lire_Nombre(reste.substr(0, egal));
        if (!c) return false;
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
    s.colonnes = std::max(n, 6);
    int dim = std::max(n, 6);
    s.Matrice.assign(dim, std::vector<double>(s.colonnes, 0.0));
    s.Second_Membre.assign(dim, 0.0);

    Ampleurs ampleur;
    for (auto& a : ampleur.coefficients) a.assign(s.colonnes, 0.0);
    std::vector<int> resultante_ou_moment(n, 0);
    const int dernier = std::clamp<int>(etude.Nbre_AM, 0, NB_AM_MAX);
    for (int i = 1; i <= dernier; ++i) {
        if (!Ajoute_Action(etude.Tab_AM[i], rec, P, s, ampleur, resultante_ou_moment, res.erreur)) {
            res.systeme = Systeme{};
            return res;
        }
    }
    s.moment.resize(n);
    for (int j = 0; j < n; ++j) s.moment[j] = resultante_ou_moment[j] == 2;
    if (!Termine_Six_Lignes(s, ampleur)) {
        res.erreur = Erreur_Execution{6, "Dépassement de capacité"};
        res.systeme = Systeme{};
        return res;
    }

    s.Der_Ligne = Der_Ligne_Du_Systeme(etude, n);
    if (s.Der_Ligne > 5 && s.Der_Ligne + 1 > dim) {
        dim = s.Der_Ligne + 1;
        s.Matrice.resize(dim, std::vector<double>(s.colonnes, 0.0));
        s.Second_Membre.resize(dim, 0.0);
    }
    for (int i = 1; i <= etude.Nb_EqSup && 5 + i <= s.Der_Ligne; ++i) {
        const std::string t =
            i - 1 < static_cast<int>(etude.Tab_EqSup.size()) ? etude.Tab_EqSup[i - 1] : std::string();
        if (!Lit_Equation_Supplementaire(t, rec, 5 + i, s)) {
            res.CreMat = 0;
            res.message = Message_Equation_Incompatible(Extrait_Champ(t, ';', 1));
            res.systeme = Systeme{};
            return res;
        }
    }
    Trace_Systeme(etude, rec, s);
    return res;
}

std::string Forme_Affichee(const std::string& forme) {
    const std::size_t n = Longueur_Car(forme);
    return Formate_Equation(Debut_Car(forme, n >= 2 ? n - 2 : 0));
}

int Nb_EqSup_Utilisees(const Etude& etude, int n) {
    if (etude.Nb_EqSup < 1) return 0;
    int s = etude.Toutes_EqSup == 1 ? etude.Nb_EqSup : (etude.Type_Pb == "Plan" ? n - 3 : n - 6);
    s = std::min<int>(s, etude.Nb_EqSup);
    return std::max(s, 0);
}

Equations_PFS Ecrit_Equations(const Etude& etude, const Recensement& rec, const Systeme& sys,
                              const std::string& Nom_Ptcalcul) {
    Equations_PFS eq;
    if (sys.Dimension() < 6) return eq;  // no system was built
    Trace_Debug("Btc_Resoudre Construit equations");
    for (int r = 0; r < 6; ++r) {
        std::string& e = eq.lignes[r];
        for (int j = 0; j < sys.n; ++j) {
            const double c = sys.Coef(r, j);
            const std::string& nom = rec.Inconnues[j];
            if (c == 0 || nom == "0") continue;
            if (c == 1) {
                e += (e.empty() ? "" : "+") + nom;
            } else if (c < 0) {
                e += Texte_Nombre(c) + "." + nom;
            } else {
                e += (e.empty() ? "" : "+") + Texte_Nombre(c) + "." + nom;
            }
        }
    }
    Trace_Debug("Btc_Resoudre Formate equations");
    for (int r = 0; r < 6; ++r) {
        std::string& e = eq.lignes[r];
        const double b = sys.Second_Membre[r];
        if (b == 0) {
            e = e.empty() ? "0 = 0" : Formate_Equation(e);
        } else if (b < 0) {
            e = Formate_Equation(e + "+" + Texte_Nombre(-b));
        } else {
            e = Formate_Equation(e + Texte_Nombre(-b));
        }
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
