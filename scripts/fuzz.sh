#!/usr/bin/env bash
# Coverage-guided fuzz runs with libFuzzer, clang 14, AddressSanitizer and UndefinedBehaviorSanitizer:
#   arguments_fuzz  the snapshot tool's command line (tests/fuzz/ArgumentsFuzz.cpp)
#   reglages_fuzz   the page's address (tests/fuzz/ReglagesFuzz.cpp)
#   valeur_si_fuzz  the values with an SI prefix, against a second reading of their grammar
#                   (tests/fuzz/ValeurSIFuzz.cpp)
# The harnesses are CMake targets of a build configured with DEPHASAGE_FUZZ, so they link the core
# from its one source list (src/Core.cmake) like the programs.
#   scripts/fuzz.sh [SECONDS [TARGET ...]]    (default 300 seconds for each target, every target)
# make test runs every target for a few seconds from a fixed seed, so a harness that no longer
# builds or links fails there. FUZZ_SEED picks the seed (default: libFuzzer's, from the clock).
# Each target's corpus lives in build/fuzz/corpus/TARGET and grows from one run to the next. A
# finding is saved as build/fuzz/TARGET-crash-<hash> (or -leak-, -timeout-, -oom-), and
#   build/fuzz/tests/fuzz/TARGET build/fuzz/TARGET-crash-<hash>
# runs that one input again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(arguments_fuzz reglages_fuzz valeur_si_fuzz)
out=build/fuzz
cxx=${FUZZ_CXX:-clang++-14}

cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DDEPHASAGE_FUZZ=ON -DDEPHASAGE_WERROR=ON \
  -DDEPHASAGE_TESTS=OFF -DDEPHASAGE_DESKTOP=OFF >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

# A few good inputs to start from. The command line's words are separated by NUL bytes, as the
# harness cuts them.
seed() {
  local dossier=$out/corpus/$1 nom=$2
  shift 2
  mkdir -p "$dossier"
  printf '%s\0' "$@" | head -c -1 >"$dossier/seed-$nom"
}
seed arguments_fuzz 1 --amplitude 250 --phase-v -157 --phase-i 629 --time 480 --pulsation 214
seed arguments_fuzz 2 --current on --power off --animation on --ticks 100000
seed arguments_fuzz 3 --click quadrature-av --click initialisation --click opposition
seed arguments_fuzz 4 --decimal-separator , --json - --png panels.png
seed arguments_fuzz 5 --decimal-separator "٫" --json state.json --help --version
seed arguments_fuzz 6 --circuit parallele --resistance 4.7k --inductance 470m --capacitance 2.2u --components rl
seed arguments_fuzz 7 --measure on --marker-v 20 --marker-i 512 --mean-power on --high-contrast on
seed reglages_fuzz 1 "amplitude=230&phase-i=-157&time=120&power=on&mean-power=on"
seed reglages_fuzz 2 "measure=on&marker-v=300&click=quadrature-av&animation=on&ticks=5"
seed reglages_fuzz 3 "decimal-separator=%2C&circuit=serie&resistance=4.7k&capacitance=123.45678n&components=rc"
seed reglages_fuzz 4 "time=1&time=0&click=nettoyage&click=tracer&ticks=100000&ticks=100000"
# The first byte picks the separator and the unit: 0 none and none, 8 "," and "Ω", 21 "٫" and "F".
seed_valeur() { mkdir -p "$out/corpus/valeur_si_fuzz"; printf "\\$(printf %o "$2")%s" "$3" >"$out/corpus/valeur_si_fuzz/seed-$1"; }
seed_valeur 1 0 "93555.515555555000p"
seed_valeur 2 8 "4,7 kΩ"
seed_valeur 3 21 "2٫2µF"
seed_valeur 4 0 "10 000e-3m"
seed_valeur 5 8 "1.000000000000000000k"

for cible in "${targets[@]}"; do
  echo "fuzz: $cible for $seconds s; rerun a finding with: $out/tests/fuzz/$cible $out/$cible-<finding>"
  "$out/tests/fuzz/$cible" -max_total_time="$seconds" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} \
    -dict=tests/fuzz/"$cible".dict -artifact_prefix="$out/$cible-" -print_final_stats=1 "$out/corpus/$cible"
done
