#!/usr/bin/env bash
# Configures and builds Nightwall with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own; with --fuzz, instrumented for libFuzzer with the fuzz programs.
# Used by ./test --sanitize (build-sanitize/) and ./fuzz (build-fuzz/).
# usage: scripts/sanitized_build.sh BUILD_DIR [--fuzz]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$1"
FUZZ="${2:-}"

# Every undefined behaviour stops the program, float-to-int overflow included (clang's
# "undefined" group leaves nothing we rely on out).
FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
EXTRA=()
if [ "$FUZZ" = "--fuzz" ]; then
  FLAGS="$FLAGS -fsanitize=fuzzer-no-link"
  EXTRA=(-DNIGHTWALL_FUZZ=ON)
elif [ -n "$FUZZ" ]; then
  echo "sanitized_build.sh: unknown option \"$FUZZ\" (--fuzz)" >&2
  exit 2
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$FLAGS" -DNIGHTWALL_ASSERTS=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${EXTRA[@]}" >/dev/null
fi
cmake --build "$BUILD" -- -j"$(nproc)"
