#!/usr/bin/env python3
"""Lists the French texts written outside the catalogue (po/fr.po), and fails when there is one.

A French text is told by its letters: a string literal (C++, JavaScript) or a text of the page's
HTML with an accented Latin letter (é, à, ç, œ…). A French word without accents ("Nettoyage")
goes unseen; a sign (°, Ω, µ, φ, ×) is no letter of French and passes. Comments are skipped.
The few literals that stay outside on purpose are listed, with why, in hors-catalogue.txt:
"path<TAB>literal as written in the source".

  textes_hors_catalogue.py ROOT
"""

import re
import sys
import unicodedata
from pathlib import Path

CPP = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\((.*?)\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
JS = re.compile(r'//[^\n]*|/\*.*?\*/|`(?:\\.|[^`\\])*`|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
HTML = re.compile(r'<!--.*?-->|<script\b.*?</script>|<style\b.*?</style>|"[^"]*"|>[^<]+<', re.S)


def french(text):
    return any(ord(c) > 127 and unicodedata.category(c).startswith("L") and "LATIN" in unicodedata.name(c, "")
               for c in text)


def literals(path, pattern, skip):
    source = path.read_text(encoding="utf-8")
    for m in pattern.finditer(source):
        t = m.group(0)
        if t.startswith(skip) or not french(t):
            continue
        yield source.count("\n", 0, m.start()) + 1, t


def sources(root):
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            yield path, CPP, ("//", "/*", "'")
    for path in sorted((root / "web" / "app").glob("*.mjs")):
        yield path, JS, ("//", "/*")
    yield root / "web" / "index.html", HTML, ("<!--", "<script", "<style")


def allowed(root):
    entries = set()
    for line in (Path(__file__).parent / "hors-catalogue.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            path, _, literal = line.partition("\t")
            entries.add((path, literal))
    return entries


def main():
    root = Path(sys.argv[1])
    permis = allowed(root)
    seen, outside = set(), []
    for path, pattern, skip in sources(root):
        relative = str(path.relative_to(root))
        for line, text in literals(path, pattern, skip):
            if (relative, text) in permis:
                seen.add((relative, text))
            else:
                outside.append(f"{relative}:{line}: {text}")
    for path, text in sorted(permis - seen):
        print(f"note: hors-catalogue.txt lists a text no longer found: {path}\t{text}")
    if outside:
        print("French texts outside the catalogue: give each an entry in po/fr.po and call it by its id")
        print("(README, \"Adding a text\"), or list it in tests/texts/hors-catalogue.txt with why.")
        print("\n".join(outside))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
