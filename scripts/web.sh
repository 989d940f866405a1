#!/usr/bin/env bash
# The web page, the form compiled to WebAssembly with Debian's emscripten:
#   scripts/web.sh build   builds the static site into build-web-page/site/
#                          (index.html at its root)
#   scripts/web.sh         builds it and serves it on http://127.0.0.1:8642/
#                          until stopped (Ctrl+C)
# The site is plain files: any static file server, or any static host, serves
# the folder as it is. Installs what the build needs first.
set -euo pipefail
usage="usage: $0 [build]"
cd "$(dirname "$0")/.."
case ${1:-serve} in
  build | serve) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
scripts/install-deps.sh web

# Debian's emscripten runs its JavaScript optimiser with node and needs the
# acorn module of node-acorn.
export NODE_PATH=/usr/share/nodejs
# -O2: the page's size and speed are measured so (README, "In the browser").
nice cmake -S . -B build-web-page -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DNUMLARK_VIEW=OFF -DNUMLARK_THREADS=OFF -DNUMLARK_WEB_PAGE=ON \
  -DBUILD_TESTING=OFF >/dev/null
nice cmake --build build-web-page --target numlark_site
site=build-web-page/site
echo "site: $site ($(du -sh "$site" | cut -f1))"
[[ ${1:-serve} == build ]] && exit 0

echo "Numlark: http://127.0.0.1:8642/ (Ctrl+C stops)"
exec python3 -m http.server 8642 --bind 127.0.0.1 --directory "$site"
