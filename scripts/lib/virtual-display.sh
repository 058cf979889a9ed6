# Sourced by the scripts that run the desktop program on a virtual X server.
#
#   start_virtual_display WORKDIR NAME [WIDTHxHEIGHT]
# starts Xvfb (1600×900 unless told, 24 bits, no TCP, no reset) on a display it picks itself (-displayfd),
# so that runs of these scripts and other virtual servers on the machine do not collide; exports
# DISPLAY and sets xvfb_pid for the caller's cleanup. Exits with a message naming NAME if the server does not
# come up.
# Every wait here is on a condition, checked each 0.1 s: a loaded machine may take many seconds to
# start a server or a program, and a fast one loses no time.
#
#   wait_until SECONDS COMMAND...   runs COMMAND until it succeeds; fails once SECONDS have passed
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# The server is up: it has written its number, or it has ended (then the wait is over too).
server_answered() { [ -s "$1" ] || ! kill -0 "$2" 2>/dev/null; }
# The server lets a client in: an X request gets its answer.
display_accepts_clients() { xdotool getdisplaygeometry >/dev/null 2>&1; }

start_virtual_display() {
  local work=$1 name=$2 screen=${3:-1600x900}
  command -v Xvfb >/dev/null || { echo "$name: Xvfb is missing (package xvfb)" >&2; exit 1; }
  command -v xdotool >/dev/null || { echo "$name: xdotool is missing (package xdotool)" >&2; exit 1; }
  # -noreset: by default the server resets when its last client leaves, and a client that comes
  # during the reset (the program, right after a check below or a first xdotool) is turned away.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until 60 server_answered "$work/display" "$xvfb_pid" || true
  if [ ! -s "$work/display" ]; then
    echo "$name: the virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
  # The number comes a moment before the server lets every client in on a loaded machine.
  if ! wait_until 60 display_accepts_clients; then
    echo "$name: the virtual X server at $DISPLAY does not let clients in:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
}

#   wait_for_window NAME   prints the id of the program's visible window, or exits with a message
visible_window() { xdotool search --onlyvisible --name "Logiciel d" 2>/dev/null | head -n 1 | grep .; }
wait_for_window() {
  local name=$1 window=
  wait_until 60 visible_window >/dev/null && window=$(visible_window)
  if [ -z "$window" ]; then
    echo "$name: the window did not show up" >&2
    exit 1
  fi
  echo "$window"
}
