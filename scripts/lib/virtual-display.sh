# Sourced by the scripts that run the desktop program on a virtual X server.
#
#   start_virtual_display WORKDIR NAME [WIDTHxHEIGHT]
# starts Xvfb (1600×900 unless told, 24 bits, no TCP) on a display it picks itself (-displayfd),
# so that runs of these scripts and other virtual servers on the machine do not collide; exports
# DISPLAY and sets xvfb_pid for the caller's cleanup. Exits with a message naming NAME if the server does not
# come up.
start_virtual_display() {
  local work=$1 name=$2 screen=${3:-1600x900}
  command -v Xvfb >/dev/null || { echo "$name: Xvfb is missing (package xvfb)" >&2; exit 1; }
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ ! -s "$work/display" ]; then
    echo "$name: the virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
}

#   wait_for_window NAME   prints the id of the program's visible window, or exits with a message
wait_for_window() {
  local name=$1 window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "Logiciel d" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "$name: the window did not show up" >&2
    exit 1
  fi
  echo "$window"
}
