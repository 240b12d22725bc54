#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# A whole series in ormel.exe under Wine, played with the mouse and the
# keyboard through the X server as a pupil plays it: the window at start,
# the Tab key, help before and during the series, ten questions answered in
# ten different ways (picked from the list with the mouse or the keys, typed
# with the completion, typed wrongly, left empty, pasted a mebi-character of
# every script), each message box read through the window tree and closed in
# another way, the score, and the window closed with Alt+F4.
#
# Usage: play_series.py ORMEL_EXE PROBE_EXE, on an X server, with WINEPREFIX
# naming a prefix whose programs open in Wine's desktop.
import os
import sys
import time

import quiz
from desktop import Keyboard, Probe, centre_of, environment_ok, wine
from checks import check, outcome

# The layout's window: client area and outer top-left corner.
CLIENT_SIZE = (quiz.LAYOUT["window"]["clientWidth"], quiz.LAYOUT["window"]["clientHeight"])
WINDOW_PLACE = (quiz.LAYOUT["window"]["left"], quiz.LAYOUT["window"]["top"])

# Waits that only a hung program would reach: a test fails on them, and never
# measures how fast anything is.
HANG_SECONDS = 60


def controls(state, kind, visible=True):
    return [c for c in state["controls"] if c["class"].lower() == kind and c["visible"] == visible]


def button(state, caption):
    found = [c for c in state["controls"] if c["class"].lower() == "button" and c["text"] == caption]
    return found[0] if found else None


def focused(state):
    found = [c for c in state["controls"] if c["focused"]]
    return found[0] if found else None


class Session:
    def __init__(self, ormel, probe):
        # The boxes are titled by the program file's name, as the desktop's.
        name = os.path.basename(ormel).split(".")[0]
        self.title = name[:1] + name[1:].lower()
        self.ormel = wine(ormel)
        self.probe = Probe(probe)
        self.keys = Keyboard(self.probe)
        self.boxes = 0

    def state(self):
        return self.probe.ask("window")

    def wait_state(self, condition, what):
        """Asks again until the window shows what is awaited (the probe
        itself gives up on a hung program)."""
        deadline = time.monotonic() + HANG_SECONDS
        while True:
            state = self.state()
            if condition(state):
                return state
            if time.monotonic() > deadline:
                break
        shown = [(c["class"], c["text"][:40], c["focused"]) for c in state["controls"] if c["visible"]]
        raise AssertionError(f"the window never showed: {what}; it shows {shown}")

    def box(self, expected_text, close_with, after=None):
        """Reads the box that opened (after the box `after`, just closed),
        checks it, and closes it."""
        box = self.probe.ask("box" if after is None else f"box after {after['handle']}")
        self.boxes += 1
        check(box["title"] == self.title, f"box {self.boxes} titled by the program file: {box['title']!r}")
        check(box["text"] == expected_text, f"box {self.boxes} says {box['text']!r}, expected {expected_text!r}")
        check(box["okText"] == "OK", f"box {self.boxes} has one button, OK")
        check(not box["ownerEnabled"], f"box {self.boxes}: the window takes no input meanwhile")
        box_centre, work_centre = centre_of(box["box"]), centre_of(box["work"])
        check(abs(box_centre[0] - work_centre[0]) <= 1 and abs(box_centre[1] - work_centre[1]) <= 1,
              f"box {self.boxes} in the middle of the screen: {box['box']} in {box['work']}")
        screen_width = box["work"][2] - box["work"][0]
        check(box["textRect"][2] - box["textRect"][0] <= screen_width // 2,
              f"box {self.boxes}: text no wider than half the screen")
        if close_with == "click":
            self.keys.click(box["ok"])
        else:
            self.keys.press(close_with)
        return self.probe.ask("nobox")

    def held_return_answers_once(self, expected_text):
        """Return held down on « Valider »: its auto-repeat must not close the
        box that the press opened."""
        self.keys.down("Return")
        box = self.probe.ask("box")
        self.boxes += 1
        check(box["text"] == expected_text, f"box {self.boxes} says {box['text']!r}")
        self.keys.down("Return")  # what the X server sends while a key is held
        self.keys.up("Return")
        # The box has handled the repeat once it handles what came after it.
        self.keys.move(*centre_of(box["ok"]))
        self.keys.button(True)
        pushed = self.probe.ask("pushed")
        check(pushed["handle"] == box["handle"], f"box {self.boxes} still open after the key's auto-repeat")
        self.keys.button(False)
        return self.probe.ask("nobox")


