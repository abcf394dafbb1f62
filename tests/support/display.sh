# Sourced by the tests that run a program on a real display.
#
# private_run NAME: a private folder $work for the test, kept when the test fails, the array $pids
# of processes ended when the test ends, and a private home (private_home).
# private_home: a home, XDG folders and runtime folder of the test's own in $work, no display and
# no session bus, for every program that the test starts.
# end_running PID...: signals those of the given processes that are still running.
# start_display: starts Xvfb on a free display and exports DISPLAY.

private_run() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tambri-$1.XXXXXX")
  pids=()
  trap _end_private_run EXIT
  private_home
}

# Window managers, compositors, the sound server and the game keep settings, caches and logs in
# the home and XDG folders, and reach the desktop's session bus and displays by name: the test's
# own, none of the user's. A test that needs a display or a bus starts one of its own; the address
# here leads to no bus, so that none is started through the display either.
private_home() {
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share" \
    XDG_STATE_HOME="$HOME/.local/state"
  mkdir -p "$HOME"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
}
_end_private_run() {
  local status=$?
  end_running "${pids[@]}"
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "files of the failed run kept in $work"; fi
}

# Bash reaps a background process as soon as it ends, waited for or not, and its id is then free
# for any new process: only the ids that are still running jobs of this shell are ours to signal.
end_running() {
  local running p
  running=" $(jobs -pr | tr '\n' ' ') "
  for p in "$@"; do
    if [[ $running == *" $p "* ]]; then kill "$p" 2>/dev/null || true; fi
  done
}

# A display number of our own, drawn at random far above those a desktop uses, so that it is not
# one that another server is still giving up (a server that takes the lowest free number, as
# Xvfb -displayfd does, reuses the number a test in parallel has just left). A number already in
# use makes the server stop at once: another is drawn. The server writes the number once it
# accepts clients, and a client must reach it. -noreset: by default the server starts afresh when
# its last client leaves and refuses clients meanwhile, so that the probe here, or any other first
# client that leaves, would shut out the window manager or the game connecting just then.
start_display() {
  local server display attempt
  for attempt in 1 2 3 4 5; do
    display=":$((1000 + RANDOM % 30000))"
    : >"$work/display"
    Xvfb "$display" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    server=$!
    pids+=($server)
    for _ in $(seq 100); do
      [ -s "$work/display" ] && break
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$work/display" ] && DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=$display
      return 0
    fi
    echo "tambri: no X server on display $display (attempt $attempt)" >>"$work/xvfb.log"
    end_running "$server"
  done
  return 1
}
