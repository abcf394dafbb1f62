#!/usr/bin/env bash
# The sanitizers' settings hold wherever the checkout lies: sourced from folders whose names hold a
# blank, a comma, a colon or a quote, they hand the suppressions file to the sanitizers. The file is
# read only once a leak is found, so the program run, $1, leaks an object from FuiteVoulue; beside
# each copy of the settings lies the project's suppressions file plus a line for that function, and
# the run must end cleanly with the leak listed as suppressed. (A name holding both kinds of quote
# cannot be given to the sanitizers' option parser at all.)
set -euo pipefail

probe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
private_run sanitizer-path

for name in "a blank, a comma: a colon" "a 'single' quote" 'a "double" quote'; do
  mkdir -p "$work/$name"
  cp "$here/environment.sh" "$work/$name/"
  { cat "$here/lsan_suppressions.txt"; echo "leak:FuiteVoulue"; } >"$work/$name/lsan_suppressions.txt"
  status=0
  output=$(source "$work/$name/environment.sh" && "$probe" 2>&1) || status=$?
  # The table of suppressions used: the one place where the name shows only if the leak was
  # matched against the file.
  if [ "$status" -ne 0 ] || ! grep -A 3 "^Suppressions used:" <<<"$output" | grep -q " FuiteVoulue$"; then
    echo "FAIL: with the settings in '$work/$name' the leak was not suppressed (status $status):"
    echo "$output" | tail -n 5
    exit 1
  fi
  echo "ok: settings from a folder named with $name"
done
