#!/usr/bin/env bash
# Builds the game in Release (NDEBUG, no tests) as a packager would, in build-release/, and
# plays a short headless night with it: a build that only links by luck fails here.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-release"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIGHTWALL_TESTS=OFF >/dev/null
fi
echo "Release build:"
cmake --build "$BUILD" -- -j"$(nproc)"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
printf 'store game_teach0 1\nstore game_teach1 1\nstart\npress btnStart\nwait 3\ncall initRole 1\ncall dealDay 0\nwait 3\npress btnTalkClose\nwait 8\ndump\n' |
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$BUILD/nightwall" --headless --script - --seed 1 --save-dir "$save" |
  grep -q '"game_enemy_add_num":[1-9]' || { echo "error: the Release build did not play a night" >&2; exit 1; }
echo "Release build plays a night."
