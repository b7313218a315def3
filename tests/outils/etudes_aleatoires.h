// Complete studies drawn at random (a seeded generator, so that a failure
// can be replayed): plane or spatial, 2 to 12 actions, components that are
// zeros, numbers (decimals and negatives included), unknowns and
// coefficients times unknowns, with names shared between actions.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "tests/outils/etudes_test.h"

namespace solidor::test {

class Etudes_Aleatoires {
public:
    explicit Etudes_Aleatoires(unsigned graine) : alea_(graine) {}

    Etude Suivante() {
        const bool plan = Tire(3) != 0;
        const int plan_xy = plan ? Tire(3) : 3;
        const int nb = 2 + Tire(11);
        std::vector<Action> actions;
        for (int i = 0; i < nb; ++i) {
            // In a plane, what leaves the plane is 0: the coordinate and
            // the resultant's component along the normal, the moment's
            // components in the plane.
            const int normal = plan_xy == 0 ? 2 : plan_xy == 1 ? 0 : 1;
            std::string pt = std::string(1, static_cast<char>('A' + i)) + ";";
            std::string res, mom;
            for (int k = 0; k < 3; ++k) {
                pt += (plan && k == normal ? "0" : Nombre()) + ";";
                res += (plan && k == normal ? "0" : Composante()) + ";";
                mom += (plan && k != normal ? "0" : (Tire(3) == 0 ? Composante() : "0")) + ";";
            }
            actions.push_back({"S" + std::to_string(i + 1), pt, res, mom});
        }
        return Cree_Etude(plan ? "Plan" : "Spatial", plan_xy, actions);
    }

private:
    int Tire(int n) { return static_cast<int>(alea_() % static_cast<unsigned>(n)); }

    std::string Nombre() {
        static const char* const nombres[] = {"0", "0", "1", "-1", "10", "-250", "12,5", "0,3", "-0,7",
                                              "1000", "3,25", "-40", "0,1", "7"};
        return nombres[Tire(sizeof nombres / sizeof *nombres)];
    }

    std::string Composante() {
        static const char* const noms[] = {"XA", "YA", "ZA", "XB", "YB", "F", "NC", "LD", "T1"};
        static const char* const coefs[] = {"0,5", "-1", "2", "-0,3", "1,5", "-2,5", "0,1"};
        const std::string nom = noms[Tire(sizeof noms / sizeof *noms)];
        switch (Tire(5)) {
            case 0: return "0";
            case 1: return Nombre();
            case 2: return nom;
            default: return std::string(coefs[Tire(sizeof coefs / sizeof *coefs)]) + "." + nom;
        }
    }

    std::mt19937 alea_;
};

}  // namespace solidor::test
