#!/usr/bin/env bash
# What showing Solidor's window costs, next to a bare Qt program that shows
# a window of the same size with the same texts (menus, set-up zone, status
# bar): runs of the two, interleaved, on a virtual display without window
# manager; prints the medians of the time until the window is shown and of
# the peak memory, and their ratios (the goals are at most 1,15). The size
# matters: the window's image, shared with the display, grows with it.
#
#   bench/fenetre.sh [PROGRAMME] [TOURS]
#
# PROGRAMME: the solidor to measure (build/solidor by default); TOURS: the
# number of runs of each (30 by default). Needs Xvfb, the X11
# and Qt 6 Widgets development files and pkg-config.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$racine/build/solidor}"
tours="${2:-30}"

if [ ! -x "$programme" ]; then
  echo "Programme introuvable : $programme (construire d'abord : cmake --build build)" >&2
  exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
  # A display of its own, on a number that no other run is using.
  for _ in 1 2 3 4 5; do
    n=$((300 + RANDOM % 600))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    serveur=$!
    for _ in $(seq 100); do
      [ -S "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    if kill -0 "$serveur" 2>/dev/null && [ -S "/tmp/.X11-unix/X$n" ]; then
      code=0
      DISPLAY=":$n" "$0" "$programme" "$tours" || code=$?
      kill "$serveur"
      wait "$serveur" 2>/dev/null || true
      exit "$code"
    fi
    kill "$serveur" 2>/dev/null || true
  done
  echo "Xvfb ne démarre pas" >&2
  exit 2
fi
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT

"${CC:-cc}" -O2 "$racine/bench/fenetre_montree.c" -o "$dossier/fenetre_montree" $(pkg-config --cflags --libs x11)

# The reference: the same first screen built with plain Qt widgets.
cat >"$dossier/fenetre_nue.cpp" <<'FIN'
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Solidor - " + QDir::homePath() + "/Documents/Sans titre.sdr");
    for (const char* m : {"&Fichier", "Actions &mécaniques", "&Equations suppl...", "&Unités...", "&Visualiser...",
                          "P&références...", "&?"})
        w.menuBar()->addMenu(QString::fromUtf8(m));
    auto* zone = new QWidget(&w);
    new QLabel(QString::fromUtf8("Isolement de :"), zone);
    auto* l2 = new QLabel(QString::fromUtf8("Nombre d'actions mécaniques :"), zone);
    l2->move(0, 30);
    (new QLineEdit(zone))->move(200, 0);
    (new QLineEdit(zone))->move(200, 30);
    (new QLabel(QString::fromUtf8("Problème :"), zone))->move(360, 0);
    (new QRadioButton("Plan...", zone))->move(360, 20);
    (new QRadioButton("Spatial", zone))->move(360, 40);
    (new QPushButton("OK", zone))->move(480, 0);
    (new QPushButton("Aide", zone))->move(480, 30);
    w.setCentralWidget(zone);
    w.statusBar()->addWidget(new QLabel(QString::fromUtf8("Unités : N et mm")));
    w.statusBar()->addWidget(new QLabel(QString::fromUtf8("Résultats : Centième")));
    w.statusBar()->addWidget(new QLabel(QString::fromUtf8("...Appuyer sur F1 pour l'aide...")), 1);
    w.resize(argc > 2 ? atoi(argv[1]) : 488, argc > 2 ? atoi(argv[2]) : 568);
    w.show();
    return app.exec();
}
FIN
sed -i '1i #include <QDir>\n#include <cstdlib>' "$dossier/fenetre_nue.cpp"
"${CXX:-c++}" -O2 -std=c++20 -fPIC "$dossier/fenetre_nue.cpp" -o "$dossier/fenetre_nue" $(pkg-config --cflags --libs Qt6Widgets)

# Settings of a user who has already seen the start-up dialog, in a home
# of its own.
export HOME="$dossier/maison" XDG_CONFIG_HOME="$dossier/maison/.config"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME/Solidor"
printf '[Software]\nSolidor\\ver=4.2\nSolidor\\splash=1\n' >"$XDG_CONFIG_HOME/Solidor/Solidor.ini"

# A few runs first so that both programs and their libraries are in the
# cache, then the two interleaved.
# The bare window takes the size of Solidor's.
for _ in 1 2 3; do
  read -r _ _ largeur hauteur < <("$dossier/fenetre_montree" "$programme")
  "$dossier/fenetre_montree" "$dossier/fenetre_nue" "$largeur" "$hauteur" >/dev/null
done
: >"$dossier/solidor.txt"
: >"$dossier/nue.txt"
for ((i = 0; i < tours; i++)); do
  "$dossier/fenetre_montree" "$programme" >>"$dossier/solidor.txt"
  "$dossier/fenetre_montree" "$dossier/fenetre_nue" "$largeur" "$hauteur" >>"$dossier/nue.txt"
done

mediane() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
LC_ALL=C awk -v st="$(mediane "$dossier/solidor.txt" 1)" -v nt="$(mediane "$dossier/nue.txt" 1)" \
  -v sm="$(mediane "$dossier/solidor.txt" 2)" -v nm="$(mediane "$dossier/nue.txt" 2)" -v n="$tours" \
  -v taille="${largeur}x$hauteur" '
function v(x,  t) { t = sprintf("%.1f", x); sub(/\./, ",", t); return t }
BEGIN {
  printf "fenêtre de solidor montrée : %s ms, pic de mémoire %s Mio (médianes de %d)\n", v(st / 1000), v(sm / 1024), n
  printf "fenêtre Qt nue montrée (%s) : %s ms, pic de mémoire %s Mio (médianes de %d)\n", taille, v(nt / 1000), v(nm / 1024), n
  rt = sprintf("%.2f", st / nt); sub(/\./, ",", rt)
  rm = sprintf("%.2f", sm / nm); sub(/\./, ",", rm)
  printf "rapport du temps : %s\nrapport de la mémoire : %s\n", rt, rm
}'
