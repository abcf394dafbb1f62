#!/usr/bin/env bash
# The sanitizers' settings hold wherever the checkout lies: sourced from folders whose names hold a
# blank, a comma, a colon or a quote, they let the sanitized program $1 start and end cleanly. (A
# name holding both kinds of quote cannot be given to the sanitizers' option parser at all.)
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/display.sh"
private_run sanitizer-path

for name in "a blank, a comma: a colon" "a 'single' quote" 'a "double" quote'; do
  mkdir -p "$work/$name"
  cp "$here/environment.sh" "$here/lsan_suppressions.txt" "$work/$name/"
  status=0
  output=$(source "$work/$name/environment.sh" && "$program" --gtest_list_tests 2>&1) || status=$?
  if [ "$status" -ne 0 ] || grep -q "Sanitizer" <<<"$output"; then
    echo "FAIL: with the settings in '$work/$name' the program ended with status $status:"
    echo "$output" | tail -n 5
    exit 1
  fi
  echo "ok: settings from a folder named with $name"
done
