#!/usr/bin/env bash
# Installs the Debian packages Solidor needs to build, run and test,
# asking apt-get only for what is missing.
set -euo pipefail

# Building: the compiler, CMake, Qt, Eigen; testing: GoogleTest, Google
# Benchmark, fonts and the PDF, desktop, AppStream and package checkers;
# running: the French translations of Qt's own dialogs. (Qt's offscreen and
# X11 platforms come with libqt6gui6, which qt6-base-dev brings.)
paquets=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-translations-l10n
  libgl-dev libgtest-dev libbenchmark-dev libeigen3-dev libgmp-dev
  fonts-dejavu-core poppler-utils desktop-file-utils shared-mime-info
  appstream file lintian
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if ((${#manquants[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      # Nobody here may install packages for us: say which, and how.
      echo "Il manque des paquets Debian pour construire et tester Solidor :" >&2
      echo "  ${manquants[*]}" >&2
      echo "Demandez à un administrateur de la machine de les installer, en tant que root :" >&2
      echo "  apt-get install ${manquants[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "Installation de : ${manquants[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
