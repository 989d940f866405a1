#!/usr/bin/env bash
# Takes every picture of the user guide, in every language, from the built
# program (scripts/screenshot.sh): each section's band of the window, the
# decimal row saying why it cannot use what was typed, and the working pane.
# Usage:
#   scripts/guide-pictures.sh [PROGRAM]
# (PROGRAM defaults to build/qt/numlark). Writes docs/help/NAME.png for the
# guide in the program's own words (index.html) and docs/help/NAME_CODE.png
# for the guide in each language (index_CODE.html).
set -euo pipefail
here=$(dirname "$0")
guide=$here/../docs/help
catalogues=$here/../translations
program=${1:-$here/../build/qt/numlark}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each language with the regional settings its pupils have, for the decimal
# sign in the pictures.
languages=(C:C en:en_GB.UTF-8 af:af_ZA.UTF-8 de:de_DE.UTF-8 es:es_ES.UTF-8 fr:fr_FR.UTF-8 nl:nl_NL.UTF-8)

# The sections' bands as the window lays them out (form/control_table.h):
# from below one separator to the next, and the last one down to "out".
# Content coordinates: 0 is the top of the first separator.
bands=(mixed:9:138 factors:147:236 decimal:245:366 common:375:464 arithmetic:473:626)
# Places in the window, its menu bar included: the middle of the decimal
# number's field and of the numerator of its fraction, where the tooltip
# stays within the width the guide gives its pictures.
decimal_field="110 322"
faded_answer="270 306"

# The first separator's top: the first row of its colour down the window's
# left side.
content_top() {
  convert "$1" -crop 1x200+12+0 +repage txt:- |
    awk -F'[:,]' '/#308CC6/ && !found { print $2; found = 1 }'
}

# A palette of 32 colours, undithered (enough for the window's flat colours
# and its smoothed text), and no time stamps, so an unchanged picture is
# written byte for byte the same.
save() {
  convert "$1" +dither -colors 32 -strip -define png:exclude-chunks=date,time "PNG8:$2"
  echo "wrote $2"
}

# Cuts a band out of a picture of the window, tight around what it shows
# with a small margin of the window's own background.
save_band() {  # window.png from to output.png
  local top width background
  top=$(content_top "$1")
  width=$(identify -format %w "$1")
  convert "$1" -crop "${width}x$(($3 - $2))+0+$((top + $2))" +repage "$work/band.png"
  background=$(convert "$work/band.png" -format '%[pixel:p{0,0}]' info:)
  convert "$work/band.png" -fuzz 2% -trim +repage -bordercolor "$background" -border 8 "$work/band.png"
  save "$work/band.png" "$4"
}

# The letter that presses "next step" with Alt in a language: after the "&"
# of its caption.
next_step_key() {  # code
  local caption='&amp;next step'
  [[ $1 == C ]] || caption=$(grep -A1 '<source>&amp;next step</source>' "$catalogues/numlark_$1.ts" |
                             sed -n 's|.*<translation>\(.*\)</translation>.*|\1|p')
  caption=${caption#*&amp;}
  echo "${caption:0:1}" | tr '[:upper:]' '[:lower:]'
}

for entry in "${languages[@]}"; do
  code=${entry%%:*}
  locale=${entry#*:}
  suffix=_$code
  [[ $code == C ]] && suffix=
  separator=,  # the locale's decimal sign
  [[ $code == C || $code == en ]] && separator=.
  shoot=("$here/screenshot.sh" --language "$code" --locale "$locale")

  "${shoot[@]}" "$work/window.png" "$program"
  for band in "${bands[@]}"; do
    IFS=: read -r name from to <<<"$band"
    save_band "$work/window.png" "$from" "$to" "$guide/$name$suffix.png"
  done

  # A decimal number typed wrong: the row says why in its message line, its
  # old answers fade, and the mouse resting on one shows why. Every text on
  # the way is wrong too, so the faded answers are the sample's. Tab then
  # takes the focus to "=", where no blinking cursor can differ from one
  # picture to the next.
  typing="mousemove --window %1 $decimal_field click 1 key End; type --delay 50 ${separator}5; key Tab"
  "${shoot[@]}" --do "$typing; mousemove --window %1 $faded_answer sleep 1.5" "$work/message.png" "$program"
  IFS=: read -r _ from to <<<"${bands[2]}"
  save_band "$work/message.png" "$from" "$to" "$guide/message$suffix.png"

  # The working pane beside the arithmetic row, three steps uncovered, on a
  # screen no wider than the guide: the window fits it and scrolls to the
  # first number of the row, 22 stops back from the start of the keyboard
  # order (form/control_table.h), then on to its first "=", 7 stops on,
  # which shows no blinking cursor.
  key=$(next_step_key "$code")
  "${shoot[@]}" --screen 840x420 --do "key --repeat 22 --delay 30 shift+Tab key --repeat 7 --delay 30 Tab
      sleep 0.3 key F2 sleep 0.5 key alt+$key sleep 0.3 key alt+$key sleep 0.3" "$work/working.png" "$program"
  save "$work/working.png" "$guide/working$suffix.png"
done
