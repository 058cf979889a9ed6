"""The desktop window through AT-SPI, as a screen reader sees it: names, roles, the sliders' values
and value texts, the panels' names and descriptions, the announcement after a user's change, F1,
the about box and the link by keyboard. Run by accessibilite.sh, which starts the program."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

echecs = []


def verifier(condition, message):
    if not condition:
        echecs.append(message)
        print("ÉCHEC :", message, file=sys.stderr)


def attendre(condition, secondes=10.0):
    """Runs the event loop until `condition()` holds or the time is over; returns its last value."""
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while True:
        while contexte.pending():
            contexte.iteration(False)
        resultat = condition()
        if resultat or time.monotonic() > fin:
            return resultat
        time.sleep(0.02)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "dephasage":
            return app
    return None


def noeuds(racine):
    yield racine
    for enfant in racine:
        if enfant is not None:
            yield from noeuds(enfant)


def touche(nom):
    subprocess.run(["xdotool", "key", nom], check=True)


def texte_de(noeud):
    texte = noeud.queryText()
    return texte.getText(0, texte.characterCount)


# The window's five sliders (the circuit's panel, hidden while the circuit is off, has its own).
CURSEURS = {"Amplitude de v(t)", "Phase à l'origine de v(t)", "Phase à l'origine de i(t)",
            "Se déplacer sur la période", "Changer la fréquence f(Hz)"}


def arbre_complet():
    """The program's nodes once its window and its five sliders are on the bus, else None: the
    program registers with the bus before its window's tree is all there."""
    app = application()
    if app is None:
        return None
    try:
        tous = list(noeuds(app))
    except Exception:  # a node went away while the tree was read: read it again
        return None
    try:
        curseurs = {n.name for n in tous if n.getRoleName() == "slider"}
    except Exception:
        return None
    return (app, tous) if CURSEURS <= curseurs else None


# The start-up alone may take long on a loaded machine.
lu = attendre(arbre_complet, 90)
if lu is None:
    app = application()
    sys.exit("accessibilite: the program is not on the accessibility bus" if app is None else
             f"accessibilite: the window's tree is incomplete: {[n.getRoleName() for n in noeuds(app)]}")
app, tous = lu
parNom = {}
for n in tous:
    parNom.setdefault((n.getRoleName(), n.name), n)

# The window is a frame named by its title, and every control that takes the focus has a name.
fenetre = app[0]
verifier(fenetre.getRoleName() == "frame" and fenetre.name.startswith("Logiciel d'étude des fonctions"),
         f"the window is a frame named by its title: {fenetre.getRoleName()} {fenetre.name!r}")
for n in tous:
    if n.getState().contains(pyatspi.STATE_FOCUSABLE):
        verifier(n.name.strip() != "", f"a focusable {n.getRoleName()} without a name")

