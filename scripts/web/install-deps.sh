#!/usr/bin/env bash
# Installs the Debian packages that building the browser version's libraries
# needs (scripts/web/build-deps.sh): emscripten, dpkg-source to unpack source
# packages, the host tools that generate SQLite's amalgamation, and the
# header-only libraries copied into the wasm include folder.
# Idempotent: when every package is already present it only checks and returns
# (scripts/install-packages.sh).
set -euo pipefail

PACKAGES=(
  emscripten nodejs dpkg-dev xz-utils
  build-essential cmake tcl
  nlohmann-json3-dev libglm-dev libstb-dev
)

bash "$(dirname "$0")/../install-packages.sh" "${PACKAGES[@]}"
