#!/usr/bin/env bash
# Installs the Debian packages Sidestep needs. Safe to run again: it only installs what is missing.
#   install-deps.sh play   what building the game and playing it need (scripts/play.sh)
#   install-deps.sh        that and what the tests, benchmarks and fuzz tree need (scripts/test.sh)
set -euo pipefail

play_packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libglm-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
  libimgui-dev libstb-dev libfontconfig-dev fonts-wqy-microhei
)
test_packages=(
  fonts-dejavu-core xvfb
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  default-jdk-headless
)

case "${1:-all}" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
