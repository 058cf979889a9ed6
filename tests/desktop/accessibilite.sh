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
xvfb_pid= bus_pid= program_pid=
finir() {
  for p in $program_pid $bus_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  rm -rf "$travail"
}
trap finir EXIT
start_virtual_display "$travail" accessibilite
# The server announces its number a moment before every client is let in on a loaded machine.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$travail/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null 2>&1 && break
  sleep 0.05
done

mkdir "$travail/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/ouvertes"\n' "$travail" > "$travail/bin/xdg-open"
chmod +x "$travail/bin/xdg-open"

PATH="$travail/bin:$PATH" XDG_RUNTIME_DIR=$travail LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" 2>"$travail/program.log" &
program_pid=$!
# Under load the accessibility bus can hold the start-up back for seconds: wait up to 30.
fenetre=
for _ in $(seq 300); do
  fenetre=$(xdotool search --onlyvisible --name "Logiciel d" 2>/dev/null | head -n 1) && [ -n "$fenetre" ] && break
  kill -0 "$program_pid" 2>/dev/null || { echo "accessibilite: the program ended:" >&2; cat "$travail/program.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$fenetre" ] || { echo "accessibilite: the window did not show up" >&2; cat "$travail/program.log" >&2; exit 1; }
# No window manager here to give the window the keyboard: give it ourselves, as a desktop would.
xdotool windowfocus --sync "$fenetre"

ADRESSES_OUVERTES="$travail/ouvertes" /usr/bin/python3 "$ici/accessibilite.py"
