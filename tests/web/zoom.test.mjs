// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// At the browser's 400 % zoom, as on a laptop's 1280 × 720 screen (320 × 180
// CSS pixels), every message box shows its whole text and its OK, with
// nothing to scroll.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { messageOpen, openQuiz, putQuestion, useBrowser } from './page.mjs';
import { closeMessage } from './pupil.mjs';
import { messages } from './quiz.mjs';

const context = useBrowser();

// What of the box open lies outside the screen, and whether it scrolls.
const boxInView = (page) => page.evaluate(() => {
  const box = document.getElementById('message');
  const outside = (element) => {
    const r = element.getBoundingClientRect();
    return r.left < 0 || r.top < 0 || r.right > window.innerWidth || r.bottom > window.innerHeight;
  };
  return { text: box.querySelector('.text').textContent, scrolls: box.scrollHeight > box.clientHeight
    || box.scrollWidth > box.clientWidth, textOutside: outside(box.querySelector('.text')), okOutside: outside(box.querySelector('.ok')) };
});

const inView = (text) => ({ text, scrolls: false, textOutside: false, okOutside: false });

test('at 400 % zoom, the help boxes, a corrected sentence and the score show whole', async () => {
  const { page, done } = await openQuiz(context);
  await page.setViewport({ width: 1280 / 4, height: 720 / 4, deviceScaleFactor: 4 });
  await page.click('#aide');
  assert.deepEqual(await boxInView(page), inView(await messageOpen(page)));
  assert.equal(await closeMessage(page), null);
  await page.click('#Nouveau');
  await page.waitForFunction(() => !ormelPage.busy);
  await page.click('#aide');
  assert.equal(await messageOpen(page), messages.helpDuring);
  assert.deepEqual(await boxInView(page), inView(messages.helpDuring));
  assert.equal(await closeMessage(page), null);
  // The longest sentences, wrong each time, up to the score.
  for (let question = 1; question <= 10; ++question) {
    await putQuestion(page, 9 + (question % 4), -20);
    await page.click('#valid');
    assert.deepEqual(await boxInView(page), inView(await messageOpen(page)), `question ${question}`);
    const next = await closeMessage(page);
    if (question === 10) assert.deepEqual(await boxInView(page), inView(next));
  }
  await done();
});
