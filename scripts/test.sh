#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# suite as built for use, the same suite with the software extended type,
# the core's tests built for 64-bit ARM and for the web, the web page in
# headless Chromium, the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

cmake -S . -B build-test -G Ninja -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure

# The same suite with the software extended type, which every processor
# but x86-64 uses.
cmake -S . -B build-soft -G Ninja -DBUILD_TESTING=ON -DNUMLARK_SOFT_EXTENDED=ON -DNUMLARK_WERROR=ON
cmake --build build-soft
ctest --test-dir build-soft --output-on-failure

scripts/test-other-processors.sh

# The web page, built without threads: the searches that go on tick by tick
# there, under node; then the page in Debian's chromium, driven by
# puppeteer-core (no browser is downloaded), its answers checked against the
# desktop form's (build-test/tests/form_answers).
scripts/web.sh build
NODE_PATH=/usr/share/nodejs cmake -S . -B build-web-page -DBUILD_TESTING=ON >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build build-web-page --target tick_search_test
ctest --test-dir build-web-page -R TickSearch --output-on-failure
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund
NUMLARK_FORM_ANSWERS=$PWD/build-test/tests/form_answers npm --prefix tests/web test

cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DNUMLARK_SANITIZE=ON -DNUMLARK_WERROR=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure

scripts/fuzz.sh "${NUMLARK_FUZZ_SECONDS:-30}"
