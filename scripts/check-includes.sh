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
#   4. With a rules file (the build writes one, see cmake/IncludeRules.cmake),
#      a library's sources include only the headers of libraries it links, so
#      its declared dependencies are its real ones. Each line of the file is a
#      library, its folder, and the libraries whose headers it may include.
#
# Usage: check-includes.sh SOURCE-ROOT [RULES-FILE]
# Prints one line per broken rule, "file:line: includes X: rule", and exits 1
# when there is any; exits 0 when every include keeps the rules, 2 on bad usage.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ] || [ ! -d "$1" ] || { [ $# -eq 2 ] && [ ! -f "$2" ]; }; then
  echo "usage: check-includes.sh SOURCE-ROOT [RULES-FILE]" >&2
  exit 2
fi
rules=/dev/null
[ $# -eq 2 ] && rules="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
cd "$1"

# Private folders: only their parent folder's library (and its tests,
# benchmarks and the fuzz targets) may include from them.
private_folders="
platform/render/gl
platform/window/sdl
platform/physics/bullet
platform/physics/geometry
platform/video/desktop/ffmpeg
"

# Backend headers: an include path pattern (an awk regular expression) and the
# library folders that wrap the backend.
backend_headers="
^SDL[^/]*\.h$|^SDL2/ platform/window platform/media
^epoxy/ platform/render platform/window
^GLES3/ platform/render platform/window
^(bt[A-Za-z0-9_]*\.h|Bullet[A-Za-z0-9_]*/) platform/physics
^GL/ platform/physics
^sqlite3\.h$ platform/storage
^curl/ platform/web
^lib(avformat|avcodec|avutil|swscale)/ platform/video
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
awk -v private_folders="$private_folders" -v backend_headers="$backend_headers" -v rules="$rules" '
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
  # The library whose folder holds `path` (the longest folder that does), or "".
  function library_of(path,    i, best) {
    best = ""
    for (i = 1; i <= library_count; i++) {
      if (starts(path, library_folder[i] "/") && (best == "" || length(library_folder[i]) > length(library_folder[best])))
        best = i
    }
    return best == "" ? "" : library_name[best]
  }
  function report(rule) {
    printf "%s:%s: includes %s: %s\n", file, line, quoted, rule
    broken++
  }
  BEGIN {
    library_count = 0
    while ((getline row < rules) > 0) {
      count = split(row, parts, " ")
      if (count < 2) continue
      library_count++
      library_name[library_count] = parts[1]
      library_folder[library_count] = parts[2]
      for (i = 3; i <= count; i++) links[parts[1], parts[i]] = 1
    }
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
        sub(/\/(desktop|browser)$/, "", owner)  # a backend folder belongs to its library
        if (!near(file, owner)) report(folder "/ is private to " owner)
      }
      user = library_of(file)
      used = library_of(path)
      if (user != "" && used != "" && user != used && !((user, used) in links))
        report(user " does not link " used)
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
