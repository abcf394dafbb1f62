#!/usr/bin/env bash
# A block that a library allocated once is not reported as a leak when the library is unloaded
# before the program ends, while a leak of the program's own still is, by its function's name.
# $1 is the probe program, $2 the library it loads and unloads.
set -euo pipefail

probe=$1
library=$2

status=0
output=$("$probe" "$library" 2>&1) || status=$?
if [ "$status" -ne 0 ] || grep -q "LeakSanitizer" <<<"$output"; then
  echo "FAIL: the unloaded library's block was reported (status $status):"
  echo "$output" | head -n 20
  exit 1
fi
echo "ok: the block of a library unloaded before the end is not reported"

status=0
output=$("$probe" "$library" fuite 2>&1) || status=$?
if [ "$status" -eq 0 ] || ! grep -q " in FuiteDuProgramme" <<<"$output"; then
  echo "FAIL: the program's own leak was not reported by its function's name (status $status):"
  echo "$output" | head -n 20
  exit 1
fi
echo "ok: the program's own leak is reported in FuiteDuProgramme"
