#!/usr/bin/env bash
# Renders the icon's 48-pixel PNG from its SVG; the desktop window falls back to it where Qt has
# no SVG reader. Needs rsvg-convert (Debian package librsvg2-bin); run it after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
rsvg-convert -w 48 -h 48 data/icons/dephasage.svg -o data/icons/dephasage-48.png
