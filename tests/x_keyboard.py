#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
"""A keyboard on the X server named by DISPLAY: keys pressed through XTEST,
so that they go where the X server sends a real keyboard's, and the X
server's own auto-repeat repeats a key held down. The tests' Python drives it
as a class; the tools' scripts, from the command line:

  tests/x_keyboard.py key NAME...      presses and releases each key in turn
  tests/x_keyboard.py type TEXT        types the text, character by character
  tests/x_keyboard.py keydown NAME     presses a key, and keeps it down
  tests/x_keyboard.py keyup NAME       releases it
  tests/x_keyboard.py active-title     prints the title of the active window,
                                       the one the keys go to (nothing if none)

A NAME is an X key name (Return, Tab, End, space, a...).
"""
import sys

from Xlib import X, XK, display, error
from Xlib.ext import xtest


class Keyboard:
    def __init__(self, connection=None):
        self.display = connection or display.Display()
        # The key codes this keyboard gave characters that it had no key for.
        self._borrowed = {}

    def _code(self, name):
        keysym = XK.string_to_keysym(name)
        if not keysym and len(name) == 1:
            # Latin-1 characters are their own key symbols; the others, their
            # code point in Unicode's plane of key symbols.
            keysym = ord(name) if ord(name) < 0x100 else 0x1000000 + ord(name)
        code = self.display.keysym_to_keycode(keysym)
        if not code and keysym:
            code = self._borrow(keysym)
        if not code:
            raise AssertionError(f"no key for {name!r} on this keyboard")
        return code

    def _borrow(self, keysym):
        """Gives the character a key code that has no key symbol yet, as
        a keyboard layout with that key would: the server tells every client
        of the new mapping before the key comes."""
        if keysym in self._borrowed:
            return self._borrowed[keysym]
        first = self.display.display.info.min_keycode
        count = self.display.display.info.max_keycode - first + 1
        mapping = self.display.get_keyboard_mapping(first, count)
        taken = set(self._borrowed.values())
        for offset, symbols in enumerate(mapping):
            code = first + offset
            if code not in taken and not any(symbols):
                self.display.change_keyboard_mapping(code, [(keysym,) * len(symbols)])
                self.display.sync()
                self._borrowed[keysym] = code
                return code
        return 0

    def down(self, name):
        xtest.fake_input(self.display, X.KeyPress, self._code(name))
        self.display.sync()

    def up(self, name):
        xtest.fake_input(self.display, X.KeyRelease, self._code(name))
        self.display.sync()

    def press(self, name, *modifiers):
        for modifier in modifiers:
            self.down(modifier)
        self.down(name)
        self.up(name)
        for modifier in reversed(modifiers):
            self.up(modifier)

    def type(self, text):
        names = {" ": "space", "'": "apostrophe"}
        for character in text:
            if character.isupper() and character.lower() != character:
                self.press(character.lower(), "Shift_L")
            else:
                self.press(names.get(character, character))

    def active_title(self):
        """The title of the window that the window manager says is active."""
        root = self.display.screen().root
        active = root.get_full_property(self.display.intern_atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType)
        if not active or not active.value or not active.value[0]:
            return ""
        window = self.display.create_resource_object("window", active.value[0])
        try:
            title = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"),
                                             self.display.intern_atom("UTF8_STRING"))
            if title and title.value:
                value = title.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else value
            return window.get_wm_name() or ""
        except error.BadWindow:
            # Gone before the window manager said so: none is active yet.
            return ""


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    keyboard = Keyboard()
    command, names = arguments[0], arguments[1:]
    if command == "key":
        for name in names:
            keyboard.press(name)
    elif command == "type" and len(names) == 1:
        keyboard.type(names[0])
    elif command == "keydown" and len(names) == 1:
        keyboard.down(names[0])
    elif command == "keyup" and len(names) == 1:
        keyboard.up(names[0])
    elif command == "active-title" and not names:
        print(keyboard.active_title())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