# "Cas particuliers :" names its own group, and its buttons are labelled by it.
groupe = parNom.get(("panel", "Cas particuliers :"))
verifier(groupe is not None, "the group \"Cas particuliers :\" has its own name")
bouton = parNom.get(("push button", "Quadrature AV"))
libelles = [r.getTarget(0).name for r in bouton.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
verifier(libelles == ["Cas particuliers :"], f"\"Quadrature AV\" is labelled by its group: {libelles}")

# The sliders: role slider, values in the user's units, and what they say.
attendus = {
    "Amplitude de v(t)": (230, 0, 250, "230 V"),
    "Phase à l'origine de v(t)": (0, -6.29, 6.29, "0,00 rad (0°)"),
    "Phase à l'origine de i(t)": (0, -6.29, 6.29, "0,00 rad (0°)"),
    "Se déplacer sur la période": (0, 0, 20, "0,00 ms"),
    "Changer la fréquence f(Hz)": (50, 34.08, 65.92, "50 Hz"),
}
for nom, (valeur, mini, maxi, texte) in attendus.items():
    g = parNom.get(("slider", nom))
    verifier(g is not None, f"the slider {nom!r} has the role slider")
    if g is None:
        continue
    v = g.queryValue()
    verifier(abs(v.currentValue - valeur) < 1e-9 and abs(v.minimumValue - mini) < 0.01 and abs(v.maximumValue - maxi) < 0.01,
             f"{nom}: {v.currentValue} in [{v.minimumValue}, {v.maximumValue}]")
    verifier(texte_de(g) == texte, f"{nom} says {texte_de(g)!r}")

# The panels: graphics with a name and a description (the circuit's schematic, in its hidden panel,
# is read with it below).
panneaux = [n for n in tous if n.getRoleName() == "image" and n.name != "Schéma du circuit"
            and n.getState().contains(pyatspi.STATE_SHOWING)]
verifier(sorted(p.name for p in panneaux) == ["Diagramme de Fresnel", "Oscillogramme de v(t), i(t) et p(t)",
                                              "Échelle des tensions"], f"the panels: {[p.name for p in panneaux]}")
for p in panneaux:
    verifier(len(p.description) > 20, f"{p.name} is described: {p.description!r}")

# A step of the phase slider of v: the description follows and the notification speaks, once.
annonces = []


def surEvenement(e):
    if e.type.startswith("object:state-changed:showing") and e.detail1 == 1 and e.source.getRoleName() == "notification":
        annonces.append(e.source.name)


pyatspi.Registry.registerEventListener(surEvenement, "object:state-changed:showing")
oscillogramme = parNom[("image", "Oscillogramme de v(t), i(t) et p(t)")]
avant = oscillogramme.description
phaseV = parNom[("slider", "Phase à l'origine de v(t)")]
phaseV.queryComponent().grabFocus()
attendre(lambda: phaseV.getState().contains(pyatspi.STATE_FOCUSED))
touche("Right")
attendu = "Phase à l'origine de v(t) : 0,01 rad (0,6°) ; v(t) = 230.Rac(2).sin(314.t+0,01) ; (0,01rad) ou (0,6°)"
attendre(lambda: annonces, 5)
attendre(lambda: False, 0.6)  # three ticks of the timer: nothing more is said
verifier(annonces == [attendu], f"one announcement after the step: {annonces}")
verifier(texte_de(phaseV) == "0,01 rad (0,6°)", f"the slider says {texte_de(phaseV)!r}")
verifier(attendre(lambda: oscillogramme.description != avant) and "phase à l'origine 0,01 rad" in oscillogramme.description,
         f"the oscillogram's description follows: {oscillogramme.description!r}")

# F1 opens the about box, Escape closes it and the focus is back on the slider; Enter too.
def boite():
    return next((f for f in app if f is not None and f.name == "À propos de Déphasage"), None)


for fermer in ["Escape", "Return"]:
    touche("F1")
    verifier(attendre(boite), f"F1 opens the about box ({fermer})")
    touche(fermer)
    verifier(attendre(lambda: boite() is None), f"{fermer} closes the about box")
    verifier(attendre(lambda: phaseV.getState().contains(pyatspi.STATE_FOCUSED)), f"the focus is back after {fermer}")

# The link takes the focus and opens with Enter and with Space.
lien = next((n for n in tous if n.getRoleName() == "link"), None)
verifier(lien is not None and "orvin.example" in lien.name, "the link label is a link")
if lien is not None:
    lien.queryComponent().grabFocus()
    verifier(attendre(lambda: lien.getState().contains(pyatspi.STATE_FOCUSED)), "the link takes the focus")
    chemin = os.environ["ADRESSES_OUVERTES"]
    ouvertes = lambda: open(chemin).read().split() if os.path.exists(chemin) else []
    for t in ["Return", "space"]:
        touche(t)
    verifier(attendre(lambda: len(ouvertes()) == 2), f"Enter and Space open the page: {ouvertes()}")

# The circuit's panel (Alt+A then R): its sliders say their values in units, its readouts are
# read as said ("U R", not "U_R"), a step is announced, a refusal is an alert, and once the
# refusal is gone the field shows the value the circuit uses again.
def noeud(role, nom):
    try:
        return next((n for n in noeuds(app) if n.getRoleName() == role and n.name == nom), None)
    except Exception:  # a node went away while the tree was read
        return None


phaseV.queryComponent().grabFocus()
attendre(lambda: phaseV.getState().contains(pyatspi.STATE_FOCUSED))
# The panel's widgets are in the tree while hidden: wait until it shows.
def montre(n):
    try:
        return n is not None and n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def glissiere_r_montree():
    return (lambda n: n if montre(n) else None)(noeud("slider", "Résistance R, série E12"))


# On a loaded machine the menu may open after "r" was sent, which the window then takes as a
# plain key: send the letter once the menu shows, and open it again if the panel is still hidden.
for essai in range(2):
    touche("alt+a")
    attendre(lambda: montre(noeud("menu item", "Circuit R, L, C")), 10)
    touche("r")
    glissiereR = attendre(glissiere_r_montree, 30 if essai == 0 else 10)
    if glissiereR is not None:
        break
    touche("Escape")
verifier(glissiereR is not None, "the circuit's panel shows its sliders")
if glissiereR is not None:
    champs = {}
    for nom, lettre, unite in [("Résistance R", "R", "Ω"), ("Inductance L", "L", "H"), ("Capacité C", "C", "F")]:
        g = noeud("slider", f"{nom}, série E12")
        champ = noeud("text", f"{nom} en {unite}")
        champs[lettre] = champ
        verifier(g is not None and champ is not None, f"{nom}: a slider and a field")
        if g is None or champ is None:
            continue
        verifier(texte_de(g) == texte_de(champ) + unite, f"{nom}'s slider says {texte_de(g)!r}, its field {texte_de(champ)!r}")
        verifier(noeud("check box", f"{nom} présente") is not None, f"{nom}'s box is named")
    lectures = noeud("label", "Grandeurs du circuit")
    verifier(lectures is not None and "U R" in lectures.description and "_" not in lectures.description,
             f"the readouts are read as said: {lectures.description if lectures else None!r}")
    schema = noeud("image", "Schéma du circuit")
    verifier(schema is not None and schema.description.startswith("Circuit série : source 230 V, 50 Hz, R = "),
             f"the schematic is described: {schema.description if schema else None!r}")

    del annonces[:]
    glissiereR.queryComponent().grabFocus()
    attendre(lambda: glissiereR.getState().contains(pyatspi.STATE_FOCUSED))
    touche("Right")
    attendre(lambda: annonces, 20)
    verifier(len(annonces) == 1 and annonces[0].startswith("Résistance R : " + texte_de(glissiereR)),
             f"a step of R is announced with its value in ohms: {annonces}")

    # 68 H is out of L's range: refused, then R moved, and L's field says L's value again.
    champL = champs["L"]
    valeurL = texte_de(champL)
    champL.queryComponent().grabFocus()
    attendre(lambda: champL.getState().contains(pyatspi.STATE_FOCUSED))
    touche("ctrl+a")
    subprocess.run(["xdotool", "type", "68"], check=True)
    touche("Return")
    alerte = attendre(lambda: next((n for n in noeuds(app) if n.getRoleName() == "alert" and n.name), None), 20)
    verifier(alerte is not None and alerte.name.startswith("L : "), f"the refusal is an alert: {alerte.name if alerte else None!r}")
    verifier(texte_de(champL) == "68", "the refused text stays in its field while its message shows")
    glissiereR.queryComponent().grabFocus()
    attendre(lambda: glissiereR.getState().contains(pyatspi.STATE_FOCUSED))
    touche("Left")
    verifier(attendre(lambda: texte_de(champL) == valeurL, 20),
             f"once the refusal is gone, the field shows the circuit's value: {texte_de(champL)!r}, not {valeurL!r}")

if echecs:
    sys.exit(f"accessibilite: {len(echecs)} check(s) failed")
print("accessibilite: all checks passed")
