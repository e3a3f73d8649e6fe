#!/usr/bin/env bash
# Configures and builds a flavour into ./build: the CI one, or the one BUILD_TYPE names (BUILD_DIR another folder).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A miss is compiled once, its dependencies read from the compiler's own list, never preprocessed first.
export CCACHE_DEPEND=1
# The cache lies outside the checkout; a fresh clone shares it when its paths are taken relative to the
# folder above the clone (unless ccache's own configuration names a base_dir).
if command -v ccache >/dev/null && [ -z "${CCACHE_BASEDIR:-}" ] && [ -z "$(ccache -k base_dir 2>/dev/null)" ]; then
    export CCACHE_BASEDIR="$(dirname "$PWD")"
fi
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-CI}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
