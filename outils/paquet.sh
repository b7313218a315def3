#!/usr/bin/env bash
# Builds the Debian package of Solidor and prints its path on the last line.
#   outils/paquet.sh [--deja-construit] [CONSTRUCTION [SORTIE]]
# CONSTRUCTION: the build folder (build-paquet by default, configured in
# Release without the tests the first time); SORTIE: where the .deb goes
# (CONSTRUCTION by default). --deja-construit packages the folder as it is,
# without building (the tests, while other tests run from it).
# Then: sudo apt-get install ./solidor_*.deb
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construire=1
if [ "${1:-}" = "--deja-construit" ]; then
  construire=0
  shift
fi
construction="${1:-$racine/build-paquet}"
sortie="${2:-$construction}"

for outil in cmake cpack dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "paquet.sh : $outil est introuvable (outils/dependances.sh l'installe)." >&2
    exit 1
  fi
done

if [ ! -f "$construction/CMakeCache.txt" ]; then
  cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DSOLIDOR_BENCH=OFF >/dev/null
fi
if ((construire)); then
  cmake --build "$construction" -j "$(nproc)" >/dev/null
fi
mkdir -p "$sortie"
# cpack writes its working files beside the package.
(cd "$construction" && cpack -G DEB -B "$sortie" >"$sortie/cpack.log" 2>&1) || { cat "$sortie/cpack.log" >&2; exit 1; }
paquet="$(ls -t "$sortie"/solidor_*.deb | head -n 1)"
echo "$paquet"
