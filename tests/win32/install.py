#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The installer under Wine, as a user without administrator rights runs it:
# installed silently, the Start menu's shortcut leads to ORMEL, which opens
# its window and closes; the uninstaller that Windows lists removes it again
# and leaves nothing behind, files or registry. Then installed page by page
# with the mouse, every text read as shown, ORMEL started from the last
# page; uninstalled while it runs, the uninstaller asks to close it first,
# keeps everything when the pupil cancels and removes everything once ORMEL
# is closed.
#
# Usage: install.py INSTALLER PROBE_EXE, on an X server, with WINEPREFIX set.
import math
import os
import re
import struct
import sys
import time

from desktop import Keyboard, Probe, environment_ok, wine, wine_output
from checks import check, outcome

HANG_SECONDS = 60
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ORMEL"
INSTALLER_TITLE = "Installation d'ORMEL"
UNINSTALLER_TITLE = "Désinstallation d'ORMEL"
CLOSE_ORMEL_FIRST = "ORMEL est ouvert : fermez-le, puis réessayez.\r\nSi vous annulez, ORMEL reste installé."
# The buttons' ids: the next page's (or « Fermer »), « Annuler », « Réessayer ».
NEXT, CANCEL, RETRY = 1, 2, 4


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


def installed_kib(folder):
    """What the files of a folder take, in KiB rounded up."""
    total = sum(os.path.getsize(os.path.join(place, name)) for place, _, names in os.walk(folder) for name in names)
    return math.ceil(total / 1024)


def estimated_size(listed):
    found = re.search(r"EstimatedSize\s+REG_DWORD\s+0x([0-9a-fA-F]+)", listed)
    return int(found.group(1), 16) if found else None


def install_location(listed):
    found = re.search(r"InstallLocation\s+REG_SZ\s+(.+)", listed)
    return unix_path(found.group(1).strip()) if found else None


def windows_titled(probe, title):
    # A page's window title ends with a blank where NSIS leaves the page's name out.
    return [window for window in probe.ask("windows")["windows"] if window["title"].strip() == title]


def reads(window, text):
    return any(control["text"] == text for control in window["controls"])


def takes_clicks(window, identifier):
    return all(control["enabled"] for control in window["controls"] if control["id"] == identifier)


def showing(probe, title, text, ready=NEXT, whole=lambda window: True):
    """The window titled `title` once it shows `text`, its button `ready` (if
    it has one) takes clicks and it is `whole`, or None."""
    found = []

    def shown():
        found[:] = [window for window in windows_titled(probe, title)
                    if reads(window, text) and takes_clicks(window, ready) and whole(window)]
        return bool(found)

    return found[0] if wait_until(shown) else None


def button(window, identifier):
    return next(control["rect"] for control in window["controls"] if control["id"] == identifier)


def check_texts(window, page):
    """What a page says: whole, eliding « de » before ORMEL, asking no acceptance."""
    shown = [control for control in window["controls"] if control["class"].lower() in ("static", "button")]
    cut = [control["text"] for control in shown if not control["fits"]]
    check(not cut, f"{page}: every text shows whole {cut}")
    texts = [window["title"]] + [control["text"].replace("&", "") for control in shown]
    unelided = [text for text in texts if re.search(r"\b(de|que) ORMEL", text)]
    check(not unelided, f"{page}: « d'ORMEL », never « de ORMEL » {unelided}")
    accepting = [text for text in texts if "accept" in text.lower()]
    check(not accepting, f"{page}: nothing to accept {accepting}")


def page(probe, title, text, what, ready=NEXT, whole=lambda window: True):
    """The page that shows `text`, its texts checked, or None if it never shows."""
    window = showing(probe, title, text, ready, whole)
    if check(window is not None, f"{what} shows"):
        check_texts(window, what)
    return window


def install_page_by_page(installer, probe, mouse):
    """Every page, on with the mouse; False at the first that never shows."""
    wine(installer)
    welcome = page(probe, INSTALLER_TITLE, "Bienvenue dans le programme d'installation d'ORMEL", "the welcome page")
    if not welcome:
        return False
    mouse.click(button(welcome, NEXT))
    # The page fills its box with the licence once it shows.
    licence = page(probe, INSTALLER_TITLE, "Licence", "the licence page, with the GPL's text",
                   whole=lambda window: any(control["text"].lstrip().startswith("GNU GENERAL PUBLIC LICENSE")
                                            for control in window["controls"]))
    if not licence:
        return False
    check(reads(licence, "ORMEL est un logiciel libre."), "which it says ORMEL is under")
    check(reads(licence, "&Suivant >"), "and « Suivant » to go on")
    mouse.click(button(licence, NEXT))
    folder = page(probe, INSTALLER_TITLE, "&Installer", "the folder page")
    if not folder:
        return False
    mouse.click(button(folder, NEXT))
    finish = page(probe, INSTALLER_TITLE, "Fin de l'installation d'ORMEL", "the last page")
    if not finish:
        return False
    check(reads(finish, "Lancer ORMEL"), "which offers to start ORMEL")
    mouse.click(button(finish, NEXT))
    return True


