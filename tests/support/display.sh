# Sourced by the tests that run a program on a real display.
#
# private_run NAME: a private folder $work for the test, kept when the test fails, and the array
# $pids of processes ended when the test ends.
# start_display: starts Xvfb on a free display and exports DISPLAY.

private_run() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tambri-$1.XXXXXX")
  pids=()
  trap _end_private_run EXIT
}
_end_private_run() {
  local status=$?
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "files of the failed run kept in $work"; fi
}

# The X server picks a free display itself and writes its number once it accepts clients.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
}
