#!/usr/bin/env bash
# Checks the Debian package that `make package` left in build/package as a lab machine gets it:
# its files, the menu entry, the AppStream metainfo and lintian; then installs it on this machine,
# runs both programs from it and removes it again, leaving none of its files behind.
# It really installs and removes the package: run it on a machine meant for tests, as root or with
# sudo. A dephasage package already installed here is purged first.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=org.example.Dephasage
# Two boxes of the start state: a plain one, and one whose accent shows the output is UTF-8.
start_readouts='{"Edit1_U": "v(t) = 230.Rac(2).sin(314.t+0)", "Edit4_freq": "Fréquence f(Hz) = 50"}'

fail() { echo "check-install: FAILED: $*" >&2; exit 1; }
step() { echo "check-install: $*"; }

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
# apt-get's and dpkg's progress is kept in a log, shown when they fail.
apt() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y "$@" >"$work/apt.log" 2>&1 \
    || fail "apt-get $*:"$'\n'"$(cat "$work/apt.log")"
}
installed() { dpkg-query -W -f='${Status}' dephasage 2>/dev/null | grep -q 'install ok installed'; }

shopt -s nullglob
debs=(build/package/dephasage_*_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package build/package/dephasage_*_*.deb, found ${#debs[@]} (run make package)"
deb=$(realpath "${debs[0]}")

work=$(mktemp -d)
we_installed=no
cleanup() {
  # A check that failed half-way must not leave the package on the machine.
  if [ "$we_installed" = yes ] && installed; then (apt purge dephasage) || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

check_contents() {
  step "contents of $(basename "$deb")"
  dpkg-deb -x "$deb" "$work/root"
  local f
  for f in usr/bin/dephasage usr/bin/dephasage-snapshot \
           usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
           usr/share/icons/hicolor/scalable/apps/dephasage.svg \
           usr/share/icons/hicolor/48x48/apps/dephasage.png \
           usr/share/man/man1/dephasage.1.gz usr/share/man/man1/dephasage-snapshot.1.gz \
           usr/share/doc/dephasage/copyright usr/share/doc/dephasage/changelog.gz; do
    [ -f "$work/root/$f" ] || fail "the package lacks /$f"
  done
  file -b "$work/root/usr/share/icons/hicolor/48x48/apps/dephasage.png" | grep -q ' 48 x 48,' \
    || fail "the 48x48 icon is not 48 by 48 pixels"
  local listing; listing=$(dpkg-deb -c "$deb")
  if grep -q ' \./usr/local/' <<<"$listing"; then fail "the package installs under /usr/local"; fi
  local strangers; strangers=$(awk '$2 != "root/root"' <<<"$listing")
  [ -z "$strangers" ] || fail "files not owned by root:"$'\n'"$strangers"
  # Nothing starts without the toolkit: the dependencies found by dpkg-shlibdeps must name it.
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks libqt6widgets6: $(dpkg-deb -f "$deb" Depends)"
  # The toolkit's own texts in French come from Qt's translations.
  dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "Depends lacks qt6-translations-l10n"
  # A Wayland-only desktop needs the toolkit's Wayland plugin.
  dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "Recommends lacks qt6-wayland"
}

check_metadata() {
  step "desktop-file-validate"
  local out; out=$(desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" 2>&1) \
    || fail "desktop-file-validate: $out"
  # Hints are advice; a warning or an error is a fault to mend.
  if grep -E 'warning:|error:' <<<"$out"; then fail "desktop-file-validate found faults"; fi
  [ -z "$out" ] || echo "$out"

  step "appstreamcli validate"
  appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli validate"
  # The tree as installed: the launchable, the desktop file and the icon must agree.
  appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"

  step "lintian"
  lintian --fail-on error,warning --display-info "$deb" \
    || fail "lintian reports errors or warnings"
}

check_installed() {
  if installed; then
    step "purging the dephasage package that was already installed"
    apt purge dephasage
  fi
  step "apt-get install $(basename "$deb")"
  we_installed=yes
  apt install "$deb"
  installed || fail "apt-get did not install the package"
  dpkg -L dephasage >"$work/files"
  # Taken now: after the removal there is nothing left to ask whether a path was a folder.
  while read -r p; do [ -d "$p" ] && echo "$p"; done <"$work/files" >"$work/folders" || true

  step "dephasage-snapshot --json -"
  timeout 60 /usr/bin/dephasage-snapshot --json - >"$work/state.json" || fail "dephasage-snapshot failed"
  python3 - "$work/state.json" "$start_readouts" <<'PY' || fail "the start state's readouts are wrong"
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    readouts = json.load(f)["readouts"]
for box, text in json.loads(sys.argv[2]).items():
    if readouts.get(box) != text:
        sys.exit(f"{box}: {readouts.get(box)!r}, expected {text!r}")
PY

  step "dephasage, offscreen, until its first frame"
  mkdir -m 700 "$work/xdg"
  local status=0
  XDG_RUNTIME_DIR="$work/xdg" DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 QT_QPA_PLATFORM=offscreen \
    timeout 60 /usr/bin/dephasage >"$work/first-frame" 2>"$work/first-frame.err" || status=$?
  [ "$status" -eq 0 ] || fail "dephasage exited with status $status (124: it did not quit by itself):"$'\n'"$(cat "$work/first-frame.err")"
  grep -Eq '^first-frame-epoch-ns [0-9]+$' "$work/first-frame" \
    || fail "dephasage did not print first-frame-epoch-ns: $(cat "$work/first-frame")"

  step "apt-get purge dephasage"
  apt purge dephasage
  we_installed=no
  ! installed || fail "the package is still installed"
  local left
  left=$(while read -r p; do
           if grep -qxF "$p" "$work/folders"; then
             # Shared folders (/usr/bin) stay; our own must go.
             case "$p" in *dephasage*) [ ! -e "$p" ] || echo "$p" ;; esac
           elif [ -e "$p" ] || [ -L "$p" ]; then
             echo "$p"
           fi
         done <"$work/files")
  [ -z "$left" ] || fail "the removal left these behind:"$'\n'"$left"
}

check_contents
check_metadata
check_installed
step "all checks passed"
