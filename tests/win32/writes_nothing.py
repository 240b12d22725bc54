#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# ormel.exe alone, as a teacher hands it out on a USB stick locked against
# writing: it runs from a read-only folder, a question is answered, and the
# program writes nothing anywhere, neither beside itself nor in the Windows
# it runs on (its files and its registry).
#
# Usage: writes_nothing.py ORMEL_EXE PROBE_EXE, on an X server, with WINEPREFIX set.
import difflib
import os
import shutil
import stat
import sys
import tempfile
import time

from desktop import Keyboard, Probe, environment_ok, wine, wine_output
from checks import check, outcome


def files_of(folder):
    found = {}
    for where, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(where, name)
            info = os.lstat(path)
            found[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return found


def registry():
    """The whole registry as Windows' programs see it."""
    texts = []
    for root in ("HKCU", "HKLM"):
        with tempfile.NamedTemporaryFile(suffix=".reg") as exported:
            wine_output("wine", "reg", "export", root,
                        wine_output("winepath", "--windows", exported.name).strip(), "/y")
            texts.append(open(exported.name, "rb").read())
    return texts


# What Wine itself writes while any program runs: the mouse settings it
# reads from the X server, and the date of its display driver, which it
# writes again when a program's window meets the screen.
WINES_OWN = ("Software\\Wine\\Temporary System Parameters", '"DriverDateData"=')


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    ormel_path, probe_path = sys.argv[1], sys.argv[2]
    drive = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    with tempfile.TemporaryDirectory() as stick:
        program = os.path.join(stick, "ormel.exe")
        shutil.copy(ormel_path, program)
        os.chmod(program, stat.S_IRUSR | stat.S_IXUSR)
        os.chmod(stick, stat.S_IRUSR | stat.S_IXUSR)
        try:
            # Wine's own session is up before the snapshot: what follows is
            # ORMEL's alone.
            probe = Probe(probe_path)
            registry_before, files_before = registry(), files_of(drive)
            ormel = wine(program, cwd=stick)
            keys = Keyboard(probe)
            state = probe.ask("window")
            new_series = [c for c in state["controls"] if c["text"] == "Nouvelle série"][0]
            keys.click(new_series["rect"])
            deadline = time.monotonic() + 60  # only a hung program waits so long
            while not any(c["class"].lower() == "combobox" and c["visible"] for c in probe.ask("window")["controls"]):
                if time.monotonic() > deadline:
                    raise AssertionError("no question came up")
            valid = [c for c in state["controls"] if c["text"] == "Valider"][0]
            keys.click(valid["rect"])
            check(probe.ask("box")["text"].startswith("Non, la phrase correct"), "an empty answer judged")
            keys.press("Return")
            probe.ask("nobox")
            keys.press("F4", "Alt_L")
            probe.ask("gone")
            check(ormel.wait(timeout=60) == 0, "runs from a read-only folder and ends well")
            check(sorted(os.listdir(stick)) == ["ormel.exe"], "writes nothing beside itself")
            changed = {path for path in set(files_before) | set(files_of(drive))
                       if files_before.get(path) != files_of(drive).get(path)}
            check(not changed, f"writes no file in Windows: {sorted(changed)[:10]}")
            registry_after = registry()
            difference = [line for before, after in zip(registry_before, registry_after)
                          for line in difflib.unified_diff(before.decode("utf-16", "replace").splitlines(),
                                                           after.decode("utf-16", "replace").splitlines(),
                                                           lineterm="", n=0)
                          if line[:1] in "+-" and line[:3] not in ("+++", "---")
                          and line.strip("+-") and not any(own in line for own in WINES_OWN)]
            check(not difference, "writes nothing in the registry" + "".join("\n     " + line for line in difference[:20]))
            probe.close()
        finally:
            os.chmod(stick, stat.S_IRWXU)
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
