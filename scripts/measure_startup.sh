#!/usr/bin/env bash
# Start-up time and memory under a virtual X server (Xvfb):
# - a probe that builds and shows the window as the program does reports the
#   time from process start to the end of the first tick, and its peak
#   resident memory once the window has been shown for a second;
# - the program itself reports its peak resident memory, read from /proc
#   two seconds after launch.
# Usage: scripts/measure_startup.sh [build directory, default build] [runs, default 5]
# The build directory should be a Release build; it is configured with the
# benchmarks on.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-5}

cmake -S "$root" -B "$build" -DNUMLARK_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target numlark startup_probe >/dev/null

echo "probe, $runs runs:"
xvfb-run -a bash -c 'for ((i = 0; i < $2; i++)); do "$1"; done' probe "$build/bench/startup_probe" "$runs"

echo "the program:"
xvfb-run -a bash -c '"$1" & pid=$!; sleep 2; grep -E "VmHWM|VmRSS" /proc/$pid/status; kill $pid' program \
  "$build/qt/numlark"
