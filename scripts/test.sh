#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# suite as built for use, the toolkit-free core with the software extended
# type, the core built for 64-bit ARM and for the web, the web page in
# headless Chromium, the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of each fuzz target. Ends
# with the wall time of each stage, whether it passed or not.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
started=$SECONDS
report_times() {
  local status=$?
  echo
  echo "== stage times"
  local line
  for line in "${stages[@]}"; do echo "$line"; done
  printf '%-40s %4d min %02d s\n' "all stages" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
  ((status == 0)) || echo "(stopped with exit status $status)"
}
trap report_times EXIT
# stage NAME COMMAND...: runs one stage and notes its wall time.
stage() {
  local name=$1 begun=$SECONDS
  shift
  echo "== $name"
  "$@"
  stages+=("$(printf '%-40s %4d min %02d s' "$name" $(((SECONDS - begun) / 60)) $(((SECONDS - begun) % 60)))")
}

jobs=$(nproc)

install() {
  scripts/install-deps.sh test
}

suite() {
  cmake -S . -B build-test -G Ninja -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON
  cmake --build build-test
  ctest --test-dir build-test --output-on-failure --parallel "$jobs"
}

# The software extended type, which every processor but x86-64 uses, runs
# under the toolkit-free core: the window only shows what the core wrote.
software_type() {
  cmake -S . -B build-soft -G Ninja -DBUILD_TESTING=ON -DNUMLARK_VIEW=OFF -DNUMLARK_SOFT_EXTENDED=ON -DNUMLARK_WERROR=ON
  cmake --build build-soft
  ctest --test-dir build-soft --output-on-failure --parallel "$jobs"
}

# The web page is built as it is served (without threads, -O2), with the
# core's tests beside it: the same objects run under node, the searches
# that go on tick by tick among them. Then the page in Debian's chromium,
# driven by puppeteer-core (no browser is downloaded), its answers checked
# against the desktop form's (build-test/tests/form_answers).
web() {
  export NODE_PATH=/usr/share/nodejs
  cmake -S . -B build-web-page -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DNUMLARK_VIEW=OFF -DNUMLARK_THREADS=OFF -DNUMLARK_WEB_PAGE=ON \
    -DBUILD_TESTING=ON -DNUMLARK_WERROR=ON
  cmake --build build-web-page
  ctest --test-dir build-web-page --output-on-failure --parallel "$jobs"
}

browser() {
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund
  NUMLARK_FORM_ANSWERS=$PWD/build-test/tests/form_answers npm --prefix tests/web test
}

sanitizers() {
  cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DNUMLARK_SANITIZE=ON -DNUMLARK_WERROR=ON
  cmake --build build-asan
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
}

stage "install packages" install
stage "suite (x87 type, window and core)" suite
stage "core with the software type" software_type
stage "core for 64-bit ARM under qemu" scripts/test-other-processors.sh
stage "web page and core under node" web
stage "web page in chromium" browser
stage "suite under the sanitizers" sanitizers
stage "fuzzing" scripts/fuzz.sh "${NUMLARK_FUZZ_SECONDS:-30}"
