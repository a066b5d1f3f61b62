#!/usr/bin/env bash
# Installs what building and running Nightwall needs on Debian 12, then configures and builds.
# Idempotent and quiet when everything is already there. Used by ./run, ./test, ./fuzz and
# bench/run; NIGHTWALL_BUILD names another build folder, NIGHTWALL_CMAKE_ARGS its configuration.
#   --sanitizers  also install clang with its sanitizer and libFuzzer runtimes
#   --no-build    install only; leave the build folder alone
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libtweeny-dev nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  desktop-file-utils
  python3 python3-matplotlib
)
# The sanitizer build (./test --sanitize) and the fuzzers (./fuzz); llvm-14 symbolizes reports.
SANITIZER_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)

build=1
for arg in "$@"; do
  case "$arg" in
    --sanitizers) PACKAGES+=("${SANITIZER_PACKAGES[@]}") ;;
    --no-build) build=0 ;;
    *) echo "setup.sh: unknown option \"$arg\" (--sanitizers, --no-build)" >&2; exit 2 ;;
  esac
done

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-packages.sh" "${PACKAGES[@]}"

[ "$build" -eq 1 ] || exit 0
# The everyday build (./run and ./test): optimised, with debug information and the code's
# own checks (assert) left on, so a programming error stops at once instead of misbehaving.
BUILD="${NIGHTWALL_BUILD:-$ROOT/build}"
if [ ! -f "$BUILD/build.ninja" ]; then
  # shellcheck disable=SC2086  # the arguments are words on purpose
  cmake -S "$ROOT" -B "$BUILD" -G Ninja ${NIGHTWALL_CMAKE_ARGS:--DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIGHTWALL_ASSERTS=ON} >/dev/null
fi
# Ninja shows progress while it works and one line when there is nothing to do.
cmake --build "$BUILD" -- -j"$(nproc)"
