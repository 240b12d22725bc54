#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Start-up of ormel.exe under Wine against the floor program (floor.cpp):
# the time from starting the program to its window's map on the X server,
# each program in turn, with Wine's server and the file cache warm. Prints
# the medians, their spread and the ratio; asserts nothing.
#
# Usage: startup.py ORMEL_EXE [OTHER_EXE...] FLOOR_EXE [RUNS], on an X server
# with no Wine desktop (each window its own X window), WINEPREFIX set. An
# other program (another build of ormel.exe, to compare) is started in the
# same turns, so that its figures compare with the same run's.
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def time_to_map(program, screen):
    start = time.perf_counter()
    process = subprocess.Popen(["wine", program])
    mapped = None
    while mapped is None:
        event = screen.next_event()
        if event.type == X.MapNotify:
            try:
                if event.window.get_wm_name() == "ORMEL":
                    mapped = event.window
            except Exception:  # a window already gone
                pass
    elapsed = time.perf_counter() - start
    process.kill()
    process.wait()
    # The next run starts once this window has gone.
    while True:
        event = screen.next_event()
        if event.type == X.DestroyNotify and event.window.id == mapped.id:
            break
    return elapsed


def main():
    arguments = sys.argv[1:]
    runs = int(arguments.pop()) if arguments[-1].isdigit() else 30
    programs, floor = arguments, arguments[-1]
    screen = display.Display()
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    subprocess.run(["wineserver", "-p"], check=True)
    for program in programs:  # warms Wine's libraries and the file cache
        time_to_map(program, screen)
    times = {program: [] for program in programs}
    for _ in range(runs):
        for program in programs:
            times[program].append(time_to_map(program, screen))
    subprocess.run(["wineserver", "-k"], check=False)

    def line(name, values):
        quartiles = statistics.quantiles(values, n=4)
        return (f"{name} median {statistics.median(values) * 1000:7.1f} ms"
                f"  (quartiles {quartiles[0] * 1000:.1f} to {quartiles[2] * 1000:.1f} ms, {len(values)} runs)")

    print("start to window mapped, under Wine:")
    for program in programs[:-1]:
        print(line(program, times[program]))
        print(f"  ratio to the floor: {statistics.median(times[program]) / statistics.median(times[floor]):.3f}")
    print(line("floor", times[floor]))


if __name__ == "__main__":
    sys.exit(main())
