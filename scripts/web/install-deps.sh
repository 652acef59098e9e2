#!/usr/bin/env bash
# Installs the Debian packages that building the browser version's libraries
# needs (scripts/web/build-deps.sh): emscripten, dpkg-source to unpack source
# packages, the host tools that generate SQLite's amalgamation, and the
# header-only libraries copied into the wasm include folder.
# Idempotent: when every package is already present it only checks and returns.
set -euo pipefail

PACKAGES=(
  emscripten nodejs dpkg-dev xz-utils
  build-essential cmake tcl
  nlohmann-json3-dev libglm-dev libstb-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
