#!/usr/bin/env bash
# Builds the toolkit-free core (arithmetic, sections, form) and its tests for
# 64-bit ARM with Debian's cross compiler and runs them under qemu-aarch64,
# in parallel, one for each core. Called by scripts/test.sh, after
# install-deps.sh test; the core's build for the web (under node) is the
# web page's build there.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-aarch64 -G Ninja -DNUMLARK_VIEW=OFF -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build-aarch64
ctest --test-dir build-aarch64 --output-on-failure --parallel "$(nproc)"
