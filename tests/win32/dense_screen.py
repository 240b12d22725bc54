#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# ormel.exe on a screen of 144 pixels per inch (Windows' 150 %): every place
# and size of the layout, which counts pixels at 96 per inch, is half as
# large again, and the window still opens at its place. Wine has no screens
# of their own density: it gives every program the density set in its
# registry, which is what this test sets.
#
# Usage: dense_screen.py ORMEL_EXE PROBE_EXE, on an X server, with WINEPREFIX set.
import sys

import quiz
from desktop import Keyboard, Probe, environment_ok, set_density, wine
from checks import check, outcome


def scaled(pixels):
    """As Windows' MulDiv scales: rounded, halves up."""
    return (pixels * 144 + 48) // 96


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    ormel_path, probe_path = sys.argv[1], sys.argv[2]
    set_density(144)
    ormel = wine(ormel_path)
    probe = Probe(probe_path)
    try:
        state = probe.ask("window")
        client = state["client"]
        window = quiz.LAYOUT["window"]
        width, height = scaled(window["clientWidth"]), scaled(window["clientHeight"])
        check((client[2] - client[0], client[3] - client[1]) == (width, height),
              f"client area of {width} x {height} pixels: {client}")
        check(tuple(state["window"][:2]) == (window["left"], window["top"]),
              f"opens at the layout's place: {state['window']}")
        # The controls shown at start whose size does not follow their text.
        expected = {c["text"]: (c["left"], c["top"], c["width"], c["height"]) for c in quiz.LAYOUT["controls"]
                    if c["visible"] and not c["growsWithCaption"]}
        for control in state["controls"]:
            if control["text"] in expected:
                left, top, width, height = (scaled(v) for v in expected[control["text"]])
                rect = control["rect"]
                shown = (rect[0] - client[0], rect[1] - client[1], rect[2] - rect[0], rect[3] - rect[1])
                check(shown == (left, top, width, height),
                      f"« {control['text']} » at {left}, {top}, {width} x {height}: {shown}")
        Keyboard(probe).press("F4", "Alt_L")
        probe.ask("gone")
        check(ormel.wait(timeout=60) == 0, "closes")
    finally:
        if ormel.poll() is None:
            ormel.kill()
        probe.close()
        set_density(96)
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
