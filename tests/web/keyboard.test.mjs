// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The whole exercise with the keyboard alone: Tab from control to control in
// the window's order, Space or Enter on a button, the list opened with F4 and
// an entry taken with the arrows and Enter, or the expression typed, and the
// messages closed with Enter or Esc.
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { openQuiz, putQuestion, seed, untilBoxAnswers, useBrowser, windowState } from './page.mjs';
import { boxOf, expressions, kindShown, layout, messages } from './quiz.mjs';

const context = useBrowser();

async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// Tabs forward until the control has the focus, within one round.
async function tabTo(page, name) {
  for (let presses = 0; presses <= 6; ++presses) {
    if ((await windowState(page)).focus === name) return;
    await press(page, 'Tab');
  }
  assert.fail(`Tab never reaches ${name}`);
}

// The message the last key brought, once its box takes an answer (it takes
// none right after it has opened).
async function messageAfter(page, count) {
  await page.waitForFunction((n) => ormelPage.messagesShown > n || !ormelPage.busy, { timeout: stateBound }, count);
  await untilBoxAnswers(page);
  return (await windowState(page)).message;
}

for (const { kind, order } of layout.tabDuringAQuestion) {
  const box = order[0];
  test(`Tab goes round ${box}, « Valider » and « Aide », Shift+Tab back`, async () => {
    const { page, done } = await openQuiz(context);
    // Space on « Nouvelle série » hides it: the focus goes to the box of the
    // first question, the control shown last.
    await press(page, ' ');
    await page.waitForFunction(() => !ormelPage.busy);
    const first = await windowState(page);
    assert.equal(first.focus, boxOf(kindShown(first)));
    await putQuestion(page, kind, 5);
    await tabTo(page, box);
    const forward = [];
    for (let i = 0; i < 2 * order.length; ++i) {
      forward.push((await windowState(page)).focus);
      await press(page, 'Tab');
    }
    assert.deepEqual(forward, [...order, ...order]);
    const backward = [];
    for (let i = 0; i < order.length; ++i) {
      await press(page, 'Tab', 'Shift');
      backward.unshift((await windowState(page)).focus);
    }
    assert.deepEqual(backward, order);
    await done();
  });
}

test('a whole seeded series with the keyboard alone', async () => {
  const { page, done } = await openQuiz(context);
  await seed(page, 7);
  await press(page, 'Enter');
  await page.waitForFunction(() => !ormelPage.busy);
  let closed = 0;
  let right = 0;
  for (let question = 1; question <= 10; ++question) {
    const state = await windowState(page);
    const kind = kindShown(state);
    // Each question's box takes the focus as it comes up.
    assert.equal(state.focus, boxOf(kind), `question ${question}`);
    // Half the answers from the list, half typed; one in three left wrong.
    const wrong = question % 3 === 0;
    if (question % 2 === 0) {
      await press(page, 'ArrowDown', 'Alt');
      const row = wrong ? kind % 4 : (kind - 1) % 4;
      for (let i = 0; i < row; ++i) await press(page, 'ArrowDown');
      await press(page, 'Enter');
    } else {
      await page.keyboard.type(wrong ? 'rien' : expressions[kind].toLowerCase().slice(0, 5));
      // Completion gives the rest; the typed letters keep their case.
      const typed = (await windowState(page)).texts[boxOf(kind)];
      if (!wrong && typed !== expressions[kind]) {
        await page.keyboard.press('End');
        while ((await windowState(page)).texts[boxOf(kind)].length > 0) await page.keyboard.press('Backspace');
        await page.keyboard.type(expressions[kind]);
      }
    }
    if (!wrong) ++right;
    await tabTo(page, 'valid');
    const count = await page.evaluate(() => ormelPage.messagesShown);
    await press(page, question % 2 ? 'Enter' : ' ');
    const message = await messageAfter(page, count);
    assert.equal(message === messages.right, !wrong, `question ${question}: ${message}`);
    // The box's OK has the focus: Enter or Esc closes it.
    const shown = await page.evaluate(() => ormelPage.messagesShown);
    await press(page, closed++ % 2 === 0 ? 'Enter' : 'Escape');
    if (question === 10) {
      assert.equal(await messageAfter(page, shown), messages.score(right));
      await press(page, 'Enter');
    }
    await page.waitForFunction(() => !ormelPage.busy);
    assert.notEqual((await windowState(page)).focus, null, 'the focus stays on a control');
  }
  const end = await windowState(page);
  assert.equal(end.visible.Nouveau, true);
  assert.equal(end.visible.valid, false);
  // « Nouvelle série », shown last, has the focus for the next series.
  assert.equal(end.focus, 'Nouveau');
  await done();
});
