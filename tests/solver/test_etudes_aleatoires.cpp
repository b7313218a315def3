// Random studies, each solved in six systems of units and at every
// calculation point: one verdict per study (solved, or refused for the same
// reason), values that follow the units, a diagnosis that agrees with the
// solve, and against an exact solve in rationals: values where the
// equations have one solution, a refusal everywhere else.
//
// SOLIDOR_ETUDES_ALEATOIRES sets the number of studies (a larger run:
// outils/etudes_aleatoires.sh); SOLIDOR_GRAINE the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "solver/diagnostic.h"
#include "solver/inconnues.h"
#include "solver/resolution.h"
#include "tests/solver/etudes_aleatoires.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// 200 by default, a quarter under the sanitizers (ten times slower).
int Nombre_Etudes() {
    const char* v = std::getenv("SOLIDOR_ETUDES_ALEATOIRES");
#if defined(__SANITIZE_ADDRESS__)
    constexpr int defaut = 50;
#else
    constexpr int defaut = 200;
#endif
    return v ? std::atoi(v) : defaut;
}

unsigned Graine() {
    const char* v = std::getenv("SOLIDOR_GRAINE");
    return v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : 20261213u;
}

// Force and length units, as factors from N and mm.
struct Unites {
    const char* texte;
    Rationnel force, longueur;
};
const Unites UNITES[] = {
    {"N;mm", 1, 1},
    {"N;m", 1, Rationnel(1, 1000)},
    {"N;µm", 1, 1000},
    {"kN;mm", Rationnel(1, 1000), 1},
    {"mN;mm", 1000, 1},
    {"kN;m", Rationnel(1, 1000), Rationnel(1, 1000)},
};

// The exact solution of the study's equations (moments at the origin, all
// the supplementary equations): one value per unknown, or nothing when
// they have none or many.
struct Exact {
    bool unique = false;
    bool coherent = true;
    std::vector<Rationnel> valeurs;
};

Exact Resout_Exactement(const Etude_Aleatoire& e, const std::vector<std::string>& inconnues) {
    const int n = static_cast<int>(inconnues.size());
    auto colonne = [&](const std::string& nom) {
        for (int j = 0; j < n; ++j)
            if (inconnues[j] == nom) return j;
        return -1;
    };
    // Rows: sum of coefficients x unknowns + constant = 0.
    std::vector<std::vector<Rationnel>> lignes(6, std::vector<Rationnel>(n + 1, 0));
    auto ajoute = [&](int ligne, const Composante& c, const Rationnel& facteur) {
        if (c.inconnue)
            lignes[ligne][colonne(c.nom)] += facteur * c.valeur;
        else
            lignes[ligne][n] += facteur * c.valeur;
    };
    for (const auto& a : e.actions) {
        const auto& p = a.position;
        const auto& t = a.torseur;
        for (int k = 0; k < 3; ++k) ajoute(k, t[k], 1);
        // M(O) = M(P) + OP x R.
        ajoute(3, t[2], p[1]);
        ajoute(3, t[1], -p[2]);
        ajoute(4, t[0], p[2]);
        ajoute(4, t[2], -p[0]);
        ajoute(5, t[1], p[0]);
        ajoute(5, t[0], -p[1]);
        for (int k = 3; k < 6; ++k) ajoute(k, t[k], 1);
    }
    for (const auto& q : e.equations) {
        std::vector<Rationnel> l(n + 1, 0);
        for (const auto& [nom, c] : q.termes) l[colonne(nom)] += c;
        l[n] = q.constante;
        lignes.push_back(l);
    }
    // Gauss-Jordan in rationals.
    const int m = static_cast<int>(lignes.size());
    int rang = 0;
    std::vector<int> pivots;
    for (int j = 0; j < n && rang < m; ++j) {
        int p = rang;
        while (p < m && lignes[p][j] == 0) ++p;
        if (p == m) continue;
        std::swap(lignes[p], lignes[rang]);
        const Rationnel pivot = lignes[rang][j];
        for (auto& v : lignes[rang]) v /= pivot;
        for (int i = 0; i < m; ++i) {
            if (i == rang || lignes[i][j] == 0) continue;
            const Rationnel f = lignes[i][j];
            for (int k = 0; k <= n; ++k) lignes[i][k] -= f * lignes[rang][k];
        }
        pivots.push_back(j);
        ++rang;
    }
    Exact x;
    for (int i = rang; i < m; ++i) x.coherent = x.coherent && lignes[i][n] == 0;
    x.unique = x.coherent && rang == n;
    if (x.unique) {
        x.valeurs.assign(n, 0);
        for (int i = 0; i < rang; ++i) x.valeurs[pivots[i]] = -lignes[i][n];
    }
    return x;
}

