#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run Brennomar.
# Idempotent: only missing packages are installed; nothing is upgraded or removed.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libhpdf-dev zlib1g-dev libbenchmark-dev
  libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qpdf poppler-utils xvfb xauth libreoffice-calc-nogui
  clang libclang-rt-14-dev locales ccache
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
