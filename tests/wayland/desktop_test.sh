#!/usr/bin/env bash
# The real game on a desktop that offers both Wayland and X11 (XWayland), as a Wayland session
# starts it: with no platform chosen it runs as an X11 client; asked for Wayland, it runs as a
# Wayland client and stays up.
set -euo pipefail

run_dir=$1
source "$(dirname "$0")/../real_window/desktop.sh"
source "$(dirname "$0")/../support/wayland.sh"
private_run wayland-desktop

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" | grep -v '^game: \[' | tail -n 20 >&2
  exit 1
}

start_display || fail "Xvfb did not start"
start_wayland || fail "weston did not start"
export XDG_SESSION_TYPE=wayland
# The desktop here names none: the names of the session that starts the test are dropped, as some
# Qt releases (not Debian 12's 6.4) choose X11 by themselves on a desktop named GNOME, and the check
# below must see the program's own choice alone.
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
# No sound server: nothing is heard, and none is started for the game.
export PULSE_SERVER="unix:$work/no-sound-server"

# With no platform chosen, the game window shows on the X display.
start_game "$run_dir"
window=$(wait_window "TAMBRI freeware")
echo "ok: with both displays and no platform chosen, the game window is on the X display ($window)"
end_running "$game"
wait "$game" 2>/dev/null || true

# Asked for Wayland, it is a Wayland client: its window's title goes to the compositor, no window
# shows on the X display, and the game keeps running.
export QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
start_game "$run_dir"
for _ in $(seq 100); do grep -q 'xdg_toplevel@[0-9]*\.set_title(".*TAMBRI freeware' "$work/game.log" && break; sleep 0.1; done
grep -q 'xdg_toplevel@[0-9]*\.set_title(".*TAMBRI freeware' "$work/game.log" || fail "the game window never reached the compositor"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended on Wayland"
xdotool search --name "TAMBRI freeware" >/dev/null 2>&1 && fail "asked for Wayland, the game window showed on the X display"
echo "ok: asked for Wayland, the game is a Wayland client and keeps running"
