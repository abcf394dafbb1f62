# The real game on a private X display: the helpers of the tests that start it and drive it.
# The sourcing script defines fail (which reports and exits), $work (its private folder) and the
# array pids (the processes it ends at exit).

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"

# A virtual screen with a window manager; sets DISPLAY, screen_w and screen_h. The window manager
# is openbox unless $1 names another: mutter (GNOME's, on X11), kwin (KDE's, on X11), or
# mutter-wayland (GNOME's Wayland session, where the game is an X11 client of its XWayland).
# frames_told is yes where the window manager tells a window's frame before the window shows,
# which is then placed by it at once.
start_desktop() {
  frames_told=no
  case "${1:-openbox}" in
    openbox)
      frames_told=yes
      start_display || fail "Xvfb did not start"
      openbox >"$work/openbox.log" 2>&1 &
      pids+=($!) ;;
    mutter)
      start_display || fail "Xvfb did not start"
      start_session_bus
      mutter --x11 --replace >"$work/mutter.log" 2>&1 &
      pids+=($!) ;;
    kwin)
      start_display || fail "Xvfb did not start"
      start_session_bus
      kwin_x11 --replace >"$work/kwin.log" 2>&1 &
      pids+=($!) ;;
    mutter-wayland) start_mutter_wayland ;;
    *) fail "no such window manager: $1" ;;
  esac
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "${1:-openbox} did not start: $(cat "$work"/*.log)"
  read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
}

# Logs every move of the frames from now on, for frame_moves and check_centred; before the game
# starts. The frames are the root window's children: their events, line by line as they come.
log_frames() {
  stdbuf -oL xev -root -event substructure >"$work/frame-events.log" 2>&1 &
  pids+=($!)
}

# The moves of the frame around window $1 since it was first mapped, one line each: "from (x,y) to
# (x,y)".
frame_moves() {
  local frame=$1 parent
  # The frame is the window's ancestor just below the root.
  while parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/ {print $4}') &&
    [ -n "$parent" ] && [ "$parent" != "$(xwininfo -root | awk '/Window id:/ {print $4}')" ]; do
    frame=$parent
  done
  awk -v w="$frame" '
    /^(Create|Configure)Notify event/ {type = "configure"; next}
    /^MapNotify event/ {type = "map"; next}
    /^[A-Za-z]/ {type = ""; next}
    type != "" && index($0, "window " w ",") {
      if (type == "map") mapped = 1
      else if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) {
        at = substr($0, RSTART, RLENGTH)
        if (mapped && last != "" && at != last) print "from " last " to " at
        last = at
      }
      type = ""
    }' "$work/frame-events.log"
}

# A private session bus, which GNOME's and KDE's window managers want.
start_session_bus() {
  dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
}

# mutter as a headless Wayland compositor with its XWayland, as in GNOME's Wayland session. It
# chooses the X display and its key itself and hands them to the command it runs, which passes them
# on and then lives as long as mutter does (mutter would end with it).
start_mutter_wayland() {
  export XDG_SESSION_TYPE=wayland
  start_session_bus
  mutter --wayland --headless --virtual-monitor 1024x768 -- \
    sh -c 'env | grep -E "^(DISPLAY|XAUTHORITY|WAYLAND_DISPLAY)=" >"$0.tmp"; mv "$0.tmp" "$0"; exec tail --pid=$PPID -f /dev/null' \
    "$work/session" >"$work/mutter.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/session" ] && break; sleep 0.1; done
  [ -s "$work/session" ] || fail "mutter did not start its XWayland: $(cat "$work/mutter.log")"
  local line
  while read -r line; do export "${line?}"; done <"$work/session"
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

# Sets offset to where the frame of window $1, title bar included, lies and how far its centre is
# from the screen's; true when that is within one pixel.
frame_centred() {
  local x y w h l r t b dx2 dy2
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                               /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,) || true
  if [ -z "${b:-}" ] || [ "$t" -le 0 ]; then offset="no frame from the window manager"; return 1; fi
  # Twice the offsets of the frame's centre from the screen's, to stay in whole numbers.
  dx2=$((2 * (x - l) + w + l + r - screen_w))
  dy2=$((2 * (y - t) + h + t + b - screen_h))
  offset=$(awk -v a="$dx2" -v b="$dy2" 'BEGIN {printf "%+.1f, %+.1f", a / 2, b / 2}')
  offset="frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t)), its centre off by $offset px"
  [ "${dx2#-}" -le 2 ] && [ "${dy2#-}" -le 2 ]
}

# The frame of window $1 is centred ($2 names it): where the window manager tells frames
# beforehand, from the moment the window shows, with no move since; elsewhere within seconds, once
# the game has seen the frame drawn and moved the window once.
check_centred() {
  local offset moves
  for _ in $(seq 50); do frame_centred "$1" && break; sleep 0.1; done
  frame_centred "$1" || fail "$2: $offset"
  if [ "$frames_told" = yes ]; then
    moves=$(frame_moves "$1")
    [ -z "$moves" ] || fail "$2: its frame moved after it showed, though the window manager told the frame beforehand: $moves"
  fi
  echo "ok: $2 centred ($offset)"
}

# The about box, opened by its button at (75, 4080) twips in the game window $1, opens 1200 x 800
# twips (80 x 53 pixels) from the game window's outer top-left corner, over it. Sets message to it.
open_about_box() {
  local ox oy frame_l frame_t mx my dx dy
  read -r ox oy < <(client_origin "$1")
  read -r frame_l _ frame_t _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  xdotool mousemove $((ox + 28)) $((oy + 296)) click 1
  message=$(wait_window "MESSAGE")
  read -r mx my < <(client_origin "$message")
  dx=$((mx - (ox - frame_l) - 80))
  dy=$((my - (oy - frame_t) - 53))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the about box opened at $mx,$my, off its place by $dx,$dy px"
  echo "ok: the about box opened at its place over the game window"
}

# Closes the about box with OK, which has the keyboard focus, and waits for it to go.
close_about_box() {
  xdotool key space
  for _ in $(seq 30); do xdotool search --onlyvisible --name "^MESSAGE$" >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "OK did not close the about box"
}

# Absolute position of a window's client area: "x y".
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# A screenshot of the whole screen in $work/last.png.
shoot() { import -window root "$work/last.png"; }
