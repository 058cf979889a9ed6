#!/usr/bin/env bash
# A coverage-guided fuzz run of dephasage-snapshot's argument parsing: libFuzzer with clang 14,
# AddressSanitizer and UndefinedBehaviorSanitizer, on the harness tests/fuzz/ArgumentsFuzz.cpp.
# Outside the test suite, as a run takes minutes.
#   scripts/fuzz.sh [SECONDS]        (default 300)
# The corpus lives in build/fuzz/corpus and grows from one run to the next. A finding is saved as
# build/fuzz/crash-<hash> (or leak-, timeout-, oom-), and
#   build/fuzz/arguments_fuzz build/fuzz/crash-<hash>
# runs that one input again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
out=build/fuzz
cxx=${FUZZ_CXX:-clang++-14}

mkdir -p "$out/corpus"
"$cxx" -std=c++20 -g -O1 -Wall -Wextra -Wpedantic -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
  -Isrc tests/fuzz/ArgumentsFuzz.cpp src/snapshot/Arguments.cpp src/actions/ReadAction.cpp src/canvas/Utf8.cpp -o "$out/arguments_fuzz"

# A few good command lines to start from, their words separated by NUL bytes as the harness cuts them.
n=0
seed() {
  n=$((n + 1))
  printf '%s\0' "$@" | head -c -1 >"$out/corpus/seed-$n"
}
seed --amplitude 250 --phase-v -157 --phase-i 629 --time 480 --pulsation 214
seed --current on --power off --animation on --ticks 100000
seed --click quadrature-av --click initialisation --click opposition
seed --decimal-separator , --json - --png panels.png
seed --decimal-separator "٫" --json state.json --help --version

echo "fuzz: running for $seconds s; rerun a finding with: $out/arguments_fuzz $out/<crash-file>"
"$out/arguments_fuzz" -max_total_time="$seconds" -dict=tests/fuzz/options.dict \
  -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus"
