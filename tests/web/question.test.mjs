// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A question on the window: its group's box, shown and empty, the numbers in
// their labels, and nothing left of the question before.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { openQuiz, putQuestion, useBrowser, windowState } from './page.mjs';
import { setField } from './pupil.mjs';
import { boxOf, captionsOf, controlLayout, groupOf, questions } from './quiz.mjs';

const context = useBrowser();

// The window once a question of the kind is up, its labels' captions given.
function checkShown(state, kind, captions) {
  for (const box of ['rep1', 'rep2', 'rep3']) {
    assert.equal(state.visible[box], box === boxOf(kind), `${box} for kind ${kind}`);
    assert.equal(state.texts[box], '', `${box} emptied`);
  }
  assert.equal(state.visible.est, groupOf(kind) === 3, 'est');
  assert.deepEqual({ nombre1: state.captions.nombre1, nombre2: state.captions.nombre2,
    nombre3: state.captions.nombre3, nombre4: state.captions.nombre4 }, captions);
  assert.equal(state.visible.valid, true);
  assert.equal(state.visible.Nouveau, false);
  for (const name of ['nombre1', 'nombre2', 'nombre3', 'nombre4']) assert.equal(state.visible[name] || state.captions[name] === '', true);
}

for (const { kind, n, captions: [nombre1, nombre2, nombre3, nombre4] } of questions) {
  test(`kind ${kind} with ${n} shows its box and numbers`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kind, n);
    checkShown(await windowState(page), kind, { nombre1, nombre2, nombre3, nombre4 });
    await done();
  });
}

test('a question of another group, or of the same, takes the previous one away', async () => {
  const { page, done } = await openQuiz(context);
  for (const [kind, n] of [[3, 4], [11, 6], [6, -9], [7, 8], [12, 3], [9, -4]]) {
    // The pupil's choice of the previous question is there until then.
    const shown = (await windowState(page)).visible;
    const box = ['rep1', 'rep2', 'rep3'].find((name) => shown[name]);
    if (box) await setField(page, box, 'est le double de');
    await putQuestion(page, kind, n);
    checkShown(await windowState(page), kind, captionsOf(kind, n));
  }
  await done();
});

test('the labels take the width of their numbers and keep their place', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 11, 20);
  const boxes = await page.evaluate(() => ['nombre3', 'est', 'nombre4'].map((id) => {
    const area = document.getElementById('form').getBoundingClientRect();
    const box = document.getElementById(id).getBoundingClientRect();
    return [box.left - area.left, box.top - area.top, box.width];
  }));
  const places = ['nombre3', 'est', 'nombre4'].map(controlLayout);
  assert.deepEqual(boxes.map(([left, top]) => [left, top]), places.map(({ left, top }) => [left, top]));
  // "400" is wider than one digit, and stays clear of "est".
  assert.ok(boxes[0][2] > 20 && boxes[0][0] + boxes[0][2] < places[1].left, `width of 400: ${boxes[0][2]}`);
  await done();
});
