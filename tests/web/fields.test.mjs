// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Every entry of every choice box shows whole in its field, from its first
// letter to its last, on the desktop, on phones and zoomed in: chosen from
// the list, while the field has the focus and once Tab has taken it away. A
// field narrower than its text scrolls it, and the pupil reads « a racine
// carrée de ».
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { openQuiz, putQuestion, useBrowser } from './page.mjs';
import { chooseFromList } from './pupil.mjs';
import { boxOf, expressions, layout } from './quiz.mjs';

const context = useBrowser();

// The window at its size; on a phone upright and a small one, scaled down;
// on a laptop's screen (1366 × 768) with the browser's zoom at 200 %.
const screens = [
  { name: 'the desktop', width: layout.window.clientWidth, height: layout.window.clientHeight },
  { name: 'a phone', width: 375, height: 667, touch: true },
  { name: 'a small phone', width: 320, height: 568, touch: true },
  { name: 'a laptop zoomed to 200 %', width: 683, height: 384, deviceScaleFactor: 2 },
];

// What the field shows of its text: nothing beyond its edges to scroll to,
// and its first letter at the start.
async function fieldShows(page, box) {
  return page.$eval(`#${box}-field`, (field) => ({
    text: field.value, focused: document.activeElement === field,
    scrollWidth: field.scrollWidth, clientWidth: field.clientWidth, scrollLeft: field.scrollLeft,
  }));
}

function assertWhole(seen, entry, where) {
  assert.equal(seen.text, entry);
  assert.ok(seen.scrollWidth <= seen.clientWidth && seen.scrollLeft === 0,
    `« ${entry} » ${where}: ${seen.scrollWidth} px of text and margins in a field ${seen.clientWidth} px wide,`
    + ` scrolled by ${seen.scrollLeft}`);
}

for (const screen of screens) {
  test(`on ${screen.name}, every entry shows whole in its field, focused and after`, async () => {
    const { page, done } = await openQuiz(context, screen);
    if (screen.deviceScaleFactor) await page.setViewport(screen);
    for (let kind = 1; kind <= 12; ++kind) {
      const box = boxOf(kind);
      await putQuestion(page, kind, 5);
      await chooseFromList(page, box, (kind - 1) % 4);
      await page.waitForFunction((name, entry) => document.getElementById(`${name}-field`).value === entry
        && document.getElementById(`${name}-list`).hidden, { timeout: stateBound }, box, expressions[kind]);
      const focused = await fieldShows(page, box);
      assert.ok(focused.focused, `${box} has the focus`);
      assertWhole(focused, expressions[kind], 'with the focus');
      await page.keyboard.press('Tab');
      await page.waitForFunction((name) => document.activeElement !== document.getElementById(`${name}-field`),
        { timeout: stateBound }, box);
      assertWhole(await fieldShows(page, box), expressions[kind], 'once the focus has left');
    }
    await done();
  });
}
