#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and plays a headless series there with the source
# tree's assets out of reach: the installed program must find its own. Usage: install-check.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
test -x "$prefix/usr/bin/sidestep"
test -f "$prefix/usr/share/applications/sidestep.desktop"
test -d "$prefix/usr/share/sidestep/assets/data"
test -s "$prefix/usr/share/icons/hicolor/256x256/apps/sidestep.png"
# Copied away from the build tree too, so nothing can lean on the compiled-in source path.
cp -r "$prefix/usr" "$prefix/moved"
unset SIDESTEP_ASSETS
(cd "$prefix" && env -u SIDESTEP_ASSETS HOME="$prefix" "$prefix/moved/bin/sidestep" sim --series 1 --seed 3 >"$prefix/sim.txt")
grep -q . "$prefix/sim.txt"
(cd "$prefix" && HOME="$prefix" "$prefix/moved/bin/sidestep" --headless --frames 120 --data-dir "$prefix/data" --log "$prefix/log.txt")
# It read the moved copy's assets, not the source tree's.
grep -q "Assets from $prefix/moved/share/sidestep/assets" "$prefix/log.txt"
echo "install check: the installed program plays from $prefix/moved"
