#!/usr/bin/env bash
# Renders the icon's PNG files from its SVG: 48 pixels for the desktop window, which falls back to
# it where Qt has no SVG reader, 192 and 512 for the page's web app manifest, and the manifest's
# maskable one: the icon within the middle 70 % (inside the circle every mask keeps) on the page's
# background colour, which fills the corners a launcher may show.
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick; run it after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
for taille in 48 192 512; do
  rsvg-convert -w "$taille" -h "$taille" data/icons/dephasage.svg -o "data/icons/dephasage-$taille.png"
done
rsvg-convert -w 358 -h 358 data/icons/dephasage.svg \
  | convert -size 512x512 xc:'#3a6ea5' - -gravity center -composite data/icons/dephasage-maskable-512.png
