#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly from Debian's source
# packages, with Debian's emscripten, into OUTDIR (default build-web/deps):
#
#   OUTDIR/include/     headers (SDL2/, bullet/, sqlite3.h, GL/glu.h and the
#                       header-only libraries nlohmann/, glm/, stb/)
#   OUTDIR/lib/         static wasm libraries
#   OUTDIR/WebDeps.cmake imported targets webdeps::sdl2, webdeps::sdl2_mixer,
#                       webdeps::bullet, webdeps::sqlite3, webdeps::glu,
#                       webdeps::headers
#
# The source entries are derived from this machine's own apt sources (see
# source-entries.sh) and used through a private apt folder under OUTDIR/work.
# Each library has a stamp keyed on its package version and on the content of
# the files that build it, so a second run only checks. One line per library
# tells what was done and how long it took.
#
# Usage: build-deps.sh [OUTDIR]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build-web/deps}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$out/work"
jobs="$(nproc)"

# The library packages in build order: each has scripts/web/deps/PACKAGE.sh.
PACKAGES=(libsdl2 libsdl2-mixer bullet sqlite3 libglu)

fail() {
  echo "build-deps: $*" >&2
  exit 1
}

for tool in emcc emcmake emar cmake make cc tclsh dpkg-source apt-get; do
  command -v "$tool" >/dev/null ||
    fail "'$tool' is missing: run scripts/web/install-deps.sh first"
done
# Debian's emscripten finds its JavaScript modules (acorn) through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

mkdir -p "$work"/{apt/parts,apt/lists/partial,apt/cache/archives/partial,downloads,logs,stamps} \
  "$out"/{include,lib}
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
)
# As root apt downloads as the _apt user, who cannot write into our folders.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)

# run LOG COMMAND...: runs a step with its output in LOG; on failure names the
# step and shows the end of the log. The command runs with errexit on (a
# condition would turn it off), so any failing line of a function fails it.
run() {
  local log=$1 status
  shift
  set +e
  (set -e; "$@") >"$log" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    tail -n 25 "$log" >&2
    fail "$step failed (full log: $log)"
  fi
}

# emcc_compile FLAG... -- SOURCE...: compiles the sources with emcc, in
# parallel, into BUILD/obj/NAME.o, NAME being the source's name less its suffix.
emcc_compile() {
  local flags=()
  while [ "$1" != -- ]; do
    flags+=("$1")
    shift
  done
  shift
  mkdir -p "$BUILD/obj"
  printf '%s\0' "$@" | OBJ="$BUILD/obj" xargs -0 -n 1 -P "$JOBS" bash -c \
    'src=${@: -1}; obj="$OBJ/$(basename "${src%.*}").o"; emcc "${@:1:$#-1}" -c "$src" -o "$obj"' \
    emcc "${flags[@]}"
}

# emcc_archive ARCHIVE FLAG... -- SOURCE...: compiles the sources and archives
# all their objects into ARCHIVE (replacing it).
emcc_archive() {
  local archive=$1
  shift
  rm -rf "$BUILD/obj" "$archive"
  emcc_compile "$@"
  emar rcs "$archive" "$BUILD"/obj/*.o
}

# The package lists are refreshed only when the derived entries change, so a
# second run needs no network.
step="apt sources: derive"
bash "$here/source-entries.sh" "$work/apt" || fail "$step failed"
entries="$(cat "$work/apt/archive.sources" "$work/apt/archive.list" | sha256sum)"
if [ "$(cat "$work/stamps/apt-lists" 2>/dev/null)" != "$entries" ]; then
  step="apt sources: update"
  rm -f "$work/apt/parts"/*
  cp "$work/apt/archive.sources" "$work/apt/archive.list" "$work/apt/parts/"
  started=$SECONDS
  run "$work/logs/apt-update.log" apt-get "${apt_options[@]}" update
  echo "$entries" >"$work/stamps/apt-lists"
  echo "apt sources: lists updated ($((SECONDS - started)) s)"
fi

# The version apt would fetch, from the .dsc file name in the private lists.
package_version() {
  apt-get "${apt_options[@]}" source --print-uris --only-source "$1" 2>/dev/null |
    sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

# build_package PACKAGE: builds one library unless its stamp matches.
build_package() {
  local pkg=$1 recipe="$here/deps/$1.sh" version key started src build
  step="$pkg: look up"
  version="$(package_version "$pkg")"
  [ -n "$version" ] || fail "$step failed: no source package '$pkg' in the archive's lists"
  key="$version $(cat "${BASH_SOURCE[0]}" "$recipe" $(extra_inputs "$pkg") | sha256sum)"
  if [ "$(cat "$work/stamps/$pkg" 2>/dev/null)" = "$key" ] && outputs_present "$pkg"; then
    echo "$pkg $version: up to date (0 s)"
    return
  fi
  started=$SECONDS
  rm -f "$work/stamps/$pkg"

  # Lists kept from an earlier run may name a version the archive has dropped.
  step="$pkg: download (if the archive has moved on, remove $work/stamps/apt-lists to refresh the lists)"
  (cd "$work/downloads" &&
    run "$work/logs/$pkg-download.log" apt-get "${apt_options[@]}" source --download-only --only-source "$pkg=$version")

  step="$pkg: unpack"
  src="$work/src/$pkg"
  build="$work/build/$pkg"
  rm -rf "$src" "$build"
  mkdir -p "$work/src" "$build"
  run "$work/logs/$pkg-unpack.log" dpkg-source -x "$work/downloads/${pkg}_${version}.dsc" "$src"

  # The recipe defines build_recipe, run with SRC, BUILD, OUT, JOBS and LOGS.
  (
    SRC=$src BUILD=$build OUT=$out JOBS=$jobs LOGS=$work/logs HERE=$here
    # shellcheck source=/dev/null
    source "$recipe"
    build_recipe
  )
  outputs_present "$pkg" || fail "$pkg: install left out some of: $(outputs "$pkg")"

  # The unpacked source and the build tree are large and no longer needed.
  rm -rf "$src" "$build"
  echo "$key" >"$work/stamps/$pkg"
  echo "$pkg $version: built ($((SECONDS - started)) s)"
}

# Files besides the recipe that change how a package is built.
extra_inputs() {
  case $1 in
    libsdl2) echo "$here/sdl2-cache.cmake" ;;
    libsdl2-mixer) echo "$work/stamps/libsdl2" ;;  # compiled against SDL's headers
  esac
}

# What a package leaves in OUTDIR, relative to it.
outputs() {
  case $1 in
    libsdl2) echo lib/libSDL2.a include/SDL2/SDL.h ;;
    libsdl2-mixer) echo lib/libSDL2_mixer.a include/SDL2/SDL_mixer.h ;;
    bullet) echo lib/libBulletDynamics.a lib/libBulletCollision.a lib/libLinearMath.a \
      include/bullet/btBulletDynamicsCommon.h ;;
    sqlite3) echo lib/libsqlite3.a include/sqlite3.h ;;
    libglu) echo lib/libGLU.a include/GL/glu.h ;;
  esac
}

outputs_present() {
  local file
  for file in $(outputs "$1"); do
    [ -f "$out/$file" ] || return 1
  done
}

for pkg in "${PACKAGES[@]}"; do
  build_package "$pkg"
done

step="headers"
bash "$here/copy-headers.sh" "$out/include" "$work/stamps/headers" || fail "$step failed"
for file in WebDeps.cmake sdl2-js-functions.txt; do
  cmp -s "$here/$file" "$out/$file" || cp "$here/$file" "$out/$file"
done
