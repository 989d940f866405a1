#!/usr/bin/env bash
# The command line without a display: --help and --version answer and exit
# 0; a plain start says in one line that a graphical desktop is needed and
# exits non-zero, whether no display is named or the named one is not there.
# Usage: cli_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the program in an environment with no display and checks its exit
# status, its whole standard output and its whole standard error, each given
# as an extended regular expression over the joined lines.
check() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4
  shift 4
  env -i PATH="$PATH" HOME="$work" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  local out err
  out=$(<"$work/out")
  err=$(<"$work/err")
  if [[ $status -ne $want_status || ! $out =~ ^$want_out$ || ! $err =~ ^$want_err$ ]]; then
    echo "FAIL $name: status $status (want $want_status)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    ((failures++))
  else
    echo "ok   $name"
  fi
}

no_display='numlark: needs a graphical desktop, but no display could be opened \([^'$'\n'']*\)'
check help 0 'Usage: numlark .*--help.*--version.*' '' "$program" --help
check help_among_qt_options 0 'Usage: numlark .*' '' "$program" -style fusion -h
check version 0 "numlark ${version//./\\.}" '' "$program" --version
check language_not_shipped 2 '' "numlark: --language takes one of af, de, en, es, fr, nl or C, not 'xx'" "$program" --language xx
check language_without_code 2 '' "numlark: --language takes one of af, de, en, es, fr, nl or C, not ''" "$program" --language
check seed_not_a_number 2 '' "numlark: --seed takes a whole number from 0 to 18446744073709551615, not '-1'" "$program" --seed -1
check seed_too_large 2 '' "numlark: --seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'" "$program" --seed 18446744073709551616
check seed_given 1 '' "$no_display" "$program" --seed 42
check language_shipped 1 '' "$no_display" "$program" --language de
check language_english 1 '' "$no_display" "$program" --language en
check no_display_named 1 '' "$no_display" "$program"
check display_not_there 1 '' "${no_display/\\(*/\\(tried DISPLAY=:999\\)}" DISPLAY=:999 "$program"
check wayland_not_there 1 '' "$no_display" WAYLAND_DISPLAY=numlark-none QT_QPA_PLATFORM=wayland "$program"

((failures == 0))
