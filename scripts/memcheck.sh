#!/usr/bin/env bash
# The snapshot tool under valgrind's memcheck, on runs that go through all of it: the start state
# as JSON, a long sequence of actions with both outputs, bad arguments, an output that cannot be
# written, the help. Any memory error or leak fails the run (valgrind's own exit status 99, apart
# from the tool's 0, 1 and 2); so does an exit status other than the one expected.
#   scripts/memcheck.sh [build-dir]     (default build/dev, from make build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
tool=$build/src/snapshot/dephasage-snapshot

if [ ! -x "$tool" ]; then
  echo "memcheck: no snapshot tool at $tool (run make build first)" >&2
  exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failures=0
# run NAME EXPECTED-STATUS ARGUMENTS...
run() {
  local name=$1 expected=$2 status=0
  shift 2
  valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible --track-origins=yes \
    --log-file="$out/$name.valgrind" "$tool" "$@" >"$out/$name.stdout" 2>"$out/$name.stderr" || status=$?
  if [ "$status" -eq "$expected" ] && [ ! -s "$out/$name.valgrind" ]; then
    echo "memcheck: $name: clean (exit status $status)"
  else
    echo "memcheck: $name: exit status $status, expected $expected" >&2
    cat "$out/$name.valgrind" "$out/$name.stderr" >&2
    failures=$((failures + 1))
  fi
}

# A lesson's worth of actions: every control, the special cases, the reset, a sweep of the period.
lesson=(
  --amplitude 250 --current on --power on --phase-i -157 --time 120
  --click quadrature-av --click quadrature-ar --click opposition --click en-phase
  --pulsation 414 --phase-v 629 --phase-i -629 --amplitude 0 --amplitude 1
  --click nettoyage --click tracer --pulsation 214 --current off --power off
  --animation on --ticks 170 --click initialisation --animation on --time 479 --ticks 3
  --power on --decimal-separator , --phase-v -1
)

run start-state 0
run start-state-file 0 --json "$out/start.json"
run lesson-with-png 0 "${lesson[@]}" --json "$out/lesson.json" --png "$out/lesson.png"
run png-to-stdout 0 --power on --png - --json "$out/lesson.json"
run png-over-a-file 0 --png "$out/lesson.png"
run bad-value 2 --phase-v 157 --amplitude 251 --png "$out/never.png"
run bad-option 2 --json "$out/never.json" --bogus
run missing-value 2 --click
run bad-separator 2 --decimal-separator $'\xC3'
run unwritable-png 1 --json "$out/kept-out.json" --png "$out/missing/dir/out.png"
run help 0 --help

if [ -e "$out/never.png" ] || [ -e "$out/never.json" ] || [ -e "$out/kept-out.json" ]; then
  echo "memcheck: a failed run left a file behind" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  echo "memcheck: $failures run(s) failed" >&2
  exit 1
fi
echo "memcheck: all runs clean"
