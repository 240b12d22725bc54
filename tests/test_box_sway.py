#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
"""The real program's message box on a headless sway (Wayland only, no
XWayland), with the main window tiled and floating, under sway's two policies
for a window's request to be activated ("urgent", sway's default, and
"smart"): the box opens floating in the middle of the screen with the
keyboard, and after a click on the blocked window (sway's own pointer) the box
is still shown in front of it with the keyboard, so that the next Return or Esc
(a virtual keyboard) closes it.

usage: tests/test_box_sway.py path/to/ormel

Starts sway as tools/wayland-check does, with its helpers. Prints one line a
case and exits 1 if one failed.
"""
import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("wayland_check", os.path.join(HERE, "..", "tools", "wayland-check"))
found = importlib.util.spec_from_loader("wayland_check", loader)
wayland_check = importlib.util.module_from_spec(found)
loader.exec_module(wayland_check)
Sway, wait = wayland_check.Sway, wayland_check.wait


def centre_of(control):
    """Where the pupil clicks a control, in the window's client area, as laid out."""
    with open(os.path.join(HERE, "data", "layout.json"), encoding="utf-8") as file:
        place = next(c for c in json.load(file)["controls"] if c["name"] == control)
    return place["left"] + place["width"] // 2, place["top"] + place["height"] // 2


AIDE = centre_of("aide")
FEW_PIXELS = 3

CASES = [  # layout, policy, key that closes the box
    ("tiled", "urgent", "Return"),
    ("tiled", "smart", "Escape"),
    ("floating", "urgent", "Escape"),
    ("floating", "smart", "Return"),
]


def containers(sway):
    """{title: (node, workspace)} of the windows sway shows."""
    found = {}

    def walk(node, workspace):
        if node.get("type") == "workspace":
            workspace = node
        if node.get("type") in ("con", "floating_con") and node.get("name"):
            found[node["name"]] = (node, workspace)
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child, workspace)

    walk(wayland_check.json.loads(sway.msg("-t", "get_tree")), None)
    return found


def in_front_with_keyboard(sway):
    """The box is focused, shown, floating, and above the main window."""
    shown = containers(sway)
    if "ormel" not in shown or "ORMEL" not in shown:
        return False
    box, workspace = shown["ormel"]
    main = shown["ORMEL"][0]
    floating = [n["id"] for n in workspace.get("floating_nodes", [])]
    if box["id"] not in floating:
        return False
    above = main["id"] not in floating or floating.index(box["id"]) > floating.index(main["id"])
    return box.get("focused", False) and box.get("visible", False) and above


def centred(sway):
    box, workspace = containers(sway)["ormel"]
    r, area = box["rect"], workspace["rect"]
    dx = (r["x"] + r["width"] / 2) - (area["x"] + area["width"] / 2)
    dy = (r["y"] + r["height"] / 2) - (area["y"] + area["height"] / 2)
    return abs(dx) + abs(dy) <= FEW_PIXELS, (r, area)


def click(sway, x, y):
    sway.msg("seat", "seat0", "cursor", "set", str(x), str(y))
    sway.msg("seat", "seat0", "cursor", "press", "button1")
    sway.msg("seat", "seat0", "cursor", "release", "button1")


def check(sway, program, layout, policy, key):
    sway.msg("focus_on_window_activation", policy)
    # The box takes no press right after it has opened, and says on the
    # program's log when it takes one.
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=sway.socket,
               QT_LOGGING_RULES="ormel.messagebox.debug=true")
    env.setdefault("XDG_RUNTIME_DIR", sway.client_run_dir)
    log = tempfile.TemporaryFile()
    ormel = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=log)

    def answering():
        log.seek(0)
        return b" answering" in log.read()
    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)
        return ok

    try:
        if not expect(wait(lambda: sway.windows().get("ORMEL", False), "no window"), "the window opens"):
            return failures
        if layout == "floating":
            sway.msg('[title="^ORMEL$"]', "floating", "enable")
        # « Aide » with the keyboard: Tab from « Nouvelle série », Space.
        sway.keys("Tab", "space")
        if not expect(wait(lambda: sway.windows().get("ormel", False), "no box with the keyboard"),
                      "the box opens with the keyboard"):
            return failures
        # On a loaded machine sway may frame the box's first frame with a
        # title bar of its own, 25 px above it, until Qt's own decoration is
        # agreed on a moment later: where the box stays is what counts.
        wait(lambda: centred(sway)[0], "the box is not in the middle")
        ok, (r, area) = centred(sway)
        expect(ok, f"the box stands in the middle: {r} in {area}")

        # The pupil clicks « Aide » in the blocked window.
        main = containers(sway)["ORMEL"][0]
        x = main["rect"]["x"] + main["window_rect"]["x"] + AIDE[0]
        y = main["rect"]["y"] + main["window_rect"]["y"] + AIDE[1]
        click(sway, x, y)
        if not expect(wait(lambda: in_front_with_keyboard(sway), "the box is not in front with the keyboard"),
                      "after a click on the window, the box is in front with the keyboard"):
            return failures
        if not expect(wait(answering, "the box never took a press"), "the box takes a press"):
            return failures
        sway.keys(key)
        expect(wait(lambda: "ormel" not in sway.windows(), "the box stayed"), f"{key} closes the box")
        expect(set(sway.windows()) == {"ORMEL"} and ormel.poll() is None, "the window alone stays, and nothing else")
    finally:
        if ormel.poll() is None:
            ormel.kill()
            ormel.wait()
        log.close()
        wait(lambda: "ORMEL" not in sway.windows(), "the window stayed")
    return failures


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ("sway", "swaymsg", "wtype"):
        if not shutil.which(tool):
            sys.exit(f"test_box_sway: {tool} is missing")
    workdir = tempfile.mkdtemp(prefix="ormel-sway-")
    sway = Sway(workdir)
    failed = 0
    try:
        for layout, policy, key in CASES:
            failures = check(sway, program, layout, policy, key)
            name = f"main window {layout}, policy {policy}, {key}"
            print(f"{'ok  ' if not failures else 'FAIL'} {name}" + "".join(f"\n     not so: {f}" for f in failures))
            failed += bool(failures)
    finally:
        sway.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
