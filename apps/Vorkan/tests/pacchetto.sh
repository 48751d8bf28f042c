#!/usr/bin/env bash
# The Debian package as a new machine gets it: made by cpack from the built tree and
# unpacked into a temporary root. Its dependencies are the run-time packages of
# scripts/install-deps; every library the program loads is in the root or in those
# packages; the program, started from the root on a new account without a display,
# answers --version and names the installed data folder it found.
#
#   pacchetto.sh <build folder> <source folder>
set -euo pipefail
build=$1
src=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorkan-pacchetto.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pacchetto" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack did not make the package"; }
deb=$(find "$tmp/pacchetto" -maxdepth 1 -name 'vorkan_*.deb' | head -n1)
[ -n "$deb" ] || fail "no vorkan_*.deb in $tmp/pacchetto"
root=$tmp/root
dpkg -x "$deb" "$root"

want=$("$src/scripts/install-deps" --runtime | paste -sd, - | sed 's/,/, /g')
got=$(dpkg-deb -f "$deb" Depends)
[ "$got" = "$want" ] || fail "Depends is '$got', not the run-time packages '$want'"

for f in usr/bin/Vorkan usr/share/applications/vorkan.desktop usr/share/icons/hicolor/scalable/apps/vorkan.svg \
         usr/share/vorkan/data/comuni.csv usr/share/vorkan/data/province.csv \
         usr/share/vorkan/prototipi/certificato_idoneita.docx usr/share/vorkan/prototipi/schema_allegato_3b_2016.xlsx \
         usr/share/vorkan/modulistica/testomodulistica.htm; do
  [ -e "$root/$f" ] || fail "the package lacks $f"
done
ls "$root"/usr/share/vorkan/schema/base/*.sql >/dev/null 2>&1 || fail "the package lacks the base schema"
grep -qx 'Exec=Vorkan' "$root/usr/share/applications/vorkan.desktop" || fail "the desktop entry does not start Vorkan"

# Nothing of the build tree: the program and its libraries find each other by relative paths.
for f in "$root"/usr/bin/Vorkan "$root"/usr/lib/vorkan/*.so; do
  runpath=$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  case "$runpath" in
    *"$build"* | *"$src"*) fail "$f keeps the build tree in its run path: $runpath" ;;
  esac
done

# Every library the program loads: ours from the root, the others from the dependencies.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances --installed $(tr -d ',' <<<"$want") 2>/dev/null |
          grep -v '^ ' | sed 's/:.*//' | sort -u)
ldd "$root/usr/bin/Vorkan" >"$tmp/ldd"
! grep -q 'not found' "$tmp/ldd" || { grep 'not found' "$tmp/ldd" >&2; fail "libraries not found"; }
# Each library's owner is looked up under its real path, then without /usr, then as loaded:
# all of them in one dpkg -S (one a library read the package database over a hundred times).
cerca=()
while read -r nome _ percorso _; do
  [[ "$nome" != libvorkan_* ]] && [ -n "$percorso" ] && [ -e "$percorso" ] || continue
  reale=$(readlink -f "$percorso")
  cerca+=("$reale" "${reale#/usr}" "$percorso")
done < <(grep '=>' "$tmp/ldd")
declare -A proprietario
while IFS= read -r riga; do
  f=${riga##*: }
  [ -n "${proprietario[$f]+x}" ] || proprietario[$f]=${riga%%:*}
done < <(dpkg -S "${cerca[@]}" 2>/dev/null || true)
while read -r nome _ percorso _; do
  case "$nome" in
    libvorkan_*)
      [[ "$percorso" == "$root"/* ]] || fail "$nome loaded from $percorso, not from the package" ;;
    *)
      [ -n "$percorso" ] && [ -e "$percorso" ] || continue
      reale=$(readlink -f "$percorso")
      pkg=${proprietario[$reale]:-${proprietario[${reale#/usr}]:-${proprietario[$percorso]:-}}}
      [ -n "$pkg" ] || fail "$percorso belongs to no package"
      grep -qx "$pkg" <<<"$closure" || fail "$percorso comes from $pkg, which the package does not depend on"
      ;;
  esac
done < <(grep '=>' "$tmp/ldd")

# A new account, no display.
mkdir "$tmp/casa"
out=$(env -i HOME="$tmp/casa" PATH=/usr/bin:/bin "$root/usr/bin/Vorkan" --version) ||
  fail "Vorkan --version failed: $out"
grep -q '^Vorkan [0-9]' <<<"$out" || fail "no version in: $out"
grep -qx "Dati: $root/usr/share/vorkan" <<<"$out" || fail "the installed data folder was not found: $out"
[ -z "$(ls -A "$tmp/casa")" ] || fail "--version wrote into the new home: $(ls -A "$tmp/casa")"
# The first start on that account, offscreen: the user's folders are made from the installed
# data and the settings point at them before anything else reads them; the program then waits
# at its question about the demo, and is ended.
env -i HOME="$tmp/casa" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$root/usr/bin/Vorkan" >"$tmp/avvio.log" 2>&1 &
pid=$!
store=$tmp/casa/.config/Orbeca/Vorkan.ini
for _ in $(seq 300); do
  grep -q '^Dir_Root=' "$store" 2>/dev/null && [ -f "$tmp/casa/.config/Orbeca/Vorkan/Impostazioni.xml" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
user_root=$tmp/casa/.local/share/Orbeca/Vorkan/
grep -qx "Dir_Root=$user_root" "$store" 2>/dev/null || { cat "$tmp/avvio.log" >&2; fail "the first start did not point the settings at $user_root"; }
grep -q "<Database>${user_root}database/</Database>" "$tmp/casa/.config/Orbeca/Vorkan/Impostazioni.xml" ||
  fail "the settings file does not name the user's database folder: $(cat "$tmp/casa/.config/Orbeca/Vorkan/Impostazioni.xml")"
cmp -s "$root/usr/share/vorkan/data/comuni.csv" "${user_root}data/comuni.csv" || fail "the reference lists were not copied"
cmp -s "$root/usr/share/vorkan/prototipi/certificato_idoneita.docx" "${user_root}prototipi/certificato_idoneita.docx" ||
  fail "the default templates were not copied"
echo "package $(basename "$deb"): $(du -h "$deb" | cut -f1), $(wc -l <"$tmp/ldd") libraries loaded"
