#!/usr/bin/env bash
# Writes source-package entries for the archives this machine already uses, so
# that `apt-get source` fetches from the same archive and suites as the binary
# packages, without a host name written in the project and without touching the
# system's apt configuration.
#
#   deb822 files (*.sources): each enabled stanza of type deb becomes a stanza of
#     type deb-src with the same URIs, suites, components and signing key.
#   one-line files (sources.list, *.list): each "deb" line becomes "deb-src".
#
# Usage: source-entries.sh OUT-DIR
# Writes OUT-DIR/archive.sources and OUT-DIR/archive.list (either may be empty)
# and exits 1 when the machine has no deb entry at all.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: source-entries.sh OUT-DIR" >&2
  exit 2
fi
out=$1

# Where apt reads its sources on this machine (the defaults unless configured).
eval "$(apt-config shell SOURCE_LIST Dir::Etc::sourcelist/f SOURCE_PARTS Dir::Etc::sourceparts/d)"

shopt -s nullglob
deb822_files=("${SOURCE_PARTS}"*.sources)
list_files=()
[ -f "$SOURCE_LIST" ] && list_files+=("$SOURCE_LIST")
list_files+=("${SOURCE_PARTS}"*.list)

# A stanza is kept when its Types include deb and Enabled is not "no". Fields
# other than Types, Enabled and Architectures are copied as they stand,
# continuation lines (an inline key) included.
awk '
  function flush(   i) {
    if (n > 0 && types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") {
      if (printed) print ""
      print "Types: deb-src"
      for (i = 1; i <= n; i++) print kept[i]
      printed = 1
    }
    n = 0; types = ""; enabled = ""; skipping = 0
  }
  FNR == 1 { flush() }
  /^#/ { next }
  /^[ \t]*$/ { flush(); next }
  /^[ \t]/ { if (!skipping && n > 0) kept[n] = kept[n] "\n" $0; next }
  {
    name = tolower($0); sub(/:.*/, "", name)
    value = $0; sub(/^[^:]*:[ \t]*/, "", value)
    skipping = (name == "types" || name == "enabled" || name == "architectures")
    if (name == "types") types = value
    else if (name == "enabled") enabled = value
    else if (!skipping) kept[++n] = $0
  }
  END { flush() }
' /dev/null "${deb822_files[@]}" > "$out/archive.sources"

sed -n 's/^[ \t]*deb[ \t]\+/deb-src /p' /dev/null "${list_files[@]}" > "$out/archive.list"

if [ ! -s "$out/archive.sources" ] && [ ! -s "$out/archive.list" ]; then
  echo "source-entries.sh: no deb entry in ${SOURCE_LIST} or ${SOURCE_PARTS}" >&2
  exit 1
fi
