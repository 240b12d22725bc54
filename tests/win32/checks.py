# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# What the Windows edition's test scripts check, a line each as it is seen,
# and their exit status at the end: 1 if any check failed.
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def outcome():
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    return 0
