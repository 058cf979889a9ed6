#!/usr/bin/python3
"""Makes the program's own faces, data/fonts/DephasageSans-{Regular,Bold}.{ttf,woff2}, from
Liberation Sans 2 (Debian's fonts-liberation2).

The window's layout was made for Liberation Sans's widths; a machine without it falls back to a
wider face and cuts captions. The program therefore carries the two faces it uses: the desktop
embeds the TTF files as resources, the page serves the WOFF2 files. They are subsets (Latin-1 and
the few signs French typography adds) with the hinting, the kerning and every other layout table
of the original kept, so text is drawn as where Liberation Sans is installed. The subset is a
Modified Version under the SIL Open Font License, whose Reserved Font Name "Liberation" it may
not carry: the family is renamed "Dephasage Sans".

The worksheets' PDF embeds the same two faces with more characters (data/fonts/print/): the Greek
letters, the subscript digits, the arrows and the mathematical signs that the catalogue's texts
write (φ, ω, Ω, Δ, f₀, √, ≈, →), which a screen finds in a fallback face but a printed page must
carry itself. They are TrueType only: nothing else loads them.

Needs python3-fonttools and python3-brotli; the normal build uses the committed output.
    tools/fonts/subset-fonts.py [FONT_FOLDER [OUTPUT_FOLDER]]
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILLE = "Dephasage Sans"
STYLES = ("Regular", "Bold")

# Printable Latin-1, then the French signs outside it: Œ œ Ÿ, the dashes, the curly quotes, the
# ellipsis, the narrow no-break space, the euro sign, the minus sign, ≤ and ≥.
CARACTERES = (
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
    + [0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x202F,
       0x20AC, 0x2212, 0x2264, 0x2265]
)

# The print faces' additions: the Greek block, superscripts and subscripts, arrows, and the
# mathematical operators Liberation Sans draws (those it lacks are skipped by the subsetter).
IMPRESSION = (
    list(range(0x391, 0x3CA)) + list(range(0x2070, 0x209D)) + list(range(0x2190, 0x2196))
    + [0x2009, 0x2032, 0x2033, 0x2202, 0x2206, 0x2211, 0x2215, 0x2219, 0x221A, 0x221E, 0x222B,
       0x2248, 0x2260, 0x2261]
)


def Options():
    options = subset.Options()
    options.layout_features = ["*"]  # kerning, ligatures...: the same shaping as the original
    options.legacy_kern = True       # the old kern table too, for renderers that read only it
    options.name_IDs = ["*"]         # keeps the copyright, licence and its address
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    return options


# Family, full name, PostScript name, unique identifier: "Liberation" appears nowhere in them.
def Renommer(police, style):
    noms = police["name"]
    for enregistrement in list(noms.names):
        if enregistrement.nameID in (16, 17, 21, 22):
            noms.removeNames(nameID=enregistrement.nameID)
    pleins = FAMILLE if style == "Regular" else f"{FAMILLE} {style}"
    for nameID, texte in ((1, FAMILLE), (2, style), (3, f"{FAMILLE} {style} (subset of Liberation Sans 2)"),
                          (4, pleins), (6, f"{FAMILLE.replace(' ', '')}-{style}")):
        noms.setName(texte, nameID, 3, 1, 0x409)
        noms.setName(texte, nameID, 1, 0, 0)


def Plage(texte):
    # "0100-017F": a range of code points to add (Latin Extended-A for Polish, Czech, Romanian).
    try:
        premier, dernier = (int(x, 16) for x in texte.split("-"))
    except ValueError:
        sys.exit(f"subset-fonts: {texte} is not a range FIRST-LAST of hexadecimal code points")
    if dernier < premier:
        sys.exit(f"subset-fonts: {texte} ends before it starts")
    return list(range(premier, dernier + 1))


def SousEnsemble(source, style, caracteres):
    # Timestamps as in the original, so a rerun on the same input gives the same bytes.
    police = TTFont(source, recalcTimestamp=False)
    sousEnsemble = subset.Subsetter(Options())
    sousEnsemble.populate(unicodes=caracteres)
    sousEnsemble.subset(police)
    Renommer(police, style)
    return police


def Produire(source, sortie, style):
    police = SousEnsemble(source, style, CARACTERES)
    base = sortie / f"{FAMILLE.replace(' ', '')}-{style}"
    police.flavor = None
    police.save(f"{base}.ttf")
    police.flavor = "woff2"
    police.save(f"{base}.woff2")
    print(f"{base}.ttf, {base}.woff2")
    impression = sortie / "print" / f"{FAMILLE.replace(' ', '')}-{style}.ttf"
    impression.parent.mkdir(exist_ok=True)
    SousEnsemble(source, style, CARACTERES + IMPRESSION).save(str(impression))
    print(impression)


def main():
    # subset-fonts.py [FONTS_DIR [OUTPUT_DIR]] [--add FIRST-LAST ...]
    global CARACTERES
    mots = sys.argv[1:]
    if "--add" in mots:
        i = mots.index("--add")
        CARACTERES = sorted(set(CARACTERES).union(*(Plage(m) for m in mots[i + 1:])))
        mots = mots[:i]
    dossier = pathlib.Path(mots[0] if len(mots) > 0 else "/usr/share/fonts/truetype/liberation2")
    sortie = pathlib.Path(mots[1] if len(mots) > 1 else pathlib.Path(__file__).resolve().parents[2] / "data/fonts")
    for style in STYLES:
        source = dossier / f"LiberationSans-{style}.ttf"
        if not source.is_file():
            sys.exit(f"subset-fonts: {source} is missing (Debian package fonts-liberation2)")
        Produire(source, sortie, style)


if __name__ == "__main__":
    main()
