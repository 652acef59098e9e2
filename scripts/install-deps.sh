#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Sinkhole need.
# Idempotent: when every package is already present it only checks and returns
# (scripts/install-packages.sh).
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

bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
