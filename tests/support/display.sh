# Sourced by the tests that run a program on a real display, with the test's name as argument.
# Gives the test a private folder $work, kept when the test fails; ends the processes listed in
# $pids when the test ends; start_display starts Xvfb on a free display and exports DISPLAY.

work=$(mktemp -d "${TMPDIR:-/tmp}/tambri-$1.XXXXXX")
pids=()
cleanup() {
  local status=$?
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "files of the failed run kept in $work"; fi
}
trap cleanup EXIT

# The X server picks a free display itself and writes its number once it accepts clients.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
}
