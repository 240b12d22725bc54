#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
"""Prints what a screen reader finds in a running ORMEL window.

Walks the AT-SPI tree of the application named by the first argument
("ormel" by default) and prints, one line per object and in tree order, its
role, name, description and, for text fields, the text, marking hidden
objects. With --press LABEL it first presses the button so named (for
instance "Nouvelle série") through AT-SPI, as an assistive tool would.
"""
import sys
import time

import pyatspi


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def dump(obj, depth=0):
    states = obj.getState()
    hidden = "" if states.contains(pyatspi.STATE_SHOWING) else "  [hidden]"
    line = f"{'  ' * depth}{obj.getRoleName()} name={obj.name!r}"
    if obj.description:
        line += f" description={obj.description!r}"
    value = text_of(obj)
    if value is not None and obj.getRole() != pyatspi.ROLE_LABEL:
        line += f" text={value!r}"
    print(line + hidden)
    for child in obj:
        if child is not None:
            dump(child, depth + 1)


def find(obj, role, name):
    if obj.getRole() == role and obj.name == name:
        return obj
    for child in obj:
        found = child is not None and find(child, role, name)
        if found:
            return found
    return None


def main():
    args = sys.argv[1:]
    press = None
    if args[:1] == ["--press"]:
        press, args = args[1], args[2:]
    wanted = args[0] if args else "ormel"
    # A program just started may take a moment to join the accessibility bus.
    for _ in range(10):
        apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == wanted]
        if apps:
            break
        time.sleep(0.5)
    else:
        sys.exit(f"no application named {wanted!r} on the accessibility bus")
    app = apps[0]
    if press:
        button = find(app, pyatspi.ROLE_PUSH_BUTTON, press)
        if button is None:
            sys.exit(f"no button named {press!r}")
        button.queryAction().doAction(0)
        time.sleep(1)  # the program handles the press after answering it
    dump(app)


if __name__ == "__main__":
    main()
