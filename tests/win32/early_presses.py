#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Presses that come too early to answer a message box, in ormel.exe under
# Wine, made through the X server as a hurried pupil makes them: Return
# tapped twice on « Valider », 30, 150 and 300 ms apart, and a double click
# on the last verdict's OK, whose second half lands on the score's box. Each
# box stays open until a press that the pupil makes once it is up.
#
# Usage: early_presses.py ORMEL_EXE PROBE_EXE, on an X server, with
# WINEPREFIX naming a prefix whose programs open in Wine's desktop.
import sys
import time

import quiz
from checks import check, outcome
from desktop import environment_ok
from play_series import Session, button, controls, focused

GAPS_MS = (30, 150, 300)


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    session = Session(sys.argv[1], sys.argv[2])
    probe, keys = session.probe, session.keys
    try:
        state = session.state()
        keys.click(button(state, "Nouvelle série")["rect"])
        state = session.wait_state(lambda s: controls(s, "combobox"), "the first question")
        valid = button(state, "Valider")

        for gap in GAPS_MS:
            keys.press("Tab")
            session.wait_state(lambda s: focused(s) is not None and focused(s)["text"] == "Valider",
                               "Tab onto « Valider »")
            keys.press("Return")
            # The time between the two presses is the pupil's, not a wait for
            # the program.
            time.sleep(gap / 1000)
            keys.press("Return")
            refused = probe.ask("refused 1")
            box = probe.ask("box")
            check(refused["handle"] == box["handle"], f"Return tapped twice {gap} ms apart: the verdict stays open")
            keys.press("Return")
            probe.ask("nobox")

        for _ in range(len(GAPS_MS) + 1, 10):
            keys.click(valid["rect"])
            probe.ask("box")
            keys.press("Return")
            probe.ask("nobox")

        keys.click(valid["rect"])
        verdict = probe.ask("box")
        keys.click(verdict["ok"])
        score = probe.ask(f"shown after {verdict['handle']}")
        # The second half of the double click, on the score's OK.
        keys.click(score["ok"])
        refused = probe.ask("refused 1")
        check(refused["handle"] == score["handle"], "a double click on the last verdict's OK: the score stays open")
        check(probe.ask(f"box after {verdict['handle']}")["text"] == quiz.end_message(0),
              f"the score is shown: {score['text']!r}")
        keys.press("Return")
        probe.ask("nobox")
        keys.press("F4", "Alt_L")
        probe.ask("gone")
    finally:
        probe.close()
        if session.ormel.poll() is None:
            session.ormel.kill()
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
