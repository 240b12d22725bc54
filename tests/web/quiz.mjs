// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests know of the quiz and of its window: the files of
// tests/data, which the desktop's tests read too. Every question a draw may
// give is written out there with its captions and its corrected sentence:
// nothing here works one out, it is looked up.
import { readFileSync } from 'node:fs';

const read = (name) => JSON.parse(readFileSync(new URL(`../data/${name}`, import.meta.url), 'utf8'));

// A table of a data file. A table missing or empty would let a loop of tests
// pass with no case at all: it stops the file instead.
function table(name, key = 'rows') {
  const rows = read(name)[key];
  if (!Array.isArray(rows) || rows.length === 0) throw new Error(`the test data ${name} has no table "${key}"`);
  return rows;
}

const kinds = table('expressions.json');

export const expressions = [undefined, ...kinds.map((kind) => kind.expression)];

const texts = read('messages.json');
export const messages = {
  right: texts.right,
  helpWaiting: texts.helpWaiting,
  helpDuring: texts.helpDuring,
  score: (score) => `${texts.scoreStart}${score}${texts.scoreEnd}`,
};

export const groupOf = (kind) => kinds[kind - 1].group;
export const boxOf = (kind) => `rep${groupOf(kind)}`;

// Every question a draw may give: kind, n, the captions of nombre1 to
// nombre4, the sentence and the corrected sentence.
const drawable = table('sentences.json');
const captionNames = ['nombre1', 'nombre2', 'nombre3', 'nombre4'];
const showsCaptions = (row, captions) => captionNames.every((name, i) => captions[name] === row.captions[i]);

// The one question drawn of the kinds that `fits` accepts whose window shows
// these captions.
function questionShown(fits, captions, what) {
  const found = drawable.filter((row) => fits(row.kind) && showsCaptions(row, captions));
  if (found.length !== 1) throw new Error(`${found.length} questions of ${what} show ${JSON.stringify(captions)}`);
  return found[0];
}

// The window after the question is shown: the number labels' captions.
export function captionsOf(kind, n) {
  const row = drawable.find((question) => question.kind === kind && question.n === n);
  if (!row) throw new Error(`no draw gives kind ${kind} about ${n}`);
  return Object.fromEntries(captionNames.map((name, i) => [name, row.captions[i]]));
}

// The corrected sentence for a wrong answer, from the captions shown.
export const correction = (kind, captions) => questionShown((k) => k === kind, captions, `kind ${kind}`).corrected;

// The kind of the question on the window, read from the box shown and the
// numbers as the pupil reads them: only one expression of the box fits them.
export function kindShown(state) {
  const group = [1, 2, 3].find((g) => state.visible[`rep${g}`]);
  return questionShown((kind) => groupOf(kind) === group, state.captions, `group ${group}`).kind;
}

// The tables of cases, each row with its name.
export const questions = table('questions.json');
export const answers = [...table('judging.json', 'answers'), ...table('judging.json', 'corrections')];
// The pupil types with keys: a text that no key types is for the rule's own
// tests (tests/core).
export const completions = table('completion.json').filter((row) => row.fromTheKeyboard !== false);
export const enterCases = table('enter.json');
export const sentences = table('accessibility.json', 'sentences');

// The message boxes' title that a program file gives.
const titles = table('titles.json');
export const titleOf = (path) => titles.find((row) => row.path === path).title;

// What a screen reader is told of a control: its name and description.
const readings = table('accessibility.json', 'controls');
export const reading = (control) => readings.find((row) => row.control === control);

// The window and its controls as laid out, in the layout's order.
export const layout = read('layout.json');
export const controlNames = layout.controls.map((control) => control.name);
export const controlLayout = (name) => layout.controls.find((control) => control.name === name);
// Where the pupil clicks a control: the middle of its place, [x, y].
export function centreOf(name) {
  const { left, top, width, height } = controlLayout(name);
  return [left + Math.floor(width / 2), top + Math.floor(height / 2)];
}
