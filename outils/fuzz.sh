#!/usr/bin/env bash
# Real fuzzing of one harness of fuzz/ with libFuzzer (clang), at the lowest
# priority, for a number of minutes:
#   outils/fuzz.sh HARNAIS MINUTES [options de libFuzzer...]
# HARNAIS: etude, calculette, equations, nombres, regles_saisie or parcours.
# The work corpus (build-fuzz/corpus/HARNAIS) starts from the corpus of the
# repository; new crashes land in build-fuzz/pannes/HARNAIS/. A crash found
# goes into fuzz/corpus/HARNAIS/ once fixed, so that the tests replay it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
if (($# < 2)); then
  echo "Usage : outils/fuzz.sh HARNAIS MINUTES [options de libFuzzer...]" >&2
  exit 2
fi
harnais="$1"
minutes="$2"
shift 2
if [ ! -f "$racine/fuzz/harnais_$harnais.cpp" ]; then
  echo "Harnais inconnu : $harnais" >&2
  exit 2
fi
clang="${CLANGXX:-$(command -v clang++ || command -v clang++-14 || true)}"
if [ -z "$clang" ]; then
  echo "clang++ introuvable (paquet clang)." >&2
  exit 2
fi
construction="$racine/build-fuzz"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER="$clang" -DSOLIDOR_FUZZ=ON -DSOLIDOR_GUI=OFF -DSOLIDOR_BENCH=OFF \
      -DSOLIDOR_TESTS=none >/dev/null
nice -n 19 cmake --build "$construction" --target "fuzz_$harnais" -j 2
travail="$construction/corpus/$harnais"
pannes="$construction/pannes/$harnais"
mkdir -p "$travail" "$pannes"
cp -n "$racine/fuzz/corpus/$harnais/"* "$travail/" 2>/dev/null || true
options=(-max_total_time=$((minutes * 60)) -print_final_stats=1 -artifact_prefix="$pannes/" -max_len=4096)
if [ -f "$racine/fuzz/dictionnaires/$harnais.dict" ]; then
  options+=(-dict="$racine/fuzz/dictionnaires/$harnais.dict")
fi
cd "$construction"
exec nice -n 19 "$construction/fuzz/fuzz_$harnais" "${options[@]}" "$@" "$travail"
