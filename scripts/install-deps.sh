#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Sinkhole need.
# Idempotent: when every package is already present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libsqlite3-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libglu1-mesa-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev
  libstb-dev fonts-dejavu-core
  libcurl4-openssl-dev libcpp-httplib-dev
  libicu-dev
  chromium nodejs
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  xvfb xauth libgl1-mesa-dri tzdata desktop-file-utils glslang-tools
  clang libclang-rt-14-dev lld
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
