#!/usr/bin/env bash
# Installs what building and running Nightwall needs on Debian 12, then configures and builds.
# Idempotent and quiet when everything is already there. Used by ./run and ./test.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libtweeny-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  desktop-file-utils
  python3 python3-matplotlib
)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-packages.sh" "${PACKAGES[@]}"

# The everyday build (./run and ./test): optimised, with debug information and the code's
# own checks (assert) left on, so a programming error stops at once instead of misbehaving.
BUILD="$ROOT/build"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIGHTWALL_ASSERTS=ON >/dev/null
fi
# Ninja shows progress while it works and one line when there is nothing to do.
cmake --build "$BUILD" -- -j"$(nproc)"
