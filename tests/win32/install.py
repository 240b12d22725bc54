#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The installer under Wine, as a user without administrator rights runs it:
# installed silently, the Start menu's shortcut leads to ORMEL, which opens
# its window and closes; the uninstaller that Windows lists removes it again
# and leaves nothing behind, files or registry.
#
# Usage: install.py INSTALLER PROBE_EXE, on an X server, with WINEPREFIX set.
import os
import struct
import sys
import time

from desktop import Keyboard, Probe, environment_ok, wine, wine_output
from checks import check, outcome

HANG_SECONDS = 60
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ORMEL"


def wait_until(condition):
    """False if the condition never held: only a hung program waits so long."""
    deadline = time.monotonic() + HANG_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def files_of_the_user(prefix):
    """Every file and folder of the prefix's users, but for the temporary
    folder (Wine's, like Windows', empties it itself)."""
    found = set()
    users = os.path.join(prefix, "drive_c", "users")
    for folder, folders, files in os.walk(users):
        for name in folders + files:
            path = os.path.relpath(os.path.join(folder, name), users)
            parts = [part.lower() for part in path.split(os.sep)]
            if parts[1:2] != ["temp"] and parts[1:4] != ["appdata", "local", "temp"]:
                found.add(path)
    return found


def registry(key):
    return wine_output("wine", "reg", "query", key, "/s", check=False)


def unix_path(windows_path):
    return wine_output("winepath", "--unix", windows_path).strip()


def shortcut_target(path):
    """The program a Windows shortcut (.lnk) starts: its link information's
    local path."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # an item id list comes first
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 0x2:
        raise AssertionError("the shortcut has no link information")
    header_size = struct.unpack_from("<I", data, at + 4)[0]
    if header_size >= 0x24:
        offset = struct.unpack_from("<I", data, at + 0x1C)[0]
        end = data.index(b"\0\0", at + offset)
        end += (end - at - offset) % 2
        return data[at + offset:end].decode("utf-16-le")
    offset = struct.unpack_from("<I", data, at + 0x10)[0]
    return data[at + offset:data.index(b"\0", at + offset)].decode("latin-1")


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    installer, probe_path = sys.argv[1], sys.argv[2]
    prefix = os.environ["WINEPREFIX"]
    before_files = files_of_the_user(prefix)
    check(registry(UNINSTALL_KEY) is None, "ORMEL is not installed before")

    check(wine(installer, "/S").wait(timeout=HANG_SECONDS) == 0, "the installer ends well")
    listed = registry(UNINSTALL_KEY) or ""
    check("DisplayName" in listed and "ORMEL" in listed, "« Applications » lists ORMEL")
    uninstall = [line.split("REG_SZ", 1)[1].strip() for line in listed.splitlines()
                 if line.strip().startswith("QuietUninstallString")]
    check(len(uninstall) == 1, "with a silent uninstaller")

    new_files = files_of_the_user(prefix) - before_files
    shortcuts = [f for f in new_files if f.endswith(os.path.join("Start Menu", "Programs", "ORMEL.lnk"))]
    check(len(shortcuts) == 1, "a shortcut in the Start menu")
    check(any(f.endswith(os.path.join("AppData", "Local", "Programs", "ORMEL", "ormel.exe")) for f in new_files),
          "ormel.exe in the user's own programs folder")

    target = shortcut_target(os.path.join(prefix, "drive_c", "users", shortcuts[0]))
    check(target.lower().endswith(r"\programs\ormel\ormel.exe"), f"the shortcut starts {target}")
    ormel = wine(target)
    probe = Probe(probe_path)
    try:
        state = probe.ask("window")
        check(state["title"] == "ORMEL", "the installed program opens its window")
        Keyboard(probe).press("F4", "Alt_L")
        probe.ask("gone")
        check(ormel.wait(timeout=HANG_SECONDS) == 0, "and closes")
    finally:
        if ormel.poll() is None:
            ormel.kill()
        probe.close()

    # The uninstaller copies itself out of the folder it removes, and ends
    # before its copy has done the work.
    command = uninstall[0]
    program = command[1:command.index('"', 1)]
    check(wine(program, "/S").wait(timeout=HANG_SECONDS) == 0, "the uninstaller starts")
    check(wait_until(lambda: registry(UNINSTALL_KEY) is None), "« Applications » no longer lists ORMEL")
    wait_until(lambda: files_of_the_user(prefix) == before_files)
    left = files_of_the_user(prefix) ^ before_files
    check(not left, f"the uninstaller leaves nothing: {sorted(left)}")

    return outcome()


if __name__ == "__main__":
    sys.exit(main())