def uninstall_while_running(prefix, probe, mouse, program, before_files):
    installed_files = files_of_the_user(prefix)
    listed = registry(UNINSTALL_KEY)

    wine(program)
    confirm = page(probe, UNINSTALLER_TITLE, "&Désinstaller", "the uninstaller's page")
    if not confirm:
        return
    mouse.click(button(confirm, NEXT))
    asked = page(probe, UNINSTALLER_TITLE, CLOSE_ORMEL_FIRST, "while ORMEL runs, the question to close it first")
    if not asked:
        return
    mouse.click(button(asked, CANCEL))
    # Stopped, NSIS leaves only « Annuler » to close it.
    stopped = page(probe, UNINSTALLER_TITLE, "Désinstallation interrompue", "cancelled, the last page", ready=CANCEL)
    if not stopped:
        return
    check(reads(stopped, "ORMEL est resté installé, car il était ouvert."), "which says why")
    mouse.click(button(stopped, CANCEL))
    check(wait_until(lambda: not windows_titled(probe, UNINSTALLER_TITLE)), "the uninstaller closes")
    left = files_of_the_user(prefix) ^ installed_files
    check(not left, f"every file stays: {sorted(left)}")
    check(registry(UNINSTALL_KEY) == listed, "« Applications » still lists ORMEL")

    wine(program)
    confirm = showing(probe, UNINSTALLER_TITLE, "&Désinstaller")
    if not check(confirm is not None, "the uninstaller starts again"):
        return
    mouse.click(button(confirm, NEXT))
    asked = showing(probe, UNINSTALLER_TITLE, CLOSE_ORMEL_FIRST)
    if not check(asked is not None, "and asks again"):
        return
    probe.ask("close")
    probe.ask("gone")
    # ORMEL's process ends a moment after its window: until then the
    # uninstaller asks again, as it would ask the pupil.
    done = None
    while done is None:
        clicked = asked["handle"]
        mouse.click(button(asked, RETRY))

        def goes_on():
            nonlocal done, asked
            for window in windows_titled(probe, UNINSTALLER_TITLE):
                if reads(window, "Désinstallation terminée") and takes_clicks(window, NEXT):
                    done = window
                elif reads(window, CLOSE_ORMEL_FIRST) and window["handle"] != clicked:
                    asked = window
            return done is not None or asked["handle"] != clicked

        if not check(wait_until(goes_on), "once ORMEL is closed, the uninstaller goes on"):
            return
    check_texts(done, "the uninstaller's last page")
    mouse.click(button(done, NEXT))
    check(wait_until(lambda: registry(UNINSTALL_KEY) is None), "« Applications » no longer lists ORMEL")
    wait_until(lambda: files_of_the_user(prefix) == before_files)
    left = files_of_the_user(prefix) ^ before_files
    check(not left, f"and nothing is left: {sorted(left)}")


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
    folder = install_location(listed)
    check(folder is not None and estimated_size(listed) == installed_kib(folder),
          f"« Applications » gives the size installed: {estimated_size(listed)} KiB"
          f" for {folder and installed_kib(folder)} KiB")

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

    probe = Probe(probe_path)
    try:
        mouse = Keyboard(probe)
        if not install_page_by_page(installer, probe, mouse):
            return outcome()
        state = probe.ask("window")
        check(state["title"] == "ORMEL", "ORMEL starts from the installer's last page")
        listed = registry(UNINSTALL_KEY) or ""
        command = next((line.split("REG_SZ", 1)[1].strip() for line in listed.splitlines()
                        if line.strip().startswith("UninstallString")), None)
        if check(command is not None, "« Applications » lists its uninstaller"):
            uninstall_while_running(prefix, probe, mouse, command.strip('"'), before_files)
    finally:
        probe.close()

    return outcome()


if __name__ == "__main__":
    sys.exit(main())
