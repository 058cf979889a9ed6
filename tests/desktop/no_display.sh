#!/bin/sh
# Without a display the program says so, points to the snapshot tool and ends with status 1
# (not the toolkit's abort); the other platforms (offscreen…) are left to the toolkit.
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

message="aucun affichage trouvé"
unset_display="la variable DISPLAY n'est pas définie"
run "DISPLAY unset" 1 "$message ($unset_display)" --
run "DISPLAY empty" 1 "$message ($unset_display)" DISPLAY= --
run "DISPLAY with no server" 1 "$message (l'affichage « :$n » ne répond pas)" DISPLAY=:$n --
run "-display with no server" 1 "l'affichage « :$n » ne répond pas" -- -display :$n
run "xcb named" 1 "$message" QT_QPA_PLATFORM=xcb --
grep -q "dephasage-snapshot --help" "$work/err" || { echo "no advice to use the snapshot tool" >&2; failures=$((failures + 1)); }
[ -s "$work/out" ] && { echo "printed on standard output" >&2; failures=$((failures + 1)); }

# Other platforms need no X display.
run "offscreen" 0 "" QT_QPA_PLATFORM=offscreen --
run "-platform offscreen" 0 "" -- -platform offscreen
grep -q "first-frame-epoch-ns" "$work/out" || { echo "offscreen: no first frame" >&2; failures=$((failures + 1)); }
# Wayland without its plugin or its compositor, and no X display to fall back on: the same plain
# message with the reason, never the toolkit's abort. The socket named is one nobody listens on.
wayland="WAYLAND_DISPLAY=$work/wayland-absent"
run "wayland named" 1 "$message (.*Wayland" QT_QPA_PLATFORM=wayland "$wayland" --
run "wayland then xcb" 1 "$message (.*Wayland.* ; $unset_display)" "QT_QPA_PLATFORM=wayland;xcb" "$wayland" --
run "Wayland session" 1 "$message (.*Wayland.* ; $unset_display)" XDG_SESSION_TYPE=wayland "$wayland" --
run "-platform wayland-egl" 1 "$message (.*Wayland" "$wayland" -- -platform wayland-egl
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland*.so >/dev/null 2>&1; then
  grep -q "installez le paquet qt6-wayland" "$work/err" || { echo "no advice to install the Wayland plugin" >&2; failures=$((failures + 1)); }
fi
# With the plugin (here a file of its name, enough for the program's check), the compositor is
# what is missing.
mkdir -p "$work/plugins/platforms" && : >"$work/plugins/platforms/libqwayland-generic.so"
run "plugin, no compositor" 1 "$message (aucun compositeur Wayland ne répond à « $work/wayland-absent »)" \
  QT_QPA_PLATFORM=wayland "QT_PLUGIN_PATH=$work/plugins" "$wayland" --
# Offscreen, even listed after Wayland, is left to the toolkit.
run "wayland then offscreen" 0 "" "QT_QPA_PLATFORM=wayland;offscreen" "$wayland" --
[ "$failures" -eq 0 ] && echo "no-display checks passed"
[ "$failures" -eq 0 ]
