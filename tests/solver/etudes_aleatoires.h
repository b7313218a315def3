// Random studies drawn from a seed, with their data kept as exact
// rationals: plane (in the three planes) and spatial, 2 to 6 actions,
// joints with force and moment unknowns, contacts along a direction,
// known forces and couples, supplementary equations, and geometry that is
// often degenerate on purpose (points shared, aligned or concurrent lines),
// never nearly so. Each study can be written in other units, exactly.
#pragma once

#include <gmpxx.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/etude.h"
#include "tests/outils/etudes_test.h"

namespace solidor::test {

using Rationnel = mpq_class;

// The exact decimal text of a rational whose denominator divides a power
// of ten, with "," as separator: "12,5", "-0,006", "3000".
inline std::string Texte_Decimal(const Rationnel& q) {
    mpz_class dix = 1;
    int decimales = 0;
    while (decimales < 40) {
        const Rationnel p = q * Rationnel(dix);
        if (p.get_den() == 1) break;
        dix *= 10;
        ++decimales;
    }
    const mpz_class entier = q.get_num() * dix / q.get_den();
    std::string t = mpz_class(abs(entier)).get_str();
    if (decimales > 0) {
        if (static_cast<int>(t.size()) <= decimales) t = std::string(decimales - t.size() + 1, '0') + t;
        t.insert(t.size() - decimales, ",");
        while (t.back() == '0') t.pop_back();
        if (t.back() == ',') t.pop_back();
    }
    return (sgn(entier) < 0 ? "-" : "") + t;
}

// One component: a known value, or coefficient x unknown.
struct Composante {
    bool inconnue = false;
    Rationnel valeur = 0;  // the known value, or the coefficient
    std::string nom;
};

struct Action_Aleatoire {
    std::string point;
    std::array<Rationnel, 3> position;
    std::array<Composante, 6> torseur;  // X, Y, Z, L, M, N
};

// A supplementary equation: sum of coefficient x force unknown + constant = 0.
struct Equation_Aleatoire {
    std::vector<std::pair<std::string, Rationnel>> termes;
    Rationnel constante = 0;
};

struct Etude_Aleatoire {
    std::string type = "Spatial";
    int plan = 3;
    std::vector<Action_Aleatoire> actions;
    std::vector<Equation_Aleatoire> equations;

    // The same study with lengths multiplied by `longueur` and forces by
    // `force` (known couples by both; coefficients are ratios of forces).
    Etude_Aleatoire En_Unites(const Rationnel& force, const Rationnel& longueur) const {
        Etude_Aleatoire e = *this;
        for (auto& a : e.actions) {
            for (auto& c : a.position) c *= longueur;
            for (int k = 0; k < 6; ++k)
                if (!a.torseur[k].inconnue) a.torseur[k].valeur *= k < 3 ? force : force * longueur;
        }
        for (auto& q : e.equations) q.constante *= force;
        return e;
    }

    // The study as the program holds it; the supplementary equations in
    // their stored form, terms in the order of the census `inconnues`.
    Etude Construit(const std::string& unites, const std::vector<std::string>& inconnues) const {
        std::vector<Action> v;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const Action_Aleatoire& a = actions[i];
            auto texte = [](const Composante& c) {
                if (!c.inconnue) return Texte_Decimal(c.valeur);
                return c.valeur == 1 ? c.nom : Texte_Decimal(c.valeur) + "." + c.nom;
            };
            Action act;
            act.sol = "S" + std::to_string(i + 1);
            act.pt = a.point + ";" + Texte_Decimal(a.position[0]) + ";" + Texte_Decimal(a.position[1]) + ";" +
                     Texte_Decimal(a.position[2]) + ";";
            act.resultante = texte(a.torseur[0]) + ";" + texte(a.torseur[1]) + ";" + texte(a.torseur[2]) + ";";
            act.moment = texte(a.torseur[3]) + ";" + texte(a.torseur[4]) + ";" + texte(a.torseur[5]) + ";";
            v.push_back(act);
        }
        std::vector<std::string> eqsup;
        for (const auto& q : equations) {
            std::string t;
            for (const std::string& nom : inconnues)
                for (const auto& [n, c] : q.termes)
                    if (n == nom) t += (c < 0 ? "" : "+") + Texte_Decimal(c) + "." + n;
            if (q.constante != 0) t += (q.constante < 0 ? "" : "+") + Texte_Decimal(q.constante);
            eqsup.push_back(t + "=0;;");
        }
        return Cree_Etude(type, plan, v, eqsup, 1, "2", "S", unites);
    }
};

