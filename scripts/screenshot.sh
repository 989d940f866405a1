#!/usr/bin/env bash
# Starts the built program on a virtual X display and saves a picture of its
# window. Usage:
#   scripts/screenshot.sh [--scale FACTOR] [--screen WxH] [--dark]
#                         [--language CODE] [--locale NAME] [--do ACTIONS]
#                         OUTPUT.png [PROGRAM]
# (PROGRAM defaults to build/qt/numlark). --scale draws the window as on a
# high-density screen, FACTOR device pixels to a pixel (QT_SCALE_FACTOR).
# --screen sets the screen's size in device pixels (default: large enough
# for the window at that scale). --dark shows the window in the GTK dark
# theme. --language shows the window's words in that language (af, de, en,
# es, fr, nl, or C as designed; the program's own option); --locale gives
# the program the regional settings of that locale, such as de_DE.UTF-8 for
# the decimal comma (Qt reads them from LC_ALL, whether or not the system
# has the locale). --do runs xdotool commands on the focused window before
# the picture is taken, %1 standing for the window and ";" between calls
# (xdotool's type takes the rest of its call as the text), such as "key F2"
# or "mousemove --window %1 110 322 click 1 key ctrl+a; type 9.8.7"; the
# picture is then taken from the screen, so a tooltip over the window shows
# in it too. Installs what it needs first (install-deps.sh screenshot); stops
# everything it started.
set -euo pipefail
usage="usage: $0 [--scale FACTOR] [--screen WxH] [--dark] [--language CODE] [--locale NAME] [--do ACTIONS] OUTPUT.png [PROGRAM]"
scale=1
screen=
dark=false
language=()
locale=()
actions=
while [[ ${1:-} == --* ]]; do
  case $1 in
    --scale) scale=${2:?$usage}; shift 2 ;;
    --screen) screen=${2:?$usage}x24; shift 2 ;;
    --dark) dark=true; shift ;;
    --language) language=(--language "${2:?$usage}"); shift 2 ;;
    --locale) locale=("LC_ALL=${2:?$usage}"); shift 2 ;;
    --do) actions=${2:?$usage}; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
output=${1:?$usage}
program=${2:-"$(dirname "$0")/../build/qt/numlark"}
[[ -x $program ]] || { echo "no program at $program: build the numlark target first" >&2; exit 1; }
"$(dirname "$0")/install-deps.sh" screenshot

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
[[ -n $screen ]] || screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1280 * s, 800 * s }')
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

window=Numlark
if $dark; then
  export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
env "${locale[@]}" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" "${language[@]}" 2>"$work/program.log" &
pids+=($!)

# The window is there once ImageMagick finds it by its title; the first
# ticks have run by the time it is painted and grabbed. The GTK theme opens
# a hidden window named like the program, so there the title is looked up
# exactly, by its window id. A grab of a window that is still being mapped
# can wait for ever, so each try is bounded.
for _ in $(seq 100); do
  sleep 0.2
  if $dark; then window=$(xwininfo -name Numlark 2>/dev/null | awk '/Window id/ { print $4 }') || window=; fi
  if [[ -n $window ]] && timeout 5 import -window "$window" "$output" 2>/dev/null; then
    if [[ -n $actions ]]; then
      # No window manager gives the window the focus: xdotool does, then
      # acts; the screen is grabbed where the window is.
      IFS=';' read -ra calls <<<"${actions//$'\n'/ }"
      for call in "${calls[@]}"; do
        read -ra commands <<<"$call"
        xdotool search --onlyvisible --name '^Numlark$' windowfocus --sync %1 "${commands[@]}"
      done
      sleep 0.5
      id=$(xdotool search --onlyvisible --name '^Numlark$' | head -n 1)
      eval "$(xdotool getwindowgeometry --shell "$id")"
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
    else
      sleep 0.5
      import -window "$window" "$output"
    fi
    echo "saved $output"
    exit 0
  fi
  kill -0 "${pids[1]}" 2>/dev/null || { cat "$work/program.log" >&2; echo "the program ended" >&2; exit 1; }
done
echo "no window titled Numlark appeared" >&2
exit 1
