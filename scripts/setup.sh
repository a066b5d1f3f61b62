#!/usr/bin/env bash
# Installs what building and running Nightwall needs on Debian 12, then configures and builds.
# Idempotent and quiet when everything is already there. Used by ./run, ./test and ./bench;
# NIGHTWALL_BUILD names another build folder, NIGHTWALL_CMAKE_ARGS its configuration.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libtweeny-dev nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: these Debian packages are missing and there is no sudo: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${NIGHTWALL_BUILD:-$ROOT/build}"
if [ ! -f "$BUILD/build.ninja" ]; then
  # shellcheck disable=SC2086  # the arguments are words on purpose
  cmake -S "$ROOT" -B "$BUILD" -G Ninja ${NIGHTWALL_CMAKE_ARGS:--DCMAKE_BUILD_TYPE=RelWithDebInfo} >/dev/null
fi
# Ninja shows progress while it works and one line when there is nothing to do.
cmake --build "$BUILD" -- -j"$(nproc)"
