#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what it asks for, lets apt work out its
# install without changing the machine, and starts the game unpacked from it headless.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
unset PLINKORA_ASSETS
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb="$(ls "$out"/plinkora_*_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || fail "no plinkora_VERSION_ARCH.deb was made"

depends="$(dpkg-deb -f "$deb" Depends)"
for need in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 fonts-dejavu-core; do
  [[ "$depends" == *"$need"* ]] || fail "the package does not depend on $need: $depends"
done
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/plinkora ./usr/share/applications/com.quorvane.plinkora.desktop \
         ./usr/share/metainfo/com.quorvane.plinkora.metainfo.xml ./usr/share/man/man6/plinkora.6 \
         ./usr/share/icons/hicolor/128x128/apps/com.quorvane.plinkora.png ./usr/share/plinkora/scenes/game.json; do
  grep -qF " $f" <<<"$contents" || fail "$f is not in the package"
done

# What apt would do on this machine: only the package itself is new when its needs are met.
if command -v apt-get >/dev/null; then
  apt-get install --simulate "$deb" >"$out/apt.log" 2>&1 || { cat "$out/apt.log" >&2; fail "apt-get cannot install it"; }
fi

dpkg-deb -x "$deb" "$out/root"
"$out/root/usr/bin/plinkora" --headless --level 1 --until-idle --data-dir "$out/data" --report "$out/report.json"
grep -q '"state": *"Playing"' "$out/report.json" || fail "the packaged game did not reach play"
echo "package $(basename "$deb") holds the game and starts"
