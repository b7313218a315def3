#!/usr/bin/env bash
# What the diagnosis costs on the command line: "solidor --resoudre
# --diagnostic" on a beam with N supplementary equations (N = 10, 100,
# 1 000 and 32 767), next to the same solve without the diagnosis; prints
# the time and the peak memory of each (the goal: at most 0,5 s and 200 Mo
# at 32 767, and times that grow in proportion to N).
#
#   bench/diagnostic_ligne_commande.sh [PROGRAMME]
#
# PROGRAMME: the solidor to measure (build/solidor by default).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$racine/build/solidor}"
if [ ! -x "$programme" ]; then
  echo "Programme introuvable : $programme (construire d'abord : cmake --build build)" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time est nécessaire (paquet time)" >&2
  exit 2
fi
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

# The beam on two pivots of bench/etude_equations.h, with N copies of an
# equation that only repeats the X row: the solve is refused and the whole
# diagnosis is written.
etude() {
  local n=$1 fichier=$2
  {
    printf '[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=Poutre;\r\nnb_AM=3;\r\ntype=Plan;0;\r\n'
    printf 'nb_EqSup=%d;1;\r\n' "$n"
    printf '\r\n[AM1]\r\nsol=Bati;\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n'
    printf '\r\n[AM2]\r\nsol=Sol;\r\npt=B;1000;0;0;\r\nresultante=XB;YB;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n'
    printf '\r\n[AM3]\r\nsol=Charge;\r\npt=C;500;0;0;\r\nresultante=0;-500;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n'
    printf '\r\n[Eq_sup]\r\n'
    awk -v n="$n" 'BEGIN { for (j = 0; j < n; ++j) printf "eqs%d=+1.XA+1.XB=0;;\r\n", j }'
  } >"$fichier"
}

# Seconds and megabytes (peak resident memory) of one run.
mesure() {
  /usr/bin/time -f '%e %M' -o "$dossier/temps" "$@" >/dev/null 2>&1 || true
  # (the last line: a refused solve adds a line about its exit status first)
  tail -n 1 "$dossier/temps" | awk '{ printf "%6.2f s %6.1f Mo", $1, $2 / 1024 }'
}

printf '%8s   %-20s   %-20s\n' "N" "--diagnostic" "sans diagnostic"
for n in 10 100 1000 32767; do
  etude "$n" "$dossier/etude_$n.sdr"
  avec=$(mesure "$programme" --resoudre "$dossier/etude_$n.sdr" --diagnostic)
  sans=$(mesure "$programme" --resoudre "$dossier/etude_$n.sdr")
  printf '%8d   %-20s   %-20s\n' "$n" "$avec" "$sans"
done
