# The real game on a private X display: the helpers of the tests that start it and drive it.
# The sourcing script defines fail (which reports and exits), $work (its private folder) and the
# array pids (the processes it ends at exit).

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"

# A virtual screen with a window manager; sets DISPLAY, screen_w and screen_h.
start_desktop() {
  start_display || fail "Xvfb did not start"
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start: $(cat "$work/openbox.log")"
  read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
}

# Starts the game from its run folder $1, as the run command does; sets game to its process.
start_game() {
  (cd "$1" && exec ./tambri) >"$work/game.log" 2>&1 &
  game=$!
  pids+=($game)
}

# Waits for a window whose title contains $1; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window named '$1'"
  echo "$id"
}

# Absolute position of a window's client area: "x y".
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# A screenshot of the whole screen in $work/last.png.
shoot() { import -window root "$work/last.png"; }
