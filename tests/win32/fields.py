#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Every entry of every choice box shows whole in its field, from its first
# letter to its last, on screens of 96, 144 and 192 pixels per inch: picked
# from the list with the mouse, while the field has the focus, once Tab has
# taken the focus on to « Valider », and back with Shift+Tab. A field too
# narrow for its text scrolls it, and the pupil reads « a racine carrée de ».
# The box, made as wide as its entries need, stays clear of the labels
# beside it. The series are played until a question of each box has come.
#
# Usage: fields.py ORMEL_EXE PROBE_EXE, on an X server, with WINEPREFIX set.
import sys

import quiz
from desktop import environment_ok, set_density
from checks import check, outcome
from play_series import Session, button, controls, focused, pick_with_mouse, sentence

DENSITIES = (96, 144, 192)


def shows_whole(field):
    left, _, right, _ = field["drawn"]
    return left <= field["first"] and field["last"] <= right and (field["caret"] is None or field["caret"] <= right)


def font_at(dpi):
    """The boxes' font, the window's, as the probe makes it at that density."""
    font = quiz.LAYOUT["window"]["font"]
    pixels = (font["pixels"] * dpi + 48) // 96
    return f"{pixels} {int(font['italic'])} {int(font['bold'])} {font['family']}"


def check_field(session, dpi, entry, where):
    field = session.probe.ask(f"field {font_at(dpi)}")
    # The text measured in the boxes' font starts and ends where the field
    # draws its first and last letters: it is the field's own font.
    check(field["last"] - field["first"] == field["width"],
          f"{dpi} dpi, {where}: « {field['text']} » measured in the field's font")
    check(field["text"] == entry and shows_whole(field),
          f"{dpi} dpi, {where}: « {field['text']} » from x {field['first']} to {field['last']}"
          f" (caret {field['caret']}) in the field's {field['drawn'][0]} to {field['drawn'][2]}")
    return field


def shown_box(state):
    return controls(state, "combobox")[0]


def check_sentence_row(state, dpi, group, box):
    """The sentence reads label, box, label…: the box, as wide as its entries
    need, reaches no label beside it."""
    left, top, right, bottom = box["rect"]
    row = [c for c in controls(state, "static") if c["text"].strip() and c["rect"][1] < bottom and c["rect"][3] > top]
    before = [c["rect"][2] for c in row if c["rect"][0] < left]
    after = [c["rect"][0] for c in row if c["rect"][0] >= left]
    check(all(edge <= left for edge in before) and all(right < edge for edge in after),
          f"{dpi} dpi: rep{group} from x {left} to {right}, clear of the labels ending at {before}"
          f" and starting at {after}")


def every_entry_of(session, dpi, group, box):
    """Each entry of the shown box, chosen and looked at with the focus in the
    field and after it has left."""
    keys = session.keys
    for index, entry in enumerate(quiz.group_items(group)):
        pick_with_mouse(session, box, index)
        session.wait_state(lambda s: shown_box(s)["text"] == entry and shown_box(s)["focused"],
                           f"« {entry} » chosen, the field focused")
        check_field(session, dpi, entry, "focus in the field")
        keys.press("Tab")
        session.wait_state(lambda s: focused(s) is not None and focused(s)["text"] == "Valider",
                           "Tab onto « Valider »")
        check_field(session, dpi, entry, "focus on « Valider »")
        keys.press("Tab", "Shift_L")
        session.wait_state(lambda s: focused(s) is not None and focused(s)["class"].lower() == "combobox",
                           "Shift+Tab back into the field")
        field = check_field(session, dpi, entry, "back with Shift+Tab")
        print(f"     rep{group} at {dpi} dpi: box {field['box'][2] - field['box'][0]} px wide, field"
              f" {field['drawn'][2] - field['drawn'][0]} px, « {entry} » {field['width']} px", flush=True)


def answer(session, state, answered):
    """Answers the question as it stands and closes what it says, and the
    score after a tenth question."""
    session.keys.click(button(state, "Valider")["rect"])
    box = session.probe.ask("box")
    session.keys.press("Return")
    if answered % 10 == 0:
        session.probe.ask(f"box after {box['handle']}")
        session.keys.press("Return")
    return session.probe.ask("nobox")


def play_at(dpi, ormel, probe):
    set_density(dpi)
    session = Session(ormel, probe)
    try:
        state = session.wait_state(lambda s: focused(s) is not None, "a focused control")
        seen = set()
        answered = 0
        while len(seen) < 3:
            if button(state, "Nouvelle série")["visible"]:
                session.keys.click(button(state, "Nouvelle série")["rect"])
            state = session.wait_state(lambda s: button(s, "Valider")["visible"] and focused(s) is not None
                                       and focused(s)["class"].lower() == "combobox", "a question, its box focused")
            group, _, box = sentence(state)
            if group not in seen:
                seen.add(group)
                check_sentence_row(state, dpi, group, box)
                every_entry_of(session, dpi, group, box)
            answered += 1
            state = answer(session, state, answered)
        session.keys.press("F4", "Alt_L")
        session.probe.ask("gone")
        check(session.ormel.wait(timeout=60) == 0, f"{dpi} dpi: closes")
    finally:
        if session.ormel.poll() is None:
            session.ormel.kill()
        session.probe.close()


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    try:
        for dpi in DENSITIES:
            play_at(dpi, *sys.argv[1:])
    finally:
        set_density(96)
    return outcome()


if __name__ == "__main__":
    sys.exit(main())
