# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# ORMEL's Windows program under Wine, used from outside as the pupil uses it:
# keys and clicks sent through the X server (XTEST) to Wine's desktop, which
# covers the X screen from its top-left corner, so that a point of Windows'
# screen is the same point of the X screen; and what the screen shows, read
# through Windows' window tree by the probe (probe.cpp) running in the same
# Wine desktop.
import json
import os
import subprocess
import sys
import tempfile

from Xlib import X
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import x_keyboard  # noqa: E402 (found beside this folder, in tests/)


def wine(*arguments, **options):
    return subprocess.Popen(["wine", *arguments], **options)


def wine_output(*command, check=True):
    """Runs a Wine command (wine, winepath) to its end and returns what it
    printed. The output goes through a file, not a pipe: the command that
    starts a Wine session starts Wine's own services too, which keep its
    pipes open long after it has ended, and a reader would wait for them."""
    with tempfile.TemporaryFile() as output:
        result = subprocess.run(list(command), stdin=subprocess.DEVNULL, stdout=output,
                                stderr=subprocess.DEVNULL, check=check)
        output.seek(0)
        text = output.read().decode("utf-8", "replace")
    return text if result.returncode == 0 else None


def set_density(dpi):
    """The pixels per inch of Wine's screen, which Wine gives every program:
    Wine has no screens of their own density."""
    wine_output("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                "/d", str(dpi), "/f")
    # A new Wine session reads it.
    subprocess.run(["wineserver", "-k"], check=False)
    subprocess.run(["wineserver", "-w"], check=False)


class Probe:
    def __init__(self, path):
        self.process = wine(path, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                            encoding="utf-8", errors="replace")

    def ask(self, command):
        """Answers once what was asked for holds (the probe waits for it)."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError(f"the probe ended before answering {command!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError(f"{command}: {answer['error']}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Keyboard(x_keyboard.Keyboard):
    """The tests' keyboard, and their mouse, on Wine's desktop."""

    def __init__(self, probe):
        super().__init__()
        self.probe = probe
        # A key whose release the X server handles late (a busy server)
        # would repeat by itself: the tests send each repeat they mean.
        self.display.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
        self.display.sync()

    def _keys_to_wine(self):
        """With no window manager, Wine's desktop moves the X focus itself.
        When a message box closes, the focus sometimes falls back to the
        desktop's own X window, the box's parent, although Wine has activated
        ORMEL's window; Wine then gives keys to nobody, as it hands them only
        to the foreground window's program. Windows has no X focus: it goes
        back to the foreground window, as a window manager would put it."""
        focus = self.display.get_input_focus().focus
        if isinstance(focus, int):
            return
        windows = self.probe.ask("xwindows")
        if focus.id == windows["desktop"] and windows["foreground"]:
            self.display.create_resource_object("window", windows["foreground"]).set_input_focus(
                X.RevertToParent, X.CurrentTime)
            self.display.sync()

    def down(self, name):
        self._keys_to_wine()
        super().down(name)

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def button(self, pressed):
        xtest.fake_input(self.display, X.ButtonPress if pressed else X.ButtonRelease, 1)
        self.display.sync()

    def button_number(self, number):
        """A press and release of another button: 4 and 5 are the wheel's notches."""
        xtest.fake_input(self.display, X.ButtonPress, number)
        xtest.fake_input(self.display, X.ButtonRelease, number)
        self.display.sync()

    def click(self, rect):
        left, top, right, bottom = rect
        self.move((left + right) // 2, (top + bottom) // 2)
        self.button(True)
        self.button(False)


def centre_of(rect):
    return ((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2)


def environment_ok():
    return bool(os.environ.get("DISPLAY")) and bool(os.environ.get("WINEPREFIX"))
