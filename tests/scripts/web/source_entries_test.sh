#!/usr/bin/env bash
# Runs scripts/web/source-entries.sh on apt sources written here (apt is pointed
# at them through APT_CONFIG) and compares what it writes with what apt should
# be given: every enabled deb entry as deb-src with the same archive, nothing
# else, in both source formats.
#
# Usage: source_entries_test.sh SCRIPT WORK-DIR
set -euo pipefail

script=$1
work=$2
failures=0

# setup NAME: a fresh fixture folder with an apt configuration pointing into it.
setup() {
  dir="$work/$1"
  rm -rf "$dir"
  mkdir -p "$dir/parts" "$dir/out"
  printf 'Dir::Etc::sourcelist "%s/sources.list";\nDir::Etc::sourceparts "%s/parts";\n' \
    "$dir" "$dir" >"$dir/apt.conf"
}

# expect_file NAME FILE: FILE holds exactly the text on standard input.
expect_file() {
  if diff -u - "$2"; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}

setup both-formats
cat >"$dir/parts/archive.sources" <<'SOURCES'
# The main archive.
Types: deb
URIs: http://archive.example/debian
# a comment inside a stanza
Suites: stable stable-updates
Components: main
Signed-By: /usr/share/keyrings/archive.gpg

Types: deb deb-src
Architectures: amd64
URIs: http://both.example/debian
Suites: stable
Components: main contrib

Types: deb
Enabled: no
URIs: http://disabled.example/debian
Suites: stable
Components: main

Types: deb-src
URIs: http://source-only.example/debian
Suites: stable
Components: main
SOURCES
# A second file whose last stanza has no blank line after it, and a key written
# into the stanza (continuation lines).
printf '%s\n' 'Types: deb' 'URIs: http://keyed.example/debian' 'Suites: stable' \
  'Components: main' 'Signed-By:' ' -----BEGIN PGP PUBLIC KEY BLOCK-----' ' .' ' mQINBF' \
  ' -----END PGP PUBLIC KEY BLOCK-----' >"$dir/parts/keyed.sources"
printf '%s' 'Types: deb
URIs: http://last.example/debian
Suites: stable
Components: main' >"$dir/parts/last.sources"
cat >"$dir/sources.list" <<'LIST'
deb [arch=amd64 signed-by=/usr/share/keyrings/one.gpg] http://one.example/debian stable main
# deb http://commented.example/debian stable main
deb-src http://already.example/debian stable main
  deb	http://indented.example/debian stable main contrib
LIST
echo 'deb http://parts.example/debian stable main' >"$dir/parts/extra.list"
echo 'deb http://ignored.example/debian stable main' >"$dir/parts/extra.list.disabled"
APT_CONFIG="$dir/apt.conf" bash "$script" "$dir/out"

expect_file "deb822 stanzas become deb-src stanzas" "$dir/out/archive.sources" <<'EXPECTED'
Types: deb-src
URIs: http://archive.example/debian
Suites: stable stable-updates
Components: main
Signed-By: /usr/share/keyrings/archive.gpg

Types: deb-src
URIs: http://both.example/debian
Suites: stable
Components: main contrib

Types: deb-src
URIs: http://keyed.example/debian
Suites: stable
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
URIs: http://last.example/debian
Suites: stable
Components: main
EXPECTED
expect_file "one-line entries become deb-src lines" "$dir/out/archive.list" <<'EXPECTED'
deb-src [arch=amd64 signed-by=/usr/share/keyrings/one.gpg] http://one.example/debian stable main
deb-src http://indented.example/debian stable main contrib
deb-src http://parts.example/debian stable main
EXPECTED

setup no-deb-entry
echo 'deb-src http://already.example/debian stable main' >"$dir/sources.list"
if APT_CONFIG="$dir/apt.conf" bash "$script" "$dir/out" 2>"$dir/stderr"; then
  echo "FAILED: a machine without deb entries is an error"
  failures=$((failures + 1))
else
  echo "ok: a machine without deb entries is an error: $(cat "$dir/stderr")"
fi

echo "$((3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
