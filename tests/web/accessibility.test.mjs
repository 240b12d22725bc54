// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader finds, read through Chromium's own accessibility tree:
// the buttons, the series line, the box with its role, name, choices and the
// sentence it stands in, and the judging message as an alert dialog.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { messageOpen, openQuiz, putQuestion, settled, useBrowser } from './page.mjs';
import { expressions, groupOf, layout, reading, sentences, titleOf } from './quiz.mjs';

const context = useBrowser();

// The tree's nodes in reading order, with what a screen reader says of them.
async function readOut(page) {
  const nodes = [];
  const walk = (node) => {
    if (node.role === 'StaticText' && !node.name.trim()) return;
    if (!['none', 'generic', 'InlineTextBox'].includes(node.role)) {
      nodes.push(Object.fromEntries(Object.entries(node)
        .filter(([key]) => ['role', 'name', 'description', 'focused', 'modal', 'haspopup', 'expanded'].includes(key))));
    }
    // A button or an entry is read by its name, not again by its text.
    if (!['StaticText', 'button', 'option'].includes(node.role)) (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

test('at start: the two buttons with what they do, the series line, the focus on « Nouvelle série »', async () => {
  const { page, done } = await openQuiz(context);
  assert.deepEqual(await readOut(page), [
    { role: 'RootWebArea', name: layout.window.caption, focused: undefined },
    { role: 'main', name: layout.window.caption },
    { role: 'button', name: reading('Nouveau').name, description: reading('Nouveau').description, focused: true },
    { role: 'button', name: reading('aide').name, description: reading('aide').description },
    { role: 'StaticText', name: reading('Label1').name },
  ].map((node) => Object.fromEntries(Object.entries(node).filter(([, value]) => value !== undefined))));
  await done();
});

for (const { kind, n, box: name, sentence } of sentences) {
  const group = groupOf(kind);
  test(`a question of kind ${kind}, group ${group}: the box with its name, choices and sentence`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kind, n);
    await page.focus(`#${name}-field`);
    await page.keyboard.press('F4');
    const nodes = await readOut(page);
    const box = nodes.find((node) => node.role === 'combobox');
    assert.deepEqual(box, { role: 'combobox', name: reading(name).name,
      description: `${reading(name).description} : ${sentence}`, focused: true, haspopup: 'listbox', expanded: true });
    assert.deepEqual(nodes.filter((node) => node.role === 'option').map((node) => node.name),
      expressions.slice(4 * group - 3, 4 * group + 1));
    // The sentence in reading order, the box at its place.
    const line = nodes.filter((node) => ['combobox', 'StaticText'].includes(node.role))
      .map((node) => (node.role === 'combobox' ? '…' : node.name)).slice(1);
    assert.deepEqual(line, sentence.split(' '));
    assert.deepEqual(nodes.filter((node) => node.role === 'button').map((node) => node.name),
      [reading('aide').name, reading('valid').name]);
    await page.keyboard.press('Escape');
    await done();
  });
}

test('the judging message is an alert dialog with the message, its OK focused, the window behind out of reach', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.click('#valid');
  const text = await messageOpen(page);
  const nodes = await readOut(page);
  assert.deepEqual(nodes[1], { role: 'alertdialog', name: titleOf('ormel.wasm'), description: text, modal: true });
  assert.deepEqual(nodes.find((node) => node.role === 'button' && node.focused), { role: 'button', name: 'OK', focused: true });
  assert.equal(nodes.some((node) => node.name === reading('valid').name || node.role === 'combobox'), false);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});
