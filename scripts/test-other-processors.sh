#!/usr/bin/env bash
# Builds the toolkit-free core (arithmetic, sections, form) and its tests for
# other processors, and runs them there: 64-bit ARM under qemu-aarch64, and
# WebAssembly under node. Both use the software extended type. Called by
# scripts/test.sh, after install-deps.sh test. The emulated tests run in
# parallel, one for each core.
set -euo pipefail
cd "$(dirname "$0")/.."

core=(-G Ninja -DNUMLARK_VIEW=OFF -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON)

cmake -S . -B build-aarch64 "${core[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build-aarch64
ctest --test-dir build-aarch64 --output-on-failure --parallel "$(nproc)"

# Debian's emscripten needs the acorn module of node-acorn for every
# optimised build.
export NODE_PATH=/usr/share/nodejs
cmake -S . -B build-web "${core[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
cmake --build build-web
ctest --test-dir build-web --output-on-failure --parallel "$(nproc)"
