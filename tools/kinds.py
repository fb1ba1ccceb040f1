#!/usr/bin/env python3
"""The table of kinds (command/kinds.json) for the scripts: the release, its checks, the demo,
the pictures and the end-to-end scripts read the commands from here instead of listing them.
Usage: python3 tools/kinds.py VERB ...
  exes                      every exe's stem, a line each, in the table's order
  get STEM FIELD            a field of a row: caption, geometry, points, demo.points, ... (a list
                            one item a line)
  batches                   every batch file (each followed by its quick twin), a line each:
                            file|stem|description
  bat FILE                  a batch file's text (UTF-8, LF; the release writes it CP932, CR LF)
  readme TEMPLATE VERSION   the read-me with the table's lists filled in (UTF-8, LF)
"""
import json
import os
import re
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "command", "kinds.json")


def rows():
    with open(TABLE, encoding="utf-8") as f:
        return json.load(f)["kinds"]


def row(stem):
    for r in rows():
        if r["exe"] == stem:
            return r
    raise SystemExit(f"kinds: no command {stem} in command/kinds.json ({', '.join(exes())})")


def exes():
    return [r["exe"] for r in rows()]


def field(r, path):
    value = r
    for key in path.split("."):
        value = value[key] if isinstance(value, dict) and key in value else None
        if value is None:
            return None
    return value


# The quick twin of a batch file: its name and description line marked with this.
QUICK_MARK = "（連続）"


def quick_twin(b):
    """The batch file that repeats b without the dialog: the host runs it again after each
    answer ("REM #hr") and the exe answers at once with its saved settings ("/q")."""
    stem = b["file"][:-len(".bat")]
    return dict(b, file=f"{stem}{QUICK_MARK}.bat", description=b["description"] + QUICK_MARK,
                summary="上と同じ寸法を、ダイアログなしで連続して作図", repeat=True,
                switches=" ".join(filter(None, [b.get("switches", ""), "/q"])))


def batches():
    """Every batch file of the package: each of the table's, followed by its quick twin."""
    return [(one, r) for r in rows() for b in r["batch"] for one in (b, quick_twin(b))]


def exe_line(b, r):
    """The line that starts the command, with the batch file's switches."""
    return " ".join(filter(None, [f"{r['exe']}.exe", b.get("switches", "")]))


def bat_lines(b, r):
    """The host asks for each numbered prompt's point ("%d" shows its number), or with "ci"
    or "ln" after the number has the user pick a circle or arc, or a line, there; "#99#" then
    keeps asking with the last prompt, for the points after it, until the user ends the row;
    "#hr" right before "#e" has it run the batch file again once the command has answered.
    With "select" the host first has the user select a range (#h2: what lies inside and the
    lines crossing its edge) with that prompt (#hc), in every layer group (#g1), and sends no
    blocks, curves, dimensions or solids (#ht10..#ht40); "switches" end the exe line."""
    lines = [f"REM {b['description']}", "@echo off", "REM #jww", "REM #cd"]
    if "select" in b:
        lines += ["REM #h2", f"REM #hc {b['select']}", "REM #g1"] + [f"REM #ht{k}0" for k in range(1, 5)]
    picks = b.get("picks", [])
    lines += [f"REM #{n}{picks[n - 1] if n <= len(picks) else ''}%d {prompt}"
              for n, prompt in enumerate(b["prompts"], 1)]
    if b["continued"]:
        lines.append("REM #99#")
    if b.get("repeat"):
        lines.append("REM #hr")
    return lines + ["REM #e", exe_line(b, r)]


def full_width(n):
    return str(n).translate(str.maketrans("0123456789", "０１２３４５６７８９"))


def readme(template, version):
    """The lists of the read-me: the commands' table and the files, by the table's rows."""
    bats = batches()
    width = max(len(b["file"]) for b, _ in bats) * 2 + 3  # full-width names: two columns a character
    table = "\n".join(
        "        " + b["file"] + " " * (width - 2 * len(b["file"])) + f"{r['exe']}.exe".ljust(12) + b["summary"]
        for b, r in bats)
    stems = exes()
    text = template.replace("@VERSION@", version)
    text = text.replace("@EXE_COUNT@", full_width(len(stems))).replace("@BAT_COUNT@", full_width(len(bats)))
    text = text.replace("@COMMAND_TABLE@", table)
    # the heading over the columns (a name ends in ".bat", four half-width characters)
    text = re.sub(r"バッチファイル +本体 +", "バッチファイル" + " " * (width - 18) + "本体" + " " * 8, text)
    indent = "        "
    per_line = 3
    bat_names = [b["file"] for b, _ in bats]
    text = text.replace("@BAT_FILES@", "\n".join(
        indent + "  ".join(bat_names[i:i + per_line]) for i in range(0, len(bat_names), per_line)))
    # The first run: siblings are looked for in the table's order; the options of a row
    # belong to the linear kinds.
    listed = lambda names: "、".join(f"{n}.exe" for n in names)
    text = text.replace("@FIRST_RUN_ORDER@", listed(stems)).replace("@FIRST_EXE@", f"{stems[0]}.exe")
    linear = [r["exe"] for r in rows() if r["geometry"] == "Linear"]
    text = text.replace("@ROW_OPTION_EXES@", listed(linear))
    text = text.replace("@OTHER_EXES@", listed([s for s in stems if s not in linear]))
    for marker, ext, sep in (("@EXE_FILES@", ".exe", "  "), ("@DAT_FILES@", ".dat", "  "), ("@PRE_FILES@", ".pre", "  "),
                             ("@DAT_LIST@", ".dat", "、"), ("@PRE_LIST@", ".pre", "、")):
        text = text.replace(marker, sep.join(s + ext for s in stems))
    return text


def main(argv):
    verb = argv[1] if len(argv) > 1 else ""
    if verb == "exes" and len(argv) == 2:
        print("\n".join(exes()))
    elif verb == "get" and len(argv) == 4:
        value = field(row(argv[2]), argv[3])
        if value is None:
            raise SystemExit(f"kinds: {argv[2]} has no {argv[3]}")
        print("\n".join(map(str, value)) if isinstance(value, list) else value)
    elif verb == "batches" and len(argv) == 2:
        for b, r in batches():
            print(f"{b['file']}|{r['exe']}|{b['description']}")
    elif verb == "bat" and len(argv) == 3:
        found = [bat_lines(b, r) for b, r in batches() if b["file"] == argv[2]]
        if not found:
            raise SystemExit(f"kinds: no batch file {argv[2]}")
        print("\n".join(found[0]))
    elif verb == "readme" and len(argv) == 4:
        with open(argv[2], encoding="utf-8") as f:
            sys.stdout.write(readme(f.read().replace("\r\n", "\n"), argv[3]))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
