#!/usr/bin/env bash
# The long animation without a display: 1,000,000 ticks of the 200 ms timer (more than 55 hours
# of class time) with "Animation = f(t)" checked, the curve boxes toggled now and then and the
# circuit R, L, C on two thirds of the time, its components, values and pulsation changed. Fails
# when the resident memory after the run is more than 1 MB above what it was after the first
# 1,000 ticks, when the window's bookkeeping went wrong, or when its panels differ from those of a
# twin window redrawing from scratch. About five minutes (4 min 43 s measured, one core).
#   scripts/soak.sh [build-dir]       (default build/dev, configured and built as make build does)
# Environment: SOAK_TICKS (1000000), SOAK_LIMIT_KB (1024).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}

if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$build" != build/dev ]; then
    echo "soak: $build is not a configured build folder" >&2
    exit 1
  fi
  cmake --preset dev
fi
cmake --build "$build" --target dephasage_soak
exec "$build/tests/reliability/dephasage_soak" "${SOAK_TICKS:-1000000}" "${SOAK_LIMIT_KB:-1024}"
