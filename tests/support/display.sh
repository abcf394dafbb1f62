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

# The X server picks a free display itself and writes its number once it accepts clients. Once,
# with many tests starting servers in parallel under heavy load, a display so reported could not be
# reached by the game: servers start one at a time here (for this user), and a display is taken
# only once a client has reached it; otherwise another server is started.
start_display() {
  local lock server display attempt
  exec {lock}>"${TMPDIR:-/tmp}/tambri-xvfb-start-$(id -u).lock"
  flock "$lock"
  for attempt in 1 2 3; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" {lock}>&- >>"$work/xvfb.log" 2>&1 &
    server=$!
    pids+=($server)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n 1 "$work/display")"
    if [ "$display" != ":" ] && DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
      flock -u "$lock"
      exec {lock}>&-
      export DISPLAY=$display
      return 0
    fi
    echo "tambri: X server $server did not serve display '$display' (attempt $attempt)" >>"$work/xvfb.log"
    kill "$server" 2>/dev/null || true
  done
  flock -u "$lock"
  exec {lock}>&-
  return 1
}