def sentence(state):
    """The group asked, the two numbers of the sentence, the box."""
    box = controls(state, "combobox")
    if not check(len(box) == 1, "exactly one choice box shown"):
        raise AssertionError("no question shown")
    box = box[0]
    group = [g for g in (1, 2, 3) if box["items"] == quiz.group_items(g)]
    if not check(len(group) == 1, f"the box lists one group's four expressions: {box['items']}"):
        raise AssertionError("unknown list")
    row = sorted((c for c in controls(state, "static") if c["text"].strip() and c["rect"][1] > box["rect"][1] - 10
                  and c["rect"][3] < box["rect"][3] + 10), key=lambda c: c["rect"][0])
    words = [c["text"] for c in row]
    if group[0] == 3:
        check(len(words) == 3 and words[1] == "est", f"group 3 reads « … n est m »: {words}")
        numbers = [words[0], words[2]] if len(words) == 3 else ["?", "?"]
    else:
        check(len(words) == 2 and "est" not in words, f"groups 1 and 2 read « n … m »: {words}")
        numbers = words if len(words) == 2 else ["?", "?"]
    return group[0], numbers, box


def unique_prefix(expression, items):
    for length in range(1, len(expression) + 1):
        prefix = expression[:length].lower()
        if sum(item.lower().startswith(prefix) for item in items) == 1:
            if all(ord(c) < 128 for c in prefix):
                return expression[:length]
            break
    raise AssertionError(f"no plain prefix for {expression!r}")


def pick_with_mouse(session, box, index):
    arrow = [box["rect"][2] - 10, box["rect"][1] + 5, box["rect"][2] - 2, box["rect"][3] - 5]
    session.keys.click(arrow)
    items = session.probe.ask("list")["items"]
    session.keys.click(items[index])
    return session.wait_state(lambda s: not controls(s, "combobox")[0]["dropped"], "the list closed")


def choose_with_arrows(session, expected):
    """Down and Up, watching the field, until it shows the expression: where
    the first Down lands depends on what the box held before."""
    items = controls(session.state(), "combobox")[0]["items"]
    for _ in range(2 * len(items)):
        text = controls(session.state(), "combobox")[0]["text"]
        if text == expected:
            return
        at = items.index(text) if text in items else -1
        session.keys.press("Down" if at < items.index(expected) else "Up")
        session.wait_state(lambda s: controls(s, "combobox")[0]["text"] != text, "the next entry")
    check(False, f"the arrows reach {expected!r}")


