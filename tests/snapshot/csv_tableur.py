#!/usr/bin/env python3
"""A spreadsheet opens the snapshot tool's CSV into numbers, not text: LibreOffice's headless
converter (Debian's libreoffice-calc-nogui) reads the file with each separator in the locale that
writes it (";" and the decimal comma in French, "," and the point in English) into a flat
OpenDocument sheet, in which every cell under the header must be a number equal to the field.

usage: csv_tableur.py SNAPSHOT_TOOL SOFFICE
"""
import csv
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

OUTIL, SOFFICE = sys.argv[1], sys.argv[2]
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
# The filter's options: field separator, text delimiter ("), UTF-8 (76), from line 1, no column
# formats, the language (Windows LCID: 1036 French, 1033 English US).
CAS = [(",", ";", "1036"), (".", ",", "1033")]
echecs = []


def cellules(ligne):
    """The row's cells, a repeated one as many times as it stands."""
    for c in ligne.iter(TABLE + "table-cell"):
        for _ in range(int(c.get(TABLE + "number-columns-repeated", "1"))):
            yield c


for decimal, champs, langue in CAS:
    with tempfile.TemporaryDirectory() as dossier:
        d = Path(dossier)
        arguments = ["--circuit", "serie", "--current", "on", "--decimal-separator", decimal, "--csv", str(d / "donnees.csv")]
        subprocess.run([OUTIL, *arguments], check=True)
        # A profile of its own, so that runs side by side do not share one.
        subprocess.run([SOFFICE, f"-env:UserInstallation=file://{d}/profil", "--headless", "--norestore",
                        f"--infilter=CSV:{ord(champs)},34,76,1,,{langue}", "--convert-to", "fods",
                        "--outdir", str(d), str(d / "donnees.csv")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with open(d / "donnees.csv", newline="", encoding="utf-8") as f:
            lignes = list(csv.reader(f, delimiter=champs))
        feuille = ET.parse(d / "donnees.fods").getroot()
        rangees = [list(cellules(r)) for r in feuille.iter(TABLE + "table-row")]
    for n, (ligne, rangee) in enumerate(zip(lignes, rangees)):
        for m, champ in enumerate(ligne):
            c = rangee[m] if m < len(rangee) else None
            genre = c.get(OFFICE + "value-type") if c is not None else None
            if n == 0:
                if genre != "string":
                    echecs.append(f"{decimal}: header {champ!r} opened as {genre}")
            elif genre != "float":
                echecs.append(f"{decimal}: row {n} {lignes[0][m]} {champ!r} opened as {genre}, not a number")
            elif abs(float(c.get(OFFICE + "value")) - float(champ.replace(decimal, "."))) > 1e-9:
                echecs.append(f"{decimal}: row {n} {lignes[0][m]} {champ!r} opened as {c.get(OFFICE + 'value')}")
    if len(rangees) < len(lignes):
        echecs.append(f"{decimal}: {len(rangees)} rows opened of {len(lignes)}")
for e in echecs[:20]:
    print(e)
sys.exit(1 if echecs else 0)
