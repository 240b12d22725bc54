// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Whatever the pupil puts into a box is judged like any other answer, and
// never becomes part of the page.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { openQuiz, putQuestion, useBrowser, windowState } from './page.mjs';
import { chooseFromList, clickAndRead, pasteInto, setField, typeInto } from './pupil.mjs';
import { boxOf, correction, expressions, messages } from './quiz.mjs';

const context = useBrowser();

const inputs = [
  ['nothing', ''],
  ['10,000 letters', 'a'.repeat(10000)],
  ['the expression 10,000 times', expressions[2].repeat(10000)],
  ['other scripts', 'الضعف 二倍 удвоение διπλάσιο'],
  ['emoji', '😀👍🏽🇫🇷'],
  ['control characters', 'est le\u0000double\u0007de\u001b\u007f\u200b'],
  ['a lone surrogate', 'est la moitié de\ud800'],
  ['markup', '<img src=x onerror="document.title=\'piégé\'"><b>est la moitié de</b>'],
  ['an entity', 'est la moiti&eacute; de'],
];

for (const [name, answer] of inputs) {
  test(`${name} in the box is a wrong answer, shown as typed, the page unchanged`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, 2, 7);
    await setField(page, 'rep1', answer);
    const state = await windowState(page);
    assert.equal(state.texts.rep1, answer);
    const elements = await page.$$eval('*', (all) => all.length);
    assert.deepEqual(await clickAndRead(page, 'valid'), [correction(2, state.captions)]);
    assert.equal(await page.title(), 'ORMEL');
    assert.equal(await page.$$eval('*', (all) => all.length), elements);
    await done();
  });
}

test('the expression typed key by key, exactly, is right; with another case or accent it is wrong', async () => {
  for (const [typed, right] of [['Le carré de', true], ['le carré de', false], ['Le carre de', false], ['Le  carré de', false]]) {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, 12, 4);
    // Typed after a first letter that completes nothing, so that completion
    // adds nothing to it.
    await typeInto(page, 'rep3', typed);
    const box = (await windowState(page)).texts[boxOf(12)];
    const expected = box === expressions[12] ? messages.right : correction(12, (await windowState(page)).captions);
    assert.equal(expected === messages.right, right, `${typed} reads ${box}`);
    assert.deepEqual(await clickAndRead(page, 'valid'), [expected]);
    await done();
  }
});

test('8 Mi characters pasted: the box keeps what it holds, shows it, and « Valider » judges it', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 2, 7);
  const pasted = `${expressions[2]} `.repeat(1 << 19).slice(0, 8 << 20);
  await pasteInto(page, 'rep1', pasted);
  const field = await page.$eval('#rep1-field', (input) => ({ length: input.value.length, holds: input.maxLength,
    start: input.value.slice(0, 100), end: input.value.slice(-100) }));
  // It holds more than any expression, and the paste fills it.
  assert.ok(field.holds >= Math.max(...expressions.slice(1).map((text) => text.length)));
  assert.equal(field.length, field.holds);
  assert.deepEqual([field.start, field.end], [pasted.slice(0, 100), pasted.slice(field.holds - 100, field.holds)]);
  const state = await windowState(page);
  assert.deepEqual(await clickAndRead(page, 'valid'), [correction(2, state.captions)]);
  // The program goes on with the next question.
  await putQuestion(page, 2, 7);
  await chooseFromList(page, 'rep1', 1);
  assert.deepEqual(await clickAndRead(page, 'valid'), [messages.right]);
  await done();
});
