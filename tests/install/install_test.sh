#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game headless with only what
# was installed: no assets folder from the environment, a data folder of its own. Then shows that
# the installed assets are the ones read: with a screen taken away, the installed game says so.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
unset PLINKORA_ASSETS

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
id=com.quorvane.plinkora
for f in bin/plinkora bin/plinkora-level bin/plinkora-scene bin/plinkora-sim bin/plinkora-sprites \
         share/plinkora/scenes/game.json share/plinkora/sprites/sprites.txt share/plinkora/levels \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/man/man6/plinkora.6; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ -z "$(find "$prefix/share/plinkora" -name CMakeFiles -o -name '*.cmake')" ] || fail "build files among the assets"
grep -q '^Exec=plinkora$' "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start plinkora"
grep -q 'F11' "$prefix/share/man/man6/plinkora.6" || fail "the manual page lists no keys"

# The installed game, started headless the way a player's level would start.
"$prefix/bin/plinkora" --headless --level 1 --until-idle --data-dir "$prefix/data" --report "$prefix/report.json"
grep -q '"state": *"Playing"' "$prefix/report.json" || fail "the installed game did not reach play: $(head -c 300 "$prefix/report.json")"
"$prefix/bin/plinkora-level" parse "$prefix/share/plinkora/levels/1.txt" >/dev/null || fail "the installed level tool cannot read a level"

# Moved elsewhere, it still finds its assets beside itself.
mv "$prefix/bin" "$prefix/moved-bin" && mkdir -p "$prefix/other" && mv "$prefix/moved-bin" "$prefix/other/bin"
mv "$prefix/share" "$prefix/other/share"
"$prefix/other/bin/plinkora" --headless --level 1 --until-idle --data-dir "$prefix/data" --report "$prefix/moved.json"
grep -q '"state": *"Playing"' "$prefix/moved.json" || fail "the moved install did not reach play"

# The game screen taken out of the install: the installed game fails to open it, so it was reading
# the installed files and not the build's.
rm "$prefix/other/share/plinkora/scenes/game.json"
if "$prefix/other/bin/plinkora" --headless --level 1 --until-idle --data-dir "$prefix/data" \
     --report "$prefix/broken.json" 2>"$prefix/err.txt"; then
  fail "the installed game ran without its game screen: it reads some other assets folder"
fi
echo "installed, started and found its own assets"
