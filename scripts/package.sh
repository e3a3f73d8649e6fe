#!/usr/bin/env bash
# Sets up and builds the packaged flavour (optimised, assertions off) into ./build-release, then packs it
# as a Debian package into build-release/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${BUILD_DIR:-build-release}"
BUILD_DIR="$dir" BUILD_TYPE="${BUILD_TYPE:-Release}" scripts/build.sh
cpack --config "$dir/CPackConfig.cmake" -G DEB -B "$dir/package"
ls "$dir"/package/*.deb
