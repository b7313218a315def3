// The whole solve, from the text of a study file to the text of the results.
#include <benchmark/benchmark.h>

#include <string>

#include "core/fichier_sdr.h"
#include "core/cp1252.h"
#include "solver/inconnues.h"
#include "solver/resolution.h"
#include "solver/resultats.h"
#include "bench/etude_equations.h"

namespace {

using namespace solidor;
using solidor::bench::Etude_Equations;

// Spatial shaft with 12 actions and 8 unknowns: ball joint at A, linear
// annular joint at B, motor couple at D, a contact with friction at E
// (XE = 0,1.ZE, ZE = 200 given by the two supplementary equations) and
// eight known loads.
const std::string ETUDE_SPATIALE =
    "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=Arbre;\r\nnb_AM=12;\r\n"
    "type=Spatial;3;\r\nnb_EqSup=2;0;\r\n"
    "\r\n[AM1]\r\nsol=Palier 1;\r\npt=A;0;0;0;\r\nresultante=XA;YA;ZA;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM2]\r\nsol=Palier 2;\r\npt=B;400;0;0;\r\nresultante=0;YB;ZB;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM3]\r\nsol=Moteur;\r\npt=D;300;0;0;\r\nresultante=0;0;0;\r\nmoment=LD;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM4]\r\nsol=Patin;\r\npt=E;200;0;80;\r\nresultante=XE;0;ZE;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM5]\r\nsol=Charge 1;\r\npt=F;50;0;30;\r\nresultante=0;100;-200;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM6]\r\nsol=Charge 2;\r\npt=G;100;20;0;\r\nresultante=0;-50;80;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM7]\r\nsol=Charge 3;\r\npt=H;150;0;-40;\r\nresultante=10;0;30;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM8]\r\nsol=Charge 4;\r\npt=I;250;-30;0;\r\nresultante=-5;60;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM9]\r\nsol=Charge 5;\r\npt=J;320;0;25;\r\nresultante=0;-80;-120;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM10]\r\nsol=Charge 6;\r\npt=K;350;15;15;\r\nresultante=0;0;-60;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM11]\r\nsol=Couple;\r\npt=M;380;0;0;\r\nresultante=0;0;0;\r\nmoment=-1500;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM12]\r\nsol=Charge 7;\r\npt=P;120;0;0;\r\nresultante=0;40,5;-12,25;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[Eq_sup]\r\neqs0=+1.XE-0,1.ZE=0;Frottement en E;\r\neqs1=+1.ZE-200=0;Effort presseur;\r\n\r\n";

// The beam of exemples/poutre_plane.sdr.
const std::string ETUDE_PLANE =
    "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=Poutre;\r\nnb_AM=3;\r\ntype=Plan;0;\r\nnb_EqSup=0;0;\r\n"
    "\r\n[AM1]\r\nsol=B\xe2ti;\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM2]\r\nsol=Sol;\r\npt=B;1000;0;0;\r\nresultante=0;YB;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
    "\r\n[AM3]\r\nsol=Charge;\r\npt=C;500;0;0;\r\nresultante=0;-500;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n\r\n";

// File bytes (Windows-1252) -> study -> solve -> results text.
std::string Pipeline(const std::string& octets, int Aff_Equat) {
    Etude etude;
    Ouvre_Contenu(etude, Cp1252_Vers_Utf8(octets), "etude.sdr", Defauts_Etude{});
    Demande_Resolution d;
    d.Aff_Equat = Aff_Equat;
    const Resultat_Resolution r = Resoudre(etude, d);
    return r.refus ? std::string() : r.texte_resultats;
}

void Mesure(benchmark::State& state, const std::string& octets) {
    const int Aff_Equat = static_cast<int>(state.range(0));
    if (Pipeline(octets, Aff_Equat).empty()) {
        state.SkipWithError("l'étude n'est pas résolue");
        return;
    }
    std::size_t taille = 0;
    for (auto _ : state) {
        const std::string t = Pipeline(octets, Aff_Equat);
        taille = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.counters["octets_resultats"] = static_cast<double>(taille);
}

// The solve of a study with many supplementary equations, from its file;
// `resolue` tells whether it is solved or refused.
void Mesure_Equations(benchmark::State& state, const std::string& equation, bool resolue) {
    const std::string octets = Etude_Equations(static_cast<int>(state.range(0)), equation);
    Etude etude;
    Ouvre_Contenu(etude, Cp1252_Vers_Utf8(octets), "etude.sdr", Defauts_Etude{});
    Demande_Resolution d;
    d.Aff_Equat = 1;
    if (Resoudre(etude, d).Resolu() != resolue) {
        state.SkipWithError(resolue ? "l'étude n'est pas résolue" : "l'étude n'est pas refusée");
        return;
    }
    for (auto _ : state) {
        const Resultat_Resolution r = Resoudre(etude, d);
        benchmark::DoNotOptimize(r.refus);
    }
}

void BM_Equations_Supplementaires_Refusees(benchmark::State& state) {
    Mesure_Equations(state, "+1.XA+1.XB=0", false);
}
void BM_Equations_Supplementaires_Resolues(benchmark::State& state) {
    Mesure_Equations(state, "+0,2.XB-1.YB=0", true);
}
// Argument: the number of supplementary equations (at most 32 767).
BENCHMARK(BM_Equations_Supplementaires_Refusees)->Arg(1000)->Arg(4000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Equations_Supplementaires_Resolues)->Arg(1000)->Arg(4000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_Spatiale_12_Actions(benchmark::State& state) { Mesure(state, ETUDE_SPATIALE); }
void BM_Plane_3_Actions(benchmark::State& state) { Mesure(state, ETUDE_PLANE); }

// Argument: Aff_Equat (1 = the equations written at the top of the results).
BENCHMARK(BM_Spatiale_12_Actions)->Arg(0)->Arg(1);
BENCHMARK(BM_Plane_3_Actions)->Arg(0)->Arg(1);

// The 12-action study stage by stage: the file's text read into the study,
// the census of the unknowns, the whole solve (results text included), and
// the results text alone from the solution.
Etude Etude_Spatiale() {
    Etude etude;
    Ouvre_Contenu(etude, Cp1252_Vers_Utf8(ETUDE_SPATIALE), "etude.sdr", Defauts_Etude{});
    return etude;
}

void BM_Etape_Lecture(benchmark::State& state) {
    for (auto _ : state) {
        Etude etude;
        Ouvre_Contenu(etude, Cp1252_Vers_Utf8(ETUDE_SPATIALE), "etude.sdr", Defauts_Etude{});
        benchmark::DoNotOptimize(etude.Nbre_AM);
    }
}

void BM_Etape_Recensement(benchmark::State& state) {
    const Etude etude = Etude_Spatiale();
    for (auto _ : state) {
        const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
        benchmark::DoNotOptimize(rec.Nb_Inconnues);
    }
}

void BM_Etape_Resolution(benchmark::State& state) {
    const Etude etude = Etude_Spatiale();
    Demande_Resolution d;
    d.Aff_Equat = 0;
    for (auto _ : state) {
        const Resultat_Resolution r = Resoudre(etude, d);
        benchmark::DoNotOptimize(r.Solution.data());
    }
}

void BM_Etape_Texte_Resultats(benchmark::State& state) {
    const Etude etude = Etude_Spatiale();
    Demande_Resolution d;
    d.Aff_Equat = 0;
    const Resultat_Resolution r = Resoudre(etude, d);
    if (!r.Resolu()) {
        state.SkipWithError("l'étude n'est pas résolue");
        return;
    }
    const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
    for (auto _ : state) {
        const Affichage_Resultats a = Affiche_Resultats(etude, rec, r.Solution, r.lignes_utiles, r.rotation, "", 0, false);
        benchmark::DoNotOptimize(a.texte.data());
    }
}

BENCHMARK(BM_Etape_Lecture);
BENCHMARK(BM_Etape_Recensement);
BENCHMARK(BM_Etape_Resolution);
BENCHMARK(BM_Etape_Texte_Resultats);

}  // namespace

BENCHMARK_MAIN();
