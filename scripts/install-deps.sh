#!/usr/bin/env bash
# Installs the Debian packages one use of the sources needs:
#   run      build and start the program
#   package  also make its Debian package
#   test     also build and run every test, the fuzzers and the benchmarks,
#            and the core's tests for 64-bit ARM (under qemu) and the web
#            (under node)
#   screenshot  take pictures of the built window (scripts/screenshot.sh,
#               scripts/guide-pictures.sh)
#   web      build and serve the web page (scripts/web.sh)
# Safe to run again: it installs only what is missing. Package names are the
# ones Debian keeps across releases (libclang-rt-dev, not a versioned one).
set -euo pipefail
usage="usage: $0 run|package|test|screenshot|web"

run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxkbcommon-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-urw-base35 fonts-dejavu-core
)
package=("${run[@]}" file)
test=(
  "${package[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev ccache
  clang libclang-rt-dev
  lintian desktop-file-utils appstream
  xvfb xauth poppler-utils
  dbus-bin dbus-daemon at-spi2-core
  g++-aarch64-linux-gnu qemu-user googletest
  emscripten nodejs node-acorn
  # The web page's tests: headless Chromium, driven by puppeteer-core from
  # npm (tests/web), which uses this browser and downloads none.
  chromium python3
)
# Debian's npm, unless a node of another origin brought its own (NodeSource's
# conflicts with Debian's npm package).
command -v npm >/dev/null || test+=(npm)
# A virtual display, ImageMagick's grab, the window finder, the keys and
# clicks for the user guide's pictures, and the GTK theme that draws the
# window dark.
screenshot=(xvfb imagemagick x11-utils xdotool qt6-gtk-platformtheme)
# The web page's build and a local server for it.
web=(cmake ninja-build emscripten nodejs node-acorn python3)
case ${1:-} in
  run) packages=("${run[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  screenshot) packages=("${screenshot[@]}") ;;
  web) packages=("${web[@]}") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
