#!/usr/bin/env bash
# Installs what is missing, builds Numlark and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target numlark
exec build/qt/numlark "$@"
