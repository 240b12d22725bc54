// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The choice box: completion that keeps the pupil's letters, Enter that
// changes nothing in the field, the list opened and used with keys and mouse.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { key } from './browser.mjs';
import { openQuiz, putQuestion, selectedText, useBrowser, windowState } from './page.mjs';
import { typeInto } from './pupil.mjs';
import { completions, enterCases, expressions } from './quiz.mjs';

const context = useBrowser();

const boxOfGroup = (group) => `rep${group}`;
// A question of the group, so that its box is shown and empty.
const kindOfGroup = (group) => 4 * group - 3;

async function listOpen(page, box) {
  return page.$eval(`#${box}-field`, (field) => field.getAttribute('aria-expanded') === 'true'
    && !document.getElementById(field.getAttribute('aria-controls')).hidden);
}

async function highlighted(page, box) {
  return page.$eval(`#${box}-field`, (field) => {
    const id = field.getAttribute('aria-activedescendant');
    return id ? Number(document.getElementById(id).dataset.index) : -1;
  });
}

for (const { group, typed, text, offered } of completions) {
  test(`typing ${JSON.stringify(typed)} in box ${group} gives ${JSON.stringify(text)}`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kindOfGroup(group), 5);
    await typeInto(page, boxOfGroup(group), typed);
    assert.equal((await windowState(page)).texts[boxOfGroup(group)], text);
    assert.equal(await selectedText(page, boxOfGroup(group)), offered);
    assert.equal(await listOpen(page, boxOfGroup(group)), false);
    await done();
  });
}

// A screen reader reads the letters typed, but not the words the box adds
// after them: the box says them in its live region, each time.
for (const [typed, said] of [['est la', 'moitié de'], ['est le c', 'arré de'], ['est le double', 'de'], ['x', '']]) {
  test(`typing ${JSON.stringify(typed)} in box 1 says ${JSON.stringify(said)}`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, 1, 5);
    await typeInto(page, 'rep1', typed);
    assert.deepEqual(await page.$eval('#rep1 [aria-live]', (region) => [region.getAttribute('aria-live'), region.textContent]),
      ['polite', said]);
    await done();
  });
}

test('deleting takes the offered part away and does not complete again', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await typeInto(page, 'rep1', 'est le c');
  assert.equal((await windowState(page)).texts.rep1, expressions[4]);
  await page.keyboard.press('Backspace');
  assert.equal((await windowState(page)).texts.rep1, 'est le c');
  await page.keyboard.press('Backspace');
  assert.equal((await windowState(page)).texts.rep1, 'est le ');
  await page.keyboard.type('d');
  assert.equal((await windowState(page)).texts.rep1, expressions[1]);
  await done();
});

for (const { group, typed, text } of enterCases) {
  test(`Enter after ${JSON.stringify(typed)} in box ${group} changes neither list nor text`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kindOfGroup(group), 5);
    await typeInto(page, boxOfGroup(group), typed);
    await page.keyboard.press(key('Enter'));
    await page.keyboard.press(key('NumpadEnter'));
    const state = await windowState(page);
    assert.equal(state.texts[boxOfGroup(group)], text);
    assert.equal(state.message, null);
    const items = await page.$$eval(`#${boxOfGroup(group)} [role="option"]`,
      (options) => options.map((o) => o.textContent));
    assert.deepEqual(items, expressions.slice(4 * group - 3, 4 * group + 1));
    await done();
  });
}

for (const [open, modifier, row] of [['F4', null, 0], ['F4', null, 3], ['ArrowDown', 'Alt', 1], ['ArrowDown', 'Alt', 2]]) {
  test(`${modifier ? `${modifier}+` : ''}${open} opens the list, the arrows move, Enter takes entry ${row + 1}, Esc cancels`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, 5, 4);
    await page.focus('#rep2-field');
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(open);
    if (modifier) await page.keyboard.up(modifier);
    assert.equal(await listOpen(page, 'rep2'), true);
    assert.equal(await highlighted(page, 'rep2'), 0);
    for (let i = 0; i < row; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await highlighted(page, 'rep2'), row);
    await page.keyboard.press('Enter');
    assert.equal(await listOpen(page, 'rep2'), false);
    let state = await windowState(page);
    assert.equal(state.texts.rep2, expressions[5 + row]);
    assert.equal(state.focus, 'rep2');

    await page.keyboard.press('F4');
    assert.equal(await highlighted(page, 'rep2'), row);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Escape');
    assert.equal(await listOpen(page, 'rep2'), false);
    state = await windowState(page);
    assert.equal(state.texts.rep2, expressions[5 + row]);
    assert.equal(state.focus, 'rep2');
    await done();
  });
}

test('with the list closed, Down and Up take the next and the previous entry', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 9, 3);
  await page.focus('#rep3-field');
  await page.keyboard.press('ArrowUp');
  assert.equal((await windowState(page)).texts.rep3, '');
  const seen = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowUp']) {
    await page.keyboard.press(key);
    seen.push((await windowState(page)).texts.rep3);
  }
  assert.deepEqual(seen, [9, 10, 11, 12, 12, 11].map((kind) => expressions[kind]));
  assert.equal(await listOpen(page, 'rep3'), false);
  await done();
});

test('the mouse opens the list with the arrow and takes an entry with a click', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 3, 4);
  await page.click('#rep1 .arrow');
  assert.equal(await listOpen(page, 'rep1'), true);
  await page.click('#rep1-list-2');
  assert.equal(await listOpen(page, 'rep1'), false);
  const state = await windowState(page);
  assert.equal(state.texts.rep1, expressions[3]);
  assert.equal(state.focus, 'rep1');
  // A click elsewhere closes an open list without a choice.
  await page.click('#rep1 .arrow');
  await page.mouse.click(550, 330);
  assert.equal(await listOpen(page, 'rep1'), false);
  assert.equal((await windowState(page)).texts.rep1, expressions[3]);
  await done();
});

test('a new question empties the box: no entry stays chosen, typing starts afresh', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 2, 4);
  await page.focus('#rep1-field');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal((await windowState(page)).texts.rep1, expressions[2]);
  await putQuestion(page, 2, 5);
  assert.equal((await windowState(page)).texts.rep1, '');
  await page.focus('#rep1-field');
  await page.keyboard.press('F4');
  assert.equal(await highlighted(page, 'rep1'), 0);
  await page.keyboard.press('Escape');
  await page.keyboard.type('est la m');
  assert.equal((await windowState(page)).texts.rep1, expressions[2]);
  await done();
});
