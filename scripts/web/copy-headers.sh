#!/usr/bin/env bash
# Copies the header-only libraries the game uses (nlohmann json, glm, stb) from
# this machine's Debian packages into the browser build's include folder, since
# the wasm compiler must not look into the host's /usr/include. A stamp keyed on
# the package versions and this script makes a second run only check.
#
# Usage: copy-headers.sh INCLUDE-DIR STAMP-FILE
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ]; then
  echo "usage: copy-headers.sh INCLUDE-DIR STAMP-FILE" >&2
  exit 2
fi
include=$1
stamp=$2

# Package and the folder of /usr/include it ships.
HEADER_PACKAGES=(nlohmann-json3-dev:nlohmann libglm-dev:glm libstb-dev:stb)

started=$SECONDS
key="$(sha256sum <"$0")"
versions=()
for entry in "${HEADER_PACKAGES[@]}"; do
  pkg=${entry%%:*}
  version="$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null)" || {
    echo "headers: package $pkg is not installed (run scripts/install-deps.sh)" >&2
    exit 1
  }
  versions+=("$pkg $version")
  key+=" $pkg=$version"
done

present=1
for entry in "${HEADER_PACKAGES[@]}"; do
  [ -d "$include/${entry#*:}" ] || present=0
done
if [ "$present" -eq 1 ] && [ "$(cat "$stamp" 2>/dev/null)" = "$key" ]; then
  echo "headers ($(IFS=,; echo "${versions[*]}" | sed 's/,/, /g')): up to date (0 s)"
  exit 0
fi

rm -f "$stamp"
for entry in "${HEADER_PACKAGES[@]}"; do
  folder=${entry#*:}
  rm -rf "${include:?}/$folder"
  cp -R "/usr/include/$folder" "$include/" || {
    echo "headers: copying /usr/include/$folder of ${entry%%:*} failed" >&2
    exit 1
  }
done
echo "$key" >"$stamp"
echo "headers ($(IFS=,; echo "${versions[*]}" | sed 's/,/, /g')): copied ($((SECONDS - started)) s)"
