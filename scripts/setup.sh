#!/usr/bin/env bash
# Installs everything the programmer, its simulator, tests and benchmarks need on Debian 12.
set -euo pipefail
# The names dpkg reports once installed (a second run then needs neither root nor the network).
packages=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-serialport-dev libgl-dev libjpeg62-turbo-dev
    dpkg-dev file libqt6sql6-sqlite libqt6sql6-psql postgresql qtkeychain-qt6-dev
    qt6-tools-dev qt6-l10n-tools lintian ser2net chromium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