// The generator. Numbers have at most two decimals; the geometry is drawn
// on a coarse grid so that degenerate cases (shared points, aligned points,
// contacts along one line) come often and exactly.
class Generateur_Etudes {
public:
    explicit Generateur_Etudes(unsigned graine) : alea_(graine) {}

    Etude_Aleatoire Suivante() {
        Etude_Aleatoire e;
        const int genre = Entier(0, 3);  // 0 spatial, 1 to 3 the planes (X,Y), (Y,Z), (Z,X)
        const bool plan = genre > 0;
        const int nb = Entier(2, plan ? 5 : 6);
        std::vector<std::array<Rationnel, 3>> lieux;
        for (int i = 0; i < nb; ++i) {
            Action_Aleatoire a;
            a.point = std::string(1, static_cast<char>('A' + i));
            // Often a point already used, or one on the line of two others.
            if (!lieux.empty() && Entier(0, 4) == 0) {
                a.position = lieux[Entier(0, static_cast<int>(lieux.size()) - 1)];
            } else if (lieux.size() >= 2 && Entier(0, 4) == 0) {
                const Rationnel t = Fraction(Entier(-2, 3), 2);
                for (int k = 0; k < 3; ++k) a.position[k] = lieux[0][k] + t * (lieux[1][k] - lieux[0][k]);
            } else {
                for (int k = 0; k < 3; ++k) {
                    const int grille = Entier(-8, 8) * 25;
                    const int decale = Entier(0, 1);
                    a.position[k] = grille + decale * Entier(1, 99);
                }
                if (Entier(0, 3) == 0) a.position[0] += Fraction(Entier(1, 99), 100);
            }
            if (plan) a.position[2] = 0;
            lieux.push_back(a.position);
            Remplit(a, plan, i == 0);
            e.actions.push_back(a);
        }
        // A supplementary equation now and then, between force unknowns.
        std::vector<std::string> forces;
        for (const auto& a : e.actions)
            for (int k = 0; k < 3; ++k)
                if (a.torseur[k].inconnue && a.torseur[k].valeur == 1) forces.push_back(a.torseur[k].nom);
        int nb_eq = 0;
        if (forces.size() >= 2) {
            nb_eq = Entier(0, 2);
            if (Entier(0, 1) == 0) --nb_eq;
        }
        for (int q = 0; q < nb_eq; ++q) {
            Equation_Aleatoire eq;
            const std::string u = forces[Entier(0, static_cast<int>(forces.size()) - 1)];
            const std::string v = forces[Entier(0, static_cast<int>(forces.size()) - 1)];
            eq.termes.push_back({u, 1});
            if (v != u) eq.termes.push_back({v, -Fraction(Entier(1, 9), 10)});
            if (Entier(0, 2) == 0) eq.constante = Entier(-50, 50);
            e.equations.push_back(eq);
        }
        if (plan) Vers_Le_Plan(e, genre - 1);
        return e;
    }

private:
    int Entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

