#!/usr/bin/env bash
# Start-up time and memory under a virtual X server (Xvfb):
# - a probe that builds and shows the window as the program does reports the
#   time from process start to the end of the first tick, and its peak
#   resident memory once the window has been shown for a second;
# - the program itself reports its peak resident memory, read from /proc
#   two seconds after launch.
# Usage: scripts/measure_startup.sh [build directory, default build] [runs, default 5]
# The build directory should be a Release build.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-5}

ninja -C "$build" numlark numlark_view >/dev/null
# shellcheck disable=SC2046  # pkg-config's flags are meant to split
g++ -O2 -std=c++20 -fPIC -I"$root/app" -I"$root/calc" "$root/bench/startup_probe.cpp" \
  "$build/app/libnumlark_view.a" "$build/app/libnumlark_form.a" "$build/calc/libnumlark_calc.a" \
  $(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport) -o "$build/startup_probe"

echo "probe, $runs runs:"
xvfb-run -a bash -c 'for ((i = 0; i < $2; i++)); do "$1"; done' probe "$build/startup_probe" "$runs"

echo "the program:"
xvfb-run -a bash -c '"$1" & pid=$!; sleep 2; grep -E "VmHWM|VmRSS" /proc/$pid/status; kill $pid' program \
  "$build/app/numlark"
