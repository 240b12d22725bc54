// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader finds, read through Chromium's own accessibility tree:
// the buttons, the series line, the box with its role, name, choices and the
// sentence it stands in, and the judging message as an alert dialog.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxDescription, boxName, expressions, messageOpen, openQuiz, putQuestion, settled, useBrowser } from './ormel.mjs';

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
    { role: 'RootWebArea', name: 'ORMEL', focused: undefined },
    { role: 'main', name: 'ORMEL' },
    { role: 'button', name: 'Nouvelle série', description: 'Commence une série de 10 questions', focused: true },
    { role: 'button', name: 'Aide', description: "Explique ce qu'il faut faire" },
    { role: 'StaticText', name: 'Chaque série comporte 10 questions.' },
  ].map((node) => Object.fromEntries(Object.entries(node).filter(([, value]) => value !== undefined))));
  await done();
});

for (const [kind, n, group, sentence] of [[4, -3, 1, '9 … -3'], [6, 5, 2, '10 … 5'], [11, 10, 3, '… 100 est 10']]) {
  test(`a question of group ${group}: the box with its name, choices and sentence`, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kind, n);
    await page.focus(`#rep${group}-field`);
    await page.keyboard.press('F4');
    const nodes = await readOut(page);
    const box = nodes.find((node) => node.role === 'combobox');
    assert.deepEqual(box, { role: 'combobox', name: boxName, description: `${boxDescription} : ${sentence}`,
      focused: true, haspopup: 'listbox', expanded: true });
    assert.deepEqual(nodes.filter((node) => node.role === 'option').map((node) => node.name),
      expressions.slice(4 * group - 3, 4 * group + 1));
    // The sentence in reading order, the box at its place.
    const line = nodes.filter((node) => ['combobox', 'StaticText'].includes(node.role))
      .map((node) => (node.role === 'combobox' ? '…' : node.name)).slice(1);
    assert.deepEqual(line, sentence.split(' '));
    assert.deepEqual(nodes.filter((node) => node.role === 'button').map((node) => node.name), ['Aide', 'Valider']);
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
  assert.deepEqual(nodes[1], { role: 'alertdialog', name: 'ormel', description: text, modal: true });
  assert.deepEqual(nodes.find((node) => node.role === 'button' && node.focused), { role: 'button', name: 'OK', focused: true });
  assert.equal(nodes.some((node) => node.name === 'Valider' || node.role === 'combobox'), false);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});
