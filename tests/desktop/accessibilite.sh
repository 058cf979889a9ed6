#!/usr/bin/env bash
# The desktop program as a screen reader meets it: its own session bus, a virtual X server, the
# accessibility bus switched on, then tests/desktop/accessibilite.py reads the program's AT-SPI
# tree and listens to its events. Web addresses the program opens are written to a file instead
# of starting a browser.
#   tests/desktop/accessibilite.sh PROGRAM
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${ACCESSIBILITE_SESSION:-}" != 1 ]; then
  command -v dbus-run-session >/dev/null || { echo "accessibilite: dbus-run-session is missing (package dbus)" >&2; exit 1; }
  ACCESSIBILITE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "accessibilite: at-spi-bus-launcher is missing (package at-spi2-core)" >&2; exit 1; }

# shellcheck source=../../scripts/lib/virtual-display.sh
source "$ici/../../scripts/lib/virtual-display.sh"
travail=$(mktemp -d)
chmod 700 "$travail"
# The bus launcher puts its socket under XDG_RUNTIME_DIR, else in the home's cache, where every
# run on the machine would share one and end the others' bus: each run gets its own.
export XDG_RUNTIME_DIR=$travail
xvfb_pid= bus_pid= program_pid=
finir() {
  for p in $program_pid $bus_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  rm -rf "$travail"
}
trap finir EXIT
start_virtual_display "$travail" accessibilite

# Every wait below is on a condition (scripts/lib/virtual-display.sh), with the start-up's
# generous bounds: on a loaded machine the bus and the program may take many seconds to come up.
# A call to the accessibility bus's name before our launcher holds it would make the session bus
# start a second launcher, with the session's environment (the shared socket), and the program
# could meet either: the session's services get our directory too, and the first call waits for
# the name.
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.UpdateActivationEnvironment "{'XDG_RUNTIME_DIR': '$travail'}" >/dev/null
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$travail/bus.log" &
bus_pid=$!
bus_nomme() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true
}
accessibilite_active() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null 2>&1
}
if ! wait_until 60 bus_nomme || ! wait_until 60 accessibilite_active; then
  echo "accessibilite: the accessibility bus did not come up:" >&2
  cat "$travail/bus.log" >&2
  exit 1
fi

mkdir "$travail/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/ouvertes"\n' "$travail" > "$travail/bin/xdg-open"
chmod +x "$travail/bin/xdg-open"

PATH="$travail/bin:$PATH" LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" 2>"$travail/program.log" &
program_pid=$!
# The window shows, or the program has ended (then say so at once).
montree_ou_finie() { visible_window >/dev/null || ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 90 montree_ou_finie || true
kill -0 "$program_pid" 2>/dev/null || { echo "accessibilite: the program ended:" >&2; cat "$travail/program.log" >&2; exit 1; }
fenetre=$(visible_window) || { echo "accessibilite: the window did not show up" >&2; cat "$travail/program.log" >&2; exit 1; }
# No window manager here to give the window the keyboard: give it ourselves, as a desktop would.
xdotool windowfocus --sync "$fenetre"

ADRESSES_OUVERTES="$travail/ouvertes" /usr/bin/python3 "$ici/accessibilite.py"
