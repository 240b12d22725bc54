#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# ormel.exe as a teacher gets it: one file of at most 2 MB that needs no
# other file beside it (it loads only Windows' own libraries), with its icon,
# its French version information and its manifest.
#
# Usage: check_program.py ORMEL_EXE OBJDUMP
import re
import subprocess
import sys
import tempfile

from checks import check, outcome

# Libraries that every Windows has, in its system folder.
SYSTEM_LIBRARIES = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "ole32.dll", "oleaut32.dll",
                    "oleacc.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll", "uxtheme.dll"}


def resource(program, kind):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["wrestool", "--extract", "--raw", f"--type={kind}", f"--output={folder}", program], check=True)
        found = subprocess.run(["sh", "-c", f"cat {folder}/*"], capture_output=True).stdout
    return found


def main():
    program, objdump = sys.argv[1], sys.argv[2]
    size = len(open(program, "rb").read())
    check(size <= 2 * 1000 * 1000, f"ormel.exe weighs {size} bytes, at most 2 MB")

    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True, check=True).stdout
    libraries = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
    check(libraries and libraries <= SYSTEM_LIBRARIES, f"loads only Windows' own libraries: {sorted(libraries)}")
    check(re.search(r"Subsystem\s+00000002", headers) is not None, "a windowed program, with no console")

    listing = subprocess.run(["wrestool", "--list", program], capture_output=True, text=True, check=True).stdout
    check("--type=14" in listing and "--type=3" in listing, "carries its icon")

    manifest = resource(program, 24).decode("utf-8")
    check('level="asInvoker"' in manifest, "asks for no administrator rights")
    check("Microsoft.Windows.Common-Controls" in manifest and 'version="6.0.0.0"' in manifest,
          "asks for the common controls 6")
    check("PerMonitorV2" in manifest and "true/pm" in manifest, "scales itself on each screen")

    version = resource(program, 16).decode("utf-16-le", errors="replace")
    fields = {}
    for key in ("ProductName", "FileDescription", "LegalCopyright"):
        found = re.search(key + r"\x00+([^\x00]+)", version)
        fields[key] = found.group(1) if found else None
    check(fields.get("ProductName") == "ORMEL", f"product « ORMEL »: {fields.get('ProductName')!r}")
    check("moitié" in fields["FileDescription"] or "", f"French description: {fields.get('FileDescription')!r}")
    check("GPL-3.0-or-later" in fields["LegalCopyright"] or "", "says its licence")

    return outcome()


if __name__ == "__main__":
    sys.exit(main())
