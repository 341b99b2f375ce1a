#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the tests and the headless run need, and only those missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libx11-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth x11-utils x11-apps imagemagick
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev file
  lintian appstream man-db
)
# `install-deps.sh fuzz`: also the compiler and run-time of the libFuzzer targets.
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-dev)
exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
