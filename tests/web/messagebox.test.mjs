// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The message box: modal, one OK button that is its default and its escape,
// titled after the program file, and the program goes on only once it is
// closed.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { messageOpen, openQuiz, putQuestion, seed, settled, useBrowser, windowState } from './page.mjs';
import { centreOf, messages, titleOf } from './quiz.mjs';

const context = useBrowser();

const closers = [
  ['a click on OK', (page) => page.click('#message .ok')],
  ['Enter', (page) => page.keyboard.press('Enter')],
  ['Esc', (page) => page.keyboard.press('Escape')],
  ['Space on OK', (page) => page.keyboard.press(' ')],
  ['its close button', (page) => page.click('#message .close')],
];

for (const [name, close] of closers) {
  test(`${name} closes the box, and the program goes on`, async () => {
    const { page, done } = await openQuiz(context);
    await page.click('#aide');
    assert.equal(await messageOpen(page), messages.helpWaiting);
    const box = await page.$eval('#message', (dialog) => ({
      title: dialog.querySelector('.title').textContent,
      buttons: [...dialog.querySelectorAll('button')].filter((b) => b.tabIndex >= 0).map((b) => b.textContent),
      focus: document.activeElement.textContent,
    }));
    // Titled as on the desktop, after the program file: ormel.wasm gives "ormel".
    assert.deepEqual(box, { title: titleOf('ormel.wasm'), buttons: ['OK'], focus: 'OK' });
    await close(page);
    await settled(page);
    assert.equal((await windowState(page)).focus, 'aide');
    await done();
  });
}

test('nothing behind an open box takes a click or a key', async () => {
  const { page, done } = await openQuiz(context);
  await seed(page, 3);
  await page.click('#Nouveau');
  await settled(page);
  await putQuestion(page, 10, 6);
  await page.type('#rep3-field', 'Le d');
  await page.click('#valid');
  assert.equal(await messageOpen(page), messages.right);
  const before = await windowState(page);
  // Clicks where « Aide », « Valider » and the box stand, and keys that would
  // act on them.
  const focused = () => page.evaluate(() => document.activeElement.textContent);
  for (const [x, y] of [centreOf('aide'), centreOf('valid'), centreOf('rep3'), [5, 5]]) await page.mouse.click(x, y);
  // The focus stays on OK, for Enter and Esc to close the box.
  assert.equal(await focused(), 'OK');
  for (const key of ['Tab', 'Tab', 'a', 'F4', 'ArrowDown', 'Backspace']) await page.keyboard.press(key);
  assert.equal(await focused(), 'OK');
  const during = await windowState(page);
  assert.deepEqual(during, before);
  assert.equal(await page.evaluate(() => ormelPage.messagesShown), 1);
  await page.click('#message .ok');
  await settled(page);
  // The next question is up: the click on « Valider » was taken once.
  const after = await windowState(page);
  assert.equal(after.texts.rep3 ?? '', '');
  assert.equal(await page.evaluate(() => ormelPage.messagesShown), 1);
  await done();
});

test('the box shows its text as text, wrapped within half the screen', async () => {
  const { page, done } = await openQuiz(context, { width: 1000, height: 700 });
  await page.click('#aide');
  await messageOpen(page);
  const box = await page.$eval('#message', (dialog) => {
    const rect = dialog.getBoundingClientRect();
    return { width: rect.width, middle: rect.left + rect.width / 2, lines: dialog.querySelector('.text').children.length };
  });
  assert.ok(box.width <= 500, `width ${box.width}`);
  assert.ok(Math.abs(box.middle - 500) <= 1, 'in the middle of the screen');
  assert.equal(box.lines, 0);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});

test('Enter held down on « Valider » leaves the verdict open until it is pressed again', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.focus('#valid');
  await page.keyboard.down('Enter');
  const verdict = await messageOpen(page);
  // The key repeats while it is held, as a keyboard's does.
  for (let repeat = 0; repeat < 5; ++repeat) await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  assert.equal((await windowState(page)).message, verdict);
  assert.equal(await page.evaluate(() => ormelPage.messagesShown), 1);
  await page.keyboard.press('Enter');
  await settled(page);
  assert.equal((await windowState(page)).message, null);
  await done();
});
