// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The message box: modal, one OK button that is its default and its escape,
// titled after the program file, and the program goes on only once it is
// closed.
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { messageOpen, openQuiz, putQuestion, seed, settled, useBrowser, windowState } from './page.mjs';
import { clickAndRead } from './pupil.mjs';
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

// The box has taken the press that came too early and refused it.
const refused = (page, count) => page.waitForFunction((n) => ormelPage.messagePressesRefused >= n,
  { timeout: stateBound }, count);
const pressesRefused = (page) => page.evaluate(() => ormelPage.messagePressesRefused);

// The pupil taps Enter twice on « Valider », the second time as fast as a
// hurried hand does: the verdict that the first press opened stays until a
// press the pupil makes once it is up.
for (const gap of [30, 150, 300]) {
  test(`Enter tapped twice on « Valider », ${gap} ms apart, leaves the verdict open`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, 1, 5);
    await page.focus('#valid');
    const before = await pressesRefused(page);
    await page.keyboard.press('Enter');
    // The time between the two presses is the pupil's, not a wait for the page.
    await new Promise((resolve) => { setTimeout(resolve, gap); });
    await page.keyboard.press('Enter');
    await refused(page, before + 1);
    const verdict = (await windowState(page)).message;
    assert.notEqual(verdict, null, 'the verdict closed');
    assert.equal(await page.evaluate(() => ormelPage.messagesShown), 1);
    assert.equal(await messageOpen(page), verdict);
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal((await windowState(page)).message, null);
    await done();
  });
}

// A screen reader activates OK with no press of its own (Orca's Enter in
// browse mode, a phone's double tap): the box takes that as an answer once
// it takes any, and is never left with no way to close it.
test('OK activated with no press, as a screen reader does, closes the box', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.click('#valid');
  await messageOpen(page);
  await page.evaluate(() => document.querySelector('#message .ok').click());
  await settled(page);
  assert.equal((await windowState(page)).message, null);
  await done();
});

test('a double click on the last verdict\'s OK leaves the score open under the pointer', async () => {
  const { page, done } = await openQuiz(context);
  await seed(page, 5);
  await clickAndRead(page, 'Nouveau');
  for (let question = 1; question < 10; ++question) await clickAndRead(page, 'valid');
  await page.click('#valid');
  await messageOpen(page);
  const okCentre = () => page.$eval('#message .ok', (ok) => {
    const rect = ok.getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
  });
  const [x, y] = await okCentre();
  const shown = await page.evaluate(() => ormelPage.messagesShown);
  const before = await pressesRefused(page);
  await page.mouse.click(x, y);
  await page.waitForFunction((count) => ormelPage.messagesShown > count, { timeout: stateBound }, shown);
  // The second half of the double click, where the score's OK now stands.
  const [scoreX, scoreY] = await okCentre();
  await page.mouse.click(scoreX, scoreY, { clickCount: 2 });
  await refused(page, before + 1);
  assert.equal((await windowState(page)).message, messages.score(0));
  assert.equal(await messageOpen(page), messages.score(0));
  await page.mouse.click(scoreX, scoreY);
  await settled(page);
  assert.equal((await windowState(page)).message, null);
  await done();
});

test('with Enter held on « Valider », the verdict takes the focus, and so is read, once the key is up', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.focus('#valid');
  await page.keyboard.down('Enter');
  await page.waitForFunction(() => !document.getElementById('message').hidden, { timeout: stateBound });
  for (let repeat = 0; repeat < 3; ++repeat) await page.keyboard.down('Enter');
  const read = () => page.evaluate(() => {
    const box = document.getElementById('message');
    const named = (attribute) => document.getElementById(box.getAttribute(attribute)).textContent;
    return {
      role: box.getAttribute('role'),
      modal: box.getAttribute('aria-modal'),
      name: named('aria-labelledby'),
      description: named('aria-describedby'),
      focusInBox: box.contains(document.activeElement),
    };
  });
  const held = await read();
  assert.deepEqual(held, { role: 'dialog', modal: 'true', name: titleOf('ormel.wasm'),
    description: (await windowState(page)).message, focusInBox: false });
  await page.keyboard.up('Enter');
  await page.waitForFunction(() => document.activeElement === document.querySelector('#message .ok'),
    { timeout: stateBound });
  assert.equal((await read()).focusInBox, true);
  await messageOpen(page);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});
