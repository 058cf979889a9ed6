#!/usr/bin/env python3
"""The catalogue's generator over a small French catalogue and one translation: what it refuses
(a placeholder dropped or added, a header for another language, a language listed without its
file) and what shows the French (an entry missing, fuzzy, or made for an older French text)."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATEUR = Path(__file__).resolve().parents[2] / "tools" / "textes" / "generer.py"

HEAD = '''msgid ""
msgstr ""
"Language: {langue}\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"

'''

FRANCAIS = HEAD.format(langue="fr") + '''#, python-brace-format
msgctxt "lectures.Frequence"
msgid "Fréquence f(Hz) = {valeur}"
msgstr ""

msgctxt "noms.Courant"
msgid "courant i(t)"
msgstr ""

msgctxt "noms.Puissance"
msgid "puissance p(t)"
msgstr ""

msgctxt "page.Titre"
msgid "Déphasage"
msgstr ""
'''


def entree(id, fr, traduit, drapeaux=""):
    return f'{drapeaux}msgctxt "{id}"\nmsgid "{fr}"\nmsgstr "{traduit}"\n\n'


FREQUENCE = "#, python-brace-format\n"


class Generateur(unittest.TestCase):
    def lancer(self, traduction, linguas="fr en", options=("--complete",)):
        with tempfile.TemporaryDirectory() as dossier:
            po = Path(dossier)
            (po / "fr.po").write_text(FRANCAIS, encoding="utf-8")
            (po / "LINGUAS").write_text(linguas + "\n", encoding="utf-8")
            if traduction is not None:
                (po / "en.po").write_text(traduction, encoding="utf-8")
            fait = subprocess.run([sys.executable, str(GENERATEUR), str(po / "fr.po"), *options,
                                   "--js", str(po / "textes.mjs")], capture_output=True, text=True)
            js = (po / "textes.mjs").read_text(encoding="utf-8") if (po / "textes.mjs").exists() else ""
            return fait, js

    def test_a_placeholder_dropped_added_or_renamed_stops_the_build(self):
        for traduit in ["Frequency f(Hz) =", "Frequency {valeur} {unite}", "Frequency {value}",
                        "{valeur} {valeur}"]:
            for drapeaux in [FREQUENCE, "#, fuzzy, python-brace-format\n"]:
                with self.subTest(traduit=traduit, drapeaux=drapeaux):
                    fait, _ = self.lancer(HEAD.format(langue="en") + entree(
                        "lectures.Frequence", "Fréquence f(Hz) = {valeur}", traduit, drapeaux), options=())
                    self.assertNotEqual(fait.returncode, 0)
                    self.assertIn("lectures.Frequence", fait.stderr)

    def test_the_file_must_be_the_language_it_is_listed_as(self):
        for traduction, linguas, message in [
                (HEAD.format(langue="de"), "fr en", "Language"),
                (None, "fr en", "no such file"),
                (HEAD.format(langue="en"), "en fr", "fr first"),
                (HEAD.format(langue="en"), "fr en en", "once"),
                (HEAD.format(langue="en") + 'msgid "sans fin\n', "fr en", "")]:
            with self.subTest(linguas=linguas, message=message):
                fait, _ = self.lancer(traduction, linguas, options=())
                self.assertNotEqual(fait.returncode, 0)
                self.assertIn(message, fait.stderr)

    def test_what_is_not_translated_shows_the_french_and_fails_the_completeness_check(self):
        traduction = HEAD.format(langue="en") + "".join([
            entree("lectures.Frequence", "Fréquence f(Hz) = {valeur}", "Frequency {valeur} Hz", FREQUENCE),
            entree("noms.Courant", "courant i(t)", "current i(t)", "#, fuzzy\n"),
            entree("noms.Puissance", "puissance (ancienne)", "power p(t)"),
            entree("page.Titre", "Déphasage", "Phase shift"),
            entree("noms.Supprime", "n'existe plus", "gone")])
        fait, js = self.lancer(traduction)
        self.assertNotEqual(fait.returncode, 0)
        self.assertIn("2 entries untranslated or fuzzy: noms.Courant, noms.Puissance", fait.stderr)
        self.assertIn('"en": {"page.Titre": "Phase shift"}', js)
        fait, js = self.lancer(traduction, options=())
        self.assertEqual(fait.returncode, 0, fait.stderr)

    def test_a_complete_translation_passes(self):
        fait, _ = self.lancer(HEAD.format(langue="en") + "".join([
            entree("lectures.Frequence", "Fréquence f(Hz) = {valeur}", "f(Hz) = {valeur}", FREQUENCE),
            entree("noms.Courant", "courant i(t)", "current i(t)"),
            entree("noms.Puissance", "puissance p(t)", "power p(t)"),
            entree("page.Titre", "Déphasage", "Déphasage")]))
        self.assertEqual(fait.returncode, 0, fait.stderr)


if __name__ == "__main__":
    unittest.main()
