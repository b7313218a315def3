#!/usr/bin/env bash
# Checks the layout of the sources: Qt only in fenetres/ folders (and
# app/main.cpp), logic never including a window header, and folders
# depending one way, from the bottom up: core -> solver -> entry, geometry -> app
# (entry and geometry do not include each other).
set -uo pipefail
cd "$(dirname "$0")/.."

rang() {
  case "$1" in
    core) echo 0 ;; solver) echo 1 ;; entry | geometry) echo 2 ;; app) echo 3 ;; *) echo -1 ;;
  esac
}

fautes=0
while IFS= read -r f; do
  dossier="${f%%/*}"
  fenetre=0
  # The program's entry starts the windows: it counts as one of them.
  [[ "$f" == */fenetres/* || "$f" == app/main.cpp ]] && fenetre=1
  if ((!fenetre)) && grep -q '^#include <Q' "$f"; then
    echo "$f : Qt hors d'un dossier fenetres/"
    fautes=1
  fi
  while IFS= read -r inclus; do
    cible="${inclus%%/*}"
    r_cible="$(rang "$cible")"
    ((r_cible < 0)) && continue
    if ((!fenetre)) && [[ "$inclus" == */fenetres/* ]]; then
      echo "$f : la logique inclut la fenêtre $inclus"
      fautes=1
    fi
    if [[ "$cible" != "$dossier" ]] && ((r_cible >= $(rang "$dossier"))); then
      echo "$f : $dossier ne doit pas inclure $inclus"
      fautes=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done < <(find core solver entry geometry app -name '*.cpp' -o -name '*.h' | sort)
exit "$fautes"
