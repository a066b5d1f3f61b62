#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten from Debian's own source packages, at
# exactly the versions the desktop build links (read from the installed -dev packages), with
# only the features the game uses. Each library is built once into build-web/deps/prefix and
# kept; it is built again only when its version or this script changes.
#   scripts/web/deps.sh BUILD_DIR
set -euo pipefail

BUILD="$1"
DEPS="$BUILD/deps"
PREFIX="$DEPS/prefix"
SRC="$DEPS/src"
mkdir -p "$PREFIX/include" "$PREFIX/lib" "$SRC"

SCRIPT_HASH="$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)"
JOBS="$(nproc)"

# The source package and version behind an installed binary package of the desktop build.
sourceOf() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }

# Unpacks a source package (with Debian's patches applied) once; prints its folder.
fetchSource() {
  local source_pkg="$1" name="${1%%=*}" version="${1#*=}"
  local upstream="${version#*:}"
  upstream="${upstream%-*}"
  local dir="$SRC/$name-$upstream"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    (cd "$SRC" && apt-get source -qq --only-source "$source_pkg" >/dev/null 2>"$SRC/$name.log") || {
      echo "error: apt-get source $source_pkg failed (is there a deb-src entry for it?):" >&2
      cat "$SRC/$name.log" >&2
      exit 1
    }
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# Whether a library is built for this version and this script; stamps it when asked.
stampOf() { echo "$PREFIX/.built-${1//[=:+~]/_}-$SCRIPT_HASH"; }
built() { [ -f "$(stampOf "$1")" ]; }
markBuilt() { touch "$(stampOf "$1")"; }

cmakeLibrary() {
  local source_pkg="$1" dir="$2"
  shift 2
  local out="$DEPS/build/${source_pkg%%=*}"
  rm -rf "$out"
  mkdir -p "$out"
  emcmake cmake -S "$dir" -B "$out" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
  cmake --build "$out" -j"$JOBS" >>"$out.log" 2>&1 || { tail -50 "$out.log" >&2; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -20 "$out.log" >&2; exit 1; }
}

library() {
  local package="$1" builder="$2"
  local source_pkg
  source_pkg="$(sourceOf "$package")"
  if built "$source_pkg"; then return; fi
  echo "web: building ${source_pkg/=/ } with emscripten"
  "$builder" "$source_pkg" "$(fetchSource "$source_pkg")"
  markBuilt "$source_pkg"
}

buildSdl2() {
  # Video (canvas, WebGL renderer), audio (Web Audio), events, timers; no threads in a page.
  cmakeLibrary "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF \
    -DSDL_LOADSO=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OPENGL=OFF \
    -DSDL_OPENGLES=ON
}

buildFreetype() {
  # TrueType outlines only: the game's one font is a TrueType collection.
  cmakeLibrary "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

buildSdl2Ttf() {
  cmakeLibrary "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

buildSdl2Image() {
  # SVG through the built-in rasteriser; PNG through the built-in stb decoder.
  local formats=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV JPG_SAVE; do
    formats+=("-DSDL2IMAGE_$f=OFF")
  done
  cmakeLibrary "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNG_SAVE=ON "${formats[@]}"
}

buildSdl2Mixer() {
  # WAV only: every sound of the game is a WAV file.
  cmakeLibrary "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}

buildBox2d() {
  cmakeLibrary "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

buildSqlite() {
  # The amalgamation is generated from the patched tree with the host's compiler and tclsh,
  # then compiled once with emscripten: one thread, no loadable extensions.
  local source_pkg="$1" dir="$2" out="$DEPS/build/sqlite3"
  rm -rf "$out"
  mkdir -p "$out"
  (cd "$out" && "$dir/configure" --disable-tcl >"$out.log" 2>&1 && make -j"$JOBS" sqlite3.c >>"$out.log" 2>&1) ||
    { tail -30 "$out.log" >&2; exit 1; }
  emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 >>"$out.log" 2>&1 || { tail -30 "$out.log" >&2; exit 1; }
  rm -f "$PREFIX/lib/libsqlite3.a"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$out/sqlite3ext.h" "$PREFIX/include/"
}

# Header-only libraries come from the desktop build's own packages.
copyHeaders() {
  local source_pkg="$1" from="$2" to="$3"
  if built "$source_pkg"; then return; fi
  rm -rf "${PREFIX:?}/include/$to"
  cp -r "$from" "$PREFIX/include/$to"
  markBuilt "$source_pkg"
}

library libsdl2-dev buildSdl2
library libfreetype-dev buildFreetype
library libsdl2-ttf-dev buildSdl2Ttf
library libsdl2-image-dev buildSdl2Image
library libsdl2-mixer-dev buildSdl2Mixer
library libbox2d-dev buildBox2d
library libsqlite3-dev buildSqlite
copyHeaders "$(sourceOf nlohmann-json3-dev)" /usr/include/nlohmann nlohmann
copyHeaders "$(sourceOf libtweeny-dev)" /usr/include/tweeny tweeny
