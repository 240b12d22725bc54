// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A series: judging with the exact messages, the score, the buttons that swap,
// and the two help texts.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { openQuiz, putQuestion, seed, settled, useBrowser, windowState } from './page.mjs';
import { chooseFromList, clickAndRead, setField } from './pupil.mjs';
import { answers, boxOf, captionsOf, correction, expressions, kindShown, messages } from './quiz.mjs';

const context = useBrowser();

// A question put up within a running series, as the next one would come.
async function startWith(page, kind, n) {
  await seed(page, 1);
  assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
  await putQuestion(page, kind, n);
}

// What the pupil leaves in the box, and the message that judges it.
for (const { name, kind, n, answer, message } of answers) {
  test(`${name}: kind ${kind} with ${n}, answer ${JSON.stringify(answer)}`, async () => {
    const { page, done } = await openQuiz(context);
    await startWith(page, kind, n);
    await setField(page, boxOf(kind), answer);
    assert.deepEqual(await clickAndRead(page, 'valid'), [message]);
    // The next question has come up in its place, its box empty.
    const next = await windowState(page);
    assert.equal(next.visible.valid, true);
    assert.equal(next.texts[boxOf(kindShown(next))], '');
    await done();
  });
}

test('the judging message comes while the question and the answer are still shown', async () => {
  const { page, done } = await openQuiz(context);
  await startWith(page, 4, -3);
  await chooseFromList(page, 'rep1', 0);
  await page.click('#valid');
  await page.waitForFunction(() => !document.getElementById('message').hidden);
  const state = await windowState(page);
  const shown = captionsOf(4, -3);
  assert.equal(state.message, correction(4, shown));
  assert.equal(state.texts.rep1, expressions[1]);
  assert.deepEqual([state.captions.nombre1, state.captions.nombre2], [shown.nombre1, shown.nombre2]);
  await page.click('#message .ok');
  await done();
});

// Plays a whole seeded series, answering right where right says so, and
// gives what was said at the end.
async function playSeries(page, right) {
  const said = [];
  for (let question = 1; question <= 10; ++question) {
    const state = await windowState(page);
    assert.equal(state.visible.valid, true, `question ${question} shown`);
    const kind = kindShown(state);
    const wanted = right(question) ? expressions[kind] : '';
    if (wanted) await chooseFromList(page, boxOf(kind), (kind - 1) % 4);
    const expected = right(question) ? messages.right : correction(kind, state.captions);
    const heard = await clickAndRead(page, 'valid');
    assert.equal(heard[0], expected, `question ${question}`);
    said.push(...heard.slice(1));
  }
  return said;
}

for (const [name, right, score] of [
  ['all right', () => true, 10],
  ['none right', () => false, 0],
  ['every other right', (question) => question % 2 === 1, 5],
]) {
  test(`a seeded series, ${name}, ends with the score ${score}`, async () => {
    const { page, done } = await openQuiz(context);
    await seed(page, 2024);
    assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
    assert.deepEqual(await playSeries(page, right), [messages.score(score)]);
    const end = await windowState(page);
    assert.equal(end.visible.valid, false);
    assert.equal(end.visible.Nouveau, true);
    // The tenth question stays in view, with the pupil's last answer.
    const kind = kindShown(end);
    assert.equal(end.texts[boxOf(kind)], right(10) ? expressions[kind] : '');
    await done();
  });
}

test('the same seed gives the same series', async () => {
  const series = [];
  for (let run = 0; run < 2; ++run) {
    const { page, done } = await openQuiz(context);
    await seed(page, 77);
    await clickAndRead(page, 'Nouveau');
    const kinds = [];
    for (let question = 1; question <= 10; ++question) {
      const state = await windowState(page);
      kinds.push([kindShown(state), state.captions]);
      await clickAndRead(page, 'valid');
    }
    series.push(kinds);
    await done();
  }
  assert.deepEqual(series[0], series[1]);
});

test('a second series starts afresh and counts only its own answers', async () => {
  const { page, done } = await openQuiz(context);
  await seed(page, 5);
  await clickAndRead(page, 'Nouveau');
  assert.deepEqual(await playSeries(page, () => true), [messages.score(10)]);
  assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
  const state = await windowState(page);
  assert.equal(state.visible.Nouveau, false);
  assert.equal(['rep1', 'rep2', 'rep3'].filter((box) => state.visible[box]).length, 1);
  assert.deepEqual(await playSeries(page, (question) => question <= 3), [messages.score(3)]);
  await done();
});

test('help before, during and after a series', async () => {
  const { page, done } = await openQuiz(context);
  assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpWaiting]);
  await seed(page, 9);
  await clickAndRead(page, 'Nouveau');
  const { focus, ...before } = await windowState(page);
  assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpDuring]);
  // Nothing changes but the focus, which the click put on « Aide ».
  assert.deepEqual(await windowState(page), { ...before, focus: 'aide' });
  assert.notEqual(focus, 'aide');
  await playSeries(page, () => false);
  assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpWaiting]);
  await done();
});

// A script's click() on a hidden control, as a browser extension or a page
// tool may send: a hidden control takes no click, and the program runs on.
for (const [when, bringAbout, help] of [
  ['at start', async () => {}, messages.helpWaiting],
  ['during a series', async (page) => {
    await seed(page, 3);
    await clickAndRead(page, 'Nouveau');
  }, messages.helpDuring],
  ['after a series', async (page) => {
    await seed(page, 3);
    await clickAndRead(page, 'Nouveau');
    await playSeries(page, () => false);
  }, messages.helpWaiting],
]) {
  test(`${when}, a script's click on each hidden control does nothing`, async () => {
    const { page, done } = await openQuiz(context);
    await bringAbout(page);
    const before = await windowState(page);
    const hidden = Object.keys(before.visible).filter((name) => !before.visible[name]);
    assert.ok(hidden.length > 0);
    for (const name of hidden) {
      await page.evaluate((id) => {
        const element = document.getElementById(id);
        element.click();
        element.querySelector('input')?.click();
        for (const option of element.querySelectorAll('[role="option"]')) option.click();
      }, name);
      await settled(page);
      assert.deepEqual(await windowState(page), before, name);
    }
    // The program answers a click on a control shown.
    assert.deepEqual(await clickAndRead(page, 'aide'), [help]);
    await done();
  });
}