// The verdict: values, or a refusal, contradictory or not, with what the
// diagnosis of the solve's system says.
struct Verdict {
    bool resolu = false;
    bool contradiction = false;  // refused as "n'est pas vérifiée" or "pas en équilibre"
    bool deux_actions = false;
    bool determine = false;  // the diagnosis: no undetermined unknown
    bool equilibre = false;  // the diagnosis: the known actions can be balanced
    bool operator==(const Verdict&) const = default;
};

std::string Decrit(const Verdict& v) {
    return std::string(v.resolu ? "résolu" : v.contradiction ? "refusé, contradiction" : "refusé") + (v.deux_actions ? " (deux actions)" : "") +
           (v.determine ? ", déterminé" : ", indéterminé") + (v.equilibre ? ", équilibre possible" : ", pas d'équilibre");
}

}  // namespace

TEST(EtudesAleatoires, UnVerdictEnToutesUnitesEtEnTousPointsEtLesValeursExactes) {
    Generateur_Etudes generateur(Graine());
    const int nombre = Nombre_Etudes();
    int resolues = 0, refusees = 0, comparees = 0;
    for (int essai = 0; essai < nombre; ++essai) {
        const Etude_Aleatoire ea = generateur.Suivante();
        const Etude sans_equations = ea.Construit("N;mm", {});
        const Recensement rec = NbreInconnus(sans_equations.Tab_AM, sans_equations.Nbre_AM);
        const std::vector<std::string> noms(rec.Inconnues.begin(), rec.Inconnues.begin() + rec.Nb_Inconnues);
        const Exact exact = Resout_Exactement(ea, noms);
        std::optional<Verdict> premier;
        for (const Unites& u : UNITES) {
            const Etude e = ea.En_Unites(u.force, u.longueur).Construit(u.texte, rec.Inconnues);
            for (int point = 0; point <= e.Nbre_AM; ++point) {
                SCOPED_TRACE("étude " + std::to_string(essai) + ", " + u.texte + ", point " + std::to_string(point) +
                             "\n" + e.Tab_AM[1].pt + " " + e.Tab_AM[1].resultante + " " + e.Tab_AM[1].moment + " | " +
                             e.Tab_AM[2].pt + " " + e.Tab_AM[2].resultante + " " + e.Tab_AM[2].moment +
                             (e.Nbre_AM > 2 ? " | " + e.Tab_AM[3].pt + " " + e.Tab_AM[3].resultante + " " +
                                                  e.Tab_AM[3].moment
                                            : std::string()));
                Demande_Resolution demande;
                demande.Ind_Ptcalcul = point;
                const Resultat_Resolution r = Resoudre(e, demande);
                const Diagnostic d = Diagnostique(e, r);
                ASSERT_TRUE(r.complet);
                ASSERT_TRUE(d.etabli);
                const bool contradiction =
                    r.refus && (r.refus->texte.find("n'est pas vérifiée") != std::string::npos ||
                                r.refus->texte.find("pas en équilibre") != std::string::npos);
                const Verdict v{r.Resolu(), contradiction, r.deux_actions, d.h == 0, d.equilibre_possible};
                if (!premier) premier = v;
                ASSERT_EQ(Decrit(v), Decrit(*premier));
                // Against the exact solve; the solve and its diagnosis agree.
                ASSERT_EQ(d.equilibre_possible, exact.coherent);
                ASSERT_TRUE(!contradiction || !exact.coherent);
                if (r.deux_actions) continue;
                ASSERT_EQ(r.Resolu(), d.h == 0 && d.equilibre_possible);
                ASSERT_EQ(r.Resolu(), exact.unique);
                if (!exact.unique) continue;
                double plus_grande = 0;
                for (const auto& x : exact.valeurs) plus_grande = std::max(plus_grande, std::abs(x.get_d()));
                for (int j = 0; j < rec.Nb_Inconnues; ++j) {
                    const bool moment = std::string("LMN").find(noms[j][0]) != std::string::npos;
                    const double attendu =
                        Rationnel(exact.valeurs[j] * (moment ? u.force * u.longueur : u.force)).get_d();
                    const double echelle = plus_grande * (moment ? u.force * u.longueur : u.force).get_d();
                    EXPECT_NEAR(r.Solution[j], attendu, 1e-9 * std::abs(attendu) + 1e-12 * echelle) << noms[j];
                }
            }
        }
        ++comparees;
        (premier && premier->resolu ? resolues : refusees)++;
    }
    // Both verdicts are met often.
    EXPECT_GT(resolues, nombre / 10);
    EXPECT_GT(refusees, nombre / 10);
    RecordProperty("resolues", resolues);
    RecordProperty("refusees", refusees);
    EXPECT_EQ(comparees, nombre);
}
