#!/usr/bin/env bash
# Installs what is missing, builds Numlark for release and makes its Debian
# package in build-package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build build-package
(cd build-package && cpack)
ls build-package/numlark_*.deb
