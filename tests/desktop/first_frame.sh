#!/bin/sh
# With DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 the program prints one line, "first-frame-epoch-ns <N>",
# once its panels are on the screen, and ends with status 0; without it, it prints nothing.
set -u
program=$1
before=$(date +%s%N)
output=$(DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$program")
status=$?
after=$(date +%s%N)
if [ "$status" -ne 0 ]; then
  echo "exit status $status, output: $output" >&2
  exit 1
fi
if ! printf '%s\n' "$output" | grep -Eqx 'first-frame-epoch-ns [0-9]+' || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ]; then
  echo "unexpected output: $output" >&2
  exit 1
fi
ns=${output#first-frame-epoch-ns }
if [ "$ns" -lt "$before" ] || [ "$ns" -gt "$after" ]; then
  echo "time $ns lies outside the run ($before .. $after)" >&2
  exit 1
fi
# Without the variable the window stays up and says nothing: stop it after a moment.
quiet=$(DEPHASAGE_EXIT_AFTER_FIRST_FRAME=0 timeout 2 "$program")
if [ -n "$quiet" ]; then
  echo "printed without being asked: $quiet" >&2
  exit 1
fi
echo "first frame at $ns"
