#!/usr/bin/env bash
# Cross-compiles Sidestep and its tests for arm64 (the phone's processor) and runs them under qemu's
# user-mode emulator, then checks that the same seed plays the same series on both processors.
# Installs what it needs (as root or through sudo): the aarch64 cross compiler, Debian's arm64
# libraries through multiarch, qemu-user-static, and Bullet's Debian source package (Debian's arm64
# Bullet is compiled with fused multiply-adds, so the game builds its own, without).
#
#   scripts/test-arm64.sh            the whole suite
#   CI=true scripts/test-arm64.sh    the suite without the picture tests (software GL under emulation
#                                    costs about 40 CPU-minutes; the pictures are also drawn natively)
#   SIDESTEP_ARM64_SANITIZE=1 ...    then again in an AddressSanitizer + UBSan build (leak checking off:
#                                    LeakSanitizer cannot stop the world under qemu's user mode)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SIDESTEP_JOBS:-$(nproc)}
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

# --- What the cross build needs ---
packages=(
  g++-aarch64-linux-gnu qemu-user-static
  libsdl2-dev:arm64 libsdl2-mixer-dev:arm64 libjack-jackd2-dev:arm64 libgles-dev:arm64 libegl-dev:arm64
  libgl1-mesa-dri:arm64 libbullet-dev:arm64 libspdlog-dev:arm64 libfontconfig-dev:arm64 libimgui-dev:arm64
  libstb-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
  updated=no
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ] || [ "${updated:-}" = no ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Bullet's source, from Debian's source package of the version the desktop links ---
deps=build-arm64-deps
if [ ! -d "$deps/bullet3/src/LinearMath" ]; then
  mkdir -p "$deps/download"
  if ! (cd "$deps/download" && apt-get source --download-only bullet >/dev/null 2>&1); then
    # No source lines yet: add Debian's own archives as source lines, once.
    list=/etc/apt/sources.list.d/sidestep-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$list" >/dev/null
    else
      list=/etc/apt/sources.list.d/sidestep-deb-src.list
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo[@]}" tee "$list" >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
    (cd "$deps/download" && apt-get source --download-only bullet >/dev/null)
  fi
  rm -rf "$deps/bullet3" && mkdir -p "$deps/bullet3"
  tar -xf "$deps"/download/bullet_*.orig.tar.* -C "$deps/bullet3" --strip-components=1
fi

# --- Build ---
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  -DSIDESTEP_BENCH=OFF -DSIDESTEP_BULLET_SOURCE="$PWD/$deps/bullet3" >/dev/null
cmake --build build-arm64 -j"$jobs"

# --- Run under emulation ---
# Death tests start the test program again; that needs the kernel to hand arm64 programs to qemu.
# ctest itself runs every program through qemu (the toolchain's emulator), so only they need this.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/qemu-aarch64" ]; then
  [ -e "$binfmt/register" ] || "${sudo[@]}" mount binfmt_misc -t binfmt_misc "$binfmt" 2>/dev/null || true
  [ -e "$binfmt/register" ] && "${sudo[@]}" sh -c "cat /usr/lib/binfmt.d/qemu-aarch64.conf > $binfmt/register" 2>/dev/null || true
fi
# The sound test plays a whole series in lockstep with its audio thread, through software GL: over
# five minutes under the emulator for sounds that are the same code on both processors, so that one
# test is the desktop's alone.
# The kill tests kill a writer at random moments tuned to native speed; under the emulator the writer
# is killed before its first record, which proves nothing about either processor.
exclude=(SoundTest.EachEventIsHeard SaveCrashTest.KilledWriter KillTest)
if [ ! -e "$binfmt/qemu-aarch64" ]; then
  echo "test-arm64: arm64 programs cannot be started by the kernel here (no binfmt_misc): death tests skipped"
  exclude+=(UsingADeadRef)
fi
if [ "${CI:-}" = true ]; then
  exclude+=(Picture Screenshot Shots)
fi
filter=()
[ ${#exclude[@]} -gt 0 ] && filter=(-E "$(IFS='|'; echo "${exclude[*]}")")
ctest --test-dir build-arm64 --output-on-failure -j"$jobs" --timeout 900 "${filter[@]}"

if [ "${SIDESTEP_ARM64_SANITIZE:-}" = 1 ]; then
  cmake -S . -B build-arm64-sanitize -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSIDESTEP_SANITIZE=ON -DSIDESTEP_BENCH=OFF \
    -DSIDESTEP_BULLET_SOURCE="$PWD/$deps/bullet3" >/dev/null
  cmake --build build-arm64-sanitize -j"$jobs"
  # The sanitizer runtimes of the cross compiler live beside its C library, not in the multiarch folder.
  QEMU_SET_ENV=LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-arm64-sanitize --output-on-failure -j"$jobs" --timeout 1800 "${filter[@]}"
fi

# --- The same match on both processors ---
if [ -x build/sidestep ]; then
  for seed in 1 2 3 4 5; do
    build/sidestep sim --series 20 --seed "$seed" --json > build-arm64/sim-x86-64-$seed.json
    qemu-aarch64-static -L / build-arm64/sidestep sim --series 20 --seed "$seed" --json > build-arm64/sim-arm64-$seed.json
    if ! cmp -s build-arm64/sim-x86-64-$seed.json build-arm64/sim-arm64-$seed.json; then
      echo "test-arm64: seed $seed plays differently on arm64 (build-arm64/sim-*-$seed.json)"
      exit 1
    fi
  done
  echo "test-arm64: sim --series 20 --seed 1..5 --json is byte-identical on x86-64 and arm64"
else
  echo "test-arm64: no x86-64 build in build/ (scripts/test.sh makes one): processors not compared"
fi
