#!/usr/bin/env bash
# The window on the small screens of classrooms (an older projector's 1024×768, a laptop's
# 1280×800), on a virtual X server: wholly on the screen as it opens, with the circuit's panel
# opened from the menu "Affichage", and once the panel is closed again.
#   tests/desktop/ecrans.sh PROGRAM [FOLDER]   (FOLDER: where to keep a screenshot of each state)
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
captures=${2:-}
# shellcheck source=../../scripts/lib/virtual-display.sh
source "$ici/../../scripts/lib/virtual-display.sh"

travail=$(mktemp -d)
chmod 700 "$travail"
export XDG_RUNTIME_DIR=$travail
xvfb_pid= program_pid=
arreter() {
  for p in $program_pid $xvfb_pid; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  program_pid= xvfb_pid=
}
trap 'arreter; rm -rf "$travail"' EXIT
echecs=0

# X Y WIDTH HEIGHT of the window, as the X server has it.
geometrie() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# The window wholly within the screen LxH; prints what it checked.
sur_l_ecran() {
  local quoi=$1 l=$2 h=$3 x y w hh
  read -r x y w hh <<<"$4"
  if ((x >= 0 && y >= 0 && x + w <= l && y + hh <= h)); then
    echo "ecrans: ${l}x${h}, $quoi: ${w}x${hh} at $x,$y"
  else
    echo "ÉCHEC : ${l}x${h}, $quoi: the window ${w}x${hh} at $x,$y leaves the screen" >&2
    echecs=$((echecs + 1))
  fi
}

capturer() {
  [ -n "$captures" ] || return 0
  mkdir -p "$captures"
  import -window root "$captures/$1.png"
}

# "Affichage" > "Circuit R, L, C": the menu bar is never scaled, so its items stand where they
# stand in a window at 1:1 (the sixth item of the menu, after the five options, one line of the
# face's height each).
basculer_circuit() {
  local x y w h
  read -r x y w h <<<"$(geometrie "$1")"
  xdotool mousemove $((x + 85)) $((y + 8)) click 1
  sleep 0.5
  xdotool mousemove $((x + 115)) $((y + 134)) click 1
}

a_change() { [ "$(geometrie "$1")" != "$2" ]; }

for ecran in 1024x768 1280x800; do
  l=${ecran%x*} h=${ecran#*x}
  mkdir "$travail/$ecran"
  start_virtual_display "$travail/$ecran" ecrans "$ecran"
  QT_QPA_PLATFORM=xcb "$program" 2>"$travail/program.log" &
  program_pid=$!
  fenetre=$(wait_for_window ecrans) || { cat "$travail/program.log" >&2; exit 1; }
  xdotool windowfocus --sync "$fenetre"
  sleep 0.5  # the first paint
  seule=$(geometrie "$fenetre")
  sur_l_ecran "opened" "$l" "$h" "$seule"
  capturer "$ecran"

  basculer_circuit "$fenetre"
  if wait_until 10 a_change "$fenetre" "$seule"; then
    sleep 0.5
    sur_l_ecran "with the circuit" "$l" "$h" "$(geometrie "$fenetre")"
    capturer "$ecran-circuit"
    avec=$(geometrie "$fenetre")
    basculer_circuit "$fenetre"
    wait_until 10 a_change "$fenetre" "$avec" || true
    sleep 0.5
    sur_l_ecran "circuit closed" "$l" "$h" "$(geometrie "$fenetre")"
    capturer "$ecran-ferme"
  else
    echo "ÉCHEC : ${ecran}: the circuit's panel did not open (the window stayed $seule)" >&2
    echecs=$((echecs + 1))
  fi
  arreter
done

((echecs == 0)) || { echo "ecrans: $echecs check(s) failed" >&2; exit 1; }
