#!/usr/bin/env python3
"""The snapshot tool's --worksheet read back with poppler's tools, against the JSON of the same
series and the window's picture:

- pdfinfo: A4 pages, the exercises two a page (one under the heading), then the answer key;
- pdffonts: every face embedded, a subset of the program's own (Dephasage Sans);
- pdftotext: the heading, every question, answer and worked solution of the JSON's series;
- pdfimages: each exercise's picture is the window's, each pixel repeated as 3 × 3, marked not to
  be smoothed (the first one compared pixel for pixel with the tool's --png of the same setting);
- the same run twice gives the same bytes, another seed another file;
- without a series the tool refuses in French, exit status 2, and writes nothing.

usage: fiche_pdf.py SNAPSHOT_TOOL
"""
import json
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

OUTIL = sys.argv[1]
echecs = []


def verifier(condition, message):
    if not condition:
        echecs.append(message)


def texte_de(commande):
    return subprocess.run(commande, check=True, capture_output=True, text=True).stdout


def mots(texte):
    """The text's words, whatever the lines and spaces between them."""
    return " ".join(texte.split())


def lire_png(chemin):
    """An 8-bit RGB PNG as (width, height, rows of bytes)."""
    octets = Path(chemin).read_bytes()
    position, donnees, largeur, hauteur = 8, b"", 0, 0
    while position < len(octets):
        longueur, genre = struct.unpack(">I4s", octets[position:position + 8])
        corps = octets[position + 8:position + 8 + longueur]
        if genre == b"IHDR":
            largeur, hauteur, profondeur, couleur = struct.unpack(">IIBB", corps[:10])
            assert (profondeur, couleur) == (8, 2), "an 8-bit RGB PNG"
        elif genre == b"IDAT":
            donnees += corps
        position += 12 + longueur
    brut, pas, lignes, dessus = zlib.decompress(donnees), 3 * largeur, [], bytearray(3 * largeur)
    for y in range(hauteur):
        filtre, ligne = brut[y * (pas + 1)], bytearray(brut[y * (pas + 1) + 1:(y + 1) * (pas + 1)])
        for x in range(pas):
            a = ligne[x - 3] if x >= 3 else 0
            b, c = dessus[x], dessus[x - 3] if x >= 3 else 0
            if filtre == 1:
                ligne[x] = (ligne[x] + a) & 255
            elif filtre == 2:
                ligne[x] = (ligne[x] + b) & 255
            elif filtre == 3:
                ligne[x] = (ligne[x] + (a + b) // 2) & 255
            elif filtre == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                ligne[x] = (ligne[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        lignes.append(bytes(ligne))
        dessus = ligne
    return largeur, hauteur, lignes


def lire_ppm(chemin):
    octets = Path(chemin).read_bytes()
    entete = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", octets)
    largeur, hauteur = int(entete.group(1)), int(entete.group(2))
    corps = octets[entete.end():]
    return largeur, hauteur, [corps[y * 3 * largeur:(y + 1) * 3 * largeur] for y in range(hauteur)]


def agrandie(image, facteur):
    """Each pixel repeated as facteur × facteur."""
    largeur, hauteur, lignes = image
    resultat = []
    for ligne in lignes:
        large = b"".join(ligne[3 * x:3 * x + 3] * facteur for x in range(largeur))
        resultat += [large] * facteur
    return largeur * facteur, hauteur * facteur, resultat


def lancer(arguments, dossier, nom="fiche.pdf"):
    chemin = Path(dossier, nom)
    resultat = subprocess.run([OUTIL, *arguments, "--worksheet", str(chemin)], capture_output=True, text=True)
    return resultat, chemin


def serie_en_json(arguments):
    return json.loads(texte_de([OUTIL, *arguments, "--decimal-separator", ",", "--json", "-"]))["exercise"]


def verifier_fiche(genre, nombre, graine, dossier):
    arguments = ["--exercise", genre, "--count", str(nombre), "--seed", str(graine)]
    resultat, pdf = lancer(arguments, dossier, f"{genre}.pdf")
    verifier(resultat.returncode == 0, f"{genre}: exit status {resultat.returncode}: {resultat.stderr}")
    if resultat.returncode != 0:
        return
    serie = serie_en_json(arguments)["series"]

    info = texte_de(["pdfinfo", str(pdf)])
    verifier("(A4)" in info, f"{genre}: pages not A4:\n{info}")
    pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    verifier(pages >= 1 + (nombre + 1) // 2, f"{genre}: {pages} pages for {nombre} exercises and the key")

    polices = texte_de(["pdffonts", str(pdf)]).splitlines()[2:]
    verifier(len(polices) >= 2, f"{genre}: fonts {polices}")
    for ligne in polices:
        champs = ligne.split()
        verifier(re.fullmatch(r"[A-Z]{6}\+DephasageSans-(Regular|Bold)", champs[0]) is not None,
                 f"{genre}: a face that is not the program's: {ligne}")
        # name, type (one or two words), encoding, then emb sub uni: all "yes"
        verifier(champs[-5:-2] == ["yes", "yes", "yes"], f"{genre}: a face not embedded as a subset: {ligne}")

    texte = mots(texte_de(["pdftotext", str(pdf), "-"]))
    for attendu in ["Fiche d'exercices", "Nom :", "Classe :", "Date :", "Corrigé", f"Série {graine}"]:
        verifier(attendu in texte, f"{genre}: {attendu!r} missing from the text")
    for n, e in enumerate(serie, 1):
        verifier(mots(e["question"]) in texte, f"{genre}: question {n} missing: {e['question']!r}")
        verifier(mots(f"Exercice {n} : {e['answer']}") in texte, f"{genre}: answer {n} missing: {e['answer']!r}")
        verifier(mots(e["solution"]) in texte, f"{genre}: solution {n} missing: {e['solution']!r}")
    # The key comes after every question.
    cle = texte.find("Corrigé")
    verifier(all(texte.find(mots(e["question"])) < cle for e in serie), f"{genre}: a question after the key")

    liste = texte_de(["pdfimages", "-list", str(pdf)]).splitlines()[2:]
    verifier(len(liste) == nombre, f"{genre}: {len(liste)} pictures for {nombre} exercises")
    # page num type width height color comp bpc enc interp ...
    for ligne in liste:
        champs = ligne.split()
        verifier(champs[2] == "image" and int(champs[3]) % 3 == 0 and int(champs[4]) == 3 * 513 and champs[9] == "no",
                 f"{genre}: a picture not at 3 × its pixels, or smoothed: {ligne}")

    # The first picture is the window's of the first exercise, pixel for pixel, three times.
    png = Path(dossier, f"{genre}.png")
    subprocess.run([OUTIL, *arguments, "--decimal-separator", ",", "--png", str(png)], check=True)
    subprocess.run(["pdfimages", "-f", "1", "-l", "1", str(pdf), str(Path(dossier, genre))], check=True)
    extraite = lire_ppm(Path(dossier, f"{genre}-000.ppm"))
    verifier(extraite == agrandie(lire_png(png), 3), f"{genre}: the first picture is not the window's ×3")

    # The same run, the same bytes.
    _, encore = lancer(arguments, dossier, f"{genre}-encore.pdf")
    verifier(pdf.read_bytes() == encore.read_bytes(), f"{genre}: the same series gave other bytes")
    _, autre = lancer(["--exercise", genre, "--count", str(nombre), "--seed", str(graine + 1)], dossier, "autre.pdf")
    verifier(pdf.read_bytes() != autre.read_bytes(), f"{genre}: another seed gave the same file")


def verifier_refus(dossier):
    for arguments in ([], ["--exercise", "phase", "--exercise", "off"]):
        resultat, pdf = lancer(arguments, dossier, "refus.pdf")
        verifier(resultat.returncode == 2, f"{arguments}: exit status {resultat.returncode}, not 2")
        verifier("série d'exercices" in resultat.stderr and "--exercise" in resultat.stderr,
                 f"{arguments}: not the French message: {resultat.stderr!r}")
        verifier(not pdf.exists(), f"{arguments}: a file was written")
    verifier(sorted(p.name for p in Path(dossier).iterdir()) == [], "files left in the folder")


with tempfile.TemporaryDirectory() as dossier:
    verifier_refus(dossier)
with tempfile.TemporaryDirectory() as dossier:
    verifier_fiche("phase", 6, 42, dossier)
    verifier_fiche("nature", 3, 7, dossier)

for e in echecs:
    print("FAIL:", e)
sys.exit(1 if echecs else 0)
