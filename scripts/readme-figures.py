#!/usr/bin/env python3
"""Writes the README's figures that change with the code from a measurement, so that none of
them is copied by hand: the page's size, its module's and single file's, the time of one slider
step and of one animation tick in the page. Each figure stands in the README between
<!-- figure:NAME --> and <!-- /figure -->, and is written with the date of its measurement.

    node web/tools/mesures.mjs --json mesures.json      # after make web
    scripts/readme-figures.py mesures.json [README.md]

A figure the README marks and the measurement lacks, or a mark without its end, stops the
script with a message, and the README is left as it was. Sizes are in KB of 1000 bytes.
"""
import json
import os
import re
import sys
import tempfile

MARK = re.compile(r"<!-- figure:([a-z-]+) -->(.*?)<!-- /figure -->", re.S)
FONTS = {"woff2", "woff", "ttf", "otf"}
ICONS = {"png", "svg", "ico"}
SCRIPTS = {"js", "mjs"}


def fail(message):
    print(f"readme-figures: {message}", file=sys.stderr)
    sys.exit(1)


def kb(n):
    return f"{n / 1000:.0f} KB"


def ms(x):
    return f"{x:.2f}"


def day(m):
    return m["date"][:10]


def page_size(m):
    by = m["transferred"]["byType"]
    total = m["transferred"]["total"]
    pick = lambda kinds: sum(v for k, v in by.items() if k in kinds)
    rest = total - pick(FONTS | ICONS | SCRIPTS | {"wasm"})
    return (f"The page is about {kb(total)} before compression (HTML, CSS and the manifest {kb(rest)}, "
            f"JavaScript {kb(pick(SCRIPTS))}, WebAssembly {kb(pick({'wasm'}))}, the faces {kb(pick(FONTS))}, "
            f"the icons {kb(pick(ICONS))}; measured on {day(m)})")


def steps(s):
    order = ["ScrollBar2", "ScrollBar4", "ScrollBar8", "ScrollBar1"]
    return " / ".join(ms(s[k]) for k in order)


def page_steps(m):
    s = m["steps"]
    worst = lambda k: max(s[k].values())
    return (f"its panels are drawn {m['firstPanelsMs']:.0f} ms after navigation, one slider step takes at most {ms(worst('start'))} ms at the start values and "
            f"{ms(worst('allOptions'))} ms with every option on (the circuit, i(t), p(t), \"Puissances\", "
            f"the measure, high contrast), one animation tick {ms(m['tickMs'])} ms (medians, measured on "
            f"{day(m)} at a load average of {m['loadAverage']:.0f}")


def single_file(m):
    return f"{kb(m['singleFile'])} (measured on {day(m)})"


def single_file_parts(m):
    parts, size, limit = m["singleFileParts"], m["singleFile"], m["singleFileLimit"]
    rows = [("the WebAssembly (" + kb(m["module"]) + "), gzipped, as base64", parts["webAssembly"]),
            ("the scripts, minified", parts["scripts"]),
            ("the two faces (WOFF2, as base64)", parts["faces"]),
            ("the rest of the style sheet", parts["style"]),
            ("the markup and the icon", parts["markup"]),
            ("the whole file", size),
            ("room left under the build's limit of " + kb(limit), limit - size)]
    table = "\n".join(f"| {name} | {kb(n)} |" for name, n in rows)
    return f"\n| dephasage.html, measured on {day(m)} | size |\n|---|---|\n{table}\n"


def bench_cell(m):
    s = m["steps"]
    return (f"{steps(s['start'])} / {ms(m['tickMs'])} ms; with every option on, the steps "
            f"{steps(s['allOptions'])} ms (measured on {day(m)}, load average {m['loadAverage']:.0f})")


FIGURES = {
    "page-size": page_size,
    "page-steps": page_steps,
    "single-file": single_file,
    "single-file-parts": single_file_parts,
    "page-bench": bench_cell,
    "module": lambda m: f"{kb(m['module'])} (measured on {day(m)})",
}


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: readme-figures.py MESURES.json [README.md]")
    readme = sys.argv[2] if len(sys.argv) == 3 else os.path.join(os.path.dirname(__file__), "..", "README.md")
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            m = json.load(f)
        with open(readme, encoding="utf-8") as f:
            text = f.read()
    except (OSError, json.JSONDecodeError) as e:
        fail(str(e))
    if text.count("<!-- figure:") != len(MARK.findall(text)):
        fail(f"{readme}: a figure's mark has no <!-- /figure --> after it")

    def write(match):
        name = match.group(1)
        if name not in FIGURES:
            fail(f"{readme}: no such figure: {name}")
        try:
            figure = FIGURES[name](m)
        except (KeyError, TypeError, ValueError) as e:
            fail(f"{sys.argv[1]}: the measurement lacks what {name} needs ({e})")
        return f"<!-- figure:{name} -->{figure}<!-- /figure -->"

    new = MARK.sub(write, text)
    folder = os.path.dirname(os.path.abspath(readme))
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as out:
        out.write(new)
    os.chmod(out.name, os.stat(readme).st_mode & 0o777)
    os.replace(out.name, readme)


if __name__ == "__main__":
    main()
