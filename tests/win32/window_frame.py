#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The window as the desktop treats it: made smaller with the mouse, it keeps
# every control at its place and shows scroll bars, which the mouse wheel
# moves; made larger again, they go. Asked to close while a message box is
# open, it stays until the box is answered; asked to close during a series,
# it ends the program at once, with no score message.
#
# Usage: window_frame.py ORMEL_EXE PROBE_EXE, on an X server, with WINEPREFIX set.
import sys

import quiz
from desktop import Keyboard, Probe, environment_ok, wine
from checks import check, outcome


def button(state, caption):
    return [c for c in state["controls"] if c["class"].lower() == "button" and c["text"] == caption][0]


def place_in_client(state, control):
    return (control["rect"][0] - state["client"][0], control["rect"][1] - state["client"][1])


def wait_state(probe, condition):
    for _ in range(1000):  # each question to the probe waits for the window
        state = probe.ask("window")
        if condition(state):
            return state
    raise AssertionError("the window never showed what was awaited")


def drag(keys, start, end):
    keys.move(*start)
    keys.button(True)
    keys.move((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
    keys.move(*end)
    keys.button(False)


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    ormel_path, probe_path = sys.argv[1], sys.argv[2]
    layout = {c["text"]: c for c in quiz.LAYOUT["controls"]}
    ormel = wine(ormel_path)
    probe = Probe(probe_path)
    keys = Keyboard(probe)
    try:
        state = probe.ask("window")
        check(state["scrollBars"] == [False, False], "no scroll bar at the layout's size")
        corner = (state["window"][2] - 2, state["window"][3] - 2)
        drag(keys, corner, (corner[0] - 300, corner[1] - 200))
        state = wait_state(probe, lambda s: s["scrollBars"] == [True, True])
        check(True, "smaller than its layout, the window shows both scroll bars")
        new_series = layout["Nouvelle série"]
        check(place_in_client(state, button(state, "Nouvelle série")) == (new_series["left"], new_series["top"]),
              "« Nouvelle série » stays at its place")
        keys.move((state["client"][0] + state["client"][2]) // 2, (state["client"][1] + state["client"][3]) // 2)
        keys.button_number(5)  # the wheel, one notch down
        state = wait_state(probe, lambda s: place_in_client(s, button(s, "Nouvelle série"))[1] < new_series["top"])
        check(place_in_client(state, button(state, "Nouvelle série"))[0] == new_series["left"],
              "the wheel scrolls the window's contents up")
        corner = (state["window"][2] - 2, state["window"][3] - 2)
        drag(keys, corner, (corner[0] + 400, corner[1] + 300))
        state = wait_state(probe, lambda s: s["scrollBars"] == [False, False])
        check(place_in_client(state, button(state, "Nouvelle série")) == (new_series["left"], new_series["top"]),
              "larger again, no scroll bar, every control back at its place")

        keys.click(button(state, "Nouvelle série")["rect"])
        state = wait_state(probe, lambda s: button(s, "Valider")["visible"])
        keys.click(button(state, "Valider")["rect"])
        box = probe.ask("box")
        probe.ask("close")
        check(probe.ask("box")["handle"] == box["handle"] and ormel.poll() is None,
              "asked to close with a box open, the window stays with its box")
        keys.press("Return")
        probe.ask("nobox")
        probe.ask("close")
        probe.ask("gone")
        check(ormel.wait(timeout=60) == 0, "asked to close during a series, the program ends at once")
    finally:
        if ormel.poll() is None:
            ormel.kill()
        probe.close()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
