#!/usr/bin/env bash
# Installs what is missing, builds Solidor and starts it (arguments are
# passed to the program: a study path, or --resoudre FICHIER...).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/outils/dependances.sh"
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" --target solidor
exec "$racine/build/solidor" "$@"
