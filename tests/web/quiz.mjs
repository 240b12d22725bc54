// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests know of the quiz and of its window: the files of
// tests/data, which the desktop's tests read too, and the few rules that join
// their parts (which numbers a sentence reads, how a message is built).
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

// The two numbers of a question's sentence, in reading order.
export function sentenceNumbers(kind, n) {
  const number = (shape) => ({ n, '2n': 2 * n, 'n²': n * n })[shape];
  return [number(kinds[kind - 1].first), number(kinds[kind - 1].second)];
}

// The window after the question is shown: the number labels' captions.
export function captionsOf(kind, n) {
  const [first, second] = sentenceNumbers(kind, n).map(String);
  return groupOf(kind) < 3
    ? { nombre1: first, nombre2: second, nombre3: '', nombre4: '' }
    : { nombre1: '', nombre2: '', nombre3: first, nombre4: second };
}

// The corrected sentence for a wrong answer, from the captions shown.
export function correction(kind, captions) {
  return groupOf(kind) < 3
    ? `${texts.correctedGroups1And2}${captions.nombre1} ${expressions[kind]} ${captions.nombre2}`
    : `${texts.correctedGroup3}${expressions[kind]} ${captions.nombre3} est ${captions.nombre4}`;
}

// The kind of the question on the window, read from the box shown and the
// numbers as the pupil reads them: only one expression of the box fits them.
export function kindShown(state) {
  const group = [1, 2, 3].find((g) => state.visible[`rep${g}`]);
  const [a, b] = (group < 3 ? [state.captions.nombre1, state.captions.nombre2]
    : [state.captions.nombre3, state.captions.nombre4]).map(Number);
  for (let kind = 4 * group - 3; kind <= 4 * group; ++kind) {
    const [first, second] = sentenceNumbers(kind, kinds[kind - 1].first === 'n' ? a : b);
    if (first === a && second === b) return kind;
  }
  throw new Error(`no kind fits ${a} and ${b} in group ${group}`);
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
