#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# suite as built for use, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

cmake -S . -B build-test -G Ninja -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure

cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DNUMLARK_SANITIZE=ON -DNUMLARK_WERROR=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure

scripts/fuzz.sh "${NUMLARK_FUZZ_SECONDS:-30}"
