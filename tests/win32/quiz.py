# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# What the Windows tests know of the quiz, read from tests/data as every
# edition's tests read it: the expressions, every question a draw may give
# with its captions and its corrected sentence, what each message says, and
# the window's layout. Nothing here works a sentence out: it is looked up.
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def _read(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as file:
        return json.load(file)


_KINDS = {row["kind"]: row for row in _read("expressions.json")["rows"]}
_QUESTIONS = _read("sentences.json")["rows"]
_MESSAGES = _read("messages.json")
LAYOUT = _read("layout.json")

EXPRESSIONS = [None] + [_KINDS[kind]["expression"] for kind in range(1, 13)]
RIGHT_ANSWER = _MESSAGES["right"]
HELP_WAITING = _MESSAGES["helpWaiting"]
HELP_DURING = _MESSAGES["helpDuring"]


def group_items(group):
    return [_KINDS[kind]["expression"] for kind in range(1, 13) if _KINDS[kind]["group"] == group]


def _numbers_shown(row):
    """The two numbers of the question's sentence, as its labels show them."""
    return [caption for caption in row["captions"] if caption]


def _question(kinds, first, second):
    """The one question drawn of these kinds whose sentence reads these two numbers."""
    found = [row for row in _QUESTIONS if row["kind"] in kinds and _numbers_shown(row) == [str(first), str(second)]]
    if len(found) != 1:
        raise AssertionError(f"no single question of kinds {kinds} reads {first} and {second}: {found}")
    return found[0]


def kind_of(group, first, second):
    """The one kind of the group whose sentence reads these two numbers."""
    return _question([kind for kind in _KINDS if _KINDS[kind]["group"] == group], first, second)["kind"]


def corrected_sentence(kind, first, second):
    """The message after a wrong answer to the question of this kind that reads these two numbers."""
    return _question([kind], first, second)["corrected"]


def end_message(score):
    return f"{_MESSAGES['scoreStart']}{score}{_MESSAGES['scoreEnd']}"
