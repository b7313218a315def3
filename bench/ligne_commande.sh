#!/usr/bin/env bash
# What "solidor --resoudre" costs on a 12-action study, next to a trivial
# C++ program that reads the same file: runs of the two, interleaved, each
# timed from the shell; prints the medians and their ratio (the goal is at
# most 1,2). Then a class of 100 studies solved in one run (the goal is at
# most 10 ms).
#
#   bench/ligne_commande.sh [PROGRAMME] [TOURS]
#
# PROGRAMME: the solidor to measure (build/solidor by default); TOURS: the
# number of runs of each (200 by default).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$racine/build/solidor}"
tours="${2:-200}"
etude="$racine/bench/etude_12_actions.sdr"

if [ ! -x "$programme" ]; then
  echo "Programme introuvable : $programme (construire d'abord : cmake --build build)" >&2
  exit 2
fi
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

# The reference: a C++ program that reads the whole file and writes its size.
cat >"$dossier/lecture.cpp" <<'FIN'
#include <fstream>
#include <iostream>
#include <sstream>
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::ifstream f(argv[1], std::ios::binary);
    std::ostringstream texte;
    texte << f.rdbuf();
    std::cout << texte.str().size() << "\n";
    return f ? 0 : 1;
}
FIN
"${CXX:-c++}" -O2 -std=c++20 "$dossier/lecture.cpp" -o "$dossier/lecture"

# The study must solve: a refusal would measure something else.
if ! "$programme" --resoudre "$etude" >/dev/null; then
  echo "L'étude $etude n'est pas résolue par $programme" >&2
  exit 1
fi

# Microseconds of one run, from the shell's own clock (no extra process).
duree() {
  local debut fin
  debut=$EPOCHREALTIME
  "$@" >/dev/null
  fin=$EPOCHREALTIME
  echo $(((${fin/[.,]/} - ${debut/[.,]/})))
}

# A few runs first so that both programs and their libraries are in the
# cache, then the two interleaved.
for _ in 1 2 3 4 5; do
  duree "$programme" --resoudre "$etude" >/dev/null
  duree "$dossier/lecture" "$etude" >/dev/null
done
: >"$dossier/solidor.txt"
: >"$dossier/lecture.txt"
for ((i = 0; i < tours; i++)); do
  duree "$programme" --resoudre "$etude" >>"$dossier/solidor.txt"
  duree "$dossier/lecture" "$etude" >>"$dossier/lecture.txt"
done

# A class: 100 copies of the study in one command.
mkdir "$dossier/classe"
for ((i = 1; i <= 100; i++)); do cp "$etude" "$dossier/classe/etude_$i.sdr"; done
: >"$dossier/classe.txt"
for ((i = 0; i < tours / 4 + 3; i++)); do
  duree "$programme" --resoudre "$dossier"/classe/*.sdr >>"$dossier/classe.txt"
done

mediane() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
m_solidor="$(mediane "$dossier/solidor.txt")"
m_lecture="$(mediane "$dossier/lecture.txt")"
m_classe="$(mediane "$dossier/classe.txt")"
LC_ALL=C awk -v s="$m_solidor" -v l="$m_lecture" -v c="$m_classe" -v n="$tours" 'BEGIN {
  printf "solidor --resoudre (12 actions) : %.0f µs (médiane de %d)\n", s, n
  printf "programme de lecture du fichier : %.0f µs (médiane de %d)\n", l, n
  r = sprintf("%.2f", s / l); sub(/\./, ",", r)
  printf "rapport : %s\n", r
  m = sprintf("%.1f", c / 1000); sub(/\./, ",", m)
  printf "classe de 100 études en une commande : %s ms\n", m
}'
