#!/usr/bin/env python3
"""Turns the catalogue of texts (po/fr.po and its translations) into what the programs read.

Each entry is one text: its msgctxt is the id ("room.Name"), its msgid the French, which is the
program's own language; a translation po/xx.po gives the same ids with a msgstr. Placeholders are
named, "{valeur}", and a sentence is always one entry: its words are never glued from pieces.
The languages are those listed in po/LINGUAS beside fr.po, French first. A translation that drops
or adds a placeholder stops the build; an entry untranslated, fuzzy, or made for another French
text than today's shows the French (--complete lists them and fails).

  generer.py fr.po --cpp DIR      texts/Textes.h and texts/Textes.cpp in DIR (the core's table)
  generer.py fr.po --js FILE      the page's texts (the ids in "page."), as an ES module
  generer.py fr.po --html IN OUT  the page's HTML: each "{{room.Name}}" in IN replaced by its text
  generer.py fr.po --manifest IN DIR  the web app manifest, one per language, in DIR
  generer.py fr.po --pot FILE     the template a translator starts from
  generer.py fr.po --complete     fails naming every entry a language lacks or has fuzzy

The C++ side declares one function per id: catalogue::room::Name() for a text without placeholders,
catalogue::room::Name({.valeur = ..., .unite = ...}) for a sentence, whose argument has one field per
placeholder and none other, each one required. So a misspelt id, a placeholder forgotten or one
too many stop the build. Anything wrong in the catalogue itself stops it too, with the line.
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

import polib

ID = re.compile(r"^([a-z][a-zA-Z0-9]*)\.([A-Z][A-Za-z0-9]*)$")
PLACE = re.compile(r"\{([a-z][a-zA-Z0-9]*)\}")


def fail(entry, message):
    sys.exit(f"{entry.linenum}: {entry.msgctxt or entry.msgid!r}: {message}")


def read(path):
    catalogue = polib.pofile(str(path), wrapwidth=0)
    entries, seen = [], set()
    for e in catalogue:
        if e.obsolete:
            continue
        if not e.msgctxt or not ID.match(e.msgctxt):
            fail(e, 'each text needs an id "room.Name" as its msgctxt')
        if e.msgctxt in seen:
            fail(e, "id given twice")
        seen.add(e.msgctxt)
        names = PLACE.findall(e.msgid)
        if len(set(names)) != len(names):
            fail(e, "a placeholder appears twice")
        if names and "python-brace-format" not in e.flags:
            fail(e, "a sentence with placeholders is flagged python-brace-format")
        entries.append((e, names))
    return entries


def codes(source):
    # po/LINGUAS, gettext's list: the codes separated by blanks, "#" starting a comment.
    path = Path(source).with_name("LINGUAS")
    listed = path.read_text(encoding="utf-8").split("\n") if path.exists() else []
    found = [c for line in listed for c in line.split("#")[0].split()]
    if not found or found[0] != "fr" or len(set(found)) != len(found):
        sys.exit(f"{path}: the languages' codes once each, fr first")
    for c in found:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", c):
            sys.exit(f"{path}: {c!r} is not a language's code")
    return found


def check_with_msgfmt(path):
    msgfmt = shutil.which("msgfmt")
    if not msgfmt:
        sys.exit("msgfmt not found (Debian's gettext)")
    done = subprocess.run([msgfmt, "--check", "-o", "/dev/null", str(path)], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(done.stderr.strip() or f"{path}: msgfmt --check failed")


def translation(source, code, entries):
    """The texts of `code` by id: the French where an entry is missing, fuzzy, empty or made for
    another French text. Also what is missing, for --complete."""
    path = Path(source).with_name(f"{code}.po")
    if not path.exists():
        sys.exit(f"{path}: po/LINGUAS names {code!r} but there is no such file")
    try:
        catalogue = polib.pofile(str(path), wrapwidth=0)
    except (IOError, ValueError) as error:
        sys.exit(f"{path}: {error}")
    language = catalogue.metadata.get("Language", "")
    if language != code:
        sys.exit(f"{path}: its header says Language: {language!r}, not {code!r}")
    french = {e.msgctxt: (e, names) for e, names in entries}
    given = {}
    for t in catalogue:
        if t.obsolete or t.msgctxt not in french or not t.msgstr:
            continue
        e, names = french[t.msgctxt]
        if t.msgid != e.msgid:
            continue
        if sorted(PLACE.findall(t.msgstr)) != sorted(names):
            sys.exit(f"{path}:{t.linenum}: {t.msgctxt}: the translation's placeholders "
                     f"{sorted(PLACE.findall(t.msgstr))} are not the French's {sorted(names)}")
        if "fuzzy" not in t.flags:
            given[t.msgctxt] = t.msgstr
    # gettext's own checks after ours, which name the entry.
    check_with_msgfmt(path)
    missing = [e.msgctxt for e, _ in entries if e.msgctxt not in given]
    return [given.get(e.msgctxt, e.msgid) for e, _ in entries], missing


def languages(source, entries):
    """[(code, texts in the entries' order, ids missing)], French first."""
    check_with_msgfmt(source)
    found = [("fr", [e.msgid for e, _ in entries], [])]
    for code in codes(source)[1:]:
        found.append((code, *translation(source, code, entries)))
    return found


def c_literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def js_literal(text):
    import json
    return json.dumps(text, ensure_ascii=False)


def by_room(entries):
    rooms = {}
    for index, (e, names) in enumerate(entries):
        room, name = e.msgctxt.split(".")
        rooms.setdefault(room, []).append((index, name, e, names))
    return rooms


def front_end(entry):
    return entry.msgctxt.split(".")[0] in FRONT_ENDS


def struct_name(names):
    return "Valeurs" + "".join(n[0].upper() + n[1:] for n in names)


# The rooms of one front-end each: their texts are written where they are called rather than in
# the core's table, so a program carries only its own (the page's WebAssembly none of the desktop's).
FRONT_ENDS = {"bureau", "outil", "page"}


def write_cpp(entries, langs, folder):
    target = Path(folder) / "texts"
    target.mkdir(parents=True, exist_ok=True)
    head = ["// Made from po/fr.po and its translations by tools/textes/generer.py at build time: edit the catalogue, not this.",
            "#pragma once", "", "#include <string>", "#include <string_view>", "",
            '#include "texts/Catalogue.h"', "", "namespace catalogue {", "",
            "// The languages po/LINGUAS lists, by their codes; French, the catalogue's own, first.",
            "inline constexpr std::string_view Langues[] = {" + ", ".join(c_literal(c) for c, _, _ in langs) + "};",
            f"inline constexpr unsigned char NombreLangues = {len(langs)};",
            "// Makes the language `code` the texts' own at once; false, and nothing changed, for a code",
            "// not in Langues.",
            "bool ChoisirLangue(std::string_view code);",
            "// The code of the texts' language.",
            "inline std::string_view CodeLangue() { return Langues[LangueCourante()]; }", "",
            "// The texts without placeholders, for tables that name a text by its id.",
            "enum class Id : unsigned short {"]
    plain = [(i, e) for i, (e, names) in enumerate(entries) if not names and not front_end(e)]
    for i, e in plain:
        head.append(f"  {e.msgctxt.replace('.', '_')} = {i},")
    head += ["};", "", "// The text of an id in the texts' language.", "std::string_view Texte(Id id);",
             "// The text of an id in the language Langues[langue] (a language's own name in a menu).",
             "std::string_view TexteDansLaLangue(Id id, unsigned char langue);",
             "// Every entry of the core's table by its id (\"room.Name\"), with its text as written in the",
             "// language Langues[langue], placeholders unfilled: for the checks that name an entry.",
             "struct Entree { std::string_view id; unsigned short indice; };",
             f"inline constexpr unsigned short NombreEntrees = {sum(1 for e, _ in entries if not front_end(e))};",
             "extern const Entree Entrees[NombreEntrees];",
             "std::string_view ModeleDansLaLangue(unsigned short indice, unsigned char langue);",
             "// The sentence `indice` in the texts' language, its placeholders filled (Remplir).",
             "std::string Phrase(unsigned short indice, std::string_view noms, std::initializer_list<std::string_view> valeurs);",
             ""]
    body = ["// Made from po/fr.po and its translations by tools/textes/generer.py at build time: edit the catalogue, not this.",
            '#include "texts/Textes.h"', "", "namespace catalogue {", "namespace {", "",
            "// Each language's texts in the catalogue's order, French first; an entry a translation",
            "// lacks holds the French.",
            f"constexpr std::string_view Tables[NombreLangues][{len(entries)}] = {{"]
    for code, texts, _ in langs:
        body.append(f"  {{  // {code}")
        for (e, _), text in zip(entries, texts):
            body.append(f"    {'{}' if front_end(e) else c_literal(text)},")
        body.append("  },")
    body += ["};", "", "}  // namespace", "",
             "bool ChoisirLangue(std::string_view code) {",
             "  for (unsigned char i = 0; i < NombreLangues; ++i)",
             "    if (Langues[i] == code) return FixerLangue(i), true;",
             "  return false;",
             "}", "",
             "std::string_view Texte(Id id) { return Tables[LangueCourante()][static_cast<unsigned short>(id)]; }", "",
             "const Entree Entrees[NombreEntrees] = {",
             *[f"    {{{c_literal(e.msgctxt)}, {i}}}," for i, (e, _) in enumerate(entries) if not front_end(e)],
             "};", "",
             "std::string_view ModeleDansLaLangue(unsigned short indice, unsigned char langue) {",
             "  return Tables[langue < NombreLangues ? langue : 0][indice];",
             "}", "",
             "std::string_view TexteDansLaLangue(Id id, unsigned char langue) {",
             "  return Tables[langue < NombreLangues ? langue : 0][static_cast<unsigned short>(id)];",
             "}", "",
             "std::string Phrase(unsigned short indice, std::string_view noms, std::initializer_list<std::string_view> valeurs) {",
             "  return Remplir(Tables[LangueCourante()][indice], noms, valeurs);", "}", ""]
    # Sentences with the same placeholders take the same argument, so that a table of them can
    # hold them side by side.
    head.append("// The placeholders of the sentences, one set to a type.")
    for names in sorted({tuple(names) for _, names in entries if names}):
        fields = " ".join(f"Valeur {n};" for n in names)
        head.append(f"struct {struct_name(names)} {{ {fields} }};")
    head.append("")

    def own_text(index):
        # A front-end's text, written where it is called: one literal when no language differs.
        texts = [t[index] for _, t, _ in langs]
        if len(set(texts)) == 1:
            return c_literal(texts[0])
        return ("[] { static constexpr std::string_view t[] = {" + ", ".join(c_literal(t) for t in texts)
                + "}; return t[LangueCourante()]; }()")

    for room, items in by_room(entries).items():
        head.append(f"namespace {room} {{")
        for index, name, e, names in items:
            head.append(f"// {c_literal(e.msgid)}")
            own = front_end(e)
            if not names:
                if own:
                    head.append(f"inline std::string_view {name}() {{ return {own_text(index)}; }}")
                else:
                    head.append(f"inline std::string_view {name}() {{ return Texte(Id::{room}_{name}); }}")
                continue
            values = ", ".join(f"v.{n}.texte" for n in names)
            head.append(f"inline std::string {name}(const {struct_name(names)}& v) {{")
            if own:
                head.append(f'  return Remplir({own_text(index)}, "{" ".join(names)}", {{{values}}});')
            else:
                head.append(f'  return Phrase({index}, "{" ".join(names)}", {{{values}}});')
            head.append("}")
        head.append(f"}}  // namespace {room}")
    head += ["", "}  // namespace catalogue", ""]
    body += ["", "}  // namespace catalogue", ""]
    update(target / "Textes.h", "\n".join(head))
    update(target / "Textes.cpp", "\n".join(body))


def write_js(entries, langs, path, html_ids=()):
    # The page's language is chosen once, as the module loads: "lang=" in the address, else the
    # first of the browser's languages the catalogue has, else French. Changing it reloads the
    # page, whose address keeps the setting.
    names = {e.msgctxt: i for i, (e, _) in enumerate(entries)}
    own_name = names.get("langues.Nom")
    lines = ["// Made from po/fr.po and its translations by tools/textes/generer.py at build time: edit the catalogue, not this.",
             "// A sentence takes its placeholders by name and refuses to be written with one missing.",
             "const remplir = (modele, valeurs) => modele.replace(/\\{([a-z][a-zA-Z0-9]*)\\}/g, (_, nom) => {",
             "  if (valeurs[nom] === undefined) throw new Error(`texte sans {${nom}}`);",
             "  return String(valeurs[nom]);",
             "});",
             "// The languages' codes, French first, and each one's name in itself.",
             "export const Langues = " + js_literal([c for c, _, _ in langs]) + ";",
             "export const NomsLangues = " + js_literal({c: (t[own_name] if own_name is not None else c) for c, t, _ in langs}) + ";",
             "// The language a page's address and its browser's list ask for: the code of lang= when the",
             "// catalogue has it, else the first of the browser's it has (\"de-CH\" is German), else French.",
             "export function LangueDemandee(recherche, navigateur) {",
             "  const demandee = new URLSearchParams(recherche ?? \"\").get(\"lang\");",
             "  if (demandee !== null && Langues.includes(demandee)) return demandee;",
             "  for (const l of navigateur ?? []) {",
             "    const code = String(l).toLowerCase().split(\"-\")[0];",
             "    if (Langues.includes(code)) return code;",
             "  }",
             "  return \"fr\";",
             "}",
             "// Outside a page (the tests under Node), French.",
             "export const Langue = globalThis.document ? LangueDemandee(location.search, navigator.languages) : \"fr\";"]
    others = {}
    for code, texts, _ in langs[1:]:
        own = {}
        for (e, _), text in zip(entries, texts):
            room, name = e.msgctxt.split(".")
            if (room == "page" or e.msgctxt in html_ids) and text != e.msgid:
                own[e.msgctxt] = text
        others[code] = own
    lines.append("// Each other language's texts of the page that differ from the French, by id.")
    lines.append("export const Traductions = " + js_literal(others) + ";")
    lines.append("const traductions = Traductions;")
    lines.append("const t = (id, francais) => traductions[Langue]?.[id] ?? francais;")
    for e, names in entries:
        room, name = e.msgctxt.split(".")
        if room != "page":
            continue
        text = f"t({js_literal(e.msgctxt)}, {js_literal(e.msgid)})"
        if names:
            lines.append(f"export const {name} = (valeurs) => remplir({text}, valeurs);")
        else:
            lines.append(f"export const {name} = {text};")
    # The HTML is written in French; in another language its texts are replaced as it loads.
    lines.append("// The HTML's texts, French and the page's language, for the page to put in place.")
    pairs = [(e.msgid, f"t({js_literal(e.msgctxt)}, {js_literal(e.msgid)})") for e, _ in entries if e.msgctxt in html_ids]
    lines.append("export const TextesDuHtml = [" + ", ".join(f"[{js_literal(fr)}, {tr}]" for fr, tr in pairs) + "];")
    update(Path(path), "\n".join(lines) + "\n")


HTML_ID = re.compile(r"\{\{([a-z][a-zA-Z0-9]*\.[A-Z][A-Za-z0-9]*)\}\}")


def html_ids(source):
    return set(HTML_ID.findall(Path(source).read_text(encoding="utf-8")))


def write_html(entries, source, path):
    import html
    texts = {e.msgctxt: (e, names) for e, names in entries}

    def text(match):
        found = texts.get(match.group(1))
        if not found:
            sys.exit(f"{source}: no text {match.group(1)!r} in the catalogue")
        if found[1]:
            sys.exit(f"{source}: {match.group(1)!r} has placeholders, which the HTML cannot fill")
        # The page's own quoting: its attributes are in double quotes, apostrophes stay as typed.
        return html.escape(found[0].msgid, quote=False).replace('"', "&quot;")

    page = Path(source).read_text(encoding="utf-8")
    update(Path(path), HTML_ID.sub(text, page))


def write_manifests(entries, langs, source, folder):
    # The web app manifest in each language: manifest.webmanifest in French, manifest.xx.webmanifest.
    template = Path(source).read_text(encoding="utf-8")
    ids = {e.msgctxt: i for i, (e, _) in enumerate(entries)}
    for code, texts, _ in langs:
        def text(match):
            if match.group(1) == "langue":
                return code
            if match.group(1) not in ids:
                sys.exit(f"{source}: no text {match.group(1)!r} in the catalogue")
            return json.dumps(texts[ids[match.group(1)]], ensure_ascii=False)[1:-1]
        name = "manifest.webmanifest" if code == "fr" else f"manifest.{code}.webmanifest"
        update(Path(folder) / name, re.sub(r"\{\{([a-z][a-zA-Z0-9]*(?:\.[A-Z][A-Za-z0-9]*)?)\}\}", text, template))


def write_complete(langs):
    # Every language has every entry, translated and not fuzzy.
    lacking = [(code, missing) for code, _, missing in langs if missing]
    for code, missing in lacking:
        print(f"po/{code}.po: {len(missing)} entries untranslated or fuzzy: {', '.join(missing)}", file=sys.stderr)
    if lacking:
        sys.exit(1)


def write_pot(path, source):
    catalogue = polib.pofile(str(source), wrapwidth=0)
    for e in catalogue:
        e.msgstr = ""
    catalogue.metadata["Language"] = ""
    update(Path(path), str(catalogue))


def update(path, text):
    # Written only when it changes, so a build after an edit elsewhere recompiles nothing.
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("catalogue")
    parser.add_argument("--cpp")
    parser.add_argument("--js")
    parser.add_argument("--html", nargs=2, metavar=("IN", "OUT"))
    parser.add_argument("--pot")
    parser.add_argument("--manifest", nargs=2, metavar=("IN", "DIR"))
    parser.add_argument("--complete", action="store_true")
    args = parser.parse_args()
    entries = read(args.catalogue)
    langs = languages(args.catalogue, entries)
    if args.cpp:
        write_cpp(entries, langs, args.cpp)
    if args.js:
        write_js(entries, langs, args.js, html_ids(args.html[0]) if args.html else ())
    if args.html:
        write_html(entries, *args.html)
    if args.manifest:
        write_manifests(entries, langs, *args.manifest)
    if args.pot:
        write_pot(args.pot, args.catalogue)
    if args.complete:
        write_complete(langs)


if __name__ == "__main__":
    main()
