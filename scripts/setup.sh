#!/usr/bin/env bash
# Installs the Debian packages the client needs to build, run and test; skips what is already there.
# With --bench, also the native video-calling clients the start-up benchmark compares the client with.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache lld pkg-config clang-format
    clang llvm libclang-rt-dev python3-clang-14
    qtbase5-dev libqt5svg5-dev qtdeclarative5-dev
    qt5-image-formats-plugins
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libssl-dev libsqlcipher-dev libx11-dev libxext-dev libxft-dev
    qtwebengine5-dev
    xvfb xauth xdotool x11-utils fonts-wqy-microhei
    openbox xcompmgr dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib python3-pil
    librsvg2-bin dpkg-dev file desktop-file-utils xdg-utils
    libqrencode-dev
    libsecret-1-dev gnome-keyring
    libxss-dev
    libfontconfig-dev
)
if [ "${1:-}" = "--bench" ]; then
    packages+=(jami linphone-desktop)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
