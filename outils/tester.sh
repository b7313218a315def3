#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless;
# then builds the logic again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/outils/dependances.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" -j "$jobs"
(cd "$racine/build" && ctest --output-on-failure -j "$jobs")

if [ "${SOLIDOR_SANS_ASAN:-0}" != "1" ]; then
  cmake -S "$racine" -B "$racine/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DSOLIDOR_SANITIZE=ON -DSOLIDOR_GUI=OFF -DSOLIDOR_BENCH=OFF >/dev/null
  cmake --build "$racine/build-asan" -j "$jobs"
  (cd "$racine/build-asan" && ctest --output-on-failure -j "$jobs")
fi
