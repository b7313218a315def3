#!/usr/bin/env bash
# The larger run of the random studies of tests/solver/test_etudes_aleatoires.cpp:
# NOMBRE studies (10 000 by default) from each of the seeds given (one by
# default), each solved in six systems of units and at every calculation
# point, and compared with the exact solve.
#
#   outils/etudes_aleatoires.sh [NOMBRE] [GRAINE...]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
tests="$racine/build/tests/solver/tests_solver"
if [ ! -x "$tests" ]; then
  echo "Tests introuvables : $tests (construire d'abord : cmake --build build --target tests_solver)" >&2
  exit 2
fi
nombre="${1:-10000}"
shift || true
graines=("$@")
[ ${#graines[@]} -gt 0 ] || graines=(20261213)
sortie="$(mktemp)"
trap 'rm -f "$sortie"' EXIT
for graine in "${graines[@]}"; do
  SOLIDOR_ETUDES_ALEATOIRES="$nombre" SOLIDOR_GRAINE="$graine" "$tests" \
    --gtest_filter='EtudesAleatoires.*' --gtest_output="xml:$sortie" >/dev/null || {
    echo "Graine $graine : échec (relancer avec SOLIDOR_GRAINE=$graine pour le détail)" >&2
    exit 1
  }
  resolues=$(grep -o 'name="resolues" value="[0-9]*"' "$sortie" | grep -o '[0-9]*"$' | tr -d '"')
  refusees=$(grep -o 'name="refusees" value="[0-9]*"' "$sortie" | grep -o '[0-9]*"$' | tr -d '"')
  echo "Graine $graine : $nombre études, $resolues résolues, $refusees refusées, un verdict chacune."
done
