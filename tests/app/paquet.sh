#!/usr/bin/env bash
# The Debian package, built from this build folder by outils/paquet.sh, then
# unpacked (dpkg-deb -x) into a temporary folder: the unpacked program
# solves a study without a display and says its version and licence;
# lintian finds no error in the package. Skipped (77) when a Debian tool is
# truly missing.
#   paquet.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
construction="$1"
sources="$2"
for outil in dpkg-deb dpkg-shlibdeps file lintian; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "$outil absent : paquet non vérifié (outils/dependances.sh l'installe)"
    exit 77
  fi
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fautes=0
faute() { echo "ÉCHEC : $*"; fautes=1; }

paquet="$("$sources/outils/paquet.sh" --deja-construit "$construction" "$tmp/paquet" | tail -n 1)" || { echo "ÉCHEC : paquet.sh"; exit 1; }
[ -f "$paquet" ] || { echo "ÉCHEC : pas de paquet"; exit 1; }
echo "Paquet : $(basename "$paquet")"

# What the package says of itself.
champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = solidor ] || faute "nom du paquet : $(champ Package)"
depend="$(champ Depends)"
echo "Depends: $depend"
for d in qt6-translations-l10n libqt6widgets6 libc6; do
  grep -q "$d" <<<"$depend" || faute "dépendance $d absente"
done

# Unpacked, the program runs from its own folders.
dpkg-deb -x "$paquet" "$tmp/racine" || { echo "ÉCHEC : dpkg-deb -x"; exit 1; }
solidor="$tmp/racine/usr/bin/solidor"
for f in usr/lib/solidor/solidor_fenetres.so usr/share/applications/fr.solidor.Solidor.desktop \
         usr/share/metainfo/fr.solidor.Solidor.metainfo.xml usr/share/doc/solidor/copyright; do
  [ -f "$tmp/racine/$f" ] || faute "$f absent du paquet"
done
(cd "$tmp" && "$solidor" --resoudre "$sources/exemples/poutre_plane.sdr" >"$tmp/resultats.txt" 2>&1) ||
  faute "--resoudre : $(cat "$tmp/resultats.txt")"
grep -q "YA = 250" "$tmp/resultats.txt" || faute "--resoudre n'écrit pas les résultats"
# One version everywhere: the package, the program, the software centres'
# description.
version="$(champ Version)"
"$solidor" --version >"$tmp/version.txt" 2>&1 || faute "--version"
grep -qx "Solidor $version" "$tmp/version.txt" && grep -q "GPLv3+" "$tmp/version.txt" ||
  faute "--version : $(cat "$tmp/version.txt") (paquet $version)"
grep -q "<release version=\"$version\"" "$tmp/racine/usr/share/metainfo/fr.solidor.Solidor.metainfo.xml" ||
  faute "les métadonnées AppStream n'annoncent pas la version $version"

# lintian: no error (warnings and notes are shown, not fatal).
lintian --no-tag-display-limit "$paquet" >"$tmp/lintian.txt" 2>&1
cat "$tmp/lintian.txt"
grep -q '^E: ' "$tmp/lintian.txt" && faute "lintian signale des erreurs"
exit "$fautes"
