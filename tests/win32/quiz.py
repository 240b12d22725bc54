# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# What the Windows tests know of the quiz, read from tests/data as every
# edition's tests read it: the expressions, which numbers a kind may show and
# in which order, what each message says, and the window's layout.
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def _read(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as file:
        return json.load(file)


_KINDS = {row["kind"]: row for row in _read("expressions.json")["rows"]}
_MESSAGES = _read("messages.json")
LAYOUT = _read("layout.json")

EXPRESSIONS = [None] + [_KINDS[kind]["expression"] for kind in range(1, 13)]
RIGHT_ANSWER = _MESSAGES["right"]
HELP_WAITING = _MESSAGES["helpWaiting"]
HELP_DURING = _MESSAGES["helpDuring"]


def group_items(group):
    return [_KINDS[kind]["expression"] for kind in range(1, 13) if _KINDS[kind]["group"] == group]


def allowed_number(kind, n):
    return any(low <= n <= high for low, high in _KINDS[kind]["allowed"])


def sentence_numbers(kind, n):
    values = {"n": n, "2n": 2 * n, "n²": n * n}
    return values[_KINDS[kind]["first"]], values[_KINDS[kind]["second"]]


def kind_of(group, first, second):
    """The one kind of the group whose sentence reads these two numbers."""
    kinds = [kind for kind in range(1, 13) if _KINDS[kind]["group"] == group
             and any(allowed_number(kind, n) and sentence_numbers(kind, n) == (first, second)
                     for n in range(-40, 41))]
    if len(kinds) != 1:
        raise AssertionError(f"no single kind of group {group} reads {first} and {second}: {kinds}")
    return kinds[0]


def corrected_sentence(kind, first, second):
    if _KINDS[kind]["group"] < 3:
        return f"{_MESSAGES['correctedGroups1And2']}{first} {EXPRESSIONS[kind]} {second}"
    return f"{_MESSAGES['correctedGroup3']}{EXPRESSIONS[kind]} {first} est {second}"


def end_message(score):
    return f"{_MESSAGES['scoreStart']}{score}{_MESSAGES['scoreEnd']}"
