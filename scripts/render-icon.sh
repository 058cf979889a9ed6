#!/usr/bin/env bash
# Renders the icon's PNG files from its SVG: 48 pixels for the desktop window, which falls back to
# it where Qt has no SVG reader, 192 and 512 for the page's web app manifest.
# Needs rsvg-convert (Debian package librsvg2-bin); run it after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
for taille in 48 192 512; do
  rsvg-convert -w "$taille" -h "$taille" data/icons/dephasage.svg -o "data/icons/dephasage-$taille.png"
done
