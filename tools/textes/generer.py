#!/usr/bin/env python3
"""Turns the catalogue of texts (po/fr.po) into what the programs read.

Each entry is one text: its msgctxt is the id ("room.Name"), its msgid the French, which is the
program's own language; a translation po/xx.po gives the same ids with a msgstr. Placeholders are
named, "{valeur}", and a sentence is always one entry: its words are never glued from pieces.

  generer.py fr.po --cpp DIR      texts/Textes.h and texts/Textes.cpp in DIR (the core's table)
  generer.py fr.po --js FILE      the page's texts (the ids in "page."), as an ES module
  generer.py fr.po --html IN OUT  the page's HTML: each "{{room.Name}}" in IN replaced by its text
  generer.py fr.po --pot FILE     the template a translator starts from

The C++ side declares one function per id: catalogue::room::Name() for a text without placeholders,
catalogue::room::Name({.valeur = ..., .unite = ...}) for a sentence, whose argument has one field per
placeholder and none other, each one required. So a misspelt id, a placeholder forgotten or one
too many stop the build. Anything wrong in the catalogue itself stops it too, with the line.
"""

import argparse
import re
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


def write_cpp(entries, folder):
    target = Path(folder) / "texts"
    target.mkdir(parents=True, exist_ok=True)
    head = ["// Made from po/fr.po by tools/textes/generer.py at build time: edit the catalogue, not this.",
            "#pragma once", "", "#include <string>", "#include <string_view>", "",
            '#include "texts/Catalogue.h"', "", "namespace catalogue {", "",
            "// The texts without placeholders, for tables that name a text by its id.",
            "enum class Id : unsigned short {"]
    plain = [(i, e) for i, (e, names) in enumerate(entries) if not names and not front_end(e)]
    for i, e in plain:
        head.append(f"  {e.msgctxt.replace('.', '_')} = {i},")
    head += ["};", "", "// The text of an id in the program's language.", "std::string_view Texte(Id id);",
             "// The sentence `indice` in the program's language, its placeholders filled (Remplir).",
             "std::string Phrase(unsigned short indice, std::string_view noms, std::initializer_list<std::string_view> valeurs);",
             ""]
    body = ["// Made from po/fr.po by tools/textes/generer.py at build time: edit the catalogue, not this.",
            '#include "texts/Textes.h"', "", "namespace catalogue {", "namespace {", "",
            "// The program's language, French: the catalogue's own texts.",
            "constexpr std::string_view Francais[] = {"]
    for e, _ in entries:
        body.append(f"    {'{}' if front_end(e) else c_literal(e.msgid)},")
    body += ["};", "", "}  // namespace", "",
             "std::string_view Texte(Id id) { return Francais[static_cast<unsigned short>(id)]; }", "",
             "std::string Phrase(unsigned short indice, std::string_view noms, std::initializer_list<std::string_view> valeurs) {",
             "  return Remplir(Francais[indice], noms, valeurs);", "}", ""]
    # Sentences with the same placeholders take the same argument, so that a table of them can
    # hold them side by side.
    head.append("// The placeholders of the sentences, one set to a type.")
    for names in sorted({tuple(names) for _, names in entries if names}):
        fields = " ".join(f"Valeur {n};" for n in names)
        head.append(f"struct {struct_name(names)} {{ {fields} }};")
    head.append("")
    for room, items in by_room(entries).items():
        head.append(f"namespace {room} {{")
        for index, name, e, names in items:
            head.append(f"// {c_literal(e.msgid)}")
            own = front_end(e)
            if not names:
                if own:
                    head.append(f"constexpr std::string_view {name}() {{ return {c_literal(e.msgid)}; }}")
                else:
                    head.append(f"inline std::string_view {name}() {{ return Texte(Id::{room}_{name}); }}")
                continue
            values = ", ".join(f"v.{n}.texte" for n in names)
            head.append(f"inline std::string {name}(const {struct_name(names)}& v) {{")
            if own:
                head.append(f'  return Remplir({c_literal(e.msgid)}, "{" ".join(names)}", {{{values}}});')
            else:
                head.append(f'  return Phrase({index}, "{" ".join(names)}", {{{values}}});')
            head.append("}")
        head.append(f"}}  // namespace {room}")
    head += ["", "}  // namespace catalogue", ""]
    body += ["", "}  // namespace catalogue", ""]
    update(target / "Textes.h", "\n".join(head))
    update(target / "Textes.cpp", "\n".join(body))


def write_js(entries, path):
    lines = ["// Made from po/fr.po by tools/textes/generer.py at build time: edit the catalogue, not this.",
             "// A sentence takes its placeholders by name and refuses to be written with one missing.",
             "const remplir = (modele, valeurs) => modele.replace(/\\{([a-z][a-zA-Z0-9]*)\\}/g, (_, nom) => {",
             "  if (valeurs[nom] === undefined) throw new Error(`texte sans {${nom}}`);",
             "  return String(valeurs[nom]);",
             "});"]
    for e, names in entries:
        room, name = e.msgctxt.split(".")
        if room != "page":
            continue
        if names:
            lines.append(f"export const {name} = (valeurs) => remplir({js_literal(e.msgid)}, valeurs);")
        else:
            lines.append(f"export const {name} = {js_literal(e.msgid)};")
    update(Path(path), "\n".join(lines) + "\n")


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
    update(Path(path), re.sub(r"\{\{([a-z][a-zA-Z0-9]*\.[A-Z][A-Za-z0-9]*)\}\}", text, page))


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
    args = parser.parse_args()
    entries = read(args.catalogue)
    if args.cpp:
        write_cpp(entries, args.cpp)
    if args.js:
        write_js(entries, args.js)
    if args.html:
        write_html(entries, *args.html)
    if args.pot:
        write_pot(args.pot, args.catalogue)


if __name__ == "__main__":
    main()
