#!/usr/bin/python3
"""Checks the translations against the catalogue, po/fr.po: what a translator runs after editing.

  po/verifier.py              every language of po/LINGUAS but French
  po/verifier.py po/de.po     the files given

For each entry of fr.po, each file must hold the same msgctxt with the same msgid (a French text
changed since is not translated any more), a msgstr, no "fuzzy" flag, and in the msgstr exactly the
msgid's placeholders "{name}", each once, in any order. It must also keep what the code relies on:
the flags, the spaces and line ends at either end, one "&" where the French has one (none where it
has none) and distinct access letters on the menu bar; and it may use only the characters the
program's faces draw: Latin-1 and the signs the French texts use. An entry fr.po no longer has is
reported too. Ends with `msgfmt --check`. Exit status 1 and one line per fault, naming the file and
the entry; 0 and a summary when every file is whole.

Needs Debian's python3-polib and gettext.
"""

import re
import subprocess
import sys
from pathlib import Path

import polib

PLACE = re.compile(r"\{([a-z][a-zA-Z0-9]*)\}")
PO = Path(__file__).resolve().parent


def read(path):
    return [e for e in polib.pofile(str(path), wrapwidth=0) if not e.obsolete]


def ends(text):
    """The spaces and line ends a text starts and ends with."""
    return re.match(r"\s*", text).group(), re.search(r"\s*$", text).group()


def ends_allowed(french):
    """A translation's ends: the French's, or without the space French typography puts before ; : ! ?"""
    return {ends(french), ends(re.sub(r"[ \u00a0\u202f]([;:!?])", r"\1", french))}


def accelerator(text):
    """The letter after the one "&", or None; raises ValueError when "&" is misplaced."""
    if text.count("&") != 1:
        raise ValueError
    letter = text[text.index("&") + 1:text.index("&") + 2]
    if not letter.isalnum():
        raise ValueError
    return letter.lower()


def check_entry(fr, xx):
    if xx is None:
        return ["untranslated (missing)"]
    faults = []
    if xx.msgid != fr.msgid:
        faults.append("its msgid is not fr.po's: the French changed, translate it again")
    if "fuzzy" in xx.flags:
        faults.append("fuzzy")
    if not xx.msgstr:
        faults.append("untranslated (empty msgstr)")
        return faults
    wanted, given = PLACE.findall(fr.msgid), PLACE.findall(xx.msgstr)
    for name in sorted(set(wanted) - set(given)):
        faults.append(f"placeholder {{{name}}} missing")
    for name in sorted(set(given) - set(wanted)):
        faults.append(f"placeholder {{{name}}} is not the French's")
    for name in sorted({n for n in given if given.count(n) > 1}):
        faults.append(f"placeholder {{{name}}} given twice")
    if ("python-brace-format" in fr.flags) != ("python-brace-format" in xx.flags):
        faults.append("the flag python-brace-format differs from fr.po's")
    if ends(xx.msgstr) not in ends_allowed(fr.msgid):
        faults.append("the spaces or line ends at its ends differ from the French's")
    if "&" in fr.msgid:
        try:
            accelerator(xx.msgstr)
        except ValueError:
            faults.append('the French has one "&" before a letter: so must the translation')
    elif "&" in xx.msgstr:
        faults.append('"&" where the French has none')
    return faults


def check_file(path, french, drawable):
    faults = []
    entries = read(path)
    catalogue = polib.pofile(str(path), wrapwidth=0)
    code = path.stem
    if catalogue.metadata.get("Language") != code:
        faults.append(f"{path}: the header's Language is not {code!r}")
    by_id = {e.msgctxt: e for e in entries}
    for fr in french:
        for fault in check_entry(fr, by_id.get(fr.msgctxt)):
            faults.append(f"{path}: {fr.msgctxt}: {fault}")
        xx = by_id.get(fr.msgctxt)
        if xx and xx.msgstr:
            odd = sorted({c for c in xx.msgstr if c not in drawable})
            if odd:
                faults.append(f"{path}: {fr.msgctxt}: characters the faces do not draw: "
                              + " ".join(f"U+{ord(c):04X}" for c in odd))
    known = {e.msgctxt for e in french}
    for e in entries:
        if e.msgctxt not in known:
            faults.append(f"{path}: {e.msgctxt}: not in fr.po any more (remove it or mark it obsolete)")
    letters = {}
    for e in entries:
        if e.msgctxt.startswith("bureau.Menu") and "&" in e.msgstr:
            try:
                letters.setdefault(accelerator(e.msgstr), []).append(e.msgctxt)
            except ValueError:
                pass
    for letter, ids in letters.items():
        if len(ids) > 1:
            faults.append(f"{path}: the menu bar's titles {', '.join(ids)} share the access letter {letter!r}")
    run = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(path)], capture_output=True, text=True)
    if run.returncode:
        faults.append(f"{path}: msgfmt --check: {run.stderr.strip()}")
    return faults


def languages():
    linguas = PO / "LINGUAS"
    if linguas.exists():
        codes = [c for line in linguas.read_text().splitlines() if not line.startswith("#") for c in line.split()]
    else:
        codes = [p.stem for p in sorted(PO.glob("*.po"))]
    return [PO / f"{c}.po" for c in codes if c != "fr"]


def main(argv):
    french = read(PO / "fr.po")
    drawable = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)} | {"\n"}
    drawable |= {c for e in french for c in e.msgid}
    files = [Path(a) for a in argv] or languages()
    faults = []
    for path in files:
        if not path.exists():
            faults.append(f"{path}: no such file")
            continue
        faults += check_file(path, french, drawable)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(files)} translations, {len(french)} entries each: complete, placeholders kept")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
