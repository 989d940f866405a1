#!/usr/bin/env bash
# Starts the built program on a virtual X display and saves a picture of its
# window. Usage: scripts/screenshot.sh [--scale FACTOR] OUTPUT.png [PROGRAM]
# (PROGRAM defaults to build/qt/numlark). --scale draws the window as on a
# high-density screen, FACTOR device pixels to a pixel (QT_SCALE_FACTOR).
# Stops everything it started.
set -euo pipefail
usage="usage: $0 [--scale FACTOR] OUTPUT.png [PROGRAM]"
scale=1
if [[ ${1:-} == --scale ]]; then
  scale=${2:?$usage}
  shift 2
fi
output=${1:?$usage}
program=${2:-"$(dirname "$0")/../build/qt/numlark"}
[[ -x $program ]] || { echo "no program at $program: build the numlark target first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
# The screen grows with the scale, so the whole window fits on it.
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1280 * s, 800 * s }')
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" 2>"$work/program.log" &
pids+=($!)

# The window is there once ImageMagick finds it by its title; the first
# ticks have run by the time it is painted and grabbed.
for _ in $(seq 100); do
  sleep 0.2
  if import -window Numlark "$output" 2>/dev/null; then
    sleep 0.5
    import -window Numlark "$output"
    echo "saved $output"
    exit 0
  fi
  kill -0 "${pids[1]}" 2>/dev/null || { cat "$work/program.log" >&2; echo "the program ended" >&2; exit 1; }
done
echo "no window titled Numlark appeared" >&2
exit 1
