#!/usr/bin/env bash
# Installs Solidor into a temporary prefix with cmake --install, then uses
# it as a student would: from another folder, solving a study without a
# display, and starting the window (offscreen) with its help found; the
# desktop entry, the type of the .sdr files and the software centres'
# description are checked by the freedesktop and AppStream tools.
#   installation.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
construction="$1"
sources="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fautes=0
faute() { echo "ÉCHEC : $*"; fautes=1; }

cmake --install "$construction" --prefix "$tmp/p" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
id=fr.solidor.Solidor
for f in bin/solidor share/solidor/aide/index.htm share/solidor/aide/style.css share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-solidor-sdr.svg share/man/man1/solidor.1.gz \
         share/doc/solidor/copyright share/doc/solidor/changelog.gz; do
  [ -e "$tmp/p/$f" ] || faute "$f n'est pas installé"
done
# The PNG icons, drawn at their size from the SVG.
for t in 16 22 24 32 48 64 128 256; do
  for f in apps/$id.png mimetypes/application-x-solidor-sdr.png; do
    png="$tmp/p/share/icons/hicolor/${t}x${t}/$f"
    if [ ! -f "$png" ]; then
      faute "icône ${t}x${t} $f absente"
    elif ! file "$png" | grep -q "PNG image data, $t x $t"; then
      faute "icône ${t}x${t} $f : $(file -b "$png")"
    fi
  done
done

# From another folder: a study solved without any display.
mkdir -p "$tmp/ailleurs"
cp "$sources/exemples/poutre_plane.sdr" "$tmp/ailleurs/"
(cd "$tmp/ailleurs" && "$tmp/p/bin/solidor" --resoudre poutre_plane.sdr >"$tmp/resultats.txt" 2>&1) ||
  faute "--resoudre depuis un autre dossier : $(cat "$tmp/resultats.txt")"
grep -q "XA" "$tmp/resultats.txt" || faute "--resoudre n'écrit pas les résultats"
"$tmp/p/bin/solidor" --version | grep -qx "Solidor 4.2" || faute "--version"
"$tmp/p/bin/solidor" --version | grep -q "GPLv3+" || faute "--version sans la licence"
"$tmp/p/bin/solidor" --help | grep -q "^Usage : solidor" || faute "--help"

# The window, offscreen, with the trace on: the start-up goes past the
# help check (which would stop on its message) to the screen check.
maison="$tmp/maison"
mkdir -p "$maison/Documents" "$maison/config/Solidor" "$maison/run"
chmod 700 "$maison/run"
printf '[Software]\nSolidor\\debug=1\nSolidor\\splash=1\nSolidor\\ver=4.2\n' >"$maison/config/Solidor/Solidor.ini"
(cd "$tmp/ailleurs" && HOME="$maison" XDG_CONFIG_HOME="$maison/config" XDG_RUNTIME_DIR="$maison/run" \
   XDG_DOCUMENTS_DIR="$maison/Documents" QT_QPA_PLATFORM=offscreen timeout 8 "$tmp/p/bin/solidor" >/dev/null 2>&1)
trace="$maison/Documents/Solidor_debug.txt"
if [ ! -f "$trace" ]; then
  faute "pas de trace du démarrage"
elif ! grep -q "Petite police" "$trace"; then
  faute "le démarrage s'arrête avant la vérification de l'écran (aide introuvable ?)"
fi

# The freedesktop files.
desktop-file-validate "$tmp/p/share/applications/$id.desktop" || faute "entrée de bureau non valide"
mkdir -p "$tmp/mime/packages"
cp "$tmp/p/share/mime/packages/$id.xml" "$tmp/mime/packages/"
cp /usr/share/mime/packages/freedesktop.org.xml "$tmp/mime/packages/" 2>/dev/null
update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1 || faute "type MIME refusé : $(cat "$tmp/mime.log")"
grep -q "application/x-solidor-sdr" "$tmp/mime/globs2" 2>/dev/null || faute "*.sdr n'a pas son type"
grep -q "application/x-solidor-sdr text/plain" "$tmp/mime/subclasses" 2>/dev/null || faute "sous-classe de text/plain"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$tmp/p/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
    faute "métadonnées AppStream refusées : $(cat "$tmp/as.log")"
else
  echo "appstreamcli absent : métadonnées AppStream non vérifiées (outils/dependances.sh l'installe)"
fi
exit "$fautes"
