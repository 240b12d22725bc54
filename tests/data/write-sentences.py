#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Writes sentences.json beside this script: every question a draw may give,
# from the table of kinds (expressions.json) and the openings of the
# corrected sentences (messages.json). The tests only ever read the result,
# so that none of them works a sentence out for itself; run this again after
# changing either file, and commit what it wrote.
#
# Usage: tests/data/write-sentences.py
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as file:
        return json.load(file)


def rows():
    texts = read("messages.json")
    for kind in read("expressions.json")["rows"]:
        for low, high in kind["allowed"]:
            for n in range(low, high + 1):
                shapes = {"n": n, "2n": 2 * n, "n²": n * n}
                first, second = str(shapes[kind["first"]]), str(shapes[kind["second"]])
                expression = kind["expression"]
                if kind["group"] < 3:
                    captions = [first, second, "", ""]
                    sentence = f"{first} {expression} {second}"
                    corrected = texts["correctedGroups1And2"] + sentence
                else:
                    captions = ["", "", first, second]
                    sentence = f"{expression} {first} est {second}"
                    corrected = texts["correctedGroup3"] + sentence
                yield {"name": f"kind {kind['kind']}, n {n}", "kind": kind["kind"], "n": n,
                       "captions": captions, "sentence": sentence, "corrected": corrected}


def main():
    licence = ["SPDX-License-Identifier: GPL-3.0-or-later", "SPDX-FileCopyrightText: 2026 The ORMEL authors"]
    about = ("Every question (kind, n) that a draw may give, written by write-sentences.py from expressions.json "
             "and messages.json: the captions of nombre1 to nombre4 once it is shown, the sentence as the pupil "
             "reads it with the expected expression in the box's place, and the message after a wrong answer.")
    lines = [json.dumps(row, ensure_ascii=False) for row in rows()]
    with open(os.path.join(HERE, "sentences.json"), "w", encoding="utf-8") as file:
        file.write("{\n")
        file.write(f'  "//": {json.dumps(licence)},\n')
        file.write(f'  "about": {json.dumps(about, ensure_ascii=False)},\n')
        file.write('  "rows": [\n    ' + ",\n    ".join(lines) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
