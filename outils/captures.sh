#!/usr/bin/env bash
# Takes the screenshots of the README and of the software centres'
# description (resources/captures/) from the program itself, on a virtual
# X display (Xvfb) with the openbox window manager, driving it with xdotool
# as a user would, and capturing with ImageMagick.
#   outils/captures.sh [CONSTRUCTION]   (build by default)
# Needs: apt-get install xvfb xauth openbox xdotool imagemagick
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--dans-xvfb" ]; then
  construction="$2"
  captures="$racine/resources/captures"
  maison="$(mktemp -d)"
  mkdir -p "$maison/config/Solidor" "$maison/run" "$maison/Documents"
  chmod 700 "$maison/run"
  # A settled user: no start-up dialog.
  printf '[Software]\nSolidor\\splash=1\nSolidor\\ver=4.2\n' >"$maison/config/Solidor/Solidor.ini"
  export HOME="$maison" XDG_CONFIG_HOME="$maison/config" XDG_RUNTIME_DIR="$maison/run" QT_QPA_PLATFORM=xcb
  # A window that comes or goes while ImageMagick walks the tree fails the
  # capture: it is taken again.
  capture() {
    for _ in 1 2 3; do
      import -window root "$1" 2>/dev/null && return 0
      sleep 1
    done
    import -window root "$1"
  }
  openbox >/dev/null 2>&1 &
  sleep 1
  # The study from a folder whose name reads well in the title bar.
  etudes="/tmp/Mes études"
  mkdir -p "$etudes"
  cp "$racine/exemples/poutre_plane.sdr" "$etudes/"
  trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$maison"; rm -f "$etudes/poutre_plane.sdr"; rmdir "$etudes" 2>/dev/null' EXIT
  "$construction/solidor" "$etudes/poutre_plane.sdr" >/dev/null 2>&1 &
  fenetre="$(xdotool search --sync --onlyvisible --name 'Solidor')"
  xdotool windowactivate --sync "$fenetre"
  sleep 1
  # Solved at the origin: "Résoudre en appliquant le P.F.S.", then the
  # calculation point as proposed.
  xdotool mousemove --window "$fenetre" 320 355 click 1
  sleep 1
  xdotool key Return
  # The equations window beside the main one.
  equations="$(xdotool search --sync --onlyvisible --name 'Equations pour')"
  xdotool windowmove --sync "$equations" 890 40
  sleep 1
  capture "$captures/resultats.png"
  xdotool windowactivate --sync "$fenetre"
  sleep 0.5
  xdotool key alt+m
  sleep 0.5
  xdotool key m
  sleep 1
  capture "$captures/saisie.png"
  exit 0
fi

construction="${1:-$racine/build}"
for outil in xvfb-run openbox xdotool import; do
  command -v "$outil" >/dev/null 2>&1 || {
    echo "captures.sh : $outil est introuvable (apt-get install xvfb xauth openbox xdotool imagemagick)." >&2
    exit 1
  }
done
[ -x "$construction/solidor" ] || { echo "captures.sh : $construction/solidor n'est pas construit." >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1240x760x24 -dpi 96" "$0" --dans-xvfb "$construction"
