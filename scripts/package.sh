#!/usr/bin/env bash
# Sets up and builds the client, then packs it as a Debian package into build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
dir="${BUILD_DIR:-build}"
cpack --config "$dir/CPackConfig.cmake" -G DEB -B "$dir/package"
ls "$dir"/package/*.deb
