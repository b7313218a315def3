// The diagnosis after a solve, at 10 to 32 767 supplementary equations: its
// time must grow in proportion to their number (the unknowns stay 4).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/etude_equations.h"
#include "core/cp1252.h"
#include "core/fichier_sdr.h"
#include "solver/diagnostic.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

namespace {

using namespace solidor;

// The diagnosis of the study with `n` copies of `equation`, as the window
// and "--diagnostic" make it after the solve: its lines after a refusal,
// its one line after a success.
void Mesure_Diagnostic(benchmark::State& state, const std::string& equation) {
    const int n = static_cast<int>(state.range(0));
    Etude etude;
    Ouvre_Contenu(etude, Cp1252_Vers_Utf8(bench::Etude_Equations(n, equation)), "etude.sdr", Defauts_Etude{});
    const Resultat_Resolution r = Resoudre(etude, Demande_Resolution{});
    if (!Diagnostique(etude, r).etabli) {
        state.SkipWithError("le diagnostic n'est pas établi");
        return;
    }
    for (auto _ : state) {
        const Diagnostic d = Diagnostique(etude, r);
        const std::string t = r.refus ? Texte_Diagnostic(d, etude.Precis_Affichage) : Bilan_Diagnostic(d);
        benchmark::DoNotOptimize(t.data());
    }
    state.SetComplexityN(n);
}

// Each copy of "+1.XA+1.XB=0" says again what the X row says: all of them
// are redundant and the solve is refused.
void BM_Diagnostic_Equations_Redondantes(benchmark::State& state) { Mesure_Diagnostic(state, "+1.XA+1.XB=0"); }
// The first "+0,2.XB-1.YB=0" determines the study, the others repeat it.
void BM_Diagnostic_Etude_Resolue(benchmark::State& state) { Mesure_Diagnostic(state, "+0,2.XB-1.YB=0"); }

// Argument: the number of supplementary equations.
BENCHMARK(BM_Diagnostic_Equations_Redondantes)
    ->Arg(10)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Diagnostic_Etude_Resolue)
    ->Arg(10)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