    // Each draw in its own statement: the order of the draws, hence the
    // studies, is the same with every compiler and every optimisation.
    Rationnel Charge() {
        const int entier = Entier(-400, 400) * 5;
        const int quarts = Entier(0, 3);
        return Fraction(entier + quarts * Entier(0, 99), 4);
    }
    // a / b, reduced (GMP compares only reduced fractions).
    static Rationnel Fraction(int a, int b) {
        Rationnel q(a, b);
        q.canonicalize();
        return q;
    }

    // The torsor of one action, written in the plane (X,Y) for a plane study.
    void Remplit(Action_Aleatoire& a, bool plan, bool premiere) {
        auto inconnue = [&](int k, const std::string& lettre, Rationnel coef = 1) {
            a.torseur[k] = {true, coef, lettre + a.point};
        };
        const int genre = premiere ? Entier(0, 2) : Entier(0, 6);
        static const int directions[][2] = {{3, 4}, {4, 3}, {1, 0}, {0, 1}, {-4, 3}, {12, 5}, {-5, 12}};
        switch (genre) {
            case 0:  // pivot in a plane, ball joint in space
                inconnue(0, "X");
                inconnue(1, "Y");
                if (!plan) inconnue(2, "Z");
                break;
            case 1:  // fixed in a plane; in space a pivot of axis X
                inconnue(0, "X");
                inconnue(1, "Y");
                if (plan) {
                    inconnue(5, "N");
                } else {
                    inconnue(2, "Z");
                    inconnue(4, "M");
                    inconnue(5, "N");
                }
                break;
            case 2: {  // a contact along a direction
                const auto& d = directions[Entier(0, 6)];
                const int n = std::abs(d[0]) + std::abs(d[1]) == 7 ? 5 : 13;  // |(3,4)| = 5, |(12,5)| = 13
                const Rationnel cx(d[0], (d[0] == 0 || d[1] == 0) ? 1 : n), cy(d[1], (d[0] == 0 || d[1] == 0) ? 1 : n);
                if (cx != 0) inconnue(0, "F", cx);
                if (cy != 0) inconnue(1, "F", cy);
                break;
            }
            case 3:  // a support along Y
                inconnue(1, "Y");
                break;
            case 4:  // an unknown couple
                inconnue(plan ? 5 : 3, plan ? "N" : "L");
                break;
            default:  // a known load, sometimes with a couple
                for (int k = 0; k < (plan ? 2 : 3); ++k) a.torseur[k].valeur = Charge();
                if (Entier(0, 3) == 0) {
                    const int k = plan ? 5 : 3 + Entier(0, 2);
                    a.torseur[k].valeur = Charge() * 10;
                }
        }
    }

    // The plane (X,Y) study written in the plane (Y,Z) (q = 1) or (Z,X)
    // (q = 2): x, y become y, z or z, x, and the moment N becomes L or M.
    static void Vers_Le_Plan(Etude_Aleatoire& e, int q) {
        e.type = "Plan";
        e.plan = q;
        if (q == 0) return;
        const int u = q == 1 ? 1 : 2, v = q == 1 ? 2 : 0, normal = q == 1 ? 3 : 4;
        for (auto& a : e.actions) {
            Action_Aleatoire b = a;
            b.position = {0, 0, 0};
            b.position[u] = a.position[0];
            b.position[v] = a.position[1];
            b.torseur = {};
            b.torseur[u] = a.torseur[0];
            b.torseur[v] = a.torseur[1];
            b.torseur[normal] = a.torseur[5];
            static const char lettres[] = "XYZLMN";
            for (int k = 0; k < 6; ++k)
                if (b.torseur[k].inconnue && b.torseur[k].nom[0] != 'F')
                    b.torseur[k].nom = std::string(1, lettres[k]) + a.point;
            a = b;
        }
        for (auto& eq : e.equations)
            for (auto& [nom, c] : eq.termes)
                if (nom[0] != 'F') nom = std::string(1, nom[0] == 'X' ? "XYZ"[u] : "XYZ"[v]) + nom.substr(1);
    }

    std::mt19937 alea_;
};

}  // namespace solidor::test
