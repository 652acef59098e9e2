#!/usr/bin/env bash
# Checks the include lines of the source tree against the layer rules, so that a
# rule broken by one include fails the build instead of living on as a comment.
#
#   1. Arrows point one way, app -> game -> framework -> platform: the platform
#      includes none of the framework, the game and the app; the framework none
#      of the game and the app; the game not the app.
#   2. A library's private folders are included only by that library, its own
#      tests (tests/<library folder>) and benchmarks (bench/<library name>), and
#      the fuzz targets.
#   3. A third-party backend's headers are included only by the library that
#      wraps it, with the same exceptions as private folders.
#
# Usage: check-includes.sh SOURCE-ROOT
# Prints one line per broken rule, "file:line: includes X: rule", and exits 1
# when there is any; exits 0 when every include keeps the rules, 2 on bad usage.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: check-includes.sh SOURCE-ROOT" >&2
  exit 2
fi
cd "$1"

# Private folders: only their parent folder's library (and its tests,
# benchmarks and the fuzz targets) may include from them.
private_folders="
platform/render/gl
platform/window/sdl
platform/physics/bullet
platform/physics/geometry
"

# Backend headers: an include path pattern (an awk regular expression) and the
# library folders that wrap the backend.
backend_headers="
^SDL[^/]*\.h$|^SDL2/ platform/window
^epoxy/ platform/render platform/window
^(bt[A-Za-z0-9_]*\.h|Bullet[A-Za-z0-9_]*/) platform/physics
^GL/ platform/physics
^sqlite3\.h$ platform/storage
"

folders=()
for folder in platform framework game app tools tests bench fuzz; do
  [ -d "$folder" ] && folders+=("$folder")
done
[ ${#folders[@]} -eq 0 ] && exit 0

# grep exits 1 when it finds no include at all, which is no error here.
{ grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' "${folders[@]}" || [ $? -eq 1 ]; } |
  LC_ALL=C sort -t: -k1,1 -k2,2n |
awk -v private_folders="$private_folders" -v backend_headers="$backend_headers" '
  function starts(text, prefix) { return substr(text, 1, length(prefix)) == prefix }
  # Inside the library folder `lib`, its tests, its benchmarks or the fuzz targets.
  function near(file, lib,    name) {
    name = lib
    sub(/^.*\//, "", name)
    return starts(file, lib "/") || starts(file, "tests/" lib "/") || starts(file, "bench/" name "/") ||
           starts(file, "fuzz/")
  }
  function near_any(file, libs,    count, list, i) {
    count = split(libs, list, " ")
    for (i = 1; i <= count; i++) if (near(file, list[i])) return 1
    return 0
  }
  function report(rule) {
    printf "%s:%s: includes %s: %s\n", file, line, quoted, rule
    broken++
  }
  BEGIN {
    private_count = split(private_folders, private_list, "\n")
    backend_count = 0
    split(backend_headers, rows, "\n")
    for (i in rows) {
      if (rows[i] == "") continue
      backend_count++
      pattern = rows[i]
      sub(/ .*$/, "", pattern)
      libs = rows[i]
      sub(/^[^ ]* /, "", libs)
      backend_pattern[backend_count] = pattern
      backend_libs[backend_count] = libs
      names = libs
      gsub(/ /, ", ", names)
      backend_names[backend_count] = names
    }
  }
  {
    # file:line:text; file names of the tree hold no colon.
    file = $0; sub(/:.*$/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*$/, "", line)
    text = substr(rest, length(line) + 2)
    sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", text)
    quote = substr(text, 1, 1)
    closing = quote == "<" ? ">" : "\""
    path = substr(text, 2)
    path = substr(path, 1, index(path, closing) - 1)
    quoted = quote path closing

    if (quote == "\"") {
      if (starts(file, "platform/") && (starts(path, "framework/") || starts(path, "game/") || starts(path, "app/")))
        report("the platform must not include the framework, the game or the app")
      else if (starts(file, "framework/") && (starts(path, "game/") || starts(path, "app/")))
        report("the framework must not include the game or the app")
      else if (starts(file, "game/") && starts(path, "app/"))
        report("the game must not include the app")
      for (i = 1; i <= private_count; i++) {
        folder = private_list[i]
        if (folder == "" || !starts(path, folder "/")) continue
        owner = folder
        sub(/\/[^\/]*$/, "", owner)
        if (!near(file, owner)) report(folder "/ is private to " owner)
      }
    } else {
      for (i = 1; i <= backend_count; i++) {
        if (path ~ backend_pattern[i] && !near_any(file, backend_libs[i]))
          report("this backend header is private to " backend_names[i])
      }
    }
  }
  END {
    if (broken > 0) {
      printf "%d include(s) break the layer rules\n", broken > "/dev/stderr"
      exit 1
    }
  }
'
