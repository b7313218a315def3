// The detail of the calculation: each action's terms, put together, are
// the equations the solve writes; each transport of a moment is the cross
// product computed directly from the coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "solver/detail_calcul.h"
#include "solver/resolution.h"
#include "tests/outils/etudes_aleatoires.h"
#include "tests/outils/etudes_test.h"
#include "tests/solver/etudes_fichiers.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

namespace {

std::string Contexte(const Etude& e, int point) {
    std::string t = Champ_Type(e.Type_Pb, e.Type_Plan) + ", point " + std::to_string(point) + "\n";
    for (int i = 1; i <= e.Nbre_AM; ++i)
        t += e.Tab_AM[i].pt + " | " + e.Tab_AM[i].resultante + " | " + e.Tab_AM[i].moment + "\n";
    return t;
}

double Nombre(const std::string& t) { return Lire_Nombre(t).value(); }

bool Proches(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

// Every property of the detail of `e` at `point`, against the solve.
void Verifie(const Etude& e, int point) {
    SCOPED_TRACE(Contexte(e, point));
    const Detail_Calcul d = Detaille_Calcul(e, point);
    ASSERT_FALSE(d.refus) << *d.refus;
    Demande_Resolution dem;
    dem.Ind_Ptcalcul = point;
    dem.Aff_Equat = 1;
    const Resultat_Resolution r = Resoudre(e, dem);
    ASSERT_TRUE(r.equations && r.systeme) << (r.refus ? r.refus->texte : "");
    const Systeme& sys = *r.systeme;
    EXPECT_EQ(d.point.Nom_Ptcalcul, r.point.Nom_Ptcalcul);

    // The equations: the solver's lines, and the sums of their terms.
    const std::vector<int> montrees = Lignes_Montrees(e);
    ASSERT_EQ(d.equations.size(), montrees.size());
    for (int ligne = 0; ligne < 6; ++ligne)
        if (std::find(montrees.begin(), montrees.end(), ligne) == montrees.end())
            EXPECT_EQ(r.equations->lignes[ligne], "0 = 0") << "row left out of a plane: " << ligne;
    for (const Equation_Detail& eq : d.equations) {
        SCOPED_TRACE("row " + std::to_string(eq.ligne));
        EXPECT_EQ(eq.equation, r.equations->lignes[eq.ligne]);
        std::map<std::string, double> somme;
        double constante = 0;
        for (const Terme_Detail& t : eq.termes) {
            EXPECT_GE(t.action, 1);
            EXPECT_LE(t.action, e.Nbre_AM);
            EXPECT_NE(t.valeur, 0);
            if (t.nom.empty()) {
                constante += t.valeur;
            } else {
                somme[t.nom] += t.valeur;
            }
        }
        std::vector<Terme_Inconnue> termes;
        bool sans_bruit = true;
        for (int j = 0; j < sys.n; ++j) {
            const std::string& nom = r.Inconnues[j];
            const double s = somme.count(nom) ? somme[nom] : 0.0;
            termes.push_back({s, nom});
            // The terms are summed action by action, the solver's rows
            // term by term: the same value but for the last digits, or a
            // sum that cancels down to rounding noise, which the solver
            // takes as zero.
            EXPECT_TRUE(Proches(s, sys.Coef(eq.ligne, j))) << nom << ": " << s << " " << sys.Coef(eq.ligne, j);
            if (sys.Coef(eq.ligne, j) == 0 && s != 0) sans_bruit = false;
        }
        EXPECT_TRUE(Proches(constante, -sys.Second_Membre[eq.ligne])) << constante;
        if (sys.Second_Membre[eq.ligne] == 0 && constante != 0) sans_bruit = false;
        if (sans_bruit) EXPECT_EQ(Ecrit_Equation(termes, constante), eq.equation);
        // The terms put end to end read as the equation unless it gathers some.
        if (!eq.regroupe) {
            std::string l = Ligne_Termes(eq);
            for (std::size_t p; (p = l.find(" [")) != std::string::npos;) l.erase(p, l.find(']', p) - p + 1);
            const std::string attendu = eq.equation[0] == '+' ? eq.equation.substr(1) : eq.equation;
            EXPECT_EQ(l, attendu);
        }
    }

    // Each transport against PA ∧ R computed from the coordinates.
    const double P[3] = {r.point.point.x, r.point.point.y, r.point.point.z};
    ASSERT_EQ(static_cast<int>(d.actions.size()), e.Nbre_AM);
    for (const Detail_Action& a : d.actions) {
        const AM_Rec& am = e.Tab_AM[a.numero];
        double PA[3];
        Terme R[3];
        for (int k = 0; k < 3; ++k) {
            PA[k] = Nombre(Extrait_Champ(am.pt, ';', k + 2)) - P[k];
            EXPECT_TRUE(Proches(Nombre(a.composantes_vecteur[k]), PA[k])) << a.vecteur;
            R[k] = Lit_Terme(Extrait_Champ(am.resultante, ';', k + 1));
        }
        ASSERT_EQ(a.transport.size(), e.Type_Pb == Type_Probleme::Plan ? 1u : 3u);
        for (const Transport_Composante& t : a.transport) {
            const int u = (t.axe + 1) % 3, v = (t.axe + 2) % 3;
            // PA_u R_v - PA_v R_u, gathered by unknown.
            std::map<std::string, double> attendu;
            double connu = 0;
            auto ajoute = [&](double bras, const Terme& comp) {
                if (comp.inconnue) {
                    attendu[comp.nom] += bras * comp.valeur;
                } else {
                    connu += bras * comp.valeur;
                }
            };
            ajoute(PA[u], R[v]);
            ajoute(-PA[v], R[u]);
            std::map<std::string, double> obtenu;
            for (const Terme_Inconnue& ti : t.termes) obtenu[ti.nom] += ti.coefficient;
            for (const auto& [nom, c] : attendu)
                EXPECT_TRUE(Proches(obtenu[nom], c) || std::abs(c) < 1e-9) << a.vecteur << " axe " << t.axe << " " << nom;
            for (const auto& [nom, c] : obtenu) EXPECT_TRUE(c == 0 || attendu.count(nom)) << nom;
            EXPECT_TRUE(Proches(t.constante, connu) || std::abs(connu) < 1e-9) << a.vecteur;
            EXPECT_NE(t.developpe.find(" − "), std::string::npos);
            // The moment at P is the moment at the action's point plus the product.
            EXPECT_EQ(t.moment_P, a.en_P.moment[t.axe]);
        }
        EXPECT_EQ(a.en_P.resultante, a.au_point.resultante);
    }
}

std::vector<fs::path> Exemples() {
    std::vector<fs::path> f;
    for (const auto& p : fs::directory_iterator(fs::path(SOLIDOR_SOURCE) / "exemples"))
        if (p.path().extension() == ".sdr") f.push_back(p.path());
    return f;
}

}  // namespace

TEST(DetailCalcul, ExemplesAChaquePoint) {
    const auto fichiers = Exemples();
    ASSERT_GE(fichiers.size(), 3u);
    for (const fs::path& f : fichiers) {
        SCOPED_TRACE(f.filename().string());
        Etude e;
        ASSERT_EQ(OpenFile(e, f.string(), Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
        for (int point = 0; point <= e.Nbre_AM; ++point) Verifie(e, point);
    }
}

TEST(DetailCalcul, EtudesAleatoires) {
    Etudes_Aleatoires alea(20261213);
    std::mt19937 points(7);
    for (int essai = 0; essai < 400; ++essai) {
        const Etude e = alea.Suivante();
        Verifie(e, static_cast<int>(points() % static_cast<unsigned>(e.Nbre_AM + 1)));
        if (HasFatalFailure() || testing::Test::HasFailure()) break;  // one study's report is enough
    }
}

// The beam at A, line by line as a student writes it.
TEST(DetailCalcul, PoutreAuPointA) {
    const Etude e = Ouvre_Etude_Source("exemples/poutre_plane.sdr");
    const std::vector<std::string> l = Lignes_Detail(Detaille_Calcul(e, 1));
    auto contient = [&](const std::string& t) { return std::find(l.begin(), l.end(), t) != l.end(); };
    for (const char* attendu : {
             "Détail du calcul au point A",
             "Action 2 : Action de Sol en B ( 1000 ; 0 ; 0 )",
             "   Torseur au point B :",
             "         ⎧ 0    0 ⎫",
             "         ⎨ YB   0 ⎬",
             "        B⎩ 0    0 ⎭R",
             "   Vecteur AB = ( 1000 ; 0 ; 0 )",
             "   Produit vectoriel AB ∧ R :",
             "        / Z :   1000 × YB − 0 × 0 = 1000.YB",
             "   Moment au point A : M(A) = M(B) + AB ∧ R",
             "        / Z :   0 + 1000.YB = 1000.YB",
             "   Torseur au point A :",
             "        A⎩ 0    1000.YB ⎭R",
             "        / Z :   500 × (-500) − 0 × 0 = -250000",
             "        / Z :   0 + (-250000) = -250000",
             "Equations du P.F.S. sur Poutre isolé(e) :",
             "Théorème de la résultante :",
             "     / X :   XA [1] = 0",
             "     / Y :   YA [1] +YB [2] -500 [3] = 0",
             "Théorème du moment résultant en A :",
             "     / Z :   1000.YB [2] -250000 [3] = 0",
         })
        EXPECT_TRUE(contient(attendu)) << attendu;
}

// Terms of one unknown or known terms brought by several actions: listed
// one by one, then gathered as the solve writes the equation.
TEST(DetailCalcul, TermesRegroupes) {
    const Etude e = Cree_Etude("Plan", 0,
                               {{"Sol", "A;0;0;0;", "XA;YA;0;"},
                                {"Câble", "B;10;0;0;", "0,5.XA;-100;0;"},
                                {"Poids", "C;5;0;0;", "0;-50;0;"}});
    const Detail_Calcul d = Detaille_Calcul(e, 0);
    ASSERT_FALSE(d.refus);
    ASSERT_EQ(d.equations.size(), 3u);
    struct Cas {
        int index;
        const char* termes;
        const char* equation;
        bool regroupe;
    };
    for (const Cas& c : {Cas{0, "XA [1] +0,5.XA [2] = 0", "1,5.XA = 0", true},
                         Cas{1, "YA [1] -100 [2] -50 [3] = 0", "YA -150 = 0", true},
                         Cas{2, "-1000 [2] -250 [3] = 0", "-1250 = 0", true}}) {
        const Equation_Detail& eq = d.equations[c.index];
        EXPECT_EQ(Ligne_Termes(eq), c.termes);
        EXPECT_EQ(eq.equation, c.equation);
        EXPECT_EQ(eq.regroupe, c.regroupe);
        EXPECT_EQ(Ligne_Regroupee(eq), std::string("soit   ") + c.equation);
    }
}

// A spatial study writes the three components of each transport; a plane
// one the component along its normal only, and its three equations.
TEST(DetailCalcul, ComposantesSelonLeProbleme) {
    struct Cas {
        const char* type;
        int plan;
        std::vector<int> lignes;
        int axe;  // the one transported component in a plane, -1 in space
    };
    for (const Cas& c : {Cas{"Plan", 0, {0, 1, 5}, 2}, Cas{"Plan", 1, {1, 2, 3}, 0}, Cas{"Plan", 2, {0, 2, 4}, 1},
                         Cas{"Spatial", 3, {0, 1, 2, 3, 4, 5}, -1}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.plan));
        const Etude e = Cree_Etude(c.type, c.plan, {{"A1", "A;1;2;3;", "XA;YA;ZA;"}, {"B1", "B;4;5;6;", "1;2;3;"}});
        const Detail_Calcul d = Detaille_Calcul(e, 0);
        ASSERT_FALSE(d.refus);
        std::vector<int> lignes;
        for (const Equation_Detail& eq : d.equations) lignes.push_back(eq.ligne);
        EXPECT_EQ(lignes, c.lignes);
        ASSERT_EQ(d.actions[0].transport.size(), c.axe < 0 ? 3u : 1u);
        if (c.axe >= 0) EXPECT_EQ(d.actions[0].transport[0].axe, c.axe);
    }
}

// No detail of a study the solve would refuse before writing anything; a
// calculation point that no longer exists falls back on the origin.
TEST(DetailCalcul, RefusEtPointDisparu) {
    Etude incomplete = Cree_Etude("Plan", 0, {{"Sol", "A;0;0;0;", "XA;YA;0;"}, {"Sol", "B;1;0;0;", "0;YB;0;"}});
    incomplete.Tab_AM[2].resultante = "";
    const Detail_Calcul refus = Detaille_Calcul(incomplete, 0);
    ASSERT_TRUE(refus.refus);
    EXPECT_EQ(*refus.refus, MSG_ACTION_INCOMPLETE);
    EXPECT_EQ(Lignes_Detail(refus), std::vector<std::string>{MSG_ACTION_INCOMPLETE});

    const Etude e = Ouvre_Etude_Source("exemples/poutre_plane.sdr");
    const Detail_Calcul d = Detaille_Calcul(e, 9);
    ASSERT_FALSE(d.refus);
    EXPECT_EQ(d.point.Nom_Ptcalcul, "O");
    EXPECT_EQ(Lignes_Detail(d).front(), "Détail du calcul au point O");
}

// The resultant's equations do not depend on the calculation point.
TEST(DetailCalcul, ResultanteIndependanteDuPoint) {
    Etudes_Aleatoires alea(99);
    for (int essai = 0; essai < 50; ++essai) {
        const Etude e = alea.Suivante();
        const Detail_Calcul a = Detaille_Calcul(e, 0), b = Detaille_Calcul(e, e.Nbre_AM);
        ASSERT_FALSE(a.refus);
        for (std::size_t i = 0; i < a.equations.size(); ++i)
            if (a.equations[i].ligne < 3) EXPECT_EQ(Ligne_Termes(a.equations[i]), Ligne_Termes(b.equations[i]));
    }
}
