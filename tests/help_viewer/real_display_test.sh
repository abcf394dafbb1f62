#!/usr/bin/env bash
# The help viewer on a real display (Xvfb) and, as on many desktops started without one, no
# session bus: it shows its window, quits on "quitter" with status 0, and nothing in its output
# says that a sanitizer found a fault.
set -euo pipefail

viewer=$1
help_file=$2
source "$(dirname "$0")/../support/display.sh"
private_run help-viewer

fail() {
  echo "FAIL: $*"
  [ -s "$work/viewer.log" ] && sed 's/^/tambri-aide: /' "$work/viewer.log"
  exit 1
}

start_display || fail "Xvfb did not start"
# The session bus that private_run names does not exist, and the address keeps libdbus from
# starting one through the display.

# Its standard input is a pipe that stays open until the command is written.
mkfifo "$work/commands"
"$viewer" "$help_file" <"$work/commands" >"$work/viewer.log" 2>&1 &
viewer_pid=$!
pids+=($viewer_pid)
exec 4>"$work/commands"

shown=no
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "Aide de TAMBRI" >/dev/null 2>&1 && { shown=yes; break; }
  sleep 0.1
done
[ "$shown" = yes ] || fail "no window named 'Aide de TAMBRI'"
echo quitter >&4

status=0
wait "$viewer_pid" || status=$?
[ "$status" -eq 0 ] || fail "the viewer ended with status $status"
grep -q "Sanitizer\|runtime error" "$work/viewer.log" && fail "a sanitizer reported a fault"
echo "ok: the viewer showed its window and quit with status 0, no sanitizer report"
