#!/usr/bin/env bash
# Time and peak memory of "solidor --resoudre" on the largest and the most
# hostile study files (each must stay under one second and 100 Mo):
#   outils/mesure_ouverture.sh [PROGRAMME]
# PROGRAMME defaults to build/solidor.
set -uo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="${1:-$racine/build/solidor}"
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
poutre="$racine/exemples/poutre_plane.sdr"
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time est introuvable (paquet Debian time)." >&2
  exit 2
fi

# Just under the size limit: 32 767 supplementary equations, all in use.
python3 - "$poutre" "$dossier/equations.sdr" <<'PY'
import sys
t = open(sys.argv[1], 'rb').read().replace(b'nb_EqSup=0;0;', b'nb_EqSup=32767;1;')
lignes = [b'\r\n[Eq_sup]']
for j in range(32767):
    lignes.append(b'eqs%d=+1.XA-%d.YA=0;;' % (j, j % 97 + 1))
t += b'\r\n'.join(lignes) + b'\r\n'
assert len(t) <= 1 << 20, len(t)
open(sys.argv[2], 'wb').write(t)
PY
# Twelve actions of unknowns and one megabyte of names.
python3 - "$dossier/douze.sdr" <<'PY'
import sys
t = [b'[parametre]', b'unite=N;mm;', b'precision=2;', b'sys_isol=S;', b'nb_AM=12;', b'type=Spatial;3;', b'nb_EqSup=0;0;']
for i in range(1, 13):
    p = chr(64 + i).encode()
    t += [b'', b'[AM%d]' % i, b'sol=S%d;' % i, b'pt=%s;%d;%d;%d;' % (p, i, i * i, 3 * i),
          b'resultante=X%s;Y%s;Z%s;' % (p, p, p), b'moment=L%s;M%s;N%s;' % (p, p, p), b'info=0|0;;']
t += [b'', b'[bourrage]', b'x=' + b'y' * 900000, b'']
open(sys.argv[1], 'wb').write(b'\r\n'.join(t))
PY
: >"$dossier/cent_mo.sdr"
truncate -s 100M "$dossier/cent_mo.sdr"
head -c 2000000 /dev/urandom >"$dossier/binaire.sdr"
mkfifo "$dossier/tube.sdr"
ln -s /dev/zero "$dossier/zero.sdr"

printf '%-16s %6s %10s %s\n' fichier secondes "Kio max" code
for f in equations douze cent_mo binaire tube zero; do
  /usr/bin/time -o "$dossier/mesure" -f '%e %M' "$programme" --resoudre "$dossier/$f.sdr" >/dev/null 2>&1
  code=$?
  read -r secondes kio <<<"$(tail -n 1 "$dossier/mesure")"
  printf '%-16s %6s %10s %s\n' "$f" "$secondes" "$kio" "$code"
done
