// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader finds, as far as WebDriver tells it in a browser that
// puppeteer does not reach (WebKit): each control's role and name as the
// browser computes them, its description from what it refers to, where the
// focus is, and the judging message as a modal dialog that keeps the
// pupil's keys and clicks. The reading order of the tree, which WebDriver
// does not give, is accessibility.test.mjs's, in Chromium.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { messageOpen, openQuiz, putQuestion, settled, useBrowser } from './page.mjs';
import { expressions, groupOf, layout, reading, sentences, titleOf } from './quiz.mjs';

const context = useBrowser();

// An element as a screen reader is told of it. WebDriver has no description:
// it is the text of the elements that aria-describedby names, hidden or not.
async function readOut(page, selector) {
  const seen = await page.$eval(selector, (element) => {
    const description = (element.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean)
      .map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
    return { description, focused: document.activeElement === element,
      expanded: element.getAttribute('aria-expanded'), modal: element.getAttribute('aria-modal') };
  });
  const out = { role: await page.computedRole(selector), name: await page.computedLabel(selector), ...seen };
  return Object.fromEntries(Object.entries(out).filter(([, value]) => value !== null && value !== ''));
}

const control = (name, more = {}) => ({ role: reading(name).role, name: reading(name).name,
  description: reading(name).description, focused: false, ...more });

test('at start: the window with its caption, the two buttons with what they do, the focus on « Nouvelle série »', async () => {
  const { page, done } = await openQuiz(context);
  assert.deepEqual(await readOut(page, 'body'), { role: 'application', name: layout.window.caption, focused: false });
  // The window is a toolbar, whose controls a screen reader hands the keys.
  assert.deepEqual(await readOut(page, 'body > [role="toolbar"]'), { role: 'toolbar', focused: false });
  assert.equal(await page.$eval('#form', (form) => form.parentElement.matches('body > [role="toolbar"]')), true);
  assert.deepEqual(await readOut(page, '#form'), { role: 'main', name: layout.window.caption, focused: false });
  assert.deepEqual(await readOut(page, 'h1'), { role: 'heading', name: layout.window.caption, focused: false });
  assert.deepEqual(await readOut(page, '#Nouveau'), control('Nouveau', { focused: true }));
  assert.deepEqual(await readOut(page, '#aide'), control('aide'));
  assert.equal(await page.$eval('#Label1', (label) => label.textContent), reading('Label1').name);
  await done();
});

for (const { name: question, kind, n, box: name, sentence } of sentences) {
  const group = groupOf(kind);
  test(`a question of ${question}, group ${group}: the box with its name, choices and sentence`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kind, n);
    await page.focus(`#${name}-field`);
    await page.keyboard.press('F4');
    assert.deepEqual(await readOut(page, `#${name}-field`),
      control(name, { description: `${reading(name).description} : ${sentence}`, focused: true, expanded: 'true' }));
    assert.deepEqual(await readOut(page, `#${name}-list`), { role: 'listbox', name: reading(name).name, focused: false });
    const choices = [];
    for (let row = 0; row < 4; ++row) {
      choices.push([await page.computedRole(`#${name}-list-${row}`), await page.computedLabel(`#${name}-list-${row}`)]);
    }
    assert.deepEqual(choices, expressions.slice(4 * group - 3, 4 * group + 1).map((text) => ['option', text]));
    assert.equal(await page.$$eval(`#${name}-list > *`, (all) => all.length), 4);
    for (const button of ['aide', 'valid']) assert.deepEqual(await readOut(page, `#${button}`), control(button));
    await page.keyboard.press('Escape');
    await done();
  });
}

test('the judging message is a modal dialog with the message, its OK focused, the window behind out of reach', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.click('#valid');
  const text = await messageOpen(page);
  assert.deepEqual(await readOut(page, '#message'),
    { role: 'dialog', name: titleOf('ormel.wasm'), description: text, focused: false, modal: 'true' });
  assert.deepEqual(await readOut(page, '#message .ok'), { role: 'button', name: 'OK', focused: true });
  // Neither Tab nor the mouse reaches the window behind.
  for (const [key, modifier] of [['Tab'], ['Tab', 'Shift']]) {
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
    assert.equal(await page.evaluate(() => document.activeElement.closest('#message') !== null), true, key);
  }
  assert.equal(await page.evaluate(() => document.getElementById('form').inert), true);
  // WebDriver's click fails where the mouse would land on something else,
  // or on nothing that takes it.
  await assert.rejects(page.click('#valid'), /element (click intercepted|not interactable)/);
  assert.equal(await page.evaluate(() => ormelPage.messagesShown), 1);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});
