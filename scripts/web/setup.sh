#!/usr/bin/env bash
# Installs what the web build needs on Debian 12 (emscripten, and the desktop build's library
# packages, whose versions the web libraries are pinned to), builds those libraries from
# Debian's source packages once (scripts/web/deps.sh), then builds the game into
# build-web/site/: index.html, index.js, index.wasm and index.data. Used by ./web and ./test.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build-web"

PACKAGES=(
  emscripten cmake ninja-build dpkg-dev tcl
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev
  libsqlite3-dev libtweeny-dev nlohmann-json3-dev
  fonts-wqy-microhei
)
"$ROOT/scripts/install-packages.sh" "${PACKAGES[@]}"

# apt-get source needs deb-src entries: one for each Debian archive that apt already uses.
DEB_SRC=/etc/apt/sources.list.d/nightwall-deb-src.sources
if [ ! -f "$DEB_SRC" ] && ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  echo "Adding deb-src entries for Debian's archives ($DEB_SRC)"
  entries="$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*deb/ && /URIs:[^\n]*debian/ { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
  )"
  lines="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | grep -E '^deb\s' | grep debian |
    sed 's/^deb\s/deb-src /' || true)"
  source "$ROOT/scripts/apt.sh"
  if [ -n "$entries" ]; then printf '%s\n' "$entries" | "${SUDO[@]}" tee "$DEB_SRC" >/dev/null; fi
  if [ -n "$lines" ]; then printf '%s\n' "$lines" | "${SUDO[@]}" tee "${DEB_SRC%.sources}.list" >/dev/null; fi
  apt_get update -qq
fi

# emscripten's JavaScript tools use Debian's node modules (node-acorn), which a Node.js from
# elsewhere does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

"$ROOT/scripts/web/deps.sh" "$BUILD"

GAME="$BUILD/game"
PREFIX="$BUILD/deps/prefix"
if [ ! -f "$GAME/build.ninja" ]; then
  emcmake cmake -S "$ROOT/platform/web" -B "$GAME" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNIGHTWALL_DEPS="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$BUILD/site" >/dev/null
fi
cmake --build "$GAME" -- -j"$(nproc)"
