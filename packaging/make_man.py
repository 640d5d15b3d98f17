#!/usr/bin/env python3
"""Writes the manual page of plinkora from its --help text.
Usage: make_man.py PROGRAM VERSION OUT.6"""
import datetime
import re
import subprocess
import sys


def roff(text):
    """Escapes text for roff: backslashes, dashes, and a leading dot or quote."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, version, out = sys.argv[1:]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    lines = help_text.splitlines()
    usage = lines[0].removeprefix("usage: ")
    intro, body = [], []
    for line in lines[1:]:
        (body if body or line.endswith(":") and not line.startswith(" ") else intro).append(line)

    page = [
        f'.TH PLINKORA 6 "{datetime.date.today().isoformat()}" "Plinkora {version}" "Games"',
        ".SH NAME",
        "plinkora \\- ball\\-shooter puzzle game",
        ".SH SYNOPSIS",
        ".B plinkora",
        roff(usage.removeprefix("plinkora").strip()),
        ".SH DESCRIPTION",
        "Aim the launcher, fire coloured balls into a grid of offset rows and pop groups of three or",
        "more; free the animals, collect the food and work through numbered levels.",
        roff(" ".join(intro).strip()),
    ]
    entry = None  # the option being described: [term, description words]

    def flush():
        nonlocal entry
        if entry:
            page.extend([".TP", f".B {roff(entry[0])}", roff(" ".join(entry[1]))])
        entry = None

    for line in body:
        if not line.startswith(" "):
            flush()
            heading = line.rstrip(":")
            if heading.lower().startswith(("keys", "game controller")):
                page.append(f".SS {roff(heading)}")
            elif line.endswith(":"):
                page.append(f".SH {roff(heading.upper())}")
            else:
                page.extend([".PP", roff(line)])
            continue
        m = re.match(r"^  (\S.*?)(?:\s{2,}(.*))?$", line)
        if m and not line.startswith("   "):
            flush()
            entry = [m.group(1), [m.group(2) or ""]]
        elif entry:
            entry[1].append(line.strip())
    flush()
    page += [
        ".SH FILES",
        ".TP",
        ".I ~/.local/share/plinkora/",
        "The player's progress, settings and the window's last place (\\fBwindow.txt\\fR);",
        "\\fB$XDG_DATA_HOME/plinkora\\fR when that is set, or the folder given by \\fB\\-\\-data\\-dir\\fR.",
        ".TP",
        ".I <prefix>/share/plinkora/",
        "The game's pictures, sounds, screens and levels, found beside the program.",
        ".SH ENVIRONMENT",
        ".TP",
        ".B PLINKORA_ASSETS",
        "An assets folder to use instead of the installed one.",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