def main():
    if not environment_ok():
        print("needs DISPLAY and WINEPREFIX")
        return 2
    ormel, probe = sys.argv[1], sys.argv[2]
    session = Session(ormel, probe)
    keys = session.keys
    try:
        # The window at start.
        state = session.state()
        client = state["client"]
        check(state["title"] == "ORMEL", "the window is titled ORMEL")
        check((client[2] - client[0], client[3] - client[1]) == CLIENT_SIZE,
              f"client area of {CLIENT_SIZE[0]} x {CLIENT_SIZE[1]} pixels: {client}")
        check(tuple(state["window"][:2]) == WINDOW_PLACE, f"opens at the layout's place: {state['window']}")
        state = session.wait_state(lambda s: focused(s) is not None, "a focused control")
        check(focused(state)["text"] == "Nouvelle série", "« Nouvelle série » has the keyboard at start")
        check(not controls(state, "combobox"), "no choice box shown at start")
        check(button(state, "Valider")["visible"] is False, "« Valider » hidden at start")
        check(button(state, "Aide")["visible"], "« Aide » shown at start")

        keys.press("Tab")
        session.wait_state(lambda s: focused(s)["text"] == "Aide", "Tab onto « Aide »")
        keys.press("Tab", "Shift_L")
        session.wait_state(lambda s: focused(s)["text"] == "Nouvelle série", "Shift+Tab back")

        keys.click(button(state, "Aide")["rect"])
        session.box(quiz.HELP_WAITING, "Return")

        keys.click(button(state, "Nouvelle série")["rect"])
        state = session.wait_state(lambda s: controls(s, "combobox"), "the first question")
        check(not button(state, "Nouvelle série")["visible"], "« Nouvelle série » hidden during the series")

        # How each question is answered, and whether that answer is right.
        answers = ["mouse", "completion", "wrong entry", "nothing", "space too many", "capitals",
                   "pasted", "arrows, Return held", "list from the keyboard", "mouse"]
        closings = ["Return", "click", "Escape", "space"]
        score = 0
        for number, how in enumerate(answers):
            state = session.wait_state(lambda s: len(controls(s, "combobox")) == 1 and focused(s) is not None
                                       and focused(s)["class"].lower() == "combobox", "a question, its box focused")
            group, (first, second), box = sentence(state)
            kind = quiz.kind_of(group, int(first), int(second))
            expected = quiz.EXPRESSIONS[kind]
            index = quiz.group_items(group).index(expected)
            check(box["text"] == "", f"question {number + 1}: the box is empty")
            print(f"     question {number + 1}: kind {kind}, {first} / {second}, answered by {how}", flush=True)

            if number == 2:
                keys.click(button(state, "Aide")["rect"])
                session.box(quiz.HELP_DURING, "Return")

            right = how in ("mouse", "completion", "arrows, Return held", "list from the keyboard")
            if how == "mouse":
                pick_with_mouse(session, box, index)
            elif how == "wrong entry":
                pick_with_mouse(session, box, (index + 1) % 4)
            elif how in ("completion", "space too many", "capitals"):
                prefix = unique_prefix(expected, quiz.group_items(group))
                typed = prefix.upper() if how == "capitals" else prefix
                keys.type(typed)
                shown = typed + expected[len(prefix):]
                # The first letters may already show the same entry, completed
                # from fewer letters: the field is awaited with its selection.
                state = session.wait_state(lambda s: controls(s, "combobox")[0]["text"] == shown
                                           and sorted(controls(s, "combobox")[0]["selection"]) == [len(typed), len(shown)],
                                           f"the completion of {typed!r}, selected after the typed letters")
                print(f"ok   the completion of {typed!r} is selected", flush=True)
                if how == "space too many":
                    keys.press("End")
                    keys.type(" ")
                    session.wait_state(lambda s: controls(s, "combobox")[0]["text"] == expected + " ",
                                       "a space after the expression")
            elif how == "pasted":
                session.probe.ask("clipboard 1048576")
                keys.press("v", "Control_L")
                session.wait_state(lambda s: len(controls(s, "combobox")[0]["text"]) > 1000, "the pasted text")
            elif how == "arrows, Return held":
                choose_with_arrows(session, expected)
            elif how == "list from the keyboard":
                keys.press("Down", "Alt_L")
                session.wait_state(lambda s: controls(s, "combobox")[0]["dropped"], "the list open")
                choose_with_arrows(session, expected)
                keys.press("Return")
                session.wait_state(lambda s: not controls(s, "combobox")[0]["dropped"]
                                   and controls(s, "combobox")[0]["text"] == expected, "the entry chosen")

            message = quiz.RIGHT_ANSWER if right else quiz.corrected_sentence(kind, first, second)
            score += right
            if how == "arrows, Return held":
                keys.press("Tab")
                session.wait_state(lambda s: focused(s)["text"] == "Valider", "Tab onto « Valider »")
                session.held_return_answers_once(message)
            elif how == "list from the keyboard":
                keys.press("Tab")
                session.wait_state(lambda s: focused(s)["text"] == "Valider", "Tab onto « Valider »")
                keys.press("space")
                session.box(message, closings[number % 4])
            else:
                keys.click(button(state, "Valider")["rect"])
                if number == 9:
                    box = session.probe.ask("box")
                    check(box["text"] == message, f"the last answer judged: {box['text']!r}")
                    keys.press("Return")
                    session.box(quiz.end_message(score), "Return", after=box)
                else:
                    session.box(message, closings[number % 4])

        state = session.wait_state(lambda s: button(s, "Nouvelle série")["visible"], "the series over")
        check(not button(state, "Valider")["visible"], "« Valider » hidden after the series")
        check(len(controls(state, "combobox")) == 1, "the last question stays in view")
        state = session.wait_state(lambda s: focused(s) is not None, "a focused control")
        check(focused(state)["text"] == "Nouvelle série", "« Nouvelle série » has the keyboard again")
        keys.click(button(state, "Aide")["rect"])
        session.box(quiz.HELP_WAITING, "Return")

        keys.press("F4", "Alt_L")
        session.probe.ask("gone")
        check(session.ormel.wait(timeout=60) == 0, "closing the window ends the program")
    finally:
        if session.ormel.poll() is None:
            session.ormel.kill()
        session.probe.close()
    status = outcome()
    if status == 0:
        print("the whole series played as expected")
    return status


if __name__ == "__main__":
    sys.exit(main())
