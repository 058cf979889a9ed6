#!/usr/bin/env python3
"""The snapshot tool's --csv read back by Python's csv module: every value equal, within 1e-9, to
the model computed here independently from the state the --json of the same run gives (not from
the tool's code), with either decimal separator, in the original window and with the circuit.

    v = U√2 sin(ωt + φv), i = I√2 sin(ωt + φi), p = v·i / 1000, t(k) = 2π k / (314 × 480) s

usage: csv_relu.py SNAPSHOT_TOOL
"""
import csv
import io
import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

OUTIL = sys.argv[1]
TOLERANCE = 1e-9
COLONNES = range(0, 513)
REGLAGES = [
    ["--voltage", "230", "--frequency", "50", "--phase-v-degrees", "30", "--phase-i-degrees", "-60"],
    ["--mains", "120-60", "--phase-i", "-157"],
    ["--circuit", "serie", "--current", "on", "--pulsation", "311"],
    ["--circuit", "parallele", "--resistance", "100", "--inductance", "470m", "--capacitance", "10u"],
    ["--circuit", "serie", "--components", "rl", "--amplitude", "17"],
    # a short circuit: series L and C alone at resonance, no finite current
    ["--circuit", "serie", "--components", "lc", "--capacitance", "10u", "--inductance", "1.6", "--pulsation", "250"],
    # the figure XY: v and i in divisions of their calibres
    ["--xy", "on", "--phase-i", "-52", "--amps-per-div", "100m"],
]
echecs = []


def lancer(arguments, dossier):
    json_chemin, csv_chemin = Path(dossier, "etat.json"), Path(dossier, "donnees.csv")
    subprocess.run([OUTIL, *arguments, "--json", str(json_chemin), "--csv", str(csv_chemin)], check=True)
    return json.loads(json_chemin.read_text()), csv_chemin.read_bytes()


def attendu(etat):
    """Each column's expected value at column k, by its header."""
    s = etat["state"]
    u, w, phi_v = -s["Amplitude"], s["Pulsation"], s["PhaseV"] / 100
    c = etat["circuit"]
    if c["mode"] != "off":
        courant = c["I"]
        phi_i = phi_v - c["phiDegrees"] * math.pi / 180 if c["phiDegrees"] is not None else None
    else:
        courant, phi_i = u / 3, s["PhaseI"] / 100

    def t(k):
        return 2 * math.pi * k / (314 * 480)

    def onde(efficace, phase):
        if efficace is None or phase is None:
            return lambda k: None
        return lambda k: efficace * math.sqrt(2) * math.sin(w * t(k) + phase)

    v, i = onde(u, phi_v), onde(courant, phi_i)
    colonnes = {
        "t (ms)": lambda k: t(k) * 1000,
        "v (V)": v,
        "i (mA)": i,
        "p (W)": lambda k: None if i(k) is None else v(k) * i(k) / 1000,
    }
    quart = math.pi / 2
    if c["mode"] == "serie":
        for nom, decalage in (("R", 0), ("L", quart), ("C", -quart)):
            if nom.lower() in c["components"]:
                colonnes[f"u_{nom} (V)"] = onde(c.get("U" + nom), None if phi_i is None else phi_i + decalage)
    elif c["mode"] == "parallele":
        for nom, decalage in (("R", 0), ("L", -quart), ("C", quart)):
            if nom.lower() in c["components"]:
                colonnes[f"i_{nom} (mA)"] = onde(c.get("I" + nom), phi_v + decalage)
    if etat["xy"]["on"]:
        o = etat["oscilloscope"]
        colonnes["X (div)"] = lambda k: v(k) / o["voltsPerDiv"]
        colonnes["Y (div)"] = lambda k: None if i(k) is None else i(k) / 1000 / o["ampsPerDiv"]
    return colonnes


def verifier(arguments, separateur):
    with tempfile.TemporaryDirectory() as dossier:
        etat, octets = lancer(arguments + ["--decimal-separator", separateur], dossier)
    nom = " ".join(arguments) + f" (separator {separateur})"
    texte = octets.decode("utf-8")
    if not texte.endswith("\r\n") or "\n" in texte.replace("\r\n", ""):
        echecs.append(f"{nom}: lines not ended by CRLF")
    delimiteur = ";" if separateur == "," else ","
    lignes = list(csv.reader(io.StringIO(texte, newline=""), delimiter=delimiteur, strict=True))
    colonnes = attendu(etat)
    if lignes[0] != list(colonnes):
        echecs.append(f"{nom}: header {lignes[0]} instead of {list(colonnes)}")
        return
    if len(lignes) != 1 + len(COLONNES):
        echecs.append(f"{nom}: {len(lignes) - 1} rows instead of {len(COLONNES)}")
        return
    for k, ligne in zip(COLONNES, lignes[1:]):
        for entete, champ in zip(lignes[0], ligne):
            prevu = colonnes[entete](k)
            if prevu is None:
                if champ != "":
                    echecs.append(f"{nom}: row {k} {entete} is {champ!r}, no finite value expected")
                continue
            if separateur != "." and "." in champ:
                echecs.append(f"{nom}: row {k} {entete} {champ!r} holds a point")
            lu = float(champ.replace(separateur, "."))
            if abs(lu - prevu) > TOLERANCE:
                echecs.append(f"{nom}: row {k} {entete} reads {lu!r}, the model gives {prevu!r}")


for reglage in REGLAGES:
    for separateur in (".", ","):
        verifier(reglage, separateur)
for e in echecs[:20]:
    print(e)
sys.exit(1 if echecs else 0)
