#!/usr/bin/env bash
# Serves the built page on a free local port, runs the browser tests against it with Node's test
# runner, and stops the server whatever the outcome.
#   web/run-tests.sh [SITE_DIR]        (default: web/dist; make test-web builds it first)
set -euo pipefail
cd "$(dirname "$0")"
site="$(realpath "${1:-dist}")"
[ -f "$site/index.html" ] || { echo "run-tests: no page in $site (run make web)" >&2; exit 1; }

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
serveur=$!
trap 'kill "$serveur" 2>/dev/null || true; wait "$serveur" 2>/dev/null || true' EXIT

adresse="http://127.0.0.1:$port/"
for _ in $(seq 100); do
  python3 -c "import urllib.request, sys; urllib.request.urlopen(sys.argv[1], timeout=1)" "$adresse" 2>/dev/null && break
  sleep 0.1
done

DEPHASAGE_WEB_URL="$adresse" node --test tests/*.test.mjs
