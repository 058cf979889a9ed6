#!/bin/sh
# Without a display the program says so, points to the snapshot tool and ends with status 1
# (not the toolkit's abort); the other platforms (offscreen, Wayland) are left to the toolkit.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A display number no server holds: neither its lock file nor its socket exists.
n=20000
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done

# run NAME EXPECTED_STATUS PATTERN|"" [env assignments...] -- [arguments...]
run() {
  name=$1 expected=$2 pattern=$3
  shift 3
  assignments=
  while [ "$1" != -- ]; do assignments="$assignments $1"; shift; done
  shift
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 \
    $assignments timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "$name: exit status $status, expected $expected; stderr:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  elif [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; then
    echo "$name: stderr lacks \"$pattern\":" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  fi
}

message="no display found"
run "DISPLAY unset" 1 "$message (DISPLAY is not set)" --
run "DISPLAY empty" 1 "$message (DISPLAY is not set)" DISPLAY= --
run "DISPLAY with no server" 1 "$message (cannot open display \":$n\")" DISPLAY=:$n --
run "-display with no server" 1 "cannot open display \":$n\"" -- -display :$n
run "xcb named" 1 "$message" QT_QPA_PLATFORM=xcb --
grep -q "dephasage-snapshot --help" "$work/err" || { echo "no advice to use the snapshot tool" >&2; failures=$((failures + 1)); }
[ -s "$work/out" ] && { echo "printed on standard output" >&2; failures=$((failures + 1)); }

# Other platforms need no X display.
run "offscreen" 0 "" QT_QPA_PLATFORM=offscreen --
run "-platform offscreen" 0 "" -- -platform offscreen
grep -q "first-frame-epoch-ns" "$work/out" || { echo "offscreen: no first frame" >&2; failures=$((failures + 1)); }
for platform in wayland "wayland;xcb"; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 \
    timeout 60 "$program" >/dev/null 2>"$work/err"
  if grep -q "$message" "$work/err"; then
    echo "$platform: the X display was checked" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "no-display checks passed"
[ "$failures" -eq 0 ]
