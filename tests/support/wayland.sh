# Sourced by the tests that run a program on a Wayland desktop; needs $work, $pids and the private
# runtime folder from private_run (display.sh).
#
# start_wayland: starts a private weston on its headless backend and exports WAYLAND_DISPLAY for
# its clients.

start_wayland() {
  # No configuration of the user's, no screen lock, no keyboard of the shell's.
  weston --no-config --backend=headless-backend.so --socket=tambri-wayland --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tambri-wayland" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/tambri-wayland" ] || return 1
  export WAYLAND_DISPLAY=tambri-wayland
}
